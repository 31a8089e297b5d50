/*
 * Checks how files are removed, moved, replaced and copied, how the overwrite and free-space
 * questions are put, and how the space for a run is added up. init runs before each test and each
 * data row, so the current folder, the recorded questions and the flags start afresh every time.
 * Small tmpfs mounts bring about real errors, such as a full or read-only drive. Where a step must
 * succeed, VERIFY_DONE shows the outcome's text if it does not; expected failures are checked by
 * kind, message or detail, and often by what is left on the drive.
 */
#include "support.h"

#include "core/texts.h"
#include "system/copy.h"
#include "system/files.h"
#include "system/prompts.h"
#include "system/tempfiles.h"

class filestest : public QObject {
    Q_OBJECT

    QString here;
    recorder ui;
    runflags flags;

private slots:
    void init()
    {
        here = enterfreshdir();
        // Also brings back the preset answers, yes to overwriting and goon for space, which some
        // tests change.
        ui = {};
        flags = {};
    }

    void temporarynamesareprivate()
    {
        QString path;
        {
            const privatedir scratch(here);
            VERIFY_DONE(scratch.made());
            path = scratch.path();
            QCOMPARE(modeof(path), 0700);

            const QString name = randtmpname(path, "iso");
            QVERIFY(name.mid(path.size()).contains(QRegularExpression(R"(^bv\d{1,6}\.iso$)")));
            // Two random names of up to six digits can be equal by chance, so this fails only if
            // two further names both match the first.
            QVERIFY(name != randtmpname(path, "iso") || name != randtmpname(path, "iso"));
            put(name, "data");
        }
        // Leaving the block destroyed scratch, and the file put into it must not have kept the
        // folder from going.
        QVERIFY(!pathexists(folderof(path.chopped(1))));
        QVERIFY(!privatedir(here + "missing").made());
    }

    void removalleavesmodesalone()
    {
        // Removing a link must not change the mode of its target, and a link that leads nowhere
        // must still go, although a test for existence that follows links would miss it. Removing
        // what is not there counts as success.
        shell("touch real; chmod 644 real; ln -s real link; ln -s nowhere dangling");
        VERIFY_DONE(removepathsync("link"));
        VERIFY_DONE(removefilesync(QFile("dangling")));
        VERIFY_DONE(removepathsync("missing"));
        QCOMPARE(treeof("."), QStringList{"real"});
        QCOMPARE(modeof("real"), 0644);

        mountdrive("locked");
        // A read-only mount refuses the removal even to root, whom permission bits would not stop.
        shell("touch locked/file; mount -o remount,ro locked");
        QCOMPARE(removepathsync("locked/file").fulltext(),
                 "Could not remove locked/file.\nRead-only file system");
    }

    void filesanddirectoriesmove()
    {
        shell("mkdir d; echo new >a; echo old >d/b");
        // The target exists, so the move has to replace it: "old" becomes "new" with echo's line
        // end.
        VERIFY_DONE(movepathsync("a", "d/b"));
        QFile file("d/b");
        VERIFY_DONE(movefilesync(file, QFile("d/c")));
        // d/b is gone by now, so this reads the file only if the move gave the QFile its new name,
        // d/c.
        QCOMPARE(contentsof(file.fileName()), "new\n");
        // A move without a source must fail before it harms the target, which is still listed
        // below.
        QVERIFY(!movepathsync("missing", "d/c"));
        QCOMPARE(treeof("d"), QStringList{"c"});
        VERIFY_DONE(removedirwithfiles("d"));
        QVERIFY(!pathexists("d"));
    }

    void areplacementiswholeornotatall()
    {
        const QString drive = mountdrive("small", "16k");
        put(drive + "menu", "old");
        // 100000 bytes cannot fit into 16k. The old menu must survive, and the unfinished
        // replacement must not stay beside it.
        QVERIFY(replacefile(drive + "menu", QByteArray(100000, 'x')).detail.contains("No space"));
        QCOMPARE(contentsof(drive + "menu"), "old");
        QCOMPARE(treeof(drive), QStringList{"menu"});
    }

    void linesarerewritten()
    {
        // CR LF becomes LF and the last line gains an ending. The byte e9 is not valid UTF-8 here
        // and must come through unchanged. The group keeps the "o", so "old" turns into "now".
        put("menu", "ui a/old.c32\r\ncaf\xe9\nlast old");
        VERIFY_DONE(regexreplacefile("menu", QRegularExpression("(o)ld"), "n\\1w"));
        QCOMPARE(contentsof("menu"), "ui a/now.c32\ncaf\xe9\nlast now\n");
        QVERIFY(!regexreplacefile("missing", QRegularExpression("a"), "b"));
    }

    void directoriesaremadeinsideonly()
    {
        shell("mkdir -p base/there outside; ln -s ../outside base/away");
        // The result names just the folders newly made: "there" exists already, "no" is missing as
        // a parent, "away" is a link that leads out of the base, and "../up" climbs out of it.
        QCOMPARE(makepathtree(here + "base/", {"there", "there/x", "no/parent", "away/x", "../up", "boot"}),
                 QStringList({"there/x", "boot"}));
        QCOMPARE(treeof("outside"), QStringList());
    }

    void theoverwritequestion()
    {
        // c is a link that leads nowhere, yet its name is taken, so it needs the question too.
        shell("touch a b; ln -s nowhere c");
        ui.overwrite = overwriteanswer::no;
        QCOMPARE(confirmoverwrite(ui, flags, "a").kind, ending::skipped);
        QCOMPARE(confirmoverwrite(ui, flags, "c").kind, ending::skipped);
        ui.overwrite = overwriteanswer::yestoall;
        // b is asked about and answered with yes to all, so c goes without a second question. A
        // yes removes the file, which leaves a alone.
        VERIFY_DONE(confirmoverwrite(ui, flags, "b"));
        VERIFY_DONE(confirmoverwrite(ui, flags, "c"));
        QCOMPARE(ui.questions, QStringList({"a", "c", "b"}));
        QCOMPARE(treeof("."), QStringList{"a"});
    }

    void theoutofspacequestion()
    {
        const QString drive = mountdrive("Clé", "1M");
        VERIFY_DONE(checkfreespace(ui, flags, drive));
        QCOMPARE(ui.questions.size(), 0);

        // One MiB fills the whole drive.
        put(drive + "filler", QByteArray(1 << 20, 'x'));
        ui.space = {spaceanswer::abandon};
        QCOMPARE(checkfreespace(ui, flags, drive).kind, ending::abandoned);
        // neverask is given to the first of these two calls and silences the second: with the
        // earlier abandon that makes two questions, not three.
        ui.space = {spaceanswer::neverask};
        VERIFY_DONE(checkfreespace(ui, flags, drive));
        VERIFY_DONE(checkfreespace(ui, flags, drive));
        QCOMPARE(ui.questions.size(), 2);
    }

    // Each file system is weighed on its own. A file that goes frees its blocks once, and only if it has
    // no other name.
    void roomisweighedforeachdrive()
    {
        const QString boot = mountdrive("boot", "1M");
        const QString root = mountdrive("root", "1M");
        put(boot + "old", QByteArray(600000, 'o'));
        put(root + "linked", QByteArray(600000, 'l'));
        shell("ln root/linked root/other");
        ui.space = {spaceanswer::abandon};
        roomneed need;
        // These folders do not exist yet, so the file system has to be found from a parent that
        // does. The old file leaves about 446000 bytes free, too few for 600000 unless its own
        // blocks are counted as freed.
        need.add(boot + "new/deep/file", 600000);
        need.drop(boot + "old");
        need.drop(boot + "old");
        // Replacing "linked" frees nothing while "other" still holds its blocks, so root is short
        // of room and is the one drive asked about.
        need.add(root + "linked", 600000);
        QCOMPARE(need.check(ui, flags).kind, ending::abandoned);
        QCOMPARE(ui.questions, QStringList("space " + root));

        ui.questions.clear();
        shell("rm root/other");
        // Adds no bytes, but the file now has a single name, so its old blocks count as freed and
        // the 600000 fit.
        need.add(root + "linked", 0);
        VERIFY_DONE(need.check(ui, flags));
        QCOMPARE(ui.questions, QStringList());
    }

    // Folders and the files in them take blocks and inodes beyond their bytes; what a file system cannot
    // hold at all ends the run without a question.
    void foldersandinodescount_data()
    {
        QTest::addColumn<QString>("options");
        QTest::addColumn<int>("folders");
        QTest::addColumn<int>("files");
        QTest::addColumn<QString>("shortage");
        QTest::newRow("room") << "size=1M" << 10 << 10 << "";
        QTest::newRow("folders") << "size=1M" << 200 << 0 << "need 2208 KB";
        // 76 is the 60 files and 16 more for addownfiles. In the next row the same 16 leave 42 for
        // 21 folders, as "many" is needed besides the 20 in it.
        QTest::newRow("inodes") << "size=1M,nr_inodes=50" << 0 << 60 << "need 76 new files and folders";
        QTest::newRow("inodes of folders")
            << "size=1M,nr_inodes=50" << 20 << 0 << "need 58 new files and folders";
    }

    void foldersandinodescount()
    {
        QFETCH(QString, options);
        QFETCH(int, folders);
        QFETCH(int, files);
        QFETCH(QString, shortage);
        shell("mkdir drive; mount -t tmpfs -o " + options + " drive drive");
        roomneed need;
        for (int folder = 0; folder < folders; ++folder)
            need.addfolder(here + QString("drive/many/%1").arg(folder));
        for (int file = 0; file < files; ++file)
            need.add(here + QString("drive/%1").arg(file), 0);
        need.addownfiles(here + "drive/");
        flags.unattended = true;
        const outcome done = need.check(ui, flags);
        // An empty shortage marks the row that must succeed.
        QVERIFY2(shortage.isEmpty() ? bool(done) : done.message.contains(shortage), qPrintable(done.message));
    }

    void acopyreportseachchunk()
    {
        // One byte more than a chunk of 262144, so a second report must follow for the rest. The
        // name checks that markup is escaped and that "%2" is not taken for a place to fill in.
        const QByteArray data = QByteArray(262144, 'a') + 'b';
        put("<a&%2>", data);
        VERIFY_DONE(copywithprogress(ui, "<a&%2>", "copy"));
        QCOMPARE(contentsof("copy"), data);
        QCOMPARE(ui.counts, QList<qint64>({262144, 262145}));
        QCOMPARE(ui.lasttotal, 262145);
        QVERIFY(ui.lines.contains("<b>Source:</b> <a href=\"&lt;a&amp;%2&gt;\">&lt;a&amp;%2&gt;</a>"));
    }

    // The progress page's copies and the plain ones that hard links become are one routine.
    void afailedcopysaysso_data()
    {
        QTest::addColumn<bool>("withprogress");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("destination");
        QTest::addColumn<QString>("why");
        for (const bool withprogress : {true, false}) {
            // Fills the first column, so that each row goes on with source, destination and
            // reason.
            const auto row = [withprogress](const char *name) -> QTestData & {
                return QTest::addRow("%s, %s", name, withprogress ? "with progress" : "plain")
                       << withprogress;
            };
            row("open") << "missing"
                        << "small/copy"
                        << "No such file";
            // This file can be opened, but reading from address 0, where nothing is mapped, fails:
            // an error after the destination may already have been created.
            row("read") << "/proc/self/mem"
                        << "small/copy"
                        << "Input/output error";
            row("create") << "data"
                          << "small/no/copy"
                          << "No such file";
            row("write") << "data"
                         << "small/copy"
                         << "No space";
        }
    }

    void afailedcopysaysso()
    {
        QFETCH(bool, withprogress);
        QFETCH(QString, source);
        QFETCH(QString, destination);
        QFETCH(QString, why);
        mountdrive("small", "100k");
        put("data", QByteArray(200000, 'x'));
        // copydata returns its error text, empty on success; wrapping it as the detail lets both
        // kinds of copy share the checks below.
        const outcome copied = withprogress ? copywithprogress(ui, source, destination)
                                            : failure("", copydata(source, destination, {.keepmode = true}));
        QCOMPARE(copied.kind, ending::failed);
        QVERIFY2(copied.detail.contains(why), qPrintable(copied.detail));
        // Neither an empty nor a partial copy may stay behind.
        QCOMPARE(treeof("small"), QStringList());
    }

    void aplaincopykeepsthemode()
    {
        put("data", "x", true);
        QVERIFY(copydata("data", "copy", {.keepmode = true}).isEmpty());
        QCOMPARE(QFile::permissions("copy"), QFile::permissions("data"));
        QCOMPARE(contentsof("copy"), "x");
        // The plain copy must refuse a destination that exists.
        QVERIFY(!copydata("data", "copy", {.keepmode = true}).isEmpty());
    }

    void bytecounts()
    {
        QStringList texts;
        // The unit changes once the number reaches 10000, and fractions are dropped: 10000 / 1024
        // gives 9 KB, 10239999 still gives 9999 KB, and 10240000 is 10000 KB and so becomes 9 MB.
        for (const quint64 bytes : {0ULL, 9999ULL, 10000ULL, 10239999ULL, 10240000ULL, 5ULL << 30})
            texts << sizetotext(bytes);
        QCOMPARE(texts.join(", "), "0 B, 9999 B, 9 KB, 9999 KB, 9 MB, 5120 MB");
    }
};

QTEST_GUILESS_MAIN(filestest)
#include "files_test.moc"
