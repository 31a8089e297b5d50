#include "system/fat.h"

#include "system/files.h"
#include "system/tempfiles.h"

#include <QtEndian>

#include <fcntl.h>
#include <linux/msdos_fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

// Under the mount option sys_immutable, a file with the "system" attribute cannot be removed.
void dropattributes(const QString &path)
{
    const int handle = ::open(QFile::encodeName(path), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (handle < 0)
        return;
    const quint32 none = ATTR_NONE;
    ::ioctl(handle, FAT_IOCTL_SET_ATTRIBUTES, &none);
    ::close(handle);
}

} // namespace

outcome preparefat(const QString &targetmount, const QStringList &names)
{
    // If the tool had to enlarge the directory, the kernel would break the directory's chain at its
    // next write. A long name leaves a free entry for every 13 characters.
    constexpr int namelength = 100;
    randtmpfile placeholder(targetmount, QString(namelength, 'x'));
    if (!placeholder.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return cannotwrite(targetmount, placeholder.errorString());

    // If it replaced a file that the kernel remembers, the kernel would take the next file in that
    // directory slot for the old one.
    outcome done;
    for (const QString &name : names) {
        dropattributes(targetmount + name);
        if (done)
            done = removepath(targetmount + name);
    }

    // As the directory's last change, this also makes the kernel forget that those names are free.
    if (!placeholder.remove())
        return cannotwrite(targetmount, placeholder.errorString());
    return done ? flushfilesystem(targetmount) : done;
}

void forgetfreecount(const QString &device)
{
    // Offsets in the boot sector, then in the information sector that it points to.
    constexpr qint64 sectorsizeat = 11;
    constexpr qint64 infosectorat = 48;
    constexpr qint64 typenameat = 82;
    constexpr qint64 signatureat = 484;
    constexpr qint64 freecountat = 488;

    QFile file(device);
    if (!file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly | QIODevice::Unbuffered))
        return;
    const auto holds = [&file](qint64 at, const QByteArray &text) {
        return file.seek(at) && file.read(text.size()) == text;
    };
    const auto numberat = [&file](qint64 at) {
        quint16 number = 0;
        if (file.seek(at))
            file.read(reinterpret_cast<char *>(&number), sizeof number);
        return qint64(qFromLittleEndian(number));
    };
    const qint64 info = numberat(sectorsizeat) * numberat(infosectorat);
    if (holds(typenameat, "FAT32") && holds(info, "RRaA") && holds(info + signatureat, "rrAa") &&
        file.seek(info + freecountat)) {
        file.write("\xff\xff\xff\xff");
        ::fsync(file.handle());
    }
}
