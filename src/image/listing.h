// What an image holds, as 7-Zip lists it.
#pragma once

#include "core/outcome.h"

#include <QStringList>

struct archivemember {
    QString path; // as listed: relative and "/"-separated
    quint64 size = 0;
    bool islink = false;
    QString linktext;        // empty where the format keeps it as the member's contents
    QString twinof;          // for a hard link, the member that holds the data
    bool compressed = false; // stored as zisofs: 7-Zip extracts it as it is stored
    qint64 storedat = -1;    // where a compressed member's stored bytes begin in the image, if known
    quint64 plainsize = 0;   // what a compressed member unpacks to

    bool operator==(const archivemember &) const = default;
};

using archivefiles = QList<archivemember>;

struct archivecontents {
    archivefiles files;
    QStringList folders;
    bool nameless = false; // a compressed stream: its one file is named after the archive
    bool tangled = false;  // the path of a record, listed here or not, may lead through a link
};

QStringList pathsof(const archivefiles &files);

// The most that the member takes on a drive as it is written: a compressed one is there both as stored and
// unpacked for a while.
quint64 roomfor(const archivemember &member);

// Reads the text of a technical listing. `streamname` is given to a record without a path.
archivecontents parselisting(const QString &listing, const QString &streamname);

// Fails for an image that cannot be listed, is cut short, encrypted or empty, or names a place that is
// outside itself or absurdly deep.
result<archivecontents> archivelisting(const QString &sevenzippath, const QString &image);

outcome unreadableimage(const QString &image, const QString &detail);
