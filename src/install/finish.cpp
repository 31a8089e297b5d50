#include "install/finish.h"

#include "core/texts.h"
#include "install/marker.h"
#include "system/files.h"
#include "system/process.h"
#include "system/prompts.h"
#include "system/worker.h"

#include <QDir>

#include <cerrno>
#include <unistd.h>

namespace {

QString persistencename(const imagefacts &found)
{
    if (found.saltimage && !found.saltdir.isEmpty())
        return QString("%1/persistence/%1.save").arg(found.saltdir);
    return "casper-rw";
}

// Writes as many of the blocks as there is room for.
outcome writezeros(frontend &ui, const QString &path, int blocks)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
        return cannotwrite(path, file.errorString());

    outcome done;
    offthread([&] {
        constexpr qsizetype blocksize = 1048576;
        // Flushing as it goes keeps the bar honest on a slow drive.
        constexpr int flushinterval = 16;
        const QByteArray zeros(blocksize, '\0');
        for (int block = 0; block < blocks && done; ++block) {
            QMetaObject::invokeMethod(&file, [&ui, block] { ui.setbar(block); });
            const ssize_t written = ::write(file.handle(), zeros.constData(), blocksize);
            if (written < 0 && errno != ENOSPC && errno != EFBIG)
                done = cannotwrite(path);
            if (written != blocksize)
                break;
            if (block % flushinterval == 0 && ::fdatasync(file.handle()) != 0)
                done = cannotwrite(path);
        }
    });
    return done;
}

outcome writepersistence(frontend &ui, const toolpaths &tools, runflags &flags, const targetinfo &target,
                         const imagefacts &found)
{
    ui.say(uitext::tr("Setting up persistence"));
    ui.setbarmaximum(target.persistmb);
    ui.setbar(0);

    const QString path = target.targetdir + persistencename(found);
    // An existing one holds the files that the user has saved. On the hard disk it cannot be ours, since
    // the uninstaller removes ours and a run begins only when there is no installation.
    if (auto done = checkpersistence(target, found); !done)
        return done;
    // On the hard disk, a SaLT image's file has folders of its own, which are listed for the uninstaller.
    const QString directory = QFileInfo(path).path();
    if (!liesinside(target.targetdir, directory))
        return cannotwrite(path, {});
    if (target.isharddisk()) {
        if (auto made = makeownfolders(directory); !made)
            return made;
    } else if (!QDir().mkpath(directory)) {
        return cannotwrite(path, {});
    }
    if (auto freed = confirmoverwrite(ui, flags, path); !freed.written())
        return freed;
    // Listed first, so that a run that stops halfway leaves nothing that the uninstaller misses.
    if (auto listed = target.isharddisk() ? listownfile(path) : outcome{}; !listed)
        return listed;

    outcome done = writezeros(ui, path, target.persistmb);
    ui.setbar(target.persistmb);
    if (done) {
        const processresult formatted = runexternapp(tools.mke2fspath, {"-F", path});
        if (!formatted.succeeded())
            done = failure(uitext::tr("Could not format the persistence file %1.").arg(path),
                           formatted.complaint());
    }
    if (!done)
        QFile::remove(path);
    return done;
}

} // namespace

outcome checkpersistence(const targetinfo &target, const imagefacts &found)
{
    const QString path = target.targetdir + persistencename(found);
    if (!target.isharddisk() || target.persistmb <= 0 || !pathexists(path))
        return {};
    return failure(uitext::tr("%1 exists already. A hard-disk installation replaces no file in /boot: move "
                              "it elsewhere, or install without persistence.")
                       .arg(path));
}

outcome finishinstall(frontend &ui, const toolpaths &tools, runflags &flags, const targetinfo &target,
                      const imagefacts &found)
{
    ui.setbar(ui.barmaximum() * 2 / 3);
    ui.say(uitext::tr("Syncing filesystems"));
    syncall();

    if (auto done = target.persistmb > 0 ? writepersistence(ui, tools, flags, target, found) : outcome{};
        !done)
        return done;
    for (const QString &directory : {target.targetmount, target.targetdir}) {
        if (auto done = flushfilesystem(directory); !done)
            return done;
    }
    ui.say({});
    return {};
}

QString rebootmessage(const targetinfo &target, const QString &rebootnote)
{
    return (target.isharddisk()
                ? uitext::tr("After rebooting, select the Brinvale menu entry to boot.%1")
                : uitext::tr("After rebooting, select the USB boot option in the BIOS boot menu.%1"))
        .arg(rebootnote);
}
