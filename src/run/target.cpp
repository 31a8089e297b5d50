#include "run/target.h"

#include "core/texts.h"
#include "install/grub.h"
#include "install/syslinux.h"
#include "system/devices.h"
#include "system/files.h"
#include "system/mounts.h"

#include <unistd.h>

outcome workouttarget(const toolpaths &tools, const userchoices &choices, targetinfo &target,
                      defaultentry &entry)
{
    target.targettype = choices.targettype;
    target.persistmb = choices.persistmb;

    // The boot files' directory, as seen from the target's root and from their partition's.
    QString installsubdir;
    QString bootprefix;
    if (target.isharddisk()) {
        // A start option can put any name into the drive list, but this mode only ever writes to "/".
        if (choices.drive != "/")
            return cannotwrite(choices.drive, qt_error_string(ENOTSUP));
        target.targetmount = choices.drive;
        installsubdir = "boot/";
        target.targetdevice = deviceofmount("/boot");
        if (target.targetdevice == notfound) {
            target.targetdevice = deviceofmount("/");
            bootprefix = installsubdir;
        }
    } else {
        target.targetdevice = choices.drive;
        const QString mountpoint = mountpointof(target.targetdevice);
        if (mountpoint == notmounted)
            return failure(uitext::tr("%1 not mounted").arg(target.targetdevice));
        target.targetmount = mountpoint + '/';
    }
    // The live system looks for its files where they go; GRUB alone starts it from /boot's partition.
    target.filesdevice = target.isharddisk() ? deviceofmount("/") : target.targetdevice;
    target.targetdevid = getdevid(tools, target.filesdevice);
    const partitionplace place = locatepartition(target.targetdevice);
    target.targetdisk = place.atsectorzero ? target.targetdevice : place.disk;
    target.targetdir = target.targetmount + installsubdir;
    if (auto done = target.isharddisk() ? checkgrubtarget(target) : checkusbtarget(tools, target); !done)
        return done;

    entry.kernelkw = "kernel";
    entry.kernelfile = '/' + bootprefix + kernelname;
    entry.initrdkw = "initrd";
    entry.initrdappend = "initrd=";
    entry.initrdfile = '/' + bootprefix + initrdname;

    return ::access(QFile::encodeName(target.targetdir), W_OK) == 0 ? outcome{}
                                                                    : cannotwrite(target.targetdir);
}
