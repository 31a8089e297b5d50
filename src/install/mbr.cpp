#include "install/mbr.h"

#include "core/texts.h"
#include "system/devices.h"
#include "system/files.h"
#include "system/process.h"
#include "system/worker.h"

#include <algorithm>
#include <array>
#include <unistd.h>

namespace {

constexpr qint64 bootcodesize = 440;

// fdisk can only toggle the flag, and the boot code refuses a disk with two active partitions.
processresult togglewithfdisk(const targetinfo &target)
{
    processresult listed = runexternapp("fdisk", {"-l"});
    QString keys;
    bool targetlisted = false;
    for (const QString &line : listed.output.split('\n')) {
        const QStringList words = line.simplified().split(' ');
        const partitionplace place = locatepartition(words.first());
        if (place.number == 0 || place.disk != target.targetdisk)
            continue;
        const bool wanted = words.first() == target.targetdevice;
        targetlisted |= wanted;
        if (words.contains("*") != wanted)
            keys += QString("a\n%1\n").arg(place.number);
    }
    if (!targetlisted)
        return {.errors = listed.errors.isEmpty() ? qt_error_string(ENODEV) : listed.errors};
    return keys.isEmpty() ? listed : runexternappwithinput("fdisk", {target.targetdisk}, keys + "w\n");
}

} // namespace

bool usesgpt(const QString &disk)
{
    // Its protective entry is the first of the four, except in a hybrid table.
    QFile device(disk);
    const auto protective = [&](qint64 typeat) { return device.seek(typeat) && device.read(1) == "\xee"; };
    constexpr std::array typeoffsets{450, 466, 482, 498};
    return device.open(QIODevice::ReadOnly) && std::ranges::any_of(typeoffsets, protective);
}

outcome markactive(const toolpaths &tools, const targetinfo &target)
{
    const QString number = QString::number(locatepartition(target.targetdevice).number);
    // The kernel has no use for the flag, and cannot read the table again while the target is mounted.
    const processresult marked =
        tools.sfdiskpath.isEmpty()
            ? togglewithfdisk(target)
            : runexternapp(tools.sfdiskpath, {target.targetdisk, "-A", number, "--no-tell-kernel"});
    if (marked.succeeded())
        return {};
    return failure(uitext::tr("Could not mark the partition %1 as active.").arg(target.targetdevice),
                   marked.complaint());
}

outcome writembrcode(const QString &disk)
{
    const auto code = readfile(":/mbr.bin");
    if (!code)
        return code;

    const QString sentence = uitext::tr("Could not write the boot code to %1.").arg(disk);
    outcome done;
    offthread([&] {
        // ReadWrite, because WriteOnly would truncate a disk that is an image file.
        QFile device(disk);
        if (!device.open(QIODevice::ReadWrite | QIODevice::ExistingOnly | QIODevice::Unbuffered) ||
            device.write(code.value.left(bootcodesize)) != bootcodesize)
            done = failure(sentence, device.errorString());
        else if (::fsync(device.handle()) != 0)
            done = failure(sentence, lasterror());
    });
    return done;
}
