// File operations that report their failures and never write through a link at their destination.
#pragma once

#include "core/outcome.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include <functional>
#include <optional>
#include <sys/types.h>

// The failures of file operations. `detail` defaults to the words for the current errno.
QString lasterror();
outcome cannotread(const QString &path, const QString &detail = lasterror());
outcome cannotwrite(const QString &path, const QString &detail = lasterror());
outcome cannotcopy(const QString &source, const QString &destination, const QString &detail);
outcome cannotremove(const QString &path, const QString &detail = lasterror());
outcome emptyfile(const QString &path);

// The path up to and with its last "/"; empty if it has none.
QString folderof(const QString &path);

// Unlike QFile::exists, true for a dangling link too.
bool pathexists(const QString &path);

// Whether `directory`, existing or still to be made, lies in `root` once links are followed.
bool liesinside(const QString &root, const QString &directory);

// The free bytes of the file system that holds `directory`, as root may fill them; the largest number if it
// does not tell.
qint64 roomin(const QString &directory);

// The files that another process than this one holds open or mapped, by device and inode: removing one
// frees nothing until that process lets it go.
QSet<std::pair<dev_t, ino_t>> filesheldopen();
qint64 largestfilein(const QString &directory);

// Runs "sync".
void syncall();
// Unlike "sync", tells when the file system that holds `directory` has lost data on the way.
outcome flushfilesystem(const QString &directory);
// Keeps flushing that file system while `work` runs, so that the drive is not idle until the end.
outcome flushduring(const QString &directory, const std::function<void()> &work);

// Removes a file or a link; a missing one is no failure.
outcome removepath(const QString &path);
outcome removepathsync(const QString &path);
outcome removeallsync(const QStringList &paths);
outcome removefilesync(const QFile &file);
// Removes the plain files directly inside, then the directory itself if that leaves it empty.
outcome removedirwithfiles(const QString &directory);

// Renames within one file system, replacing the destination in the same step.
outcome renamepath(const QString &source, const QString &destination);
outcome movepathsync(const QString &source, const QString &destination);
outcome movefilesync(QFile &source, const QFile &destination);

// Unlike QFile::write, goes on after a short write, so that a failure leaves its reason in the file.
bool writeall(QFile &file, QByteArrayView data);

result<QByteArray> readfile(const QString &path);
// The permission bits of the file, or of what a link leads to.
std::optional<mode_t> modeof(const QString &path);

// Writes a draft, flushes and renames, so that it is whole or unchanged whatever happens. A link at
// `path` is replaced, not followed. The draft lies in a `privatedir` in `draftparent`, the top of the
// mount that holds the file, where `clearleftdirs` finds it after a run that was cut short.
QString draftparent(const QString &path);
outcome replacefile(const QString &path, const QByteArray &contents, std::optional<mode_t> mode = {});
// Fails unless `replacefile` could work on the file, or on what a link there leads to, without writing
// anything: it is a plain file or absent, its folder takes new names, and the file is neither immutable
// nor mounted on its own.
outcome checkreplaceable(const QString &path);
// The text and one line end.
outcome writetextfile(const QString &text, const QString &path);
// Replaces the pattern's matches line by line; every line ends in "\n" afterwards.
outcome regexreplacefile(const QString &path, const QRegularExpression &pattern, const QString &replacement);

// Creates each directory inside `base`, one level at a time, and returns those that it created.
QStringList makepathtree(const QString &base, const QStringList &directories);

// The first capture of every match.
QStringList regexcapturelist(const QRegularExpression &pattern, const QString &text);
