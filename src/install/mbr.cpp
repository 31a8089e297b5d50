#include "install/mbr.h"

#include "core/texts.h"
#include "system/devices.h"
#include "system/files.h"
#include "system/process.h"
#include "system/worker.h"

#include <unistd.h>

namespace {

constexpr qint64 bootcodesize = 440;

// The protective entry that stands in the first sector of a disk with a GUID partition table.
bool usesgpt(const QString &disk)
{
    constexpr qint64 firsttypeat = 450;
    QFile device(disk);
    return device.open(QIODevice::ReadOnly) && device.seek(firsttypeat) && device.read(1) == "\xee";
}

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

outcome markactive(const toolpaths &tools, const targetinfo &target)
{
    const QString sentence =
        uitext::tr("Could not mark the partition %1 as active.").arg(target.targetdevice);
    if (usesgpt(target.targetdisk)) {
        return failure(sentence,
                       uitext::tr("%1 has a GPT partition table, but an MBR partition table is needed.")
                           .arg(target.targetdisk));
    }
    const QString number = QString::number(locatepartition(target.targetdevice).number);
    // The kernel has no use for the flag, and cannot read the table again while the target is mounted.
    const processresult marked =
        tools.sfdiskpath.isEmpty()
            ? togglewithfdisk(target)
            : runexternapp(tools.sfdiskpath, {target.targetdisk, "-A", number, "--no-tell-kernel"});
    return marked.succeeded() ? outcome{} : failure(sentence, marked.complaint());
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
