// Copies whole files: on a worker thread with the progress page following, or as part of other work.
#pragma once

#include "core/frontend.h"
#include "core/outcome.h"

#include <QFile>
#include <QThread>

#include <functional>

// What differs between the copies that the program makes.
struct copystyle {
    bool replace = false;  // a file at the destination goes first
    bool flush = false;    // the data is on the drive as it goes, and all of it before the end
    bool keepmode = false; // the copy has the source's permissions
    std::function<void(qint64 done, qint64 total)> progress; // after each chunk, in the copying thread
};

// Copies the source into a new file. A failed copy leaves no partial file. Returns the system's words for
// what went wrong, or nothing.
QString copydata(const QString &source, const QString &destination, const copystyle &style);

class copyfileT : public QThread {
    Q_OBJECT

public:
    QString srcpath;
    QString destpath;
    outcome copied; // valid once the thread has finished

signals:
    void datacopied64(qint64 dlbytes, qint64 maxbytes);

protected:
    void run() override;
};

// Replaces the destination. A failed copy leaves no partial file.
outcome copywithprogress(frontend &ui, const QString &source, const QString &destination);

// Renames the file, or copies and removes it when the destination is on another file system.
outcome movewithprogress(frontend &ui, const QString &source, const QString &destination);
