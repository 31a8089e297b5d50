#include "core/runstate.h"

#include "core/texts.h"

QString usbdrivetype()
{
    return uitext::tr("USB Drive");
}

QString harddisktype()
{
    return uitext::tr("Hard Disk");
}

QString targetinfo::placeof(const QString &menupath) const
{
    // With a separate /boot partition the two boot files are named from that partition's root.
    const QString relative = menupath.mid(1);
    return (relative == kernelname || relative == initrdname ? targetdir : targetmount) + relative;
}

outcome nokernelon(const targetinfo &target)
{
    return failure(uitext::tr("No entry of the boot menu has its kernel on %1.").arg(target.targetdevice));
}
