/*
 * Chooses boot files by path, size and link flag, without opening the image. The search by name
 * gathers members of a plausible size, narrows them by the exclusion patterns and returns the
 * first path that holds the best fragment. Paths from boot menus are compared with the ends of
 * listed paths instead, and the same narrowing settles ties. The index keeps its own copy of the
 * listing and finds names and link targets by their positions in it.
 */
#include "image/bootfiles.h"

#include "system/files.h"

#include <QDir>

namespace {

patternlist compile(const QStringList &texts)
{
    patternlist patterns;
    for (const QString &text : texts)
        patterns << QRegularExpression(text, QRegularExpression::CaseInsensitiveOption);
    return patterns;
}

// clang-format off
const patternlist ignoredfilepatterns = compile({
    "isolinux.bin$", "isolinux.cfg$", "memtest$", "memtest.bin$", "memtest86$", "memtest86.bin$",
    "memtest+$", "memtest+.bin$", "memtest86+$", "memtest86+.bin$", "memtestplus$", "memtestplus.bin$",
    "memtest86plus$", "memtest86plus.bin$", "mt86plus$", "mt86+$", "mt86.bin$", "mt86plus.bin$",
    "mt86+.bin$", "system.map$", ".efimg$", ".html$", ".jpg$", ".png$", ".pdf$", ".pcx$", ".rle$",
    ".fnt$", ".psd$", ".xcf$", ".bmp$", ".svg$", ".md5$", ".md5sum$", ".sha1$", ".sha1sum$", ".c32$",
    ".sig$", ".msg$", ".cat$", ".txt$", ".tar$", ".exe$", ".deb$", ".udeb$", "system.map"});
const patternlist initrdnamepatterns = compile({"initrd.gz$", "initrd.img$"});
const patternlist kernelnamepatterns = compile({"bzImage$"});

struct filesearch {
    quint64 smallest; // both bounds inclusive
    quint64 largest;
    patternlist excluded;
    QStringList fragments; // best first
};

// Each of the two searches excludes typical names of the other's file, but only while another
// candidate remains.
const filesearch kernelsearch{
    .smallest = 614401,
    .largest = 20971519,
    .excluded = ignoredfilepatterns + initrdnamepatterns,
    .fragments = {"vmlinuz", "vmlinux", "bzImage", "kernel", "sabayon", "gentoo", "linux26", "linux24",
                  "bsd", "unix", "linux", "rescue", "xpud", "bzI", "kexec", "vmlinuz.efi"}};

const filesearch initrdsearch{
    .smallest = 128000,
    .largest = 314572799,
    .excluded = ignoredfilepatterns + kernelnamepatterns,
    .fragments = {"initrd.img.gz", "initrd.lz", "initrd.igz", "initrd.gz", "initrd.xz", "initrd.lzma",
                  "initrd.img", "initramfs.gz", "initramfs.img", "initrd", "initramfs", "minirt",
                  "miniroot", "sabayon.igz", "gentoo.igz", "archlive.img", "rootfs.gz", ".igz", ".cgz",
                  ".img", "rootfs", "fs.gz", "root.gz", ".gz", "initram", "initr", "init", "ram", ".lz",
                  ".lzma", ".xz"}};
// clang-format on

QString findfile(const archivefiles &files, const filesearch &search)
{
    // Unlike the search's own exclusions, these hold even when nothing else is left.
    static const QRegularExpression never(R"(\.rpm$|(^|/)efi(boot)?\.img$)",
                                          QRegularExpression::CaseInsensitiveOption);
    QStringList candidates;
    for (const archivemember &file : files) {
        if (file.size >= search.smallest && file.size <= search.largest && !file.islink &&
            !file.path.contains(never) && !ismicrocode(file.path))
            candidates << file.path;
    }
    candidates = narrowbypatterns(candidates, search.excluded);
    // The fragments form the outer loop, so their rank beats the listing order: "boot/vmlinuz"
    // wins over an earlier "boot/linux".
    for (const QString &fragment : search.fragments) {
        for (const QString &path : std::as_const(candidates)) {
            // Only the base name counts. Without a slash lastIndexOf() gives -1, so the search
            // starts at 0.
            if (path.indexOf(fragment, path.lastIndexOf('/') + 1, Qt::CaseInsensitive) >= 0)
                return path;
        }
    }
    return {};
}

// Brings paths to one form for comparison: "boot/vmlinuz" and "/boot/vmlinuz/" both become
// "/boot/vmlinuz".
QString rooted(QString path)
{
    if (path.endsWith('/'))
        path.chop(1);
    return path.startsWith('/') ? path : '/' + path;
}

QString namekey(const QString &path)
{
    const QString whole = rooted(path);
    return whole.mid(whole.lastIndexOf('/') + 1).toCaseFolded();
}

} // namespace

QStringList narrowbypatterns(QStringList names, const patternlist &patterns)
{
    for (const QRegularExpression &pattern : patterns) {
        // The last name left is not tested, so the order of the patterns matters: ".png$" before
        // ".txt$" reduces "a.txt" and "b.png" to "a.txt", the reverse order to "b.png".
        if (names.size() <= 1)
            break;
        QStringList kept = names;
        kept.removeIf([&](const QString &name) { return name.contains(pattern); });
        if (!kept.isEmpty())
            names = kept;
    }
    return names;
}

QString pickbypatterns(const QStringList &names, const patternlist &patterns)
{
    return narrowbypatterns(names, patterns).value(0);
}

QString picknamebypatterns(const QString &name, const patternlist &patterns)
{
    return pickbypatterns({name}, patterns);
}

bool ismicrocode(const QString &path)
{
    // The "[^/]*$" confines the match to the base name: "boot/intel-ucode.img" matches,
    // "ucode/vmlinuz" does not.
    static const QRegularExpression microcode("(ucode|microcode)[^/]*$",
                                              QRegularExpression::CaseInsensitiveOption);
    return path.contains(microcode);
}

QString findkernelfile(const archivefiles &files, bool saltimage)
{
    // The SaLT path is returned without a look at the listing, so the caller must still match it
    // to a member.
    return saltimage ? saltkernel : findfile(files, kernelsearch);
}

QString findinitrdfile(const archivefiles &files)
{
    return findfile(files, initrdsearch);
}

QString findinfilelist(const QString &path, const QStringList &files)
{
    const QString wanted = rooted(path);
    QStringList matches;
    for (const QString &file : files) {
        // The leading "/" of `wanted` makes whole path components match: "/linux" fits
        // "/boot/linux" but not "/boot/vmlinux".
        if (const QString listed = rooted(file); listed.endsWith(wanted, Qt::CaseInsensitive))
            matches << listed;
    }
    // A full path in the same case wins, then one in another case; only after both rounds does a
    // match in a deeper folder count.
    for (const Qt::CaseSensitivity strictness : {Qt::CaseSensitive, Qt::CaseInsensitive}) {
        for (const QString &match : std::as_const(matches)) {
            if (match.compare(wanted, strictness) == 0)
                return match;
        }
    }
    return pickbypatterns(matches, ignoredfilepatterns);
}

fileindex::fileindex(archivefiles listed) : files(std::move(listed))
{
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QString &path = files.at(i).path;
        byname[namekey(path)] << i;
        // For a path listed twice the later position replaces the earlier one here, while `byname`
        // keeps both.
        bypath.insert(QDir::cleanPath(path), i);
    }
}

QStringList fileindex::namesakes(const QString &path) const
{
    QStringList paths;
    for (const qsizetype i : byname.value(namekey(path)))
        paths << files[i].path;
    return paths;
}

archivemember fileindex::dataof(QString path) const
{
    constexpr int mostlinks = 8;
    // The bound ends a circle of links. Nine rounds follow up to eight links and still look at
    // what the eighth leads to.
    for (int links = 0; links <= mostlinks; ++links) {
        // An unknown path gives position -1, which value() turns into a default-built member
        // instead of an access out of range.
        const archivemember member = files.value(bypath.value(QDir::cleanPath(path), -1));
        if (!member.islink)
            return member.size > 0 ? member : archivemember();
        // To a boot loader, the root is the image's.
        const QString &text = member.linktext;
        // A relative text starts from the link's own folder, and the next round's cleanPath()
        // resolves the dots: "boot/x86/../vmlinuz" becomes "boot/vmlinuz".
        path = text.startsWith('/') ? text.mid(1) : folderof(member.path) + text;
    }
    return {};
}
