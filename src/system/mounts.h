// What is mounted where. A mount counts only at a place where it is what one finds: not under another
// mount, and not as a single folder that is bound elsewhere.
#pragma once

#include "core/outcome.h"

#include <QList>
#include <QString>
#include <QStringList>

inline constexpr auto notmounted = "NOT MOUNTED";
inline constexpr auto notfound = "NOT FOUND";

// The device's mount point, or `notmounted`.
QString mountpointof(const QString &device);

// The device mounted on the directory, with links resolved, or `notfound`.
QString deviceofmount(const QString &directory);

// The same for a directory anywhere in a mount.
QString deviceholding(const QString &directory);

// Where the mount that holds the directory is mounted; empty if there is no such directory.
QString mounttop(const QString &directory);

// The file system that holds a file, and the file's path from the top of that file system, as a boot
// loader finds it: a mount may show only a folder of the file system, bound onto its directory.
struct partitionpath {
    QByteArray filesystem; // as `filesystemof` names it; empty if there is no such place
    QString path;
};
partitionpath pathonpartition(const QString &path);
// The same for all mounts of one file system.
QByteArray filesystemof(const QString &directory);

// Whether anything is mounted inside the directory.
bool holdsmounts(const QString &directory);

// The options of the mount that holds the directory, its own and its file system's, as the kernel words
// them; none if there is no such directory.
QStringList mountoptions(const QString &directory);

// Keeps the mount that holds a directory busy, so that it cannot be unmounted in the middle of a run,
// and tells whether the directory still leads into it.
class mounthold {
public:
    explicit mounthold(const QString &directory);
    ~mounthold();
    mounthold(const mounthold &) = delete;
    mounthold &operator=(const mounthold &) = delete;

    bool holds() const;

private:
    QString directory;
    QByteArray id;
    int handle = -1;
};

// The failure of a run whose drive was unmounted under it.
outcome unmounted(const QString &device);

// Fails unless the directory is still the top of a mount. Otherwise a tool that works on the device
// would miss the file system's latest changes, or another file system would get its work.
outcome stillmounted(const QString &device, const QString &directory);

struct boundfolder {
    QString directory; // where it is mounted
    QString origin;    // where it lies in a wider mount of its file system
};
QList<boundfolder> listboundfolders();
