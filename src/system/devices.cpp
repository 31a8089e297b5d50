#include "system/devices.h"

#include "core/texts.h"
#include "system/fat.h"
#include "system/files.h"
#include "system/mounts.h"
#include "system/process.h"

#include <QDir>
#include <QSet>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

struct devicetag {
    const char *blkidname;
    const char *volidswitch;
};
constexpr devicetag typetag{"TYPE", "-t"};
constexpr devicetag uuidtag{"UUID", "-u"};
constexpr devicetag labeltag{"LABEL", "-l"};

// Empty when the file system has no such value; nothing when the device could not be read.
std::optional<QString> readtag(const toolpaths &tools, const QString &device, const devicetag &tag)
{
    const bool usevolid = !tools.volidpath.isEmpty();
    // -d leaves the value's characters as they are; without a cache a new label shows at once.
    const processresult answer =
        usevolid ? runexternapp(tools.volidpath, {tag.volidswitch, device})
                 : runexternapp(tools.blkidpath, {"-s", tag.blkidname, device, "-d", "-c", "/dev/null"});
    if (!answer.succeeded())
        return {};
    QString value = answer.output;
    if (!usevolid)
        value = value.section(QString(": %1=").arg(tag.blkidname), 1).remove('"');
    return value.remove('\r').remove('\n').trimmed();
}

QString tagornone(const std::optional<QString> &value)
{
    return value && !value->isEmpty() ? *value : novalue;
}

// The device's folder in /sys; empty for one that the kernel does not know.
QString kernelfolder(const QString &device)
{
    struct stat status {};
    if (::stat(QFile::encodeName(device), &status) != 0 || !S_ISBLK(status.st_mode))
        return {};
    return QFileInfo(QString("/sys/dev/block/%1:%2").arg(major(status.st_rdev)).arg(minor(status.st_rdev)))
        .canonicalFilePath();
}

// sysfs writes "!" for a "/" in a name.
QString devicenamed(QString name)
{
    return "/dev/" + name.replace('!', '/');
}

std::optional<partitionplace> askkernel(const QString &device)
{
    const QString folder = kernelfolder(device);
    if (folder.isEmpty())
        return {};
    const auto number = readfile(folder + "/partition");
    if (!number)
        return partitionplace{device};
    // A partition's folder lies in its disk's.
    return partitionplace{devicenamed(QFileInfo(folder).dir().dirName()), number.value.trimmed().toInt(),
                          readfile(folder + "/start").value.trimmed() == "0"};
}

partitionplace placebyname(const QString &device)
{
    // Only these families put the number right after the disk's name; the others, whose disk
    // names end in a digit, put a "p" between.
    static const QRegularExpression partition(R"(^(?|(.*/(?:sd|hd|vd|xvd)[a-z]+)(\d+)|(.*\d)p(\d+))$)");
    const QRegularExpressionMatch match = partition.match(device);
    if (!match.hasMatch())
        return {device};
    return {match.captured(1), match.captured(2).toInt()};
}

// The device's disk and, where that is an LVM, RAID or encrypted volume, the disks below it.
QSet<QString> disksunder(const QString &device)
{
    const QString disk = locatepartition(device).disk;
    QSet<QString> disks{disk};
    if (const QString folder = kernelfolder(disk); !folder.isEmpty()) {
        for (const QString &lower : QDir(folder + "/slaves").entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            disks += disksunder(devicenamed(lower));
    }
    return disks;
}

// Where the runs' locks lie. A lock on the device itself would keep udev from the disk, and the
// partitioning tools take such locks for themselves.
constexpr auto lockdir = "/run/brinvale/";

// A name for the disk that all its names and those of its partitions share: its device number, or for
// a plain file that stands in for a drive, as in tests, that file's.
QString diskkey(const QString &device)
{
    if (const QString folder = kernelfolder(device); !folder.isEmpty()) {
        const QString disk = QFileInfo::exists(folder + "/partition") ? QFileInfo(folder).path() : folder;
        if (const auto number = readfile(disk + "/dev"); number)
            return "block-" + QString(number.value.trimmed()).replace(':', '-');
    }
    for (const QString &path : {locatepartition(device).disk, device}) {
        struct stat status {};
        if (::stat(QFile::encodeName(path), &status) == 0)
            return QString("file-%1-%2").arg(status.st_dev).arg(status.st_ino);
    }
    return "name-" + QString(device).replace('/', '!');
}

} // namespace

QStringList listtargetdevs(const toolpaths &tools, const QString &targettype)
{
    if (targettype == harddisktype())
        return {QDir::rootPath()};
    if (targettype != usbdrivetype())
        return {};

    static const QRegularExpression removable(R"(^(usb|mmc)-\S{1,}$)");
    QStringList devices;
    const QDir links("/dev/disk/by-id/");
    for (const QFileInfo &link : links.entryInfoList(QDir::Files | QDir::System, QDir::Unsorted)) {
        const QString device = link.canonicalFilePath();
        if (link.fileName().contains(removable) && !onsystemdisk(device) &&
            isusabletype(readdevtype(tools, device)))
            devices << device;
    }
    return devices;
}

QStringList listdiskdevs(const toolpaths &tools)
{
    static const QRegularExpression deviceword(R"((\S*/dev/\S*))");
    const QString fdisk = runexternapp(tools.fdiskpath, {"-l"}).output;
    QStringList devices = regexcapturelist(deviceword, runexternapp(tools.dfpath).output);
    for (QString &word : regexcapturelist(deviceword, fdisk)) {
        if (!devices.contains(word.remove(':')))
            devices << word;
    }
    return devices;
}

bool isusabletype(const QString &type)
{
    static const QRegularExpression usable("vfat|ext2|ext3|ext4");
    return type.contains(usable);
}

bool holdsext(const toolpaths &tools, const QString &device)
{
    static const QRegularExpression ext("ext2|ext3|ext4");
    return readdevtype(tools, device).contains(ext);
}

QString readdevtype(const toolpaths &tools, const QString &device)
{
    return tagornone(readtag(tools, device, typetag));
}

QString readdevuuid(const toolpaths &tools, const QString &device)
{
    return tagornone(readtag(tools, device, uuidtag));
}

QString readdevlabel(const toolpaths &tools, const QString &device)
{
    return tagornone(readtag(tools, device, labeltag));
}

bool isunlabelled(const toolpaths &tools, const QString &device)
{
    const auto label = readtag(tools, device, labeltag);
    return label && label->isEmpty();
}

QString getdevid(const toolpaths &tools, const QString &device)
{
    const QString uuid = readdevuuid(tools, device);
    return uuid == novalue ? "LABEL=" + readdevlabel(tools, device) : "UUID=" + uuid;
}

outcome setdevlabel(const toolpaths &tools, targetinfo &target, const QString &label)
{
    // e2label shortens a long label by itself; mlabel would refuse it. It also stores a label twice,
    // only once in capitals, and fsck objects if the two differ.
    constexpr qsizetype longestonfat = 11;
    const QString &device = target.filesdevice;
    const bool ext = holdsext(tools, device);
    processresult labelled;
    if (ext) {
        labelled = runexternapp(tools.e2labelpath, {device, label});
    } else if (auto done = writebehindfat(target.targetmount, device, {},
                                          [&] {
                                              labelled = runexternapp(
                                                  tools.mlabelpath,
                                                  {"-i", device, "::" + label.left(longestonfat).toUpper()});
                                          });
               !done) {
        return done;
    }

    const auto carried = readtag(tools, device, labeltag);
    target.targetlabel = tagornone(carried);
    if (target.targetdevid.startsWith("LABEL="))
        target.targetdevid = "LABEL=" + target.targetlabel;
    if (carried && carried->isEmpty())
        return cannotwrite(device, "LABEL=" + label + ": " + labelled.complaint());
    return {};
}

partitionplace locatepartition(const QString &device)
{
    return askkernel(device).value_or(placebyname(device));
}

bool onsystemdisk(const QString &device)
{
    QSet<QString> systemdisks;
    for (const char *directory : {"/", "/boot", "/boot/efi"})
        systemdisks += disksunder(deviceholding(directory));
    return systemdisks.intersects(disksunder(device));
}

drivelock::~drivelock()
{
    if (handle >= 0)
        ::close(handle);
}

outcome drivelock::take(const QString &device)
{
    constexpr mode_t owneronly = 0700;
    if (::mkdir(lockdir, owneronly) != 0 && errno != EEXIST)
        return cannotwrite(lockdir);
    const QString path = lockdir + diskkey(device);
    // A lock on an open file is dropped by the kernel when its last holder ends.
    handle = ::open(QFile::encodeName(path), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (handle < 0)
        return cannotwrite(path);
    if (::flock(handle, LOCK_EX | LOCK_NB) == 0)
        return {};
    const int cause = errno;
    ::close(handle);
    handle = -1;
    if (cause != EWOULDBLOCK)
        return cannotwrite(path, qt_error_string(cause));
    return failure(uitext::tr("Another installation is writing to %1. Wait until it has ended, then start "
                              "this one again.")
                       .arg(device));
}
