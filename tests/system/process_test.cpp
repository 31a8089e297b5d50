/*
 * Runs real commands and checks that arguments, input and output pass unharmed, that the result
 * tells how a program ended, and that nothing it started lives on. A caller gets one processresult
 * with the state, exit code and output once the program is done; watchexternapp also hands over
 * lines while it runs. That last case needs the calling thread's event loop to keep turning, which
 * one test proves with a timer.
 */
#include "support.h"

#include "system/process.h"

#include <QTimer>

class processtest : public QObject {
    Q_OBJECT

private slots:
    void argumentsandoutputsurvive()
    {
        const QStringList arguments{"two  blanks", "\"quoted\" $HOME", "", "Clé USB"};
        // printf repeats its format for each argument, so the bars show where one ends; the empty
        // one appears as "||".
        QCOMPARE(runexternapp("printf", QStringList("%s|") + arguments).output, arguments.join('|') + '|');
        // Output is cut at the first null character.
        QCOMPARE(runexternapp("printf", {R"(before\0after)"}).output, "before");
    }

    void endingsaretoldapart()
    {
        using enum processresult::state;
        const processresult missing = runexternapp("/no/such/program");
        QCOMPARE(missing.end, notstarted);
        QVERIFY(missing.complaint().contains("/no/such/program"));

        // The shell kills itself, so it ends by a signal and not with an exit code.
        QCOMPARE(runexternapp("sh", {"-c", "kill -SEGV $$"}).end, crashed);

        const processresult failed = runexternapp("sh", {"-c", "echo out; echo why >&2; exit 3"});
        QCOMPARE(failed.end, exited);
        QCOMPARE(failed.exitcode, 3);
        QCOMPARE(failed.complaint(), "why");
        QVERIFY(!failed.succeeded());
    }

    // What a program has left running ends with it.
    void leftoversend()
    {
        const processresult run = runexternapp("sh", {"-c", "sleep 60 & echo $!"});
        QVERIFY(run.succeeded());
        const QString status = "/proc/" + run.output.trimmed() + "/stat";
        const auto ended = [&status] {
            QFile file(status);
            // Gone or a zombie both count as ended, since a killed process keeps its entry, in
            // state Z, until its parent collects it.
            return !file.open(QIODevice::ReadOnly) || file.readAll().contains(") Z ");
        };
        QTRY_VERIFY(ended());
    }

    void inputends()
    {
        // cat ends only when its input does, so a program run without input must find it closed.
        QVERIFY(runexternapp("cat").succeeded());
        QCOMPARE(runexternappwithinput("cat", {}, QString("a\n1\n") + QChar::Null + "rest").output, "a\n1\n");
    }

    // The program can end only after this thread has seen its first line and answered from a timer.
    void thecallerkeepsservingevents()
    {
        enterfreshdir();
        QStringList seen;
        const QString script =
            "echo one >&2; timeout 20 sh -c 'until [ -e go ]; do sleep 0.05; done' && echo two >&2";
        const processresult run = watchexternapp("sh", {"-c", script}, [&](const QString &line) {
            seen << line;
            // The timer writes the file from the event loop, not from this callback. If the loop
            // stood still, timeout would end the wait after 20 seconds, and "two" and the success
            // would be missing.
            QTimer::singleShot(0, [] { put("go", {}); });
        });
        QVERIFY(run.succeeded());
        QCOMPARE(seen, QStringList({"one", "two"}));
    }

    void commandsarelocated()
    {
        QCOMPARE(locatecommand("sync"), "/usr/bin/sync");
        QCOMPARE(locatecommand("no-such-command"), commandnotfound);
    }
};

QTEST_GUILESS_MAIN(processtest)
#include "process_test.moc"
