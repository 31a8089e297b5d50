#include "install/syslinux.h"

#include "core/texts.h"
#include "install/mbr.h"
#include "system/devices.h"
#include "system/fat.h"
#include "system/files.h"
#include "system/mounts.h"
#include "system/process.h"

#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>

#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>

namespace {

outcome cannotinstall(const targetinfo &target, const QString &detail)
{
    return failure(uitext::tr("Could not install the boot loader on %1.").arg(target.targetdevice), detail);
}

// Part of the loader, so replaced without a question. Written beside and renamed, so that a link or a
// file with other names that lies there keeps its contents.
outcome writeloaderfile(const QString &resource, const QString &path, std::optional<mode_t> mode = {})
{
    const auto contents = readfile(":/" + resource);
    return contents ? replacefile(path, contents.value, mode) : outcome(contents);
}

outcome writeinstaller(const QString &resource, const QString &path)
{
    constexpr mode_t executable = 0755;
    return writeloaderfile(resource, path, executable);
}

// extlinux opens its files by name and writes into them, so through a link that lies there, or into a
// file that has other names too, it would overwrite what the link or the other names lead to.
outcome removeloaderlinks(const QString &targetdir)
{
    for (const QString &name : loadernames + QStringList("extlinux.sys")) {
        const QString path = targetdir + name;
        struct stat status {};
        const bool shared = ::lstat(QFile::encodeName(path), &status) == 0 &&
                            (S_ISLNK(status.st_mode) || status.st_nlink > 1);
        if (auto done = shared ? removepath(path) : outcome{}; !done)
            return done;
    }
    return {};
}

outcome writebootsector(frontend &ui, const toolpaths &tools, const targetinfo &target, bool useextlinux)
{
    if (useextlinux)
        ui.say(richtext(uitext::tr("Installing extlinux to %1"), target.targetdevice));
    if (auto done = stillmounted(target.targetdevice, target.targetmount); !done)
        return done;

    // Through the kernel's FAT driver, extlinux changes the file system as any other program does.
    processresult installed;
    const QString &directory = target.targetdir;
    if (useextlinux || fatdriverholds(directory)) {
        if (auto done = useextlinux ? removeloaderlinks(directory) : givenupfatnames(directory, loadernames);
            !done)
            return done;
        installed = runexternapp(tools.extlinuxpath, {"-i", directory});
    } else if (auto done = writebehindfat(
                   directory, target.targetdevice, loadernames,
                   [&] { installed = runexternapp(tools.syslinuxpath, {target.targetdevice}); });
               !done) {
        return done;
    }
    if (installed.succeeded())
        return {};
    return cannotinstall(target, installed.complaint());
}

outcome writemodules(const QString &directory)
{
    for (const QString &name : modulenames) {
        if (auto done = writeloaderfile(name, directory + name); !done)
            return done;
    }
    return {};
}

outcome writeownmenu(const QString &targetdir, const QString &menu, bool useextlinux)
{
    if (auto done = writetextfile(menu, targetdir + "syslinux.cfg"); !done)
        return done;
    // On FAT too the loader prefers an extlinux.conf, so an old one must not stay as it is.
    if (const QString twin = targetdir + "extlinux.conf"; useextlinux || pathexists(twin)) {
        if (auto done = writetextfile(menu, twin); !done)
            return done;
    }
    return writemodules(targetdir);
}

outcome copyifmissing(const QString &source, const QString &destination)
{
    if (QFileInfo(destination).isFile())
        return {};
    const auto contents = readfile(source);
    return contents ? replacefile(destination, contents.value) : outcome(contents);
}

// The drive's logical sector size and the partition's size; those of a plain file are taken for the usual
// one and its length.
struct partitionfacts {
    quint32 sectorsize = 0;
    qint64 size = -1; // not known
};

partitionfacts factsof(const QFile &partition)
{
    constexpr int usual = 512;
    int sectorsize = usual;
    quint64 size = 0;
    if (!partition.isOpen() || ::ioctl(partition.handle(), BLKSSZGET, &sectorsize) != 0)
        sectorsize = usual;
    if (!partition.isOpen() || ::ioctl(partition.handle(), BLKGETSIZE64, &size) != 0)
        return {quint32(sectorsize), partition.isOpen() ? partition.size() : -1};
    return {quint32(sectorsize), qint64(size)};
}

// What the loader cannot start from although its installer takes it, each seen with the real loader.
// `head` is the start of the partition.
outcome checkloadable(const QString &device, const QString &type, const QByteArray &head,
                      const partitionfacts &partition)
{
    if (type == "vfat") {
        const QString anew = uitext::tr("Copy your files off the drive and format it anew with the usual "
                                        "settings.");
        const quint32 bytespersector = numberat(head, 11, 2);
        if (bytespersector != partition.sectorsize) {
            return failure(
                uitext::tr("The FAT file system on %1 has sectors of %2 bytes, but the boot loader "
                           "needs sectors of %3 bytes, as the drive has.")
                    .arg(device)
                    .arg(bytespersector)
                    .arg(partition.sectorsize),
                anew);
        }
        // The kernel would read what lies past the end as nothing, the loader as part of the FAT.
        const fatlayout layout = readfatlayout(head);
        if (partition.size >= 0 && layout.size > partition.size) {
            return failure(
                uitext::tr("The FAT file system on %1 claims more room than its partition has.").arg(device),
                anew);
        }
        // The loader tells FAT32 by its number of clusters alone, not by the layout as the kernel does.
        constexpr qint64 fewestonfat32 = 65525;
        if (layout.fat32 && layout.clusters < fewestonfat32) {
            return failure(
                uitext::tr("The FAT32 file system on %1 has fewer clusters than the boot loader "
                           "needs.")
                    .arg(device),
                uitext::tr("Copy your files off the drive and format it anew as FAT16, or as FAT32 "
                           "with smaller clusters."));
        }
        if (!layout.fat32 && layout.clusters >= fewestonfat32) {
            return failure(uitext::tr("The FAT16 file system on %1 has more clusters than the boot loader "
                                      "reads as FAT16.")
                               .arg(device),
                           anew);
        }
    }
    constexpr qsizetype superblock = 1024;
    constexpr quint32 bigalloc = 0x200;
    if (type.startsWith("ext") && (numberat(head, superblock + 100, 4) & bigalloc) != 0) {
        return failure(
            uitext::tr("The file system on %1 uses bigalloc, which the boot loader cannot read.").arg(device),
            uitext::tr("Copy your files off the drive and format it anew without bigalloc."));
    }
    return {};
}

// A "kernel" line would leave it to the file's extension what the loader starts, and memtest86+.bin
// would be taken for a boot sector.
QString menuentry(const QString &name, const bootentry &entry, const QString &initrdappend)
{
    return QString("\nlabel %1\nmenu label %2\nlinux %3\nappend %4%5 %6\n")
        .arg(name, entry.label, entry.kernel, entry.initrd.isEmpty() ? QString() : initrdappend, entry.initrd,
             entry.options);
}

} // namespace

outcome checkusbtarget(const toolpaths &tools, const targetinfo &target)
{
    const QString &device = target.targetdevice;
    if (onsystemdisk(device)) {
        return failure(
            uitext::tr("%1 is on the disk that this system runs from. Choose another drive.").arg(device));
    }

    const QString advice = uitext::tr("Choose another drive, or copy your files off this one and set it up "
                                      "anew with an MBR partition table and a FAT32 partition.");
    if (target.targetdisk != device && usesgpt(target.targetdisk)) {
        return failure(uitext::tr("%1 has a GPT partition table, but an MBR partition table is needed.")
                           .arg(target.targetdisk),
                       advice);
    }
    // A type that cannot be read, as without blkid, is left for the installer to judge. blkid knows no FAT
    // whose counts disagree, but the kernel's FAT driver may hold it all the same.
    QString type = readdevtype(tools, device);
    if (type == novalue && fatdriverholds(target.targetdir))
        type = "vfat";
    if (type != novalue && !isusabletype(type)) {
        return failure(
            uitext::tr("%1 holds a file system of type %2, but FAT32, ext2, ext3 or ext4 is needed.")
                .arg(device, type),
            advice);
    }
    if (type != novalue) {
        constexpr qint64 headsize = 2048;
        QFile partition(device);
        const QByteArray head = partition.open(QIODevice::ReadOnly) ? partition.read(headsize) : QByteArray();
        // What cannot be read is left for the installer to judge, as above.
        if (auto done =
                head.size() == headsize ? checkloadable(device, type, head, factsof(partition)) : outcome{};
            !done)
            return done;
    }
    // The FAT installer, which the kernel's FAT driver spares, would find this out only when the old
    // loader is gone.
    if (type == "vfat" && !fatdriverholds(target.targetdir) &&
        QStandardPaths::findExecutable("mcopy").isEmpty())
        return cannotinstall(target, missingtool("mcopy", usbdrivetype(), "mtools"));
    return {};
}

QString syslinuxmenu(const defaultentry &entry, const bootentrylist &extraentries)
{
    QString menu = "default menu.c32\nprompt 0\nmenu title Brinvale\ntimeout 100\n";
    menu += menuentry("brinvaledefault", {entry.kernelfile, entry.initrdfile, "Default", entry.bootoptions},
                      entry.initrdappend);
    for (qsizetype i = 0; i < extraentries.size(); ++i)
        menu += menuentry("brventry" + QString::number(i), extraentries[i], "initrd=");
    return menu;
}

outcome adaptimagecfg(const QString &targetdir, const QString &cfgfile, bool useextlinux)
{
    const QString folder = folderof(cfgfile);
    const QString directory = targetdir + folder;
    if (!liesinside(targetdir, directory))
        return cannotwrite(targetdir + cfgfile, {});
    if (auto done = writemodules(directory); !done)
        return done;

    // The image's graphical menu module belongs to its own release of the loader, not to ours.
    const auto usemenumodule = [&](const QString &path) {
        static const QRegularExpression vesamenu(R"((?<!\S)\S*vesamenu.c32)");
        if (QFileInfo(path).size() > largestmenu)
            return cannotread(path, qt_error_string(EFBIG));
        return regexreplacefile(path, vesamenu, '/' + folder + "menu.c32");
    };
    const QString syslinuxcfg = directory + "syslinux.cfg";
    if (auto done = copyifmissing(targetdir + cfgfile, syslinuxcfg); !done)
        return done;
    if (auto done = usemenumodule(syslinuxcfg); !done)
        return done;

    // Where there is an extlinux.conf, that is the file the loader reads, on any file system.
    const QString extlinuxconf = directory + "extlinux.conf";
    if (useextlinux || QFileInfo(extlinuxconf).isFile()) {
        if (auto done = copyifmissing(syslinuxcfg, extlinuxconf); !done)
            return done;
        if (auto done = usemenumodule(extlinuxconf); !done)
            return done;
    }
    // A convenience for systems that look there; the loader does without it.
    if (useextlinux && folder.contains("syslinux"))
        QFile::link("syslinux", targetdir + folder.chopped(1).replace("syslinux", "extlinux"));
    return {};
}

outcome installsyslinux(frontend &ui, const toolpaths &tools, const targetinfo &target,
                        const defaultentry &entry, const imagefacts &found)
{
    ui.say(richtext(uitext::tr("Installing syslinux to %1"), target.targetdevice));
    if (auto done = writeinstaller("brvsylnx", tools.syslinuxpath); !done)
        return done;
    if (auto done = writeinstaller("brvexlnx", tools.extlinuxpath); !done)
        return done;

    const bool useextlinux = holdsext(tools, target.targetdevice);
    if (auto done = writebootsector(ui, tools, target, useextlinux); !done)
        return done;
    if (target.targetdisk != target.targetdevice) {
        if (auto done = markactive(tools, target); !done)
            return done;
        if (auto done = writembrcode(target.targetdisk); !done)
            return done;
    }

    if (!found.useimagecfg)
        return writeownmenu(target.targetdir, syslinuxmenu(entry, found.extraentries), useextlinux);
    for (const QString &cfgfile : found.imagecfgfiles) {
        if (auto done = adaptimagecfg(target.targetdir, cfgfile, useextlinux); !done)
            return done;
    }
    return {};
}
