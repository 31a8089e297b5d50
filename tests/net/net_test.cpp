#include "support.h"

#include "net/download.h"
#include "net/mirrorsearch.h"
#include "net/remotedir.h"
#include "system/files.h"

// Runs under tests/support/withservers.
class nettest : public QObject {
    Q_OBJECT

    const QString faults = "http://127.0.0.1:8080/";
    const QString faultftp = "ftp://127.0.0.1:2121/";
    const QByteArray image = QByteArray(600000, 'x');
    recorder ui;

    static QByteArray refreshpage(const QByteArray &url, qsizetype size)
    {
        return ("<meta http-equiv=refresh\ncontent='0;url=" + url + "'>").leftJustified(size);
    }

private slots:
    void initTestCase()
    {
        QDir::setCurrent("/scratch/www");
        put("a b.iso", image);
        put("hangup/a b.iso", image);
        put("cut/a b.iso", image);
        put("refresh", refreshpage("ftp://files.test/a%20b.iso", 4096));
        put("longrefresh", refreshpage("ftp://files.test/a%20b.iso", 4097));
        put("refreshloop", refreshpage("refreshloop", 100));
        put("refreshfile", refreshpage("file:///scratch/www/a%20b.iso", 100));
        put("errorpage.iso", "\n<?xml version=\"1.0\"?>\n<!DOCTYPE HTML><p>" + image);
        shell(R"(mkdir -p poor good/sub.iso empty; cd good
            truncate -s 1000 demo-1-amd64.iso ../poor/demo-9-i386.iso; truncate -s 5G 'demo#2-amd64.iso'
            truncate -s 2000 unreadable; chmod 600 unreadable; ln -s demo-1-amd64.iso latest)");
    }

    void init()
    {
        enterfreshdir();
        ui = {};
    }

    void gooddownloads_data()
    {
        QTest::addColumn<QString>("url");
        QTest::newRow("http") << "http://files.test/a b.iso";
        QTest::newRow("https") << "https://files.test/a%20b.iso";
        QTest::newRow("ftp") << "ftp://files.test/a b.iso";
        QTest::newRow("ftp without its last answer") << faultftp + "hangup/a b.iso";
        QTest::newRow("ten relative redirects") << faults + "hops/10";
        QTest::newRow("redirect to ftp") << faults + "to/ftp://files.test/a%2520b.iso";
        QTest::newRow("http to https to ftp") << faults + "to/https://files.test/refresh";
        QTest::newRow("meta refresh") << "http://files.test/refresh";
    }

    void gooddownloads()
    {
        QFETCH(QString, url);
        const QString drive = mountdrive("drive");
        put(drive + "file", "old");
        VERIFY_DONE(fetchurltofile(ui, url, drive + "file", image.size()));
        QCOMPARE(contentsof(drive + "file"), image);
        QCOMPARE(treeof(drive), QStringList{"file"});
        QVERIFY(ui.lines.contains(QString("<b>Source:</b> <a href=\"%1\">%1</a>").arg(url)));
    }

    void faileddownloads_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("why");
        QTest::newRow("large error page") << faults + "big404"
                                          << "404";
        QTest::newRow("cut transfer") << faults + "cut"
                                      << "bytes remaining";
        QTest::newRow("eleven redirects") << faults + "hops/11"
                                          << "redirects";
        QTest::newRow("refresh loop") << "http://files.test/refreshloop"
                                      << "redirects";
        QTest::newRow("redirect to a file") << faults + "to/file:///etc/passwd"
                                            << "\"file\" not supported";
        QTest::newRow("refresh to a file") << "http://files.test/refreshfile"
                                           << "\"file\" not supported";
        QTest::newRow("other protocol") << faults + "to/gopher://127.0.0.1/"
                                        << "\"gopher\" not supported";
        QTest::newRow("untrusted certificate") << "https://files.test:444/refresh"
                                               << "certificate";
        QTest::newRow("another host's certificate") << "https://localhost/refresh"
                                                    << "subject name";
        QTest::newRow("cut ftp transfer") << faultftp + "cut/a b.iso"
                                          << "bytes remaining";
        QTest::newRow("refused retrieval") << "ftp://files.test/missing"
                                           << "does not exist";
        QTest::newRow("a directory") << "ftp://files.test/good/"
                                     << "not found";
        QTest::newRow("nobody listens") << "http://127.0.0.1:9/"
                                        << "connect";
        QTest::newRow("full drive") << faults + "endless"
                                    << "No space";
        QTest::newRow("an error page with status 200") << "http://files.test/errorpage.iso"
                                                       << "web page";
    }

    void faileddownloads()
    {
        QFETCH(QString, url);
        QFETCH(QString, why);
        const QString drive = mountdrive("drive", "2M");
        const outcome fetched = fetchurltofile(ui, url, drive + "file", 1);
        QCOMPARE(fetched.kind, ending::dlfailed);
        QVERIFY2(fetched.detail.contains(why), qPrintable(fetched.detail));
        QCOMPARE(treeof(drive), QStringList());
    }

    void thesizedecidestoo()
    {
        put("file", "old");
        QCOMPARE(fetchurltofile(ui, faults + "hops/1", "file", image.size() + 1).message, faults + "hops/0");
        QCOMPARE(contentsof("file"), "old");
        VERIFY_DONE(fetchurltofile(ui, "http://files.test/longrefresh", "file", 1));
        QCOMPARE(contentsof("file").size(), 4097);
    }

    void therequest()
    {
        VERIFY_DONE(fetchurltofile(ui, faults + "echo/a/../%7E.iso?b=c", "file", 1));
        QCOMPARE(contentsof("file"),
                 "GET /echo/a/../%7E.iso?b=c HTTP/1.1\r\nHost: 127.0.0.1:8080\r\n"
                 "User-Agent: Brinvale/1.1.1\r\nAccept: */*\r\nConnection: Keep-Alive\r\n");
        QCOMPARE(fetchurltofile(ui, "ftp://me:secret@files.test/x", "file", 1).message,
                 "ftp://me@files.test/x");
        QVERIFY(!ui.lines.join(' ').contains("secret"));
    }

    void refreshmarkers()
    {
        QCOMPARE(refreshtarget("content='0;url=single'\ncontent=\"0;url=double\""), "single");
        QCOMPARE(refreshtarget("content='0;url=single' content=\"0;url=double\""), "double");
        QCOMPARE(refreshtarget("content=\"0;url=to the end\r\n"), "to the end");
        QCOMPARE(refreshtarget("content=\"5;url=later\" CONTENT=\"0;URL=shouted\""), "");
    }

    void linksofapage()
    {
        QCOMPARE(
            pagelinks("<a href='s.iso'>s</a><A HREF=\"d.iso\">d</A> <a href=\"?C=N\"> <a href=\"dir/\">\n"
                      "<a href=\"x\" class=\"y\"> <a href=bare> <a href=\"/pub/d.iso\">"),
            QStringList({"d.iso", "/pub/d.iso", "s.iso"}));
    }

    void listings()
    {
        const auto list = [](const QString &url, const listingfilter &filter = {}) {
            QStringList names = listremotedir(url, filter);
            names.sort();
            return names.join(' ');
        };
        constexpr qint64 fivegib = 5LL << 30;
        QCOMPARE(list("ftp://files.test/good", {999, fivegib + 1}), "demo#2-amd64.iso demo-1-amd64.iso");
        QCOMPARE(list("ftp://files.test/good/", {1000, fivegib, true}), "latest");
        QCOMPARE(list("ftp://files.test/missing/", {0, fivegib}), "");
        QCOMPARE(list(faults + "to/https://files.test/poor"), "demo-9-i386.iso");
        QCOMPARE(list(faults + "endless"), "first.iso");
        for (const char *fault : {"big404", "cut", "loop", "to/file:///scratch/www/poor"})
            QCOMPARE(list(faults + fault), "");
    }

    void mirrors_data()
    {
        QTest::addColumn<QStringList>("dirurls");
        QTest::addColumn<QString>("chosen");
        const QString http = "http://files.test/";
        const QString ftp = "ftp://files.test/";
        QTest::newRow("past dead, unset and poor mirrors")
            << QStringList{"http://127.0.0.1:9/", "ftp://127.0.0.1:9/", "",
                           http + "poor",         ftp + "good",         http + "good"}
            << ftp + "good/demo-1-amd64.iso";
        QTest::newRow("the earlier of two partial matches")
            << QStringList{ftp + "empty", http + "poor/", ftp + "poor/"} << http + "poor/demo-9-i386.iso";
        QTest::newRow("nothing matches") << QStringList{http + "empty", http + "other"} << "";
        QTest::newRow("other processors")
            << QStringList{http + "foreign"} << http + "foreign/charm-karmic.iso";
        QTest::newRow("a link from the root") << QStringList{http + "rooted"} << http + "pub/demo-amd64.iso";
        QTest::newRow("a full address") << QStringList{http + "full"} << "https://else.test/demo-amd64.iso";
        QTest::newRow("other editions") << QStringList{http + "editions"} << http + "editions/demo-i386.iso";
    }

    void mirrors()
    {
        QFETCH(QStringList, dirurls);
        put("/scratch/www/other/notes.txt", {});
        shell("mkdir -p /scratch/www/foreign; cd /scratch/www/foreign; touch charm-karmic.iso "
              "demo{-arm64,_armhf,.armv7hl,-aarch64,-ppc64el,-powerpc,-s390x,-riscv64}.iso; "
              "mkdir -p ../editions; cd ../editions; touch demo-i386.iso "
              "demo{-live-server,-netinst,-netinstall,_oem,-source,-src}-amd64.iso");
        put("/scratch/www/rooted/index.html", "<a href=\"/pub/demo-amd64.iso\">");
        put("/scratch/www/full/index.html", "<a href=\"https://else.test/demo-amd64.iso\">");
        QTEST(searchmirrorlist(ui, {dirurls, {"^DEMO", ".iso$", "amd64"}, {1, 2000}}), "chosen");
        QVERIFY(!ui.lines.join(' ').contains("http://files.test/good"));
    }

    void tiesgotothelatername()
    {
        const filematch best = bestfilematch({"a-1.iso", "dir/a-2.iso", "a.iso/b.txt"}, {"^a", ".iso$"});
        QCOMPARE(best.name, "dir/a-2.iso");
        QCOMPARE(best.count, 2);
    }
};

QTEST_GUILESS_MAIN(nettest)
#include "net_test.moc"
