// The FAT installer and mlabel work on the device, behind the back of the mounted file system. These
// steps keep the kernel's outdated picture of the drive from doing harm.
#pragma once

#include "core/outcome.h"

#include <QStringList>

// To be called right before each such tool, with the names that it will write in the top directory.
outcome preparefat(const QString &targetmount, const QStringList &names = {});

// FAT32 keeps a count of its free clusters as a hint, and the kernel's count misses the installer's
// files. This marks the hint as unknown; on any other file system it does nothing.
void forgetfreecount(const QString &device);
