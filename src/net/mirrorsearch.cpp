#include "net/mirrorsearch.h"

#include "core/texts.h"
#include "net/remotedir.h"

#include <QRegularExpression>
#include <QUrl>

#include <algorithm>

namespace {

// Leaves out the names that are plainly wrong, however many patterns they match.
QStringList eligible(QStringList names, const mirrorquery &query)
{
    static const QRegularExpression nopc(
        R"((?<![a-z])(arm(el|hf|v\d+[a-z]*)?|aarch|(ppc|powerpc)(64[a-z]*)?|s390x?|riscv)(?![a-z]))",
        QRegularExpression::CaseInsensitiveOption);
    // Editions that hold no system to try, unless a pattern asks for one by name.
    static const QRegularExpression edition(R"((?<![a-z])(server|netinst(all)?|oem|source|src)(?![a-z]))",
                                            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpression required(query.required, QRegularExpression::CaseInsensitiveOption);
    const auto asked = [&](const QString &word) {
        return std::ranges::any_of(query.patterns, [&](const QString &pattern) {
            return pattern.contains(word, Qt::CaseInsensitive);
        });
    };
    const auto otheredition = [&](const QString &basename) {
        for (const QRegularExpressionMatch &word : edition.globalMatch(basename)) {
            if (!asked(word.captured(1)))
                return true;
        }
        return false;
    };
    names.removeIf([&](const QString &name) {
        const QString basename = name.section('/', -1);
        return basename.contains(nopc) || !basename.contains(required) || otheredition(basename);
    });
    return names;
}

// Returns the whole address of the directory's best file.
filematch searchonedir(frontend &ui, QString dirurl, const mirrorquery &query)
{
    if (!dirurl.endsWith('/'))
        dirurl += '/';
    ui.say(richtext(uitext::tr("Searching in <a href=\"%1\">%1</a>"), dirurl));
    filematch best = bestfilematch(eligible(listremotedir(dirurl, query.filter), query), query.patterns);

    if (dirurl.startsWith("ftp")) {
        // A name from a listing is no address yet: it may hold "#", "?" or "%".
        best.name = dirurl + QUrl::toPercentEncoding(best.name, "+,=@()");
    } else if (best.name.startsWith("//") || !QUrl(best.name).isRelative()) {
        best.name = resolveurl(dirurl, best.name);
    } else {
        if (best.name.startsWith('/'))
            dirurl = dirurl.section('/', 0, 2); // scheme and host
        best.name.prepend(dirurl);
    }
    ui.setstatus(statusline::pdesc2,
                 richtext(uitext::tr("%1/%2 matches in <a href=\"%3\">%3</a>"), QString::number(best.count),
                          QString::number(query.patterns.size()), dirurl));
    return best;
}

} // namespace

QString searchmirrorlist(frontend &ui, const mirrorquery &query)
{
    filematch best;
    for (const QString &dirurl : query.dirurls) {
        if (dirurl.isEmpty())
            continue;
        const filematch found = searchonedir(ui, dirurl, query);
        if (found.count == query.patterns.size())
            return found.name;
        if (found.count > best.count)
            best = found;
    }
    return best.name;
}

filematch bestfilematch(const QStringList &names, const QStringList &patterns)
{
    QList<QRegularExpression> compiled;
    for (const QString &pattern : patterns)
        compiled << QRegularExpression(pattern, QRegularExpression::CaseInsensitiveOption);

    filematch best;
    for (const QString &name : names) {
        const QString basename = name.section('/', -1);
        const qsizetype count =
            std::count_if(compiled.cbegin(), compiled.cend(),
                          [&](const QRegularExpression &pattern) { return basename.contains(pattern); });
        if (count >= best.count)
            best = {name, count};
    }
    return best;
}
