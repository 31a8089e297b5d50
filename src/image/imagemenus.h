// Picks the boot menus out of an image and hands each to the reader for its format.
#pragma once

#include "image/menureader.h"

// The members that may be menus, or be included by one.
QStringList menufilesof(const archivefiles &files);

// The entry that gives the default entry's options. Its kernel and initrd are members' paths, or empty.
// A SaLT image has `saltmarker` for options.
bootentry imagebootoptions(menucontext &context);

// The entries of all its menus, with their paths as they will lie on the target.
bootentrylist imagebootentries(menucontext &context);

// The kernel options of a syslinux or GRUB legacy file on disk, without following its includes.
QString cfgfileoptions(const QString &path);

// The start of a menu file on disk; nothing if it cannot be read.
QString readmenufile(const QString &path);
