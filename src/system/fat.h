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

// Whether the kernel's own FAT driver holds the file system at `directory`, so that a tool can do its
// work through the mount in place of the device.
bool fatdriverholds(const QString &directory);

// Drops the attributes that would keep a file from being removed, and removes the names in the top
// directory, through the mount.
outcome givenupfatnames(const QString &targetmount, const QStringList &names);

// Runs `write`, a tool that writes to `device` behind the back of the file system mounted at
// `targetmount`, while no other program can write to that file system; `names` in the top directory
// are given up first. The only way for such a tool.
outcome writebehindfat(const QString &targetmount, const QString &device, const QStringList &names,
                       const std::function<void()> &write);
