// The system-wide mark that a hard-disk installation exists, which start-up offers to remove.
#pragma once

#include "core/outcome.h"
#include "core/runstate.h"

inline const QString systemboot = "/boot/";

QString markerfile();
bool markerexists();
// Also begins the file list in /boot, so that a mark never stands for an empty /boot.
outcome writemarker();
outcome clearmarker();
// Adds a file that the run writes itself, not from the image, to the list that the uninstaller follows.
outcome listownfile(const QString &path);
// Makes a folder and those on the way to it, each listed for the uninstaller before it is made.
outcome makeownfolders(const QString &path);

// The directories where a hard-disk run or the uninstaller stages files and drafts: what runs that were
// cut short left there is cleared away before anything else is written.
QStringList stagingplaces();

// Fails when /boot holds the files of an installation whose mark is gone: a run would write over its lists,
// and the first image's files could not be removed any more.
outcome checkunmarked();

// False, with the mark set, when the partition that was /boot at the time is not mounted.
bool bootholdsours();

// A hard-disk run sets the mark before its first file, since afterwards the disk may be full. When it
// ends early, this takes the mark back if the run has left nothing behind.
outcome clearidlemarker(const targetinfo &target);
