// What the in-process tests share: a recording frontend and small fixtures.
#pragma once

#include "core/frontend.h"
#include "core/outcome.h"
#include "core/runstate.h"

#include <QTest>

#define VERIFY_DONE(expression)                                                                              \
    do {                                                                                                     \
        const outcome checked = (expression);                                                                \
        QVERIFY2(checked.written(), qPrintable(checked.fulltext()));                                         \
    } while (false)

struct recorder : frontend {
    QStringList lines; // every status text but the empty ones
    QList<int> barvalues;
    int maximum = 100;
    QList<qint64> counts; // of copies and downloads
    qint64 lasttotal = 0;
    QStringList steps;
    QStringList questions;
    overwriteanswer overwrite = overwriteanswer::yes;
    QList<spaceanswer> space{spaceanswer::goon}; // in turn, and the last one from then on

    void setstatus(statusline line, const QString &html) override;
    void setbar(int value) override { barvalues << value; }
    void setbarmaximum(int value) override { maximum = value; }
    int barmaximum() const override { return maximum; }
    void copyprogress(qint64 done, qint64 total) override;
    void downloadprogress(qint64 done, qint64 total) override { copyprogress(done, total); }
    void startstep(progressstep step) override { steps << "start " + QString::number(int(step) + 1); }
    void endstep(progressstep step) override { steps << "end " + QString::number(int(step) + 1); }
    overwriteanswer askoverwrite(const QString &path) override;
    spaceanswer askspace(const QString &directory) override;
};

// Runs a bash script that must succeed, and returns its output.
QString shell(const QString &script);

// A new, empty folder that becomes the current one. The path ends in "/".
QString enterfreshdir();

// Mounts a tmpfs as if it were the device, and returns the folder's path with a closing "/".
QString mountdrive(const QString &folder, const QString &size = "64M", const QString &device = "none");

void put(const QString &path, const QByteArray &contents, bool executable = false);
QByteArray contentsof(const QString &path);

// The names below the folder, sorted; a folder's ends in "/", a link's in "@".
QStringList treeof(const QString &folder);

toolpaths realtools();
