#include "install/uninstaller.h"

#include "core/texts.h"
#include "install/grub.h"
#include "install/grubtext.h"
#include "install/marker.h"
#include "system/devices.h"
#include "system/files.h"
#include "system/mounts.h"
#include "system/tempfiles.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <unistd.h>

namespace {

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
    void worklist(const QString &listpath, outcome (*remove)(const QString &),
                  const std::function<bool(const QString &)> &refuses)
    {
        if (!pathexists(listpath))
            return;
        const auto list = readfile(listpath);
        if (!list)
            return check(list);
        QStringList left;
        for (const QString &line : listedpaths(list.value)) {
            const QString path = QDir::cleanPath('/' + line);
            if (refuses(path.mid(1)))
                continue;
            check(remove(path));
            if (pathexists(path))
                left << line;
        }
        check(problems.isEmpty() ? removepath(listpath) : writetextfile(left.join('\n'), listpath));
    }

    QStringList problems;
};

} // namespace

outcome rununinstaller(const removalguard &guard)
{
    const QString wayout = uninstaller::tr("To use %1 without removing the installation, delete the file %2.")
                               .arg(productname, markerfile());
    if (!bootholdsours()) {
        return failure(uninstaller::tr("The installed files were not found in /boot. If /boot is a partition "
                                       "of its own, mount it and start %1 again.")
                           .arg(productname),
                       wayout);
    }

    // Not while a run writes to the disk.
    drivelock lock;
    if (auto done = lock.take(deviceholding(systemboot)); !done)
        return done;
    removal work;
    work.check(clearleftdirs(stagingplaces()));
    work.check(restoremenu(grub1format));
    work.check(restoremenu(grub2format));
    work.check(removepath(systemboot + initrdname));
    work.check(removepath(systemboot + kernelname));
    work.worklist(systemboot + filelistname, removelistedfile, guard.refusesfile);
    work.worklist(systemboot + pathlistname, removelisteddir, guard.refusesfolder);
    if (work.problems.isEmpty())
        work.check(clearmarker());
    if (work.problems.isEmpty())
        return {};
    return failure(uninstaller::tr("%1 could not be removed completely. Start it again for another try.")
                       .arg(productname),
                   (firstfew(work.problems) << wayout).join('\n'));
}
