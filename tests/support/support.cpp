/*
 * Records what a frontend is told and asked, and gives the tests their folders, mounts, files and
 * shell commands. The recorder appends to public lists and answers from preset members, so a test
 * sets its answers, runs the code and then compares the lists. enterfreshdir changes the current
 * folder of the whole process, and bash inherits it, so it has to run before relative paths are
 * used. A script or a write that fails stops the program through qFatal instead of failing one
 * test.
 */
#include "support.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// The tests write to /boot, /etc and /usr/bin.
[[maybe_unused]] const bool sandboxed = [] {
    // Runs during static initialisation, ahead of main, so no test has started when it stops the
    // process. A variable set to nothing counts as unset.
    if (qEnvironmentVariableIsEmpty("BRINVALE_SANDBOX"))
        qFatal("Run this through tests/support/sandbox.");
    return true;
}();

} // namespace

void recorder::setstatus(statusline /*line*/, const QString &html)
{
    if (!html.isEmpty())
        lines << html;
}

void recorder::copyprogress(qint64 done, qint64 total)
{
    counts << done;
    lasttotal = total;
}

overwriteanswer recorder::askoverwrite(const QString &path)
{
    questions << path;
    return overwrite;
}

spaceanswer recorder::askspace(const QString &directory)
{
    questions << "space " + directory;
    // {abandon, goon} gives abandon once, then goon for good. An empty list yields a
    // default-constructed answer instead of an access out of range.
    return space.size() > 1 ? space.takeFirst() : space.value(0);
}

QString shell(const QString &script)
{
    QProcess bash;
    bash.start("bash", {"-ec", script});
    // -1 lifts the 30-second default limit. With -e a failing command ends the script, so later
    // commands cannot hide it.
    if (!bash.waitForFinished(-1) || bash.exitCode() != 0)
        qFatal("%s\nfailed: %s", qPrintable(script), bash.readAllStandardError().constData());
    return QString::fromUtf8(bash.readAllStandardOutput()).trimmed();
}

QString enterfreshdir()
{
    QTemporaryDir folder("/scratch/case-XXXXXX");
    // The folder must outlive this function; the local object would otherwise delete it on return.
    folder.setAutoRemove(false);
    QDir::setCurrent(folder.path());
    return folder.path() + '/';
}

QString mountdrive(const QString &folder, const QString &size, const QString &device)
{
    shell(QString("mkdir -p '%1'; mount -t tmpfs -o size=%2 %3 '%1'").arg(folder, size, device));
    return QFileInfo(folder).absoluteFilePath() + '/';
}

void put(const QString &path, const QByteArray &contents, bool executable)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size())
        qFatal("cannot write %s", qPrintable(path));
    if (executable)
        file.setPermissions(file.permissions() | QFile::ExeOwner);
}

QByteArray contentsof(const QString &path)
{
    QFile file(path);
    // The marker keeps a file that cannot be opened apart from an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : "(missing)";
}

QStringList treeof(const QString &folder)
{
    // The C locale sorts by bytes, whatever the machine's language. SkipEmptyParts turns the
    // output of an empty folder into an empty list, not a list of one empty string.
    return shell(QString(R"(find '%1' -mindepth 1 -type d -printf '%P/\n' -o -type l -printf '%P@\n' )"
                         R"(-o -printf '%P\n' | LC_ALL=C sort)")
                     .arg(folder))
        .split('\n', Qt::SkipEmptyParts);
}

toolpaths realtools()
{
    return {.fdiskpath = "/sbin/fdisk",
            .dfpath = "/bin/df",
            .sfdiskpath = "/sbin/sfdisk",
            .blkidpath = "/sbin/blkid",
            .mke2fspath = "/sbin/mke2fs",
            .e2labelpath = "/sbin/e2label",
            .mlabelpath = "/usr/bin/mlabel",
            .syslinuxpath = "/usr/bin/brvsylnx",
            .extlinuxpath = "/usr/bin/brvexlnx",
            .sevenzippath = "/usr/bin/7z",
            .xorrisopath = "/usr/bin/xorriso",
            .tempdirpath = "/tmp/"};
}
