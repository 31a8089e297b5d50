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
    qint64 recordsize = -1;  // a compressed member's plain size as its record gives it, if known
    qint64 recordblock = 0;  // and the size of its blocks in bytes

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

// Reads the text of a technical listing. `streamname` is given to a record without a path.
archivecontents parselisting(const QString &listing, const QString &streamname);

// Fails for an image that cannot be listed, is cut short, encrypted or empty, or names a place that is
// outside itself or absurdly deep.
result<archivecontents> archivelisting(const QString &sevenzippath, const QString &image);

// The label and the UUID that GRUB gives a CD image's file system; both empty for another kind of image.
struct imagevolume {
    QString label;
    QString uuid;
};
imagevolume volumeof(const QString &image);

outcome unreadableimage(const QString &image, const QString &detail);
