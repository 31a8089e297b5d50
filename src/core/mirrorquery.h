// What a recipe asks of the mirror search.
#pragma once

#include <QStringList>

#include <limits>

inline constexpr qint64 anysize = std::numeric_limits<qint64>::max();

// Which entries of an FTP listing count. Index pages carry no sizes, so it does not apply to them.
struct listingfilter {
    qint64 minsize = 0; // both bounds exclusive
    qint64 maxsize = 0;
    bool listsymlinks = false; // readable links count too, whatever their size

    bool operator==(const listingfilter &) const = default;
};

struct mirrorquery {
    QStringList dirurls;  // in the order to try; an empty one is passed over
    QStringList patterns; // regular expressions, matched without regard to case
    listingfilter filter;
    QString required; // a pattern without which not even a partial match counts
};
