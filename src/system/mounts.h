// What is mounted where. A mount counts only at a place where it is what one finds: not under another
// mount, and not as a single folder that is bound elsewhere.
#pragma once

#include <QList>
#include <QString>

inline constexpr auto notmounted = "NOT MOUNTED";
inline constexpr auto notfound = "NOT FOUND";

// The device's mount point, or `notmounted`.
QString mountpointof(const QString &device);

// The device mounted on the directory, with links resolved, or `notfound`.
QString deviceofmount(const QString &directory);

// The same for a directory anywhere in a mount.
QString deviceholding(const QString &directory);

struct boundfolder {
    QString directory; // where it is mounted
    QString origin;    // where it lies in a wider mount of its file system
};
QList<boundfolder> listboundfolders();
