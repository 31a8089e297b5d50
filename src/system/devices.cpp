#include "system/devices.h"

#include "system/files.h"
#include "system/process.h"

#include <QDir>

#include <sys/stat.h>
#include <sys/sysmacros.h>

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

bool hastype(const toolpaths &tools, const QString &device, const char *types)
{
    return readtag(tools, device, typetag).value_or("").contains(QRegularExpression(types));
}

struct mountline {
    QString device;
    QString directory;
};

QList<mountline> listmounts()
{
    // The directory runs to the last " type " or " (", as its own name may hold either.
    static const QRegularExpression withtype(R"(^(.+?) on (.+) type \S+ \()");
    static const QRegularExpression withouttype(R"(^(.+?) on (.+) \()");
    QList<mountline> mounts;
    for (const QString &line : runexternapp("mount").output.replace('\t', ' ').split('\n')) {
        QRegularExpressionMatch match = withtype.match(line);
        if (!match.hasMatch())
            match = withouttype.match(line);
        if (match.hasMatch())
            mounts.append({match.captured(1).trimmed(), match.captured(2).trimmed()});
    }
    return mounts;
}

std::optional<partitionplace> askkernel(const QString &device)
{
    struct stat status {};
    if (::stat(QFile::encodeName(device), &status) != 0 || !S_ISBLK(status.st_mode))
        return {};
    const QFileInfo link(
        QString("/sys/dev/block/%1:%2").arg(major(status.st_rdev)).arg(minor(status.st_rdev)));
    if (!link.exists())
        return {};
    const QFileInfo folder(link.canonicalFilePath());
    const auto number = readfile(folder.filePath() + "/partition");
    if (!number)
        return partitionplace{device};
    // A partition's folder lies in its disk's, and sysfs writes "!" for a "/" in a name.
    return partitionplace{"/dev/" + folder.dir().dirName().replace('!', '/'), number.value.trimmed().toInt()};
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
        if (link.fileName().contains(removable) && hastype(tools, device, "(vfat|ext2|ext3|ext4)"))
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

QString mountpointof(const QString &device)
{
    for (const mountline &mount : listmounts()) {
        if (mount.device == device && QDir(mount.directory).exists())
            return mount.directory;
    }
    return notmounted;
}

QString deviceofmount(const QString &directory)
{
    for (const mountline &mount : listmounts()) {
        if (mount.directory == directory && mount.device.contains("/dev/"))
            return QFileInfo(mount.device).canonicalFilePath();
    }
    return notfound;
}

bool holdsext(const toolpaths &tools, const QString &device)
{
    return hastype(tools, device, "(ext2|ext3|ext4)");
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
    // e2label shortens a long label by itself; mlabel would refuse it.
    constexpr qsizetype longestonfat = 11;
    const QString &device = target.targetdevice;
    const processresult labelled =
        holdsext(tools, device)
            ? runexternapp(tools.e2labelpath, {device, label})
            : runexternapp(tools.mlabelpath, {"-i", device, "::" + label.left(longestonfat)});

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
    const QString disk = locatepartition(device).disk;
    return disk == locatepartition(deviceofmount("/")).disk ||
           disk == locatepartition(deviceofmount("/boot")).disk;
}
