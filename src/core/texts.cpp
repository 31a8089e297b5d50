/*
 * Builds short texts for the user: byte counts, the missing-tool message and shortened lists.
 */
#include "core/texts.h"

QString sizetotext(quint64 bytes)
{
    constexpr quint64 kib = 1024;
    constexpr quint64 fivedigits = 10000;
    // A unit serves until its number would reach 10000, and the divisions round down, so 10000
    // bytes show as "9 KB".
    if (bytes < fivedigits)
        return QString("%1 B").arg(bytes);
    if (bytes < fivedigits * kib)
        return QString("%1 KB").arg(bytes / kib);
    return QString("%1 MB").arg(bytes / kib / kib);
}

QString missingtool(const QString &name, const QString &mode, const QString &package)
{
    return uitext::tr(
               "%1 not found. This is required for %2 install mode.\nInstall the \"%3\" package or your "
               "distribution's equivalent.")
        .arg(name, mode, package);
}

QStringList firstfew(const QStringList &items)
{
    constexpr qsizetype shown = 12;
    if (items.size() <= shown)
        return items;
    // Twenty items give the first twelve and "... (+8)".
    return items.first(shown) << QString("... (+%1)").arg(items.size() - shown);
}
