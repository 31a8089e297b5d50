// The FAT installer works on the device, behind the back of the mounted file system. These two steps,
// before and after it, keep the kernel's outdated picture of the drive from doing harm.
#pragma once

#include "core/outcome.h"

// If the installer had to enlarge the top directory for its files, the kernel would break the
// directory's chain at its next write. This leaves enough free entries there.
outcome reserveentries(const QString &targetdir);

// FAT32 keeps a count of its free clusters as a hint, and the kernel's count misses the installer's
// files. This marks the hint as unknown; on any other file system it does nothing.
void forgetfreecount(const QString &device);
