#include "image/owncfg.h"

#include "image/imagemenus.h"

#include <QFileInfo>

#include <algorithm>

namespace {

// Relative names count from the first file's directory, until a "config" line names another.
struct cfgplace {
    QString root;
    QString directory;
    QString file;

    QString locate(const QString &name) const
    {
        return (name.startsWith('/') ? root : directory + '/') + name;
    }
    bool holds(const QString &name) const { return QFileInfo(locate(name)).isFile(); }
    bool operator==(const cfgplace &) const = default;
};

// The lines of one entry, without its "label" line.
bool entryboots(const QStringList &lines, const cfgplace &place)
{
    static const QRegularExpression bootline =
        anycase(R"(^(?:kernel|linux|boot|bss|pxe|fdimage|com32|comboot|default)\s+(\S+)(.*))");
    static const QRegularExpression appendline = anycase(R"(^append\s(.*))");
    static const QRegularExpression initrdword = anycase(R"((?:^initrd\s+|\sinitrd=)(\S+))");
    const auto held = [&place](const QString &name) { return place.holds(name); };
    // The loader tries these endings by itself.
    const auto loadable = [&](const QString &name) {
        return held(name) || held(name + ".bin") || held(name + ".bs") || held(name + ".0");
    };
    QString kernel;
    QString arguments;
    QStringList initrds;
    for (const QString &line : lines) {
        // A line of help text may begin with one of the keywords too, but names no file.
        if (const auto boot = bootline.match(line); boot.hasMatch() && loadable(boot.captured(1))) {
            kernel = boot.captured(1);
            arguments += boot.captured(2);
        }
        arguments += ' ' + appendline.match(line).captured(1);
        initrds += initrdword.match(line).captured(1).split(',', Qt::SkipEmptyParts);
    }

    if (kernel.isEmpty() || !std::all_of(initrds.cbegin(), initrds.cend(), held))
        return false;
    if (!kernel.endsWith(".c32", Qt::CaseInsensitive))
        return true;

    // A module boots something only if it is handed a file, other than a further menu.
    QStringList words = arguments.replace('=', ' ').simplified().split(' ');
    words.removeIf([](const QString &word) { return word.endsWith(".cfg", Qt::CaseInsensitive); });
    return std::any_of(words.cbegin(), words.cend(), held);
}

} // namespace

bool owncfgboots(const QString &targetdir, const QString &cfgfile)
{
    static const QRegularExpression labelline = anycase(R"(^label\s)");
    static const QRegularExpression includeline =
        anycase(R"(^(?|(?:menu\s+)?include\s+(\S+)|config\s+(\S+)(?:\s+(\S+))?|append\s+(\S+\.cfg)$))");
    constexpr qsizetype mostfiles = 200;

    QList<cfgplace> places{{targetdir, QFileInfo(targetdir + cfgfile).path(), targetdir + cfgfile}};
    for (qsizetype i = 0; i < places.size(); ++i) {
        const cfgplace place = places[i];
        QList<QStringList> entries(1);
        for (const QString &line : menulines(readmenufile(place.file))) {
            if (line.contains(labelline))
                entries.emplace_back();
            else
                entries.last() << line;

            const auto include = includeline.match(line);
            const cfgplace next{targetdir,
                                include.hasCaptured(2) ? place.locate(include.captured(2)) : place.directory,
                                place.locate(include.captured(1))};
            if (include.hasMatch() && places.size() < mostfiles && !places.contains(next) &&
                place.holds(include.captured(1)))
                places << next;
        }
        if (std::any_of(entries.cbegin(), entries.cend(),
                        [&place](const QStringList &entry) { return entryboots(entry, place); }))
            return true;
    }
    return false;
}
