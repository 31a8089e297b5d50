#include "image/owncfg.h"

#include "image/imagemenus.h"

#include <QFileInfo>

#include <algorithm>

namespace {

bool isbootable(const QString &path)
{
    // The loader tries these endings by itself. A menu module alone boots nothing.
    static const QStringList endings{"", ".c32", ".bin", ".bs", ".0"};
    return !path.endsWith("menu.c32", Qt::CaseInsensitive) &&
           std::any_of(endings.begin(), endings.end(),
                       [&](const QString &ending) { return QFileInfo(path + ending).isFile(); });
}

} // namespace

bool owncfgboots(const QString &targetdir, const QString &cfgfile)
{
    static const QRegularExpression bootline =
        anycase(R"(^(?:kernel|linux|boot|bss|pxe|fdimage|com32|comboot|default)\s+(\S+))");
    static const QRegularExpression includeline =
        anycase(R"(^(?|(?:menu\s+)?include\s+(\S+)|config\s+(\S+)(?:\s+(\S+))?|append\s+(\S+\.cfg)$))");
    constexpr qsizetype mostfiles = 200;

    // Relative names count from the first file's directory, until a "config" line names another.
    struct cfgplace {
        QString file;
        QString directory;
        bool operator==(const cfgplace &) const = default;
    };
    QList<cfgplace> places{{targetdir + cfgfile, QFileInfo(targetdir + cfgfile).path()}};
    for (qsizetype i = 0; i < places.size(); ++i) {
        const cfgplace place = places[i];
        const auto locate = [&](const QString &name) {
            return (name.startsWith('/') ? targetdir : place.directory + '/') + name;
        };
        for (const QString &line : menulines(readmenufile(place.file))) {
            if (const auto boot = bootline.match(line);
                boot.hasMatch() && isbootable(locate(boot.captured(1))))
                return true;
            const auto include = includeline.match(line);
            const cfgplace next{locate(include.captured(1)),
                                include.hasCaptured(2) ? locate(include.captured(2)) : place.directory};
            if (include.hasMatch() && places.size() < mostfiles && !places.contains(next) &&
                QFileInfo(next.file).isFile())
                places << next;
        }
    }
    return false;
}
