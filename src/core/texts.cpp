#include "core/texts.h"

QString sizetotext(quint64 bytes)
{
    constexpr quint64 kib = 1024;
    constexpr quint64 fivedigits = 10000;
    if (bytes < fivedigits)
        return QString("%1 B").arg(bytes);
    if (bytes < fivedigits * kib)
        return QString("%1 KB").arg(bytes / kib);
    return QString("%1 MB").arg(bytes / kib / kib);
}

QStringList firstfew(const QStringList &items)
{
    constexpr qsizetype shown = 12;
    if (items.size() <= shown)
        return items;
    return items.first(shown) << QString("... (+%1)").arg(items.size() - shown);
}
