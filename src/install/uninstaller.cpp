#include "install/uninstaller.h"

#include "core/texts.h"
#include "install/grub.h"
#include "install/grubtext.h"
#include "install/marker.h"
#include "system/files.h"

#include <QFileInfo>

#include <cerrno>
#include <unistd.h>

namespace {

const QString bootdir = "/boot/";

outcome restoremenu(const grubformat &format)
{
    const QString path = format.path;
    const auto live = QFile::exists(path) ? readfile(path) : result(QByteArray());
    // A file that the system has written anew stays: the backup may name kernels that are gone.
    if (!live || !holdsourentry(format, live.value))
        return live;

    // The same goes for one that was updated around our entries, as GRUB legacy's is.
    const auto backup = readfile(backupof(path));
    const QByteArray rest = withoutentries(format, live.value);
    const bool separable = rest != live.value;
    const bool untouched = backup && rest + "\n\n" == format.prepare(backup.value);

    outcome done;
    if (untouched || !separable)
        done = backup ? replacemenufile(path, backup.value) : outcome(backup);
    else if (rest.trimmed().isEmpty())
        done = removepath(path); // the installation made this file
    else
        done = replacemenufile(path, rest);
    return done ? removepath(backupof(path)) : done;
}

// The paths in a list. The writer ends every line, so an unended one may be cut short.
QStringList listedpaths(const QByteArray &list)
{
    static const QRegularExpression damaged(R"(^[\s/.]*$|[\x00-\x1f\x{fffd}]|(^|/)\.\.(/|$))");
    QStringList lines = QString::fromLocal8Bit(list).split('\n');
    lines.removeLast();
    lines.removeIf([](const QString &line) { return line.contains(damaged); });
    return lines;
}

outcome removelistedfile(const QString &path)
{
    // We list no directories here, so such a line is not ours.
    const QFileInfo file(path);
    return file.isDir() && !file.isSymLink() ? outcome{} : removepath(path);
}

outcome removelisteddir(const QString &path)
{
    // A directory that holds anything the user has added stays.
    if (::rmdir(QFile::encodeName(path)) == 0 || errno == ENOTEMPTY || errno == ENOENT || errno == ENOTDIR)
        return {};
    return cannotremove(path);
}

class removal {
public:
    void check(const outcome &done)
    {
        if (!done)
            problems << done.message + ' ' + done.detail;
    }

    // Leaves in the list what is still there, and removes the list only if all has gone well.
    void worklist(const QString &listpath, outcome (*remove)(const QString &))
    {
        if (!pathexists(listpath))
            return;
        const auto list = readfile(listpath);
        if (!list)
            return check(list);
        QStringList left;
        for (const QString &line : listedpaths(list.value)) {
            const QString path = line.startsWith('/') ? line : '/' + line;
            check(remove(path));
            if (pathexists(path))
                left << line;
        }
        check(problems.isEmpty() ? removepath(listpath) : writetextfile(left.join('\n'), listpath));
    }

    QStringList problems;
};

} // namespace

outcome rununinstaller()
{
    removal work;
    work.check(restoremenu(grub1format));
    work.check(restoremenu(grub2format));
    work.check(removepath(bootdir + initrdname));
    work.check(removepath(bootdir + kernelname));
    work.worklist(bootdir + filelistname, removelistedfile);
    work.worklist(bootdir + pathlistname, removelisteddir);
    if (work.problems.isEmpty())
        work.check(clearmarker());
    if (work.problems.isEmpty())
        return {};
    return failure(uninstaller::tr("%1 could not be removed completely. Start it again for another try.")
                       .arg(productname),
                   firstfew(work.problems).join('\n'));
}
