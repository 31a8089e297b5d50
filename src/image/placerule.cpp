#include "image/placerule.h"

#include "system/mounts.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

#include <sys/stat.h>

namespace {

const QStringList systemnames{"bin",     "dev",    "efi",   "etc", "home", "lib",  "lib32", "lib64",
                              "libexec", "libx32", "media", "mnt", "opt",  "proc", "root",  "run",
                              "sbin",    "srv",    "sys",   "tmp", "usr",  "var"};
constexpr auto grubfiles = "boot/grub";

QString realpathof(const QString &directory)
{
    const QString path = QFileInfo(directory).canonicalFilePath();
    return path == "/" ? QString() : path;
}

// All zeros for a path that does not exist.
struct stat statusof(const QString &path)
{
    struct stat status {};
    ::lstat(QFile::encodeName(path), &status);
    return status;
}

} // namespace

placerule::placerule(const targetinfo &target, const imagefacts &found)
    : found(found), harddisk(target.isharddisk()), root(realpathof(target.targetmount)),
      bootdir(realpathof(target.targetdir))
{
    if (!harddisk)
        return;
    const auto close = [this](const QString &directory) {
        if (const struct stat status = statusof(directory + '/'); S_ISDIR(status.st_mode))
            systemfolders.append({status.st_dev, status.st_ino});
    };
    for (const QString &name : systemnames + QStringList(grubfiles))
        close(root + '/' + name);
    for (const auto &[directory, origin] : listboundfolders()) {
        if (directory.startsWith(root + '/') && directory != "/" && directory != bootdir &&
            folderat(origin).closed)
            close(directory);
    }
    known.clear();
}

placerule placerule::forremoval(const targetinfo &target)
{
    static const imagefacts noimage;
    placerule rule(target, noimage);
    rule.removing = true;
    return rule;
}

bool placerule::refusesfile(const QString &name)
{
    const QString path = root + '/' + name;
    const qsizetype slash = path.lastIndexOf('/');
    const folder parent = folderat(path.left(slash));
    if (parent.closed || isreserved(parent, path.mid(slash + 1)))
        return true;
    if (!harddisk || parent.absent || removing)
        return false;
    const mode_t mode = statusof(path).st_mode;
    return S_ISLNK(mode) || (parent.inboot && mode != 0);
}

bool placerule::refusesfolder(const QString &name)
{
    const folder here = folderat(root + '/' + name);
    return here.closed || (removing && (here.realpath == bootdir || here.realpath.isEmpty()));
}

placerule::folder placerule::folderat(const QString &path)
{
    if (path.isEmpty())
        return {};
    if (const auto cached = known.constFind(path); cached != known.cend())
        return *cached;

    const qsizetype slash = path.lastIndexOf('/');
    const folder parent = folderat(path.left(slash));
    folder here{parent.realpath + path.mid(slash), false, parent.inboot};
    struct stat status {};
    if (!parent.absent)
        status = statusof(here.realpath);
    here.absent = status.st_mode == 0;
    // Nothing can be made through a link that leads nowhere, and where it would lead is not known.
    if (S_ISLNK(status.st_mode) && QFileInfo::exists(here.realpath))
        here = folderat(realpathof(here.realpath));
    else if (S_ISLNK(status.st_mode))
        here.closed = true;

    // We write files of these names, and a folder would be in their way at every later run too.
    static const QRegularExpression ourfile(
        R"(/((sys|iso)linux\.cfg|extlinux\.conf|[^/]*\.c32|casper-rw)\.*$)",
        QRegularExpression::CaseInsensitiveOption);
    here.closed |= path.size() > root.size() && path.contains(ourfile);
    here.inboot |= here.realpath == bootdir;
    here.closed |= parent.closed || isreserved(parent, path.mid(slash + 1)) ||
                   systemfolders.contains(identity(status.st_dev, status.st_ino));
    known.insert(path, here);
    return here;
}

bool placerule::isreserved(const folder &parent, const QString &name) const
{
    const bool inroot = parent.realpath == root;
    const bool inbootdir = parent.realpath == bootdir;
    // FAT knows no case, and drops the dots at the end of a name.
    static const QRegularExpression lastdots(R"(\.+$)");
    const QString plainname = QString(name).remove(lastdots);
    if (inbootdir) {
        QStringList ours{filelistname, pathlistname};
        // An image that brings its own menu gets no boot files from us, and that menu may name its own.
        if (!found.useimagecfg)
            ours << kernelname << initrdname;
        if ((harddisk ? ours : ours + loadernames).contains(plainname, Qt::CaseInsensitive))
            return true;
    }
    if (!harddisk) {
        // Our loader's modules go beside every menu that it reads.
        const auto menufolder = [&](const QString &cfgfile) {
            return parent.realpath.compare(root + '/' + cfgfile.section('/', 0, -2), Qt::CaseInsensitive) ==
                   0;
        };
        return modulenames.contains(plainname, Qt::CaseInsensitive) &&
               (inbootdir || std::any_of(found.imagecfgfiles.begin(), found.imagecfgfiles.end(), menufolder));
    }

    // The names that the system's kernel, hypervisor and memory test packages and its initrd tools write
    // there, and that grub-mkconfig looks for. Such a file of ours would become one of the system's
    // kernels, initrds, microcode or hypervisors, and one that the system writes later, over ours, would
    // be removed with ours.
    static const QRegularExpression kernel(
        R"(^\.?(vmlinu[xz]|kernel|[zu]?Image|initrd(\.img)?|initramfs|booster|config|System\.map|symvers|)"
        R"(abi|retpoline|sysctl\.conf)-|^(vmlinu[xz]|initrd(\.img)?)(\.old)?$|-uc(ode)?\.img$|)"
        R"(^(early_ucode|microcode)\.cpio$|^(elf-)?memtest86\+|^xen([.-]|policy-))");
    // Beside GRUB's folders, which the last test below covers, those of EFI and of the boot loader
    // entries. FAT, where they often lie, knows no case.
    static const QRegularExpression bootfolder(R"(^(efi|loader)$)",
                                               QRegularExpression::CaseInsensitiveOption);
    return (inroot && systemnames.contains(name)) || ((inroot || inbootdir) && name.contains(kernel)) ||
           (inbootdir && name.contains(bootfolder)) ||
           (parent.realpath + '/' + name).mid(root.size()).contains(grubfiles);
}
