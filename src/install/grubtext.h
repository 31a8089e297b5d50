// The texts of hard-disk mode: GRUB's drive names, our entries, and the edits to its two menu files.
// Files are handled as bytes, so that lines which are not ours keep every one of theirs.
#pragma once

#include "core/bootentry.h"

#include <QByteArray>

// Counted from 0; negative for a device that GRUB has no such number for.
int devdiskindex(const QString &device);
int devpartindex(const QString &device);

// "(hd0,1)" and "(hd0,0)" for /dev/sda1; empty for a device that has no such name.
QString grub2rootname(const QString &device);
QString grub1rootname(const QString &device);

struct grubformat {
    const char *path;
    QString (*rootname)(const QString &device);
    // The old text with its menu shown for 15 seconds, ready for entries to follow.
    QByteArray (*prepare)(const QByteArray &old);
    QByteArray (*entries)(const QString &rootname, const defaultentry &entry, const bootentrylist &extras);
    const char *defaultpattern; // matches our default entry, with whatever options
};

extern const grubformat grub2format;
extern const grubformat grub1format;

// The text without our default entry and without those that stand in it as they stand in `written`.
// Unchanged if that would break it.
QByteArray withoutentries(const grubformat &format, const QByteArray &text, const QByteArray &written);

// The text with each line that `prepare` changed in `old` put back, where it still stands as prepared and
// can be told from the same line elsewhere, in the order of `old`.
QByteArray withoutprepared(const grubformat &format, const QByteArray &text, const QByteArray &old);
