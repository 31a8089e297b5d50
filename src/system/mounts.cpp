#include "system/mounts.h"

#include "core/texts.h"
#include "system/files.h"

#include <QDir>

#include <algorithm>

#include <fcntl.h>
#include <unistd.h>

namespace {

struct mountline {
    QByteArray id;
    QByteArray number; // the same for all mounts of one file system
    QString folder;    // of the file system: the one that shows at the mount point
    QString directory;
    QString source;
    QByteArray options; // the mount's own, then its file system's

    QString device() const
    {
        return source.startsWith("/dev/") ? QFileInfo(source).canonicalFilePath() : notfound;
    }
};

// The kernel writes blanks and the like as "\040".
QString unescaped(QByteArray field)
{
    constexpr int digits = 3;
    constexpr int octal = 8;
    for (qsizetype at = field.indexOf('\\'); at >= 0; at = field.indexOf('\\', at + 1))
        field.replace(at, 1 + digits, QByteArray(1, char(field.mid(at + 1, digits).toInt(nullptr, octal))));
    return QFile::decodeName(field);
}

// The kernel's own table: unlike the output of "mount", it tells two mounts on one directory apart.
QList<mountline> listmounts()
{
    enum { id, parent, number, folder, directory, options };
    QList<mountline> mounts;
    for (const QByteArray &line : readfile("/proc/self/mountinfo").value.split('\n')) {
        const QByteArrayList fields = line.split(' ');
        const qsizetype dash = fields.indexOf("-"); // the type and the source follow
        if (dash <= options)
            continue;
        QString source = unescaped(fields.value(dash + 2));
        // So the kernel calls a root file system that it mounted without an initrd.
        if (source == "/dev/root")
            source =
                "/dev/" + QFileInfo(QFileInfo("/sys/dev/block/" + fields[number]).symLinkTarget()).fileName();
        mounts.append({fields[id], fields[number], unescaped(fields[folder]), unescaped(fields[directory]),
                       source, fields[options] + ',' + fields.value(dash + 3)});
    }
    return mounts;
}

// The mount that the directory leads into; an empty one if there is no such directory.
mountline mountholding(const QString &directory)
{
    const int handle = ::open(QFile::encodeName(directory), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0)
        return {};
    static const QRegularExpression idline(R"(mnt_id:\s*(\d+))");
    const QString facts = readfile(QString("/proc/self/fdinfo/%1").arg(handle)).value;
    ::close(handle);

    const QString id = idline.match(facts).captured(1);
    for (const mountline &mount : listmounts()) {
        if (mount.id == id)
            return mount;
    }
    return {};
}

} // namespace

QString mountpointof(const QString &device)
{
    for (const mountline &mount : listmounts()) {
        const bool named = !device.isEmpty() && (mount.source == device || mount.device() == device);
        if (named && mount.folder == "/" && mountholding(mount.directory).id == mount.id)
            return mount.directory;
    }
    return notmounted;
}

QString deviceofmount(const QString &directory)
{
    const mountline mount = mountholding(directory);
    return mount.directory == directory ? mount.device() : notfound;
}

QString deviceholding(const QString &directory)
{
    return mountholding(directory).device();
}

QString mounttop(const QString &directory)
{
    return mountholding(directory).directory;
}

partitionpath pathonpartition(const QString &path)
{
    // With links resolved, as far as the path exists.
    const QString clean = QDir::cleanPath(path);
    QString folder = QFileInfo(clean).path();
    while (!QFileInfo(folder).isDir() && folder != "/")
        folder = QFileInfo(folder).path();
    const QString real = QFileInfo(folder).canonicalFilePath() + clean.mid(folder.size());
    const mountline mount = mountholding(folder);
    if (mount.id.isEmpty())
        return {};
    const QString inside = QDir(mount.directory).relativeFilePath(real);
    return {mount.number, QDir::cleanPath(mount.folder + '/' + inside)};
}

QByteArray filesystemof(const QString &directory)
{
    return mountholding(directory).number;
}

bool holdsmounts(const QString &directory)
{
    const QString inside = QFileInfo(directory).canonicalFilePath() + '/';
    return inside.size() > 1 && std::ranges::any_of(listmounts(), [&](const mountline &mount) {
               return mount.directory.startsWith(inside);
           });
}

QStringList mountoptions(const QString &directory)
{
    const QByteArray options = mountholding(directory).options;
    return options.isEmpty() ? QStringList() : QString::fromLatin1(options).split(',');
}

mounthold::mounthold(const QString &directory)
    : directory(directory), id(mountholding(directory).id),
      handle(::open(QFile::encodeName(directory), O_PATH | O_DIRECTORY | O_CLOEXEC))
{
}

mounthold::~mounthold()
{
    if (handle >= 0)
        ::close(handle);
}

// A lazy unmount gets past the handle, and then the directory leads into whatever lies below.
bool mounthold::holds() const
{
    return handle >= 0 && !id.isEmpty() && mountholding(directory).id == id;
}

outcome unmounted(const QString &device)
{
    return failure(
        uitext::tr(
            "%1 was unmounted during the installation. Mount it again, and start the installation anew.")
            .arg(device));
}

outcome stillmounted(const QString &device, const QString &directory)
{
    // After a lazy unmount the directory leads into the file system below.
    const QString top = QDir::cleanPath(directory);
    return mountholding(top).directory == top ? outcome{} : unmounted(device);
}

QList<boundfolder> listboundfolders()
{
    const QList<mountline> mounts = listmounts();
    QList<boundfolder> bound;
    for (const mountline &part : mounts) {
        for (const mountline &whole : mounts) {
            const QString top = whole.folder == "/" ? whole.folder : whole.folder + '/';
            if (part.number == whole.number && part.folder != whole.folder && part.folder.startsWith(top))
                bound.append(
                    {part.directory, QDir::cleanPath(whole.directory + '/' + part.folder.mid(top.size()))});
        }
    }
    return bound;
}
