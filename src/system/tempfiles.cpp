#include "system/tempfiles.h"

#include "core/texts.h"
#include "system/fat.h"
#include "system/files.h"
#include "system/mounts.h"
#include "system/process.h"

#include <QCoreApplication>
#include <QDir>
#include <QRandomGenerator>
#include <QSocketNotifier>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <linux/magic.h>
#include <string_view>
#include <sys/eventfd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace {

// QTemporaryDir puts six letters in place of the X's.
constexpr auto privatename = "brinvale-XXXXXX";
constexpr mode_t privatemode = 0700;
// Inside each private directory: the stamp, and the folder that holds the run's files.
constexpr auto stampname = "stamp";
constexpr auto filesname = "files";

QStringList livingdirs;

// The mount that the name in the folder leads into; 0 where that cannot be told.
quint64 mountof(int folder, const char *name)
{
    struct statx facts {};
    const int flags = AT_SYMLINK_NOFOLLOW | (*name == '\0' ? AT_EMPTY_PATH : 0);
    if (::statx(folder, name, flags, STATX_TYPE | STATX_MNT_ID, &facts) != 0 ||
        (facts.stx_mask & STATX_MNT_ID) == 0)
        return 0;
    return facts.stx_mnt_id;
}

// Empties the folder, held open, but leaves every mount inside it, and what leads to one, as it is.
// Links are removed, not followed. False if anything stays.
bool emptyfolder(int folder, quint64 mount)
{
    const int listed = ::dup(folder);
    DIR *entries = listed >= 0 ? ::fdopendir(listed) : nullptr;
    if (!entries) {
        if (listed >= 0)
            ::close(listed);
        return false;
    }
    bool emptied = true;
    while (const dirent *entry = ::readdir(entries)) {
        const std::string_view name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        if (mountof(folder, entry->d_name) != mount) {
            emptied = false;
            continue;
        }
        if (::unlinkat(folder, entry->d_name, 0) == 0)
            continue;
        const int inner = ::openat(folder, entry->d_name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        // Checked again on the folder itself, in case a mount came in between.
        const bool cleared = inner >= 0 && mountof(inner, "") == mount && emptyfolder(inner, mount);
        if (inner >= 0)
            ::close(inner);
        emptied = emptied && cleared && ::unlinkat(folder, entry->d_name, AT_REMOVEDIR) == 0;
    }
    ::closedir(entries);
    return emptied;
}

// Unlike Qt, this also gets at names that are not UTF-8. It never leaves the file system and mount that
// the directory is on: a mount inside stays, and so do the folders that lead to it.
bool removetree(const QString &path)
{
    const QByteArray name = QFile::encodeName(QDir::cleanPath(path));
    const int folder = ::open(name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0)
        return ::unlink(name) == 0 || errno == ENOENT;
    const quint64 mount = mountof(folder, "");
    const bool emptied = mount != 0 && emptyfolder(folder, mount);
    const int error = errno;
    ::close(folder);
    errno = error;
    return emptied && ::rmdir(name) == 0;
}

// A text that nobody writes by chance into a folder of that name.
QByteArray stampfor(const QString &name)
{
    return QFile::encodeName(QString("Scratch folder %1 of a %2 run\n").arg(name, productname));
}

// Whether the folder, held open, holds the stamp of its name: a plain file, with that text alone.
bool isstamped(int folder, const QString &name)
{
    const QByteArray wanted = stampfor(name);
    struct stat status {};
    if (::fstatat(folder, stampname, &status, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(status.st_mode) ||
        status.st_size != wanted.size())
        return false;
    const int stamp = ::openat(folder, stampname, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (stamp < 0)
        return false;
    QByteArray found(wanted.size() + 1, '\0');
    const bool same = ::read(stamp, found.data(), found.size()) == wanted.size() && found.startsWith(wanted);
    ::close(stamp);
    return same;
}

// Whether the folder, held open, is one that `privatedir` made in the directory.
bool ismadebyus(int folder, const QString &name, const struct stat &parent)
{
    struct stat status {};
    struct statfs system {};
    if (::fstat(folder, &status) != 0 || ::fstatfs(folder, &system) != 0)
        return false;
    // FAT keeps neither, and shows every folder with the mount's owner and mode.
    const bool keepsmodes = system.f_type != MSDOS_SUPER_MAGIC;
    return S_ISDIR(status.st_mode) && status.st_dev == parent.st_dev &&
           (!keepsmodes || (status.st_uid == ::geteuid() && (status.st_mode & ALLPERMS) == privatemode)) &&
           isstamped(folder, name);
}

void clearaway()
{
    stopexternapps();
    // The private directories may lie on a drive whose writers are kept out.
    givebackheldout();
    for (const QString &path : std::as_const(livingdirs))
        removetree(path);
}

outcome clearleftin(const QString &directory)
{
    static const QRegularExpression leftover('^' + QString(privatename).replace("XXXXXX", "[A-Za-z]{6}") +
                                             '$');
    struct stat parent {};
    if (::stat(QFile::encodeName(directory), &parent) != 0)
        return {};
    const QDir listing(directory, {}, QDir::Unsorted, QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &name : listing.entryList()) {
        const QString path = listing.filePath(name);
        if (!leftover.match(name).hasMatch() || livingdirs.contains(path + '/'))
            continue;
        const int folder = ::open(QFile::encodeName(path), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (folder < 0)
            continue;
        // One that holds a mount stays as it is: what lies there is not the run's.
        const bool ours =
            ismadebyus(folder, name, parent) && !holdsmounts(path) && ::flock(folder, LOCK_EX | LOCK_NB) == 0;
        const bool removed = !ours || removetree(path);
        const outcome done = removed ? outcome{} : cannotremove(path);
        ::close(folder);
        if (!done)
            return done;
    }
    return {};
}

} // namespace

QString randtmpname(const QString &directory, const QString &extension)
{
    const auto draw = [] {
        constexpr int numbers = 999999;
        return QString::number(QRandomGenerator::system()->bounded(numbers));
    };
    QString name = QString("%1bv%2.%3").arg(directory, draw(), extension);
    while (pathexists(name))
        name = QString("%1%2.%3").arg(directory, draw(), extension);
    return name;
}

privatedir::privatedir(const QString &parent)
    : parentpath(parent), directory(QDir(parent).absoluteFilePath(privatename))
{
    // Qt calls exit() by itself when the display goes away.
    [[maybe_unused]] static const int registered = std::atexit(clearaway);
    directory.setAutoRemove(false);
    status = prepare();
}

privatedir::~privatedir()
{
    if (livingdirs.removeOne(top()))
        removetree(top());
    if (hold >= 0)
        ::close(hold);
}

QString privatedir::path() const
{
    return top() + filesname + '/';
}

// Locked before it is stamped, so that no sweep ever finds it stamped and free. The stamp goes in
// first: a directory that a killed run left without one stays, but it is empty.
outcome privatedir::prepare()
{
    if (!directory.isValid())
        return cannotwrite(parentpath, directory.errorString());
    livingdirs << top();
    // The kernel lets go of the lock however this process ends.
    hold = ::open(QFile::encodeName(top()), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (hold < 0 || ::flock(hold, LOCK_EX) != 0)
        return cannotwrite(parentpath);
    QFile stamp(top() + stampname);
    if (!stamp.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered) ||
        !writeall(stamp, stampfor(QDir(top()).dirName())))
        return cannotwrite(parentpath, stamp.errorString());
    stamp.close();
    if (::mkdir(QFile::encodeName(path()), privatemode) != 0)
        return cannotwrite(parentpath);
    return {};
}

outcome clearleftdirs(const QStringList &directories)
{
    for (const QString &directory : directories) {
        if (auto done = clearleftin(directory); !done)
            return done;
    }
    return {};
}

void quitprocess(int status)
{
    clearaway();
    std::fflush(nullptr);
    // Not exit(): worker threads may still be using what the static destructors would tear down.
    std::_Exit(status);
}

void quitonsignals(const std::function<void(int number)> &stop)
{
    // A handler may do next to nothing, so it only wakes the event loop.
    static const int wakeup = ::eventfd(0, EFD_CLOEXEC);
    static volatile std::sig_atomic_t caught = 0;
    if (wakeup < 0)
        return;
    auto *notifier = new QSocketNotifier(wakeup, QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, [stop] {
        stop(caught);
        quitprocess(killedbysignal + caught);
    });

    struct sigaction action {};
    action.sa_flags = static_cast<int>(SA_RESETHAND | SA_RESTART);
    action.sa_handler = [](int number) {
        caught = number;
        ::eventfd_write(wakeup, 1);
    };
    for (const int number : {SIGINT, SIGHUP, SIGTERM}) {
        // Left alone when the caller wants it ignored, as nohup does.
        if (std::signal(number, SIG_IGN) != SIG_IGN)
            ::sigaction(number, &action, nullptr);
    }
}
