/*
 * Removes, moves, reads and replaces files, and asks the system about room, size limits and files
 * in use; system errors mostly come back as outcomes that carry a readable message. New contents
 * take one path: `writetextfile` and `regexreplacefile` hand theirs to `replacefile`, which writes
 * a draft, flushes it and renames it over the old file. Removals go through `removepath` and moves
 * through `renamepath`, with variants that also sync. The flushes of single files and file systems
 * run through `offthread`. No state is kept between calls.
 */
#include "system/files.h"

#include "core/texts.h"
#include "system/mounts.h"
#include "system/process.h"
#include "system/tempfiles.h"
#include "system/worker.h"

#include <QDir>
#include <QSemaphore>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace {

// syncfs() flushes the whole file system that its handle lies on, so any directory of the mount
// serves, and opening it for reading is enough.
outcome flushnow(const QString &directory)
{
    const int handle = ::open(QFile::encodeName(directory), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0)
        return cannotwrite(directory);
    outcome flushed = ::syncfs(handle) == 0 ? outcome{} : cannotwrite(directory);
    ::close(handle);
    return flushed;
}

// The mode is set before the first byte is written, so the contents never lie under other
// permissions; fchmod() also ignores the umask. Errors name `shownpath`, because `file` is a draft
// whose own path would tell the user nothing.
outcome writenewfile(QFile &file, const QByteArray &contents, std::optional<mode_t> mode,
                     const QString &shownpath)
{
    if (mode && ::fchmod(file.handle(), *mode) != 0)
        return cannotwrite(shownpath);
    if (!writeall(file, contents))
        return cannotwrite(shownpath, file.errorString());
    outcome flushed;
    offthread([&] {
        if (::fsync(file.handle()) != 0)
            flushed = cannotwrite(shownpath);
    });
    return flushed;
}

} // namespace

// Call this before anything else that may change errno.
QString lasterror()
{
    return qt_error_string(errno);
}

outcome cannotread(const QString &path, const QString &detail)
{
    return failure(uitext::tr("Could not read %1.").arg(path), detail);
}

outcome cannotwrite(const QString &path, const QString &detail)
{
    return failure(uitext::tr("Could not write %1.").arg(path), detail);
}

outcome cannotcopy(const QString &source, const QString &destination, const QString &detail)
{
    return failure(uitext::tr("Could not copy %1 to %2.").arg(source, destination), detail);
}

outcome cannotremove(const QString &path, const QString &detail)
{
    return failure(uitext::tr("Could not remove %1.").arg(path), detail);
}

outcome emptyfile(const QString &path)
{
    return cannotread(path, uitext::tr("The file is too small: %1").arg(sizetotext(0)));
}

// Keeps the final slash, so a name can be appended directly: "/a/b.txt" gives "/a/". A path
// without a slash gives an empty string.
QString folderof(const QString &path)
{
    return path.left(path.lastIndexOf('/') + 1);
}

// lstat() does not follow links, so a symbolic link whose target is missing still counts as
// existing.
bool pathexists(const QString &path)
{
    struct stat status {};
    return ::lstat(QFile::encodeName(path), &status) == 0;
}

// `directory` need not exist yet: its nearest existing ancestor is resolved in its place. With
// root "/mnt/usb" and only "/mnt/usb/a" present, "/mnt/usb/a/b" is judged by "/mnt/usb/a"; if that
// is a link to "/etc", the answer is false. A root or link that cannot be resolved also gives
// false.
bool liesinside(const QString &root, const QString &directory)
{
    QString existing = QDir::cleanPath(directory);
    while (!pathexists(existing) && existing.contains('/'))
        existing = QFileInfo(existing).path();
    const QString realroot = QFileInfo(root).canonicalFilePath();
    const QString real = QFileInfo(existing).canonicalFilePath();
    if (realroot.isEmpty() || real.isEmpty())
        return false;
    // The added slash keeps "/mnt/usb2" from passing as part of "/mnt/usb". The root "/" needs its
    // own case, as no resolved path starts with "//".
    return realroot == "/" || real == realroot || real.startsWith(realroot + '/');
}

namespace {

// The blocks that ext4 counts as free but keeps for its own records, which no file gets, not even root's.
qint64 keptbyext4(const QString &directory)
{
    struct stat status {};
    if (::stat(QFile::encodeName(directory), &status) != 0)
        return 0;
    // The device number leads to the kernel's name for the device: 8:1 may resolve to a folder
    // ending in "sda1", and ext4 lists its figures under that name.
    const QString device =
        QFileInfo(QString("/sys/dev/block/%1:%2").arg(major(status.st_dev)).arg(minor(status.st_dev)))
            .canonicalFilePath();
    if (device.isEmpty())
        return 0;
    const auto kept = readfile("/sys/fs/ext4/" + QFileInfo(device).fileName() + "/reserved_clusters");
    return kept ? kept.value.trimmed().toLongLong() : 0;
}

} // namespace

// Counts f_bfree, which includes the blocks set aside for root. With 1000 free blocks of 4096
// bytes, 200 of them kept by ext4, the answer is 800 * 4096 = 3276800. Where the system gives no
// usable count the answer is LLONG_MAX, so an unknown size never looks like a full drive.
qint64 roomin(const QString &directory)
{
    struct statfs space {};
    if (::statfs(QFile::encodeName(directory), &space) != 0 || space.f_blocks == 0)
        return LLONG_MAX;
    qint64 blocks = qint64(space.f_bfree);
    if (space.f_type == EXT4_SUPER_MAGIC)
        blocks = std::max(qint64(0), blocks - keptbyext4(directory));
    return blocks * space.f_bsize;
}

// Identifies files by device and inode, so a file is recognised under any of its names. Mappings
// are read besides the handles, since a mapped file stays in use after its handle is closed.
// Processes that end meanwhile or may not be inspected add nothing.
QSet<std::pair<dev_t, ino_t>> filesheldopen()
{
    QSet<std::pair<dev_t, ino_t>> held;
    const QString own = QString::number(::getpid());
    const QDir processes("/proc", {}, QDir::Unsorted, QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &process : processes.entryList()) {
        if (process == own || process.front() < '0' || process.front() > '9')
            continue;
        const QString folder = "/proc/" + process + '/';
        const QDir handles(folder + "fd", {}, QDir::Unsorted, QDir::Files | QDir::System);
        for (const QString &handle : handles.entryList()) {
            struct stat status {};
            if (::stat(QFile::encodeName(handles.filePath(handle)), &status) == 0 && S_ISREG(status.st_mode))
                held.insert({status.st_dev, status.st_ino});
        }
        // Each line: addresses, permissions, offset, device as major:minor in hex, inode, path.
        for (const QByteArray &line : readfile(folder + "maps").value.split('\n')) {
            const QByteArrayList fields = line.simplified().split(' ');
            const QByteArrayList device = fields.value(3).split(':');
            const ino_t inode = fields.value(4).toULongLong();
            // Inode 0 marks memory with no file behind it. The empty piece after the last line
            // break has no device field, so the size check drops it.
            if (device.size() == 2 && inode != 0)
                held.insert({::makedev(device[0].toUInt(nullptr, 16), device[1].toUInt(nullptr, 16)), inode});
        }
    }
    return held;
}

// FAT stores a file's size in 32 bits, which allows at most 4294967295 bytes, one less than 4 GiB.
qint64 largestfilein(const QString &directory)
{
    constexpr qint64 largestonfat = 0xffffffff;
    struct statfs space {};
    const bool fat = ::statfs(QFile::encodeName(directory), &space) == 0 && space.f_type == MSDOS_SUPER_MAGIC;
    return fat ? largestonfat : LLONG_MAX;
}

void syncall()
{
    runexternapp("sync");
}

outcome flushfilesystem(const QString &directory)
{
    outcome flushed;
    offthread([&] { flushed = flushnow(directory); });
    return flushed;
}

// `work` runs in the calling thread while a second thread flushes about every 30 ms, so that
// unwritten data does not pile up. A failed flush ends the flushing but not `work`; its error is
// returned afterwards. The loop ends without a last flush, so the latest writes may still be in
// memory.
outcome flushduring(const QString &directory, const std::function<void()> &work)
{
    constexpr int pausems = 30;
    QSemaphore finished;
    outcome flushed;
    const std::unique_ptr<QThread> flusher(QThread::create([&] {
        while (flushed && !finished.tryAcquire(1, pausems))
            flushed = flushnow(directory);
    }));
    flusher->start();
    work();
    finished.release();
    // `flushed` belongs to the other thread until this wait is over.
    offthread([&] { flusher->wait(); });
    return flushed;
}

// A path that is already gone counts as success. A link is removed itself, not its target.
outcome removepath(const QString &path)
{
    // unlink() needs no write permission on the file itself, so no mode is ever changed.
    if (pathexists(path) && ::unlink(QFile::encodeName(path)) != 0)
        return cannotremove(path);
    return {};
}

outcome removepathsync(const QString &path)
{
    return removeallsync({path});
}

// Stops at the first failure, leaving earlier files removed and nothing synced. If no path exists,
// the costly sync is skipped.
outcome removeallsync(const QStringList &paths)
{
    if (std::ranges::none_of(paths, pathexists))
        return {};
    for (const QString &path : paths) {
        if (auto done = removepath(path); !done)
            return done;
    }
    syncall();
    return {};
}

outcome removefilesync(const QFile &file)
{
    return removepathsync(file.fileName());
}

// Hidden files and subfolders are not listed, so a directory that has any stays, and rmdir()
// reports it.
outcome removedirwithfiles(const QString &directory)
{
    for (const QString &name : QDir(directory).entryList(QDir::Files, QDir::Unsorted)) {
        if (auto done = removepath(directory + '/' + name); !done)
            return done;
    }
    return ::rmdir(QFile::encodeName(directory)) == 0 ? outcome{} : cannotremove(directory);
}

outcome renamepath(const QString &source, const QString &destination)
{
    if (::rename(QFile::encodeName(source), QFile::encodeName(destination)) != 0)
        return cannotwrite(destination);
    return {};
}

outcome movepathsync(const QString &source, const QString &destination)
{
    outcome done = renamepath(source, destination);
    syncall();
    return done;
}

// The file is closed first because QFile cannot take a new name while open. After success `source`
// names the new place and can be reopened there.
outcome movefilesync(QFile &source, const QFile &destination)
{
    source.close();
    outcome done = movepathsync(source.fileName(), destination.fileName());
    if (done)
        source.setFileName(destination.fileName());
    return done;
}

// One write may take only part of the data: if 4 of 10 bytes go out, the next round offers the
// other 6. The closing flush brings out errors that a buffered file would hold back.
bool writeall(QFile &file, QByteArrayView data)
{
    while (!data.isEmpty()) {
        const qint64 written = file.write(data.data(), data.size());
        if (written <= 0)
            return false;
        data = data.sliced(written);
    }
    return file.flush();
}

result<QByteArray> readfile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return cannotread(path, file.errorString());
    const QByteArray contents = file.readAll();
    // readAll() returns whatever it got before an error, so only this check tells a cut-off file
    // from a whole one.
    if (file.error() != QFile::NoError)
        return cannotread(path, file.errorString());
    return contents;
}

std::optional<mode_t> modeof(const QString &path)
{
    struct stat status {};
    if (::stat(QFile::encodeName(path), &status) != 0)
        return {};
    // Drops the file type and keeps the permission, setuid, setgid and sticky bits: 0100644
    // becomes 0644.
    return status.st_mode & ALLPERMS;
}

QString draftparent(const QString &path)
{
    const QString top = mounttop(QFileInfo(path).absolutePath());
    return top.isEmpty() || top.endsWith('/') ? top : top + '/';
}

// The draft is on the same mount, as rename() cannot cross file systems, and is flushed before it
// takes the name. Readers therefore find either the old file or the whole new one. A symbolic link
// at `path` is itself replaced, and without `mode` the old permissions are not carried over.
outcome replacefile(const QString &path, const QByteArray &contents, std::optional<mode_t> mode)
{
    // The draft lies in a private directory, which a run that is cut short leaves for the next one to
    // clear away, at the top of the mount, where those are looked for.
    const QString parent = draftparent(path);
    if (parent.isEmpty())
        return cannotwrite(path, qt_error_string(ENOENT));
    const privatedir drafts(parent);
    if (auto made = drafts.made(); !made)
        return cannotwrite(path, made.detail);
    QFile draft(drafts.path() + QFileInfo(path).fileName());
    if (!draft.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
        return cannotwrite(path, draft.errorString());
    outcome done = writenewfile(draft, contents, mode, path);
    draft.close();
    if (done && draft.error() != QFile::NoError)
        done = cannotwrite(path, draft.errorString());
    return done ? renamepath(draft.fileName(), path) : done;
}

// Looks for obstacles in advance and changes nothing. Write access is asked of the folder, since a
// rename alters the folder's entries and not the old file.
outcome checkreplaceable(const QString &path)
{
    const QFileInfo file(path);
    // A folder cannot be replaced by a file, and a device must not be.
    if (file.exists() && !file.isFile())
        return cannotwrite(path, uitext::tr("It is not a plain file."));
    const QString real = file.exists() ? file.canonicalFilePath() : path;
    const QString folder = QFileInfo(real).absolutePath();
    if (::access(QFile::encodeName(folder), W_OK) != 0)
        return cannotwrite(path);

    // Neither a file nor a folder of these kinds lets a rename replace an entry.
    const auto attributes = [](const QString &place) -> quint64 {
        struct statx status {};
        if (::statx(AT_FDCWD, QFile::encodeName(place), AT_SYMLINK_NOFOLLOW, 0, &status) != 0)
            return 0;
        // The mask drops attributes that the file system does not report on. They count as unset,
        // as does a failed query.
        return status.stx_attributes & status.stx_attributes_mask;
    };
    constexpr quint64 fixed = STATX_ATTR_IMMUTABLE | STATX_ATTR_APPEND;
    if ((attributes(folder) & fixed) != 0 || (file.exists() && (attributes(real) & fixed) != 0))
        return cannotwrite(path, qt_error_string(EPERM));
    // A file that something is mounted on cannot be renamed over; the kernel answers EBUSY.
    if (file.exists() && (attributes(real) & STATX_ATTR_MOUNT_ROOT) != 0)
        return cannotwrite(path, qt_error_string(EBUSY));
    return {};
}

outcome writetextfile(const QString &text, const QString &path)
{
    return replacefile(path, text.toLocal8Bit() + '\n');
}

// The pattern sees one line at a time, without its line ending, so it cannot match across lines.
// Endings become plain "\n": "a\r\nb" is written as "a\nb\n", while an empty file stays empty.
outcome regexreplacefile(const QString &path, const QRegularExpression &pattern, const QString &replacement)
{
    const auto contents = readfile(path);
    if (!contents)
        return contents;

    // Read as Latin-1, every byte comes back as it was, whatever the file's real encoding.
    QStringList lines = QString::fromLatin1(contents.value).split('\n');
    if (lines.last().isEmpty())
        lines.removeLast();
    QByteArray rewritten;
    for (QString &line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
        rewritten += line.replace(pattern, replacement).toLatin1() + '\n';
    }
    return replacefile(path, rewritten);
}

// mkdir() makes one level only, so a parent must come before its children in the list. Only
// folders made here are returned: for "a" and "a/b" with "a" present, that is just "a/b". The
// check keeps ".." and links from leading out of `base`.
QStringList makepathtree(const QString &base, const QStringList &directories)
{
    const QDir basedir(base);
    QStringList created;
    for (const QString &directory : directories) {
        keeppainting();
        if (liesinside(base, base + '/' + directory) && basedir.mkdir("./" + directory))
            created << directory;
    }
    return created;
}

// Collects the first group of each match in the order of the text, so the pattern needs a
// capturing group.
QStringList regexcapturelist(const QRegularExpression &pattern, const QString &text)
{
    QStringList captures;
    for (const QRegularExpressionMatch &match : pattern.globalMatch(text))
        captures << match.captured(1);
    return captures;
}
