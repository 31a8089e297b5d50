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
    const char *ourtitle; // the line that opens our default entry
    QString (*rootname)(const QString &device);
    // The old text with its menu shown for 15 seconds, ready for entries to follow.
    QByteArray (*prepare)(const QByteArray &old);
    QByteArray (*entries)(const QString &rootname, const defaultentry &entry, const bootentrylist &extras);
    const char *entriespattern; // matches what `entries` wrote
};

extern const grubformat grub2format;
extern const grubformat grub1format;

bool holdsourentry(const grubformat &format, const QByteArray &text);

// The text without our entries; unchanged if they no longer have the shape we gave them.
QByteArray withoutentries(const grubformat &format, const QByteArray &text);
