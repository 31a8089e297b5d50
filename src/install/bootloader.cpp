#include "install/bootloader.h"

#include "install/grub.h"
#include "install/syslinux.h"

#include <QFileInfo>

#include <algorithm>

namespace {

bool isontarget(const targetinfo &target, const QString &menupath)
{
    return QFileInfo(target.placeof(menupath)).isFile();
}

} // namespace

outcome installbootloader(frontend &ui, const toolpaths &tools, runflags &flags, const targetinfo &target,
                          defaultentry entry, imagefacts found)
{
    // A loader refuses an entry whose initrd it cannot find.
    if (!isontarget(target, entry.initrdfile))
        entry.dropinitrd();
    for (bootentry &extra : found.extraentries) {
        if (!isontarget(target, extra.initrd))
            extra.initrd.clear();
    }

    ui.setbar(ui.barmaximum() / 3);
    return target.isharddisk() ? installgrubentry(ui, target, entry, found.extraentries)
                               : installsyslinux(ui, tools, flags, target, entry, found);
}

bool haskernel(const targetinfo &target, const defaultentry &entry, const bootentrylist &extraentries)
{
    // A module of the image's loader, such as a submenu or "boot from hard disk", is no kernel.
    return isontarget(target, entry.kernelfile) ||
           std::any_of(extraentries.begin(), extraentries.end(), [&](const bootentry &extra) {
               return !extra.kernel.endsWith(".c32") && isontarget(target, extra.kernel);
           });
}
