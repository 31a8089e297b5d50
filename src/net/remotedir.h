// The names in a directory on a server, from an FTP listing or from the links of an index page.
#pragma once

#include "core/mirrorquery.h"
#include "net/transfer.h"

// Empty for a directory that cannot be listed.
QStringList listremotedir(QString dirurl, const listingfilter &filter);

// Collects the entries of an FTP listing that pass the filter.
struct nDirListStor {
    QStringList foundnames;
    qint64 minsizebytes = 0;
    qint64 maxsizebytes = 0;
    bool takesymlinks = false;

    void sAppendSelfUrlInfoList(const ftpentry &curDirUrl);
};

// The targets of the page's plain links to files, as written: the double-quoted ones first.
QStringList pagelinks(QString page);
