// Picks the boot menus out of an image and hands each to the reader for its format.
#pragma once

#include "image/menureader.h"

// The options of the image's default entry, `saltmarker` for a SaLT image, or nothing.
QString imagebootoptions(menucontext &context);

// The entries of all its menus, with their paths as they will lie on the target. `topdir` is the
// directory that the extraction strips, if any.
bootentrylist imagebootentries(menucontext &context, const QString &topdir);

// The kernel options of a syslinux or GRUB legacy file on disk, without following its includes.
QString cfgfileoptions(const QString &path);

// The start of a menu file on disk; nothing if it cannot be read.
QString readmenufile(const QString &path);
