#include "run/installrun.h"

#include "core/texts.h"
#include "image/owncfg.h"
#include "install/bootloader.h"
#include "install/finish.h"
#include "install/marker.h"
#include "run/target.h"
#include "system/devices.h"
#include "system/files.h"
#include "system/mounts.h"
#include "system/prompts.h"
#include "system/tempfiles.h"

#include <QFileInfo>

#include <algorithm>

outcome installrun::executeinstall(const userchoices &choices)
{
    ui.startstep(progressstep::download);
    ui.setbar(0);
    if (auto done = workouttarget(tools, choices, target, entry); !done)
        return done;
    drivelock lock;
    // A run that only tries a download leaves the drive as it is.
    if (auto done = flags.testingdownload ? outcome{} : takedrive(lock); !done)
        return done;

    // Unmounted halfway, a drive would get the loader, and the directory below its mount the files.
    const mounthold held(target.targetdir);
    const privatedir scratch(tools.tempdirpath);
    if (auto done = scratch.made(); !done)
        return done;
    scratchdir = scratch.path();

    outcome done = nameunwritten(runsteps(choices));
    if (!held.holds()) {
        const QString before = done ? QString() : done.fulltext();
        done = unmounted(target.targetdevice);
        done.detail = before;
    }
    if (!done) {
        if (const outcome cleared = clearidlemarker(target); !cleared)
            done.detail += '\n' + cleared.fulltext();
        return done;
    }
    ui.endstep(progressstep::bootloader);
    ui.startstep(progressstep::complete);
    return {ending::done, rebootmessage(target, rebootnote)};
}

outcome installrun::takedrive(drivelock &lock) const
{
    if (auto done = lock.take(target.targetdevice); !done)
        return done;
    // No other run can be writing the drive now, so what lies there of a run is left from one that was
    // cut short. A run stages its files at the top of each mount that it writes to, and the boot files
    // in their own directory, which is /boot also where that is no mount of its own.
    // In hard-disk mode also where the mark and the menus have their drafts.
    QStringList places{target.targetmount, target.targetdir, tools.tempdirpath};
    if (target.isharddisk())
        places << stagingplaces();
    return clearleftdirs(places);
}

outcome installrun::runsteps(const userchoices &choices)
{
    if (auto done = target.isharddisk() ? writemarker() : outcome{}; !done)
        return done;
    askforbootfiles(choices);
    if (auto done = takesource(choices); !done)
        return done;

    ui.endstep(progressstep::download);
    ui.endstep(progressstep::extract);
    ui.startstep(progressstep::bootloader);
    ui.setbar(0);

    if (target.persistmb > 0 && !found.saltimage) {
        entry.bootoptions += " persistent";
        for (bootentry &extra : found.extraentries)
            extra.options += " persistent";
    }

    // The machine's own menu is not touched for entries that cannot boot, nor for a run that has failed
    // to write some of their files.
    outcome bootable = checkmenu();
    if (target.isharddisk() && (!bootable || !found.unwritten.isEmpty()))
        return bootable;
    if (auto done = installbootloader(ui, tools, target, entry, found); !done)
        return done;
    if (auto done = finishinstall(ui, tools, flags, target, found); !done)
        return done;
    return bootable;
}

// Asks about the boot files of an earlier run. After a "No" the source decides what becomes of one.
void installrun::askforbootfiles(const userchoices &choices)
{
    const bool custom = choices.source == sourcemode::custom;
    const bool floppy = choices.source == sourcemode::diskimage && choices.isfloppy;
    const auto ask = [this](const QString &name, const QString &source) {
        const QString path = target.targetdir + name;
        const bool issource = QFile::exists(source) && QFileInfo(path) == QFileInfo(source);
        if (pathexists(path) && !issource && mayoverwrite(ui, flags, path))
            target.givenup << path;
    };
    ask(kernelname, custom ? choices.kernelpath : QString());
    ask(initrdname, custom ? choices.initrdpath : floppy ? choices.imagepath : QString());
}

outcome installrun::checkmenu() const
{
    const QStringList &cfgfiles = found.imagecfgfiles;
    const bool bootable =
        found.useimagecfg
            ? std::any_of(cfgfiles.begin(), cfgfiles.end(),
                          [this](const QString &cfgfile) { return owncfgboots(target.targetdir, cfgfile); })
            : haskernel(target, entry, found.extraentries);
    return bootable ? outcome{} : nokernelon(target);
}

// Members that could not be written come first: a later failure is most likely their consequence.
outcome installrun::nameunwritten(const outcome &later) const
{
    if (found.unwritten.isEmpty() || later.kind == ending::abandoned)
        return later;
    QStringList reasons = found.complaints;
    reasons.removeDuplicates();
    return failure(uitext::tr("These files could not be written to %1: %2")
                       .arg(target.targetmount, firstfew(found.unwritten).join(", ")),
                   (firstfew(reasons) << later.fulltext()).join('\n'));
}
