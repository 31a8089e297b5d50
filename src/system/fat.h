// The FAT installer and mlabel work on the device, behind the back of the mounted file system. These
// steps keep the kernel's outdated picture of the drive, and other programs that write to it, from
// doing harm.
#pragma once

#include "core/outcome.h"

#include <QStringList>

#include <functional>

// The little-endian number of `size` bytes at `at`, as file systems keep their numbers; what lies past
// the end counts as 0.
quint32 numberat(const QByteArray &bytes, qsizetype at, qsizetype size);

// Where a FAT file system keeps its parts, in bytes, as the kernel and the boot loader read its boot
// sector: each count from its 16-bit field, or from its 32-bit one where that is 0.
struct fatlayout {
    qint64 sectorsize = 0;
    qint64 fatstart = 0;
    qint64 fatsize = 0;   // of each copy
    qint64 rootstart = 0; // the top directory on FAT12 and FAT16, the first cluster on FAT32
    qint64 rootsize = 0;  // 0 on FAT32, whose top directory is a chain of clusters
    qint64 clustersize = 0;
    qint64 clusters = 0; // none where the counts leave no room for any
    qint64 size = 0;     // in all, as its count of sectors gives it
    bool fat32 = false;  // laid out as FAT32, which is how the kernel tells it; the boot loader goes by
                         // `clusters` alone
};
fatlayout readfatlayout(const QByteArray &boot);

// How many entries the top directory of FAT12 or FAT16 on `device`, which cannot grow, surely has free:
// those after its last one in use, as a long name needs entries side by side. -1 for a top directory that
// can grow, or a device that cannot be read.
qint64 fixedtopentries(const QString &device);

// Whether the kernel's own FAT driver holds the file system at `directory`, so that a tool can do its
// work through the mount in place of the device.
bool fatdriverholds(const QString &directory);

// Drops the attributes that would keep a file from being removed, and removes the names in the top
// directory, through the mount.
outcome givenupfatnames(const QString &targetmount, const QStringList &names);

// Lets writers back in to every file system that `writebehindfat` keeps them out of, for an exit that
// skips the destructors.
void givebackheldout();

// Runs `write`, a tool that writes to `device` behind the back of the file system mounted at
// `targetmount`, while no other program can write to that file system; `names` in the top directory
// are given up first. The only way for such a tool.
outcome writebehindfat(const QString &targetmount, const QString &device, const QStringList &names,
                       const std::function<void()> &write);
