// Checks an image's own syslinux configuration where it now lies on the target.
#pragma once

#include <QString>

// Whether the configuration, or one that it leads to, names something to boot that is on the drive.
// `cfgfile` is relative to `targetdir`.
bool owncfgboots(const QString &targetdir, const QString &cfgfile);
