#include "net/transfer.h"

#include "system/worker.h"

#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QUrl>

#include <curl/curl.h>

#include <array>
#include <memory>
#include <sys/stat.h>

namespace {

using namespace std::chrono_literals;

constexpr long connectseconds = 30;
constexpr auto longestsilence = 60s;
constexpr auto reportinterval = 100ms;
constexpr long buffersize = 524288;

// The address as it was given, but for the characters that cannot stand in a request.
QByteArray encodeurl(const QString &url)
{
    return url.toUtf8().toPercentEncoding("!#$&'()*+,/:;=?@[]").replace("%25", "%");
}

class exchange {
public:
    explicit exchange(const transferrequest &request) : request(request) {}

    transferresult perform()
    {
        static const QRegularExpression parts("^(\\w+://(?:[^/?#]*@)?([^/?#]*))([^#]*)");
        const QRegularExpressionMatch url = parts.match(QString::fromLatin1(encodeurl(request.url)));
        if (!url.hasMatch())
            return {curl_easy_strerror(CURLE_URL_MALFORMAT)};
        // libcurl would deliver the directory's listing as if it were a file.
        const bool isdirectory = url.captured(3).isEmpty() || url.captured(3).endsWith('/');
        if (isdirectory && !request.listed && request.url.startsWith("ftp:", Qt::CaseInsensitive))
            return {curl_easy_strerror(CURLE_REMOTE_FILE_NOT_FOUND)};
        if (!handle)
            return {curl_easy_strerror(CURLE_FAILED_INIT)};

        const brvgetrequestheader header(url.captured(2), url.captured(3));
        for (const QString &field : header.fields)
            fields.reset(curl_slist_append(fields.release(), field.toLatin1()));
        configure((url.captured(1) + header.path).toLatin1());

        const CURLcode code = curl_easy_perform(handle.get());
        if (code != CURLE_OK && arrivedwhole(code))
            return {};
        if (code == CURLE_ABORTED_BY_CALLBACK)
            return {curl_easy_strerror(CURLE_OPERATION_TIMEDOUT)};
        if (code != CURLE_OK)
            return {words[0] != '\0' ? words.data() : curl_easy_strerror(code)};
        // Only set for a status of 300 to 399, and already resolved against the request.
        char *location = nullptr;
        curl_easy_getinfo(handle.get(), CURLINFO_REDIRECT_URL, &location);
        return {{}, location};
    }

    // Taking leave of an FTP server waits for its answer, so this too belongs on the worker thread.
    void hangup() { handle.reset(); }

private:
    // An FTP server confirms a file only once its data connection has closed, on a control connection
    // that has idled all the while. A file that came whole stands when that last answer is lost.
    bool arrivedwhole(CURLcode code) const
    {
        const bool lostanswer =
            code == CURLE_RECV_ERROR || code == CURLE_OPERATION_TIMEDOUT || code == CURLE_ABORTED_BY_CALLBACK;
        if (!lostanswer || request.listed || !request.url.startsWith("ftp:", Qt::CaseInsensitive))
            return false;
        curl_off_t expected = -1;
        curl_off_t got = 0;
        curl_easy_getinfo(handle.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected);
        curl_easy_getinfo(handle.get(), CURLINFO_SIZE_DOWNLOAD_T, &got);
        return expected > 0 && got == expected;
    }

    template <typename T>
    void set(CURLoption option, T value)
    {
        curl_easy_setopt(handle.get(), option, value);
    }

    void configure(const QByteArray &url)
    {
        set(CURLOPT_URL, (request.listed ? url + '*' : url).constData());
        set(CURLOPT_PROTOCOLS_STR, "http,https,ftp");
        set(CURLOPT_PATH_AS_IS, 1L);
        set(CURLOPT_HTTP_VERSION, long(CURL_HTTP_VERSION_1_1));
        set(CURLOPT_HTTPHEADER, fields.get());
        set(CURLOPT_FAILONERROR, 1L);
        set(CURLOPT_ERRORBUFFER, words.data());
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_CONNECTTIMEOUT, connectseconds);
        set(CURLOPT_SERVER_RESPONSE_TIMEOUT, long(longestsilence.count()));
        // FTP's control connection idles through a long download, and a router would forget it.
        set(CURLOPT_TCP_KEEPALIVE, 1L);
        set(CURLOPT_BUFFERSIZE, buffersize);
        set(CURLOPT_WRITEFUNCTION, ondata);
        set(CURLOPT_WRITEDATA, this);
        set(CURLOPT_HEADERFUNCTION, onheader);
        set(CURLOPT_HEADERDATA, this);
        set(CURLOPT_NOPROGRESS, 0L);
        set(CURLOPT_XFERINFOFUNCTION, ontick);
        set(CURLOPT_XFERINFODATA, this);
        if (request.listed) {
            set(CURLOPT_WILDCARDMATCH, 1L);
            set(CURLOPT_CHUNK_BGN_FUNCTION, onentry);
            set(CURLOPT_CHUNK_DATA, this);
        }
    }

    static size_t ondata(const char *data, size_t /*one*/, size_t length, exchange *self)
    {
        const auto &receive = self->request.receive;
        return !receive || receive({data, qsizetype(length)}) ? length : 0;
    }

    static size_t onheader(const char * /*data*/, size_t /*one*/, size_t length, exchange *self)
    {
        self->silence.setRemainingTime(longestsilence);
        return length;
    }

    // Called for every block, and once a second without one. libcurl's own speed limit would
    // also end a transfer that is merely slow.
    static int ontick(exchange *self, curl_off_t total, curl_off_t done, curl_off_t, curl_off_t)
    {
        if (done != std::exchange(self->received, done))
            self->silence.setRemainingTime(longestsilence);
        if (self->request.progress && done > 0 && self->nextreport.hasExpired()) {
            self->nextreport.setRemainingTime(reportinterval);
            QMetaObject::invokeMethod(&self->caller, [=] { self->request.progress(done, total); });
        }
        return self->silence.hasExpired() ? 1 : 0;
    }

    static long onentry(const curl_fileinfo *info, exchange *self, int /*remaining*/)
    {
        using enum ftpentry::kind;
        const bool haspermissions = (info->flags & CURLFINFOFLAG_KNOWN_PERM) != 0;
        const ftpentry::kind type = info->filetype == CURLFILETYPE_FILE      ? file
                                    : info->filetype == CURLFILETYPE_SYMLINK ? link
                                                                             : other;
        self->request.listed(
            {info->filename, type, info->size, !haspermissions || (info->perm & S_IROTH) != 0});
        return CURL_CHUNK_BGN_FUNC_SKIP;
    }

    const transferrequest &request;
    QObject caller; // lives in the calling thread, so calls through it are queued there
    std::array<char, CURL_ERROR_SIZE> words{};
    QDeadlineTimer silence{longestsilence};
    QDeadlineTimer nextreport;
    curl_off_t received = 0;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> fields{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle{curl_easy_init(), curl_easy_cleanup};
};

} // namespace

bool isurl(const QString &text)
{
    return text.startsWith("http://") || text.startsWith("https://") || text.startsWith("ftp://");
}

QString resolveurl(const QString &base, const QString &reference)
{
    const QUrl url(reference);
    return url.isRelative() ? QUrl(base).resolved(url).toString(QUrl::FullyEncoded) : reference;
}

brvgetrequestheader::brvgetrequestheader(const QString &host, QString path)
    : path(std::move(path)), fields{"HOST: " + host, "User-Agent: Brinvale/1.1.1", "Accept: */*",
                                    "Connection: Keep-Alive"}
{
}

transferresult transfer(const transferrequest &request)
{
    transferresult answer;
    exchange job(request);
    offthread([&] {
        answer = job.perform();
        job.hangup();
    });
    return answer;
}
