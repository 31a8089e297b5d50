#include "net/remotedir.h"

#include <QRegularExpression>

namespace {

QStringList listftpdir(const QString &dirurl, const listingfilter &filter)
{
    nDirListStor store{{}, filter.minsize, filter.maxsize, filter.listsymlinks};
    const transferresult answer = transfer(
        {.url = dirurl, .listed = [&store](const ftpentry &entry) { store.sAppendSelfUrlInfoList(entry); }});
    return answer.error.isEmpty() ? store.foundnames : QStringList();
}

// The start of the page, or nothing after a failure or an error status.
QString fetchhttptext(QString url)
{
    constexpr qsizetype largestpage = 4 << 20;
    for (int redirects = 0; redirects <= mostredirects; ++redirects) {
        QByteArray page;
        const transferresult answer = transfer({.url = url, .receive = [&page](QByteArrayView data) {
                                                    return page.append(data).size() < largestpage;
                                                }});
        if (!answer.error.isEmpty() && page.size() < largestpage)
            return {};
        if (answer.location.isEmpty())
            return QString::fromLatin1(page.constData());
        url = answer.location;
    }
    return {};
}

QStringList listhttpdir(const QString &dirurl)
{
    return pagelinks(fetchhttptext(dirurl));
}

} // namespace

QStringList listremotedir(QString dirurl, const listingfilter &filter)
{
    if (!dirurl.endsWith('/'))
        dirurl += '/';
    return dirurl.startsWith("ftp") ? listftpdir(dirurl, filter) : listhttpdir(dirurl);
}

void nDirListStor::sAppendSelfUrlInfoList(const ftpentry &curDirUrl)
{
    const bool fits = curDirUrl.size > minsizebytes && curDirUrl.size < maxsizebytes;
    const bool wanted = (curDirUrl.type == ftpentry::kind::file && fits) ||
                        (curDirUrl.type == ftpentry::kind::link && takesymlinks);
    if (wanted && curDirUrl.readable)
        foundnames << curDirUrl.name;
}

QStringList pagelinks(QString page)
{
    const QStringList tags = page.replace('>', ">\n").replace('<', "\n<").split('\n', Qt::SkipEmptyParts);
    QStringList links;
    for (const QChar quote : {u'"', u'\''}) {
        const QRegularExpression anchor(QString(R"(<a href=%1(?!\?)(\S+)%1>)").arg(quote),
                                        QRegularExpression::CaseInsensitiveOption);
        for (const QString &tag : tags) {
            if (const QString link = anchor.match(tag).captured(1); !link.isEmpty() && !link.endsWith('/'))
                links << link;
        }
    }
    return links;
}
