// Checks an image's own syslinux configuration where it now lies on the target.
#pragma once

#include <QString>

// Whether the configuration, or one that it leads to, has an entry whose files are on the drive.
// `cfgfile` is relative to `targetdir`.
bool owncfgboots(const QString &targetdir, const QString &cfgfile);
