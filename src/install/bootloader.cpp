#include "install/bootloader.h"

#include "install/finish.h"
#include "install/grub.h"
#include "install/syslinux.h"

#include <QFileInfo>
#include <QtEndian>

#include <algorithm>

namespace {

bool isontarget(const targetinfo &target, const QString &menupath)
{
    const QFileInfo file(target.placeof(menupath));
    return file.isFile() && file.size() > 0;
}

// Told by the version text that a kernel's header points to, since ours is named like any other.
bool ismemdisk(const targetinfo &target, const QString &menupath)
{
    constexpr qint64 headerat = 0x200;
    constexpr qint64 pointerat = 0x20e;
    QFile kernel(target.placeof(menupath));
    quint16 pointer = 0;
    return kernel.open(QIODevice::ReadOnly) && kernel.seek(pointerat) &&
           kernel.read(reinterpret_cast<char *>(&pointer), sizeof pointer) == sizeof pointer &&
           kernel.seek(headerat + qFromLittleEndian(pointer)) &&
           kernel.readLine(headerat).startsWith("MEMDISK");
}

} // namespace

outcome installbootloader(frontend &ui, const toolpaths &tools, const targetinfo &target, defaultentry entry,
                          imagefacts found)
{
    // A loader refuses an entry whose initrd it cannot find.
    if (!isontarget(target, entry.initrdfile))
        entry.dropinitrd();
    entry.ismemdisk = ismemdisk(target, entry.kernelfile);
    for (bootentry &extra : found.extraentries) {
        if (!isontarget(target, extra.initrd))
            extra.initrd.clear();
        extra.ismemdisk = ismemdisk(target, extra.kernel);
    }

    ui.setbar(ui.barmaximum() / 3);
    // Known only now for a SaLT image, and a file may have come meanwhile: asked before a menu changes.
    if (auto done = checkpersistence(target, found); !done)
        return done;
    return target.isharddisk() ? installgrubentry(ui, target, entry, found.extraentries)
                               : installsyslinux(ui, tools, target, entry, found);
}

bool haskernel(const targetinfo &target, const defaultentry &entry, const bootentrylist &extraentries)
{
    return isontarget(target, entry.kernelfile) ||
           std::any_of(extraentries.begin(), extraentries.end(),
                       [&](const bootentry &extra) { return isontarget(target, extra.kernel); });
}
