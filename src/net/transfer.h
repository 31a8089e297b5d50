// The one routine that talks to servers, over HTTP, HTTPS and anonymous FTP. libcurl does the work,
// on a worker thread.
#pragma once

#include <QStringList>

#include <functional>

// Redirects and meta refreshes that one request may lead through.
inline constexpr int mostredirects = 10;

// Whether the user's text names a download and not a local file.
bool isurl(const QString &text);

// The address that a redirect or a link leads to from `base`.
QString resolveurl(const QString &base, const QString &reference);

// The header of every HTTP request.
struct brvgetrequestheader {
    brvgetrequestheader(const QString &host, QString path);

    QString path;
    QStringList fields;
};

struct ftpentry {
    enum class kind { file, link, other };

    QString name;
    kind type = kind::other;
    qint64 size = 0;
    bool readable = true;
};

struct transferrequest {
    QString url;
    // These two run on the worker thread. `receive` ends the transfer by answering false.
    std::function<bool(QByteArrayView data)> receive;
    std::function<void(const ftpentry &entry)> listed; // when set, `url` is an FTP directory to list
    // This one runs on the calling thread; the total is 0 while it is unknown.
    std::function<void(qint64 done, qint64 total)> progress;
};

struct transferresult {
    QString error;    // empty after a complete transfer without an error status
    QString location; // where a redirect leads; it is not followed here
};

transferresult transfer(const transferrequest &request);
