/*
 * Tells whether a syslinux menu on a drive, or one that it leads to, has an entry whose files are
 * there. `owncfgboots` keeps a queue of menus, splits each into entries and stops at the first
 * that `entryboots` accepts. One budget serves the whole search, and a file whose lookup it
 * refuses counts as absent.
 */
#include "image/owncfg.h"

#include "image/imagemenus.h"
#include "system/files.h"

#include <QDir>
#include <QSet>

#include <algorithm>

namespace {

// Relative names count from the first file's directory, until a "config" line names another.
struct cfgplace {
    QString directory; // both from the drive's root
    QString file;

    // Gives a path without a leading slash: "/boot/x" becomes "boot/x", and "x" in "isolinux"
    // becomes "isolinux/x". One that climbs above the root keeps its "../", which `holds` refuses.
    QString locate(const QString &name) const
    {
        return QDir::cleanPath("./" + (name.startsWith('/') ? name : directory + '/' + name));
    }
};

struct cfgentry {
    QString label;
    QStringList lines;
};

// The root is put straight before such paths, so it has to end in a slash.
struct drivereader {
    QString root;
    readbudget budget{};

    // Whether the loader would find something there: it cannot leave the drive, by ".." or by a link.
    bool holds(const QString &path)
    {
        if (path.startsWith("../") || !budget.allowslookups(2 + path.count('/')))
            return false;
        const QFileInfo file(root + path);
        return file.isFile() && file.size() > 0 && liesinside(root, file.filePath());
    }

    bool entryboots(const cfgentry &entry, const cfgplace &place);
};

bool drivereader::entryboots(const cfgentry &entry, const cfgplace &place)
{
    // "localboot" and "config" match without a capture, which empties the kernel, so the entry
    // fails unless a later line names one.
    static const QRegularExpression bootline = anycase(
        R"(^(?:kernel|linux|boot|bss|pxe|fdimage|com32|comboot|default)\s+(\S+)(.*)|^(?:localboot|config)\b)");
    static const QRegularExpression appendline = anycase(R"(^append\s(.*))");
    // Finds both "initrd a,b" and "append initrd=a,b"; each file listed has to be there.
    static const QRegularExpression initrdword = anycase(R"((?:^initrd\s+|\sinitrd=)(\S+))");
    QString kernel = entry.label; // unless a line names another
    QString arguments;
    QStringList initrds;
    for (const QString &line : entry.lines) {
        if (const auto boot = bootline.match(line); boot.hasMatch()) {
            kernel = boot.captured(1);
            arguments += boot.captured(2);
        }
        arguments += ' ' + appendline.match(line).captured(1);
        initrds += initrdword.match(line).captured(1).split(',', Qt::SkipEmptyParts);
    }

    const auto held = [&](const QString &name) { return holds(place.locate(name)); };
    // The loader tries these endings by itself.
    const QStringList spellings{kernel, kernel + ".bin", kernel + ".bs", kernel + ".0"};
    if (kernel.isEmpty() || std::ranges::none_of(spellings, held) || !std::ranges::all_of(initrds, held))
        return false;
    if (!kernel.endsWith(".c32", Qt::CaseInsensitive))
        return true;

    // A module boots something only if it is handed a file, other than a further menu.
    QStringList words = arguments.replace('=', ' ').simplified().split(' ');
    // The "=" became a space above, so "linux=/vmlinuz" leaves "/vmlinuz" as a word to look up.
    words.removeIf([](const QString &word) { return word.endsWith(".cfg", Qt::CaseInsensitive); });
    return std::ranges::any_of(words, held);
}

} // namespace

bool owncfgboots(const QString &targetdir, const QString &cfgfile)
{
    static const QRegularExpression labelline = anycase(R"(^label\s+(\S+))");
    static const QRegularExpression defaultline = anycase(R"(^default\s)");
    // `(?|` numbers the groups alike in each branch: 1 is the file, and 2 the directory that only
    // "config" can give.
    static const QRegularExpression includeline =
        anycase(R"(^(?|(?:menu\s+)?include\s+(\S+)|config\s+(\S+)(?:\s+(\S+))?|append\s+(\S+\.cfg)$))");

    drivereader drive{targetdir};
    QList<cfgplace> places{{QFileInfo(cfgfile).path(), cfgfile}};
    QSet<std::pair<QString, QString>> seen;
    while (!places.isEmpty()) {
        const cfgplace place = places.takeFirst();
        // The directory is part of the key, since the same file read from another one finds other
        // files. Menus that include each other end here.
        if (seen.contains({place.directory, place.file}) || !drive.holds(place.file))
            continue;
        seen.insert({place.directory, place.file});

        QList<cfgentry> entries(1); // the first is what stands outside the labels
        for (const QString &line : syslinuxlines(readmenufile(targetdir + place.file), drive.budget)) {
            // A "default" line belongs to no label, wherever it stands, and may itself name a
            // kernel.
            if (const auto label = labelline.match(line); label.hasMatch())
                entries.append({label.captured(1)});
            else if (!line.startsWith("menu", Qt::CaseInsensitive))
                (line.contains(defaultline) ? entries.first() : entries.last()).lines << line;

            // An included menu keeps the directory of the one that includes it, not its own.
            if (const auto include = includeline.match(line); include.hasMatch()) {
                places.append({include.hasCaptured(2) ? place.locate(include.captured(2)) : place.directory,
                               place.locate(include.captured(1))});
            }
        }
        if (std::ranges::any_of(entries,
                                [&](const cfgentry &entry) { return drive.entryboots(entry, place); }))
            return true;
    }
    return false;
}
