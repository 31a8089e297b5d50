#include "net/download.h"

#include "core/texts.h"
#include "net/transfer.h"
#include "system/files.h"
#include "system/tempfiles.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>

#include <curl/curl.h>

namespace {

constexpr qint64 largestrefreshpage = 4096;

// No image, kernel or initrd begins like this, but the error page of a server that answers 200 does.
bool iswebpage(QFile &file)
{
    static const QRegularExpression start(
        R"(^(\x{ef}\x{bb}\x{bf})?\s*(<\?xml[^>]*>\s*)?<(!doctype\s+html|html)\b)",
        QRegularExpression::CaseInsensitiveOption);
    constexpr qint64 headsize = 1024;
    return file.open(QIODevice::ReadOnly) && QString::fromLatin1(file.read(headsize)).contains(start);
}

// For the screen: a password that the user typed into an address is not repeated.
QString shownurl(QString url)
{
    static const QRegularExpression password("^(\\w+://[^/:@]*):[^/]*@");
    return url.replace(password, "\\1@");
}

outcome downloadfailure(const QString &url, const QString &detail)
{
    return {ending::dlfailed, shownurl(url), detail};
}

void announce(frontend &ui, const QString &url, const QString &destfile)
{
    using enum statusline;
    ui.setstatus(pdesc5, {});
    ui.setstatus(pdesc4, uitext::tr("Downloading files, please wait..."));
    ui.setstatus(pdesc3, richtext(uitext::tr("<b>Source:</b> <a href=\"%1\">%1</a>"), shownurl(url)));
    ui.setstatus(pdesc2, richtext(uitext::tr("<b>Destination:</b> %1"), destfile));
    ui.setstatus(pdesc1, uitext::tr("<b>Downloaded:</b> 0 bytes"));
}

// One request. The file stays only if it holds the download itself, whole.
transferresult fetchonce(frontend &ui, const QString &url, const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
        return {cannotwrite(path, file.errorString()).fulltext()};

    transferresult answer = transfer({
        .url = url,
        .receive = [&file](QByteArrayView data) { return writeall(file, data); },
        .progress = [&ui](qint64 done, qint64 total) { ui.downloadprogress(done, total); },
    });
    if (answer.error.isEmpty())
        file.close();
    if (file.error() != QFile::NoError)
        answer.error = cannotwrite(path, file.errorString()).fulltext();

    if (answer.error.isEmpty() && answer.location.isEmpty() && file.size() <= largestrefreshpage) {
        if (const QString target = refreshtarget(readfile(path).value); !target.isEmpty())
            answer.location = resolveurl(url, target);
    }
    if (answer.error.isEmpty() && answer.location.isEmpty() && iswebpage(file))
        answer.error = uitext::tr("The server sent a web page in place of the file.");
    if (!answer.error.isEmpty() || !answer.location.isEmpty())
        file.remove();
    return answer;
}

} // namespace

outcome fetchurltofile(frontend &ui, const QString &url, const QString &destfile, qint64 minsize)
{
    const QString output = randtmpname(QFileInfo(destfile).path() + '/', "tmp");
    const auto removeoutput = qScopeGuard([&output] { QFile::remove(output); });
    QString current = url;
    for (int redirects = 0;; ++redirects) {
        announce(ui, current, destfile);
        const transferresult answer = fetchonce(ui, current, output);
        if (!answer.error.isEmpty())
            return downloadfailure(current, answer.error);
        if (answer.location.isEmpty())
            break;
        if (redirects == mostredirects)
            return downloadfailure(current, curl_easy_strerror(CURLE_TOO_MANY_REDIRECTS));
        current = answer.location;
    }

    if (const qint64 size = QFileInfo(output).size(); size < minsize)
        return downloadfailure(current, uitext::tr("The file is too small: %1").arg(sizetotext(size)));
    if (const outcome moved = renamepath(output, destfile); !moved)
        return downloadfailure(current, moved.fulltext());
    ui.clearprogress();
    return {};
}

QString refreshtarget(const QString &page)
{
    for (const QString &line : page.split('\n')) {
        for (const QChar quote : {u'"', u'\''}) {
            const QString marker = QString("content=%1").arg(quote) + "0;url=";
            if (const qsizetype at = line.indexOf(marker); at >= 0)
                return line.mid(at + marker.size()).section(quote, 0, 0).trimmed();
        }
    }
    return {};
}
