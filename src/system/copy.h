// Copies whole files on a worker thread, with the progress page following.
#pragma once

#include "core/frontend.h"
#include "core/outcome.h"

#include <QFile>
#include <QThread>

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

private:
    QString copychunks(QFile &source, QFile &destination);
};

// Replaces the destination. A failed copy leaves no partial file.
outcome copywithprogress(frontend &ui, const QString &source, const QString &destination);

// Renames the file, or copies and removes it when the destination is on another file system.
outcome movewithprogress(frontend &ui, const QString &source, const QString &destination);
