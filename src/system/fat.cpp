#include "system/fat.h"

#include "core/texts.h"
#include "system/files.h"
#include "system/mounts.h"
#include "system/tempfiles.h"
#include "system/worker.h"

#include <QElapsedTimer>
#include <QHash>
#include <QThread>
#include <QtEndian>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <string_view>
#include <utility>

#include <fcntl.h>
#include <linux/magic.h>
#include <linux/msdos_fs.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/statfs.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Under the mount option sys_immutable, a file with the "system" attribute cannot be removed.
void dropattributes(const QString &path)
{
    const int handle = ::open(QFile::encodeName(path), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (handle < 0)
        return;
    const quint32 none = ATTR_NONE;
    ::ioctl(handle, FAT_IOCTL_SET_ATTRIBUTES, &none);
    ::close(handle);
}

// FAT32 keeps a count of its free clusters as a hint, and the kernel's count misses the tool's files.
// This marks the hint as unknown; on any other file system it does nothing.
void forgetfreecount(const QString &device)
{
    // Offsets in the boot sector, then in the information sector that it points to.
    constexpr qint64 sectorsizeat = 11;
    constexpr qint64 infosectorat = 48;
    constexpr qint64 typenameat = 82;
    constexpr qint64 signatureat = 484;
    constexpr qint64 freecountat = 488;

    QFile file(device);
    if (!file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly | QIODevice::Unbuffered))
        return;
    const auto holds = [&file](qint64 at, const QByteArray &text) {
        return file.seek(at) && file.read(text.size()) == text;
    };
    constexpr qint64 bootsize = 512;
    const QByteArray boot = file.read(bootsize);
    const qint64 info = qint64(numberat(boot, sectorsizeat, 2)) * numberat(boot, infosectorat, 2);
    if (holds(typenameat, "FAT32") && holds(info, "RRaA") && holds(info + signatureat, "rrAa") &&
        file.seek(info + freecountat)) {
        file.write("\xff\xff\xff\xff");
        ::fsync(file.handle());
    }
}

// The free entries of the top directory, counted up to `wanted`, as the tool will find them. Only a
// directory with too few would have to grow.
qsizetype freetopentries(const QString &device, qsizetype wanted)
{
    constexpr qint64 entrysize = 32;
    constexpr quint32 lastcluster = 0x0ffffff8;
    constexpr quint32 clustermask = 0x0fffffff;
    QFile file(device);
    if (!file.open(QIODevice::ReadOnly))
        return wanted;
    const QByteArray boot = file.read(entrysize * 2);
    const fatlayout layout = readfatlayout(boot);
    const qint64 clustersize = layout.clustersize;

    qsizetype free = 0;
    const auto count = [&](qint64 at, qint64 size) {
        if (!file.seek(at))
            return;
        const QByteArray entries = file.read(size);
        for (qsizetype entry = 0; entry + entrysize <= entries.size() && free < wanted; entry += entrysize)
            free += entries[entry] == '\0' || entries[entry] == '\xe5';
    };
    // FAT12 and FAT16 keep the top directory in a fixed place, FAT32 in a chain of clusters.
    if (layout.rootsize > 0 || clustersize == 0) {
        count(layout.rootstart, layout.rootsize);
        return free;
    }
    const qint64 clusters = layout.fatsize / 4;
    quint32 cluster = numberat(boot, 44, 4);
    for (qint64 step = 0; cluster >= 2 && cluster < lastcluster && step < clusters && free < wanted; ++step) {
        count(layout.rootstart + (cluster - 2) * clustersize, clustersize);
        quint32 next = 0;
        if (!file.seek(layout.fatstart + qint64(cluster) * 4) ||
            file.read(reinterpret_cast<char *>(&next), sizeof next) != sizeof next)
            break;
        cluster = qFromLittleEndian(next) & clustermask;
    }
    return free;
}

// The flags that a remount must give again, or the mount would lose those options: both its own and
// its file system's, as the kernel lists them. Read-only shows as MS_RDONLY.
unsigned long mountflags(const QStringList &options)
{
    static const QHash<QString, unsigned long> flags{
        {"ro", MS_RDONLY},         {"nosuid", MS_NOSUID},           {"nodev", MS_NODEV},
        {"noexec", MS_NOEXEC},     {"noatime", MS_NOATIME},         {"nodiratime", MS_NODIRATIME},
        {"relatime", MS_RELATIME}, {"nosymfollow", MS_NOSYMFOLLOW}, {"sync", MS_SYNCHRONOUS},
        {"dirsync", MS_DIRSYNC},   {"mand", MS_MANDLOCK},           {"lazytime", MS_LAZYTIME}};
    unsigned long kept = 0;
    for (const QString &option : options)
        kept |= flags.value(option);
    // A mount that shows neither keeps every access time. The kernel keeps that only for a remount with
    // no flag of access times at all, and nodiratime is one.
    if (!options.contains("noatime") && !options.contains("relatime"))
        kept |= MS_STRICTATIME;
    return kept;
}

class writersheldout;
// For an exit from any depth of the run.
QList<writersheldout *> holding;

// While it lives, the file system takes no writes: a program that tries gets the system's own error.
// Should this program end before, however it ends, a guard process lets the writers back in.
class writersheldout {
public:
    explicit writersheldout(const QString &directory) : directory(directory) { holding << this; }
    writersheldout(const writersheldout &) = delete;
    writersheldout &operator=(const writersheldout &) = delete;

    ~writersheldout()
    {
        giveback();
        holding.removeOne(this);
    }

    outcome start()
    {
        const QStringList options = mountoptions(directory);
        if (options.isEmpty())
            return cannotwrite(directory);
        kept = mountflags(options);
        if ((kept & MS_RDONLY) != 0)
            return {};
        if (auto done = startguard(); !done)
            return done;

        // A program with a file open for writing holds the file system until it closes it.
        constexpr qint64 longestwait = 60000;
        constexpr unsigned long pause = 100;
        QElapsedTimer waited;
        waited.start();
        while (::mount(nullptr, QFile::encodeName(directory), nullptr, MS_REMOUNT | MS_RDONLY | kept,
                       nullptr) != 0) {
            const int error = errno;
            if (error != EBUSY || waited.hasExpired(longestwait)) {
                letguardgo();
                return failure(
                    uitext::tr("Another program keeps writing to %1. Let it finish, then start the "
                               "installation again.")
                        .arg(directory),
                    qt_error_string(error));
            }
            keeppainting();
            QThread::msleep(pause);
        }
        return {};
    }

    // Without its guard, a run that ended now would leave the drive read-only.
    outcome guarded() const
    {
        siginfo_t ended{};
        if (process <= 0 || ::waitid(P_PID, id_t(process), &ended, WEXITED | WNOHANG | WNOWAIT) != 0 ||
            ended.si_pid == 0)
            return {};
        return failure(uitext::tr("A process that this program started to keep %1 safe was stopped while the "
                                  "drive was written. Start the installation again.")
                           .arg(directory));
    }

    void giveback()
    {
        // Should this fail, the guard tries again.
        if (guard >= 0 &&
            ::mount(nullptr, QFile::encodeName(directory), nullptr, MS_REMOUNT | kept, nullptr) == 0)
            letguardgo();
        if (guard >= 0)
            ::close(std::exchange(guard, -1));
        if (process > 0)
            ::waitpid(std::exchange(process, 0), nullptr, 0);
    }

private:
    // Tells the guard that the writers are back, or were never kept out. A guard that has gone already
    // is no reason to end this program.
    void letguardgo()
    {
        constexpr std::string_view done = "done\n";
        if (::send(guard, done.data(), done.size(), MSG_NOSIGNAL) < 0)
            return;
        ::close(std::exchange(guard, -1));
    }

    outcome startguard()
    {
        int ends[2];
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
            return cannotwrite(directory);
        posix_spawn_file_actions_t actions;
        posix_spawnattr_t attributes;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[0], STDIN_FILENO);
        posix_spawnattr_init(&attributes);
        // In a session of its own, so that the signals meant for this program do not reach it.
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
        const QByteArray path = QFile::encodeName(directory);
        // mount reads the other options from the mount itself, and so loses strict access times as above.
        const char *options = (kept & MS_STRICTATIME) != 0 ? "remount,rw,strictatime" : "remount,rw";
        const char *arguments[] = {"sh",
                                   "-c",
                                   R"(read -r word; [ "$word" = done ] || exec mount -o "$1" -- "$0")",
                                   path.constData(),
                                   options,
                                   nullptr};
        const int error = posix_spawn(&process, "/bin/sh", &actions, &attributes,
                                      const_cast<char *const *>(arguments), environ);
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attributes);
        ::close(ends[0]);
        if (error != 0) {
            process = 0;
            ::close(ends[1]);
            return cannotwrite(directory, qt_error_string(error));
        }
        guard = ends[1];
        return {};
    }

    QString directory;
    unsigned long kept = 0;
    int guard = -1; // the pipe to the guard process
    pid_t process = 0;
};

} // namespace

quint32 numberat(const QByteArray &bytes, qsizetype at, qsizetype size)
{
    quint32 number = 0;
    for (qsizetype byte = std::min(at + size, bytes.size()) - 1; byte >= at; --byte)
        number = (number << CHAR_BIT) | quint8(bytes[byte]);
    return number;
}

fatlayout readfatlayout(const QByteArray &boot)
{
    const auto count = [&boot](qsizetype at, qsizetype wide) {
        const qint64 narrow = numberat(boot, at, 2);
        return narrow != 0 ? narrow : qint64(numberat(boot, wide, 4));
    };
    constexpr qint64 entrysize = 32;
    fatlayout layout;
    layout.sectorsize = numberat(boot, 11, 2);
    layout.fatstart = numberat(boot, 14, 2) * layout.sectorsize;
    layout.fatsize = count(22, 36) * layout.sectorsize;
    layout.rootstart = layout.fatstart + numberat(boot, 16, 1) * layout.fatsize;
    layout.rootsize = numberat(boot, 17, 2) * entrysize;
    layout.clustersize = numberat(boot, 13, 1) * layout.sectorsize;
    layout.fat32 = numberat(boot, 22, 2) == 0;
    // The top directory takes whole sectors.
    const qint64 rootsectors =
        layout.sectorsize > 0 ? (layout.rootsize + layout.sectorsize - 1) / layout.sectorsize : 0;
    const qint64 datastart = layout.rootstart + rootsectors * layout.sectorsize;
    layout.size = count(19, 32) * layout.sectorsize;
    if (layout.clustersize > 0 && layout.size > datastart)
        layout.clusters = (layout.size - datastart) / layout.clustersize;
    return layout;
}

qint64 fixedtopentries(const QString &device)
{
    constexpr qint64 entrysize = 32;
    constexpr qint64 bootsize = 512;
    QFile file(device);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const fatlayout layout = readfatlayout(file.read(bootsize));
    if (layout.fat32 || layout.rootsize <= 0 || !file.seek(layout.rootstart))
        return -1;
    const QByteArray entries = file.read(layout.rootsize);
    if (entries.size() != layout.rootsize)
        return -1;
    qint64 free = 0;
    for (qint64 at = entries.size() - entrysize; at >= 0 && (entries[at] == '\0' || entries[at] == '\xe5');
         at -= entrysize)
        ++free;
    return free;
}

void givebackheldout()
{
    for (writersheldout *heldout : std::as_const(holding))
        heldout->giveback();
}

bool fatdriverholds(const QString &directory)
{
    struct statfs status {};
    return ::statfs(QFile::encodeName(directory), &status) == 0 && status.f_type == MSDOS_SUPER_MAGIC;
}

outcome givenupfatnames(const QString &targetmount, const QStringList &names)
{
    for (const QString &name : names) {
        dropattributes(targetmount + name);
        if (auto done = removepath(targetmount + name); !done)
            return done;
    }
    return {};
}

outcome writebehindfat(const QString &targetmount, const QString &device, const QStringList &names,
                       const std::function<void()> &write)
{
    // Another program may take the room made here before it is kept out; then it is made again.
    constexpr int tries = 5;
    const qsizetype wanted = std::max(names.size(), qsizetype(1));
    for (int tried = 1;; ++tried) {
        // If the tool had to enlarge the directory, the kernel would break the directory's chain at its
        // next write. A long name leaves a free entry for every 13 characters.
        constexpr int namelength = 100;
        randtmpfile placeholder(targetmount, QString(namelength, 'x'));
        if (!placeholder.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return cannotwrite(targetmount, placeholder.errorString());

        // If it replaced a file that the kernel remembers, the kernel would take the next file in that
        // directory slot for the old one.
        outcome done = givenupfatnames(targetmount, names);

        // As the directory's last change, this also makes the kernel forget that those names are free.
        if (!placeholder.remove())
            return cannotwrite(targetmount, placeholder.errorString());
        if (done)
            done = flushfilesystem(targetmount);
        if (!done)
            return done;

        // The kernel and the tool both change the FAT and the directories, each unaware of the other.
        writersheldout heldout(targetmount);
        if (auto started = heldout.start(); !started)
            return started;
        if (tried == tries || freetopentries(device, wanted) >= wanted) {
            write();
            forgetfreecount(device);
            return heldout.guarded();
        }
    }
}
