// What the machine knows of its drives: targets, identifiers, labels and partitions.
#pragma once

#include "core/outcome.h"
#include "core/runstate.h"

inline constexpr auto novalue = "None";

// What the drive list offers for a target type.
QStringList listtargetdevs(const toolpaths &tools, const QString &targettype);

// The device names that df and fdisk mention.
QStringList listdiskdevs(const toolpaths &tools);

// Whether a USB target can have a file system of this type.
bool isusabletype(const QString &type);
// Whether the device holds ext2, ext3 or ext4.
bool holdsext(const toolpaths &tools, const QString &device);

// These answer `novalue` when there is none or the device cannot be read.
QString readdevtype(const toolpaths &tools, const QString &device);
QString readdevuuid(const toolpaths &tools, const QString &device);
QString readdevlabel(const toolpaths &tools, const QString &device);
// True only when the device could be read and has no label.
bool isunlabelled(const toolpaths &tools, const QString &device);

// "UUID=...", or "LABEL=..." for a device without a UUID.
QString getdevid(const toolpaths &tools, const QString &device);

// Labels `filesdevice`. The label tools shorten and refuse labels, so `targetlabel` and a "LABEL="
// `targetdevid` take what the partition carries afterwards. Fails if that is none.
outcome setdevlabel(const toolpaths &tools, targetinfo &target, const QString &label);

struct partitionplace {
    QString disk;              // the device itself when it is no partition
    int number = 0;            // counted from 1; 0 when it is no partition
    bool atsectorzero = false; // its boot sector is the sector of the partition table

    bool operator==(const partitionplace &) const = default;
};

// Asks the kernel, and goes by the name for a device that the kernel does not know.
partitionplace locatepartition(const QString &device);

// Whether the device lies on a disk that holds the running system's "/", /boot or /boot/efi.
bool onsystemdisk(const QString &device);

// Keeps every other run off the disk that a device lies on, until the object goes or the process ends,
// however it ends. Every name of the disk or of one of its partitions meets the same lock.
class drivelock {
public:
    drivelock() = default;
    ~drivelock();
    drivelock(const drivelock &) = delete;
    drivelock &operator=(const drivelock &) = delete;

    // Fails at once if another run holds the disk.
    [[nodiscard]] outcome take(const QString &device);

private:
    int handle = -1;
};
