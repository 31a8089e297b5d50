#include "install/grub.h"

#include "core/texts.h"
#include "install/finish.h"
#include "install/grubtext.h"
#include "install/marker.h"
#include "system/files.h"
#include "system/mounts.h"

#include <QFileInfo>

namespace {

constexpr auto grubdir = "/boot/grub";

struct menuedit {
    QString path;
    QByteArray before;
    QByteArray after;
};

result<QByteArray> readifthere(const QString &path)
{
    return QFile::exists(path) ? readfile(path) : result(QByteArray());
}

// Replaces a menu file in one step. It keeps its mode, and a link stays a link.
outcome replacemenufile(const QString &path, const QByteArray &contents)
{
    const QFileInfo file(path);
    return replacefile(file.exists() ? file.canonicalFilePath() : path, contents, modeof(path));
}

// GRUB names a file by its partition and its path from the top of that partition's file system, which
// differs from the path here where /boot is a partition of its own or a folder bound onto /boot. The
// files that lie on neither /boot's partition nor the system's cannot be named. Empty for those.
QString seenbygrub(const targetinfo &target, const QString &path, const QString &systemname)
{
    const partitionpath place = pathonpartition(target.placeof(path));
    if (place.filesystem.isEmpty())
        return {};
    if (place.filesystem == filesystemof(target.targetdir))
        return place.path;
    const bool onsystem = place.filesystem == filesystemof(target.targetmount) && !systemname.isEmpty();
    return onsystem ? systemname + place.path : QString();
}

QByteArray entriesfor(const grubformat &format, const targetinfo &target, defaultentry entry,
                      bootentrylist extras)
{
    const QString systemname = format.rootname(deviceofmount(target.targetmount));
    const auto reach = [&](QString &path) {
        if (path.isEmpty())
            return true;
        path = seenbygrub(target, path, systemname);
        return !path.isEmpty();
    };
    reach(entry.kernelfile);
    reach(entry.initrdfile);
    bootentrylist reachable;
    for (bootentry &extra : extras) {
        if (reach(extra.kernel) && reach(extra.initrd))
            reachable << extra;
    }
    return format.entries(format.rootname(target.targetdevice), entry, reachable);
}

// Makes the backup and the record, and works out the new text; the file itself is not touched yet.
result<menuedit> prepareedit(const grubformat &format, const QByteArray &entries)
{
    const QString path = format.path;
    const auto old = readfile(path);
    if (!old)
        return outcome(old);
    // The record first: a backup without one would not be known for ours.
    outcome done = replacefile(recordof(path), entries);
    if (done)
        done = replacefile(backupof(path), old.value, modeof(path));
    if (!done)
        return done;
    return menuedit{path, old.value, format.prepare(old.value) + entries};
}

outcome applyedits(const QList<menuedit> &edits)
{
    // The backups' names must be on the disk before the files that they stand for change.
    if (auto done = flushfilesystem(grubdir); !done)
        return done;
    for (qsizetype i = 0; i < edits.size(); ++i) {
        outcome done = replacemenufile(edits[i].path, edits[i].after);
        if (done)
            continue;
        for (const menuedit &earlier : edits.first(i)) {
            if (const outcome undone = replacemenufile(earlier.path, earlier.before); !undone)
                done.detail += '\n' + undone.fulltext();
        }
        return done;
    }
    return {};
}

// The menu files to add entries to, each of which can be replaced along with its backup and record.
result<QList<const grubformat *>> findmenus()
{
    // GRUB 2 reads only its own file, so entries in the other would never show.
    const QFileInfo grub2(grub2format.path);
    const QFileInfo leading = grub2.exists() || grub2.isSymLink() ? grub2 : QFileInfo(grub1format.path);
    if (leading.isSymLink() && !leading.exists()) {
        return failure(uitext::tr("The GRUB menu %1 is a link to %2, which does not exist. Mount the file "
                                  "system that holds it, and start the installation again.")
                           .arg(leading.filePath(), leading.symLinkTarget()));
    }
    if (!leading.exists()) {
        return failure(uitext::tr("There is no GRUB menu to add the entries to: neither %1 nor %2 exists.")
                           .arg(grub2format.path, grub1format.path));
    }

    QList<const grubformat *> menus;
    for (const grubformat *format : {&grub2format, &grub1format}) {
        if (!QFile::exists(format->path))
            continue;
        for (const QString &path : {QString(format->path), backupof(format->path), recordof(format->path)}) {
            if (auto done = checkreplaceable(path); !done)
                return done;
        }
        // No installation is marked, so a file by the name of our backup or record is not ours, whatever
        // it holds: taken for ours, it would be written over and later removed, and the menu edited by it.
        for (const QString &path : {backupof(format->path), recordof(format->path)}) {
            if (pathexists(path)) {
                return failure(
                    uitext::tr("%1 exists already, though no installation of %2 is there to have written "
                               "it. Move it elsewhere, and start the installation again.")
                        .arg(path, productname));
            }
        }
        menus << format;
    }
    return menus;
}

} // namespace

outcome checkgrubtarget(const targetinfo &target)
{
    if (auto done = checkunmarked(); !done)
        return done;
    if (!QFileInfo(grubdir).isDir())
        return failure(uitext::tr("This computer does not start with GRUB: %1 does not exist.").arg(grubdir));

    // GRUB starts the kernel from /boot's partition, and the live system looks for its files on "/".
    const QString rootdevice = deviceofmount("/");
    for (const auto &[folder, device] : {std::pair<QString, QString>("/boot", target.targetdevice),
                                         std::pair<QString, QString>("/", rootdevice)}) {
        if (grub2rootname(device).isEmpty()) {
            return failure(uitext::tr("%1 lies on %2, which is not a plain disk partition. LVM, RAID and "
                                      "encrypted volumes are not supported.")
                               .arg(folder, device));
        }
    }
    if (auto done = checkpersistence(target, imagefacts{}); !done)
        return done;
    return findmenus();
}

outcome installgrubentry(frontend &ui, const targetinfo &target, const defaultentry &entry,
                         const bootentrylist &extraentries)
{
    // The menus may have changed while the image was extracted.
    const auto menus = findmenus();
    if (!menus)
        return menus;
    QList<menuedit> edits;
    for (const grubformat *format : menus.value) {
        const QString status = format == &grub2format ? uitext::tr("Configuring grub2 on %1")
                                                      : uitext::tr("Configuring grub on %1");
        ui.say(richtext(status, target.targetdevice));
        const auto edit = prepareedit(*format, entriesfor(*format, target, entry, extraentries));
        if (!edit)
            return edit;
        edits << edit.value;
    }
    return applyedits(edits);
}

QString backupof(const QString &path)
{
    // A name of our own: GRUB's users keep their own backups as ".bak".
    return path + ".brvbak";
}

QString recordof(const QString &path)
{
    return path + ".brv";
}

outcome restoremenu(const grubformat &format)
{
    const QString path = format.path;
    const QString backupname = backupof(path);
    const auto live = readifthere(path);
    const auto backup = readifthere(backupname);
    const auto written = readifthere(recordof(path));
    for (const outcome &read : {outcome(live), outcome(backup), outcome(written)}) {
        if (!read)
            return read;
    }

    // Without a record, a backup may be somebody else's; so may any other file beside the menu, such as
    // the ".bak" that earlier versions and GRUB's users both keep.
    const bool recorded = !written.value.isEmpty();
    const bool backedup = recorded && pathexists(backupname);

    // The backup returns only over the very text that we wrote: it may name kernels that are gone.
    outcome done;
    if (recorded && live.value == format.prepare(backup.value) + written.value) {
        done = backedup ? replacemenufile(path, backup.value) : removepath(path);
    } else {
        QByteArray rest = withoutentries(format, live.value, written.value);
        if (backedup)
            rest = withoutprepared(format, rest, backup.value);
        if (rest != live.value)
            done = replacemenufile(path, rest);
    }
    if (done && backedup)
        done = removepath(backupname);
    return done ? removepath(recordof(path)) : done;
}
