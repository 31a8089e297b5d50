#include "system/process.h"

#include "system/worker.h"

#include <QFile>
#include <QMutex>
#include <QProcess>
#include <QSet>
#include <QWaitCondition>

#include <csignal>
#include <unistd.h>

namespace {

struct {
    QMutex lock;
    QWaitCondition ended;
    QSet<pid_t> ids;
} watched;

QString decode(const QByteArray &bytes)
{
    return QFile::decodeName(bytes.constData());
}

class callexternappT : public QThread {
public:
    QString progpath;
    QStringList progargs;
    QString workdir; // none: this process's own
    linewatcher watcher;
    processresult progoutput;

protected:
    virtual void attend(QProcess & /*process*/) {}

    void run() override
    {
        QProcess process;
        // Some programs put their questions to the terminal itself, so they get none.
        process.setChildProcessModifier([] { ::setsid(); });
        // Without this the C library looks at that file again for every date that a program prints.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("TZ", environment.value("TZ", ":/etc/localtime"));
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(workdir);
        process.start(progpath, progargs);
        if (!process.waitForStarted(-1)) {
            progoutput.errors = progpath + ": " + process.errorString();
            return;
        }
        attend(process);
        process.closeWriteChannel();
        if (watcher)
            watch(process);
        process.waitForFinished(-1);

        using enum processresult::state;
        progoutput = {process.exitStatus() == QProcess::NormalExit ? exited : crashed, process.exitCode(),
                      decode(process.readAllStandardOutput()), decode(process.readAllStandardError())};
    }

private:
    void watch(QProcess &process)
    {
        const auto id = static_cast<pid_t>(process.processId());
        {
            const QMutexLocker guard(&watched.lock);
            watched.ids.insert(id);
        }
        process.setReadChannel(QProcess::StandardError);
        // Lines come by the thousand. Napping spares this thread a wake-up for each, and gathering
        // spares the window a repaint.
        constexpr int napms = 4;
        constexpr int gatherms = 100;
        for (QDeadlineTimer gather(gatherms); process.state() != QProcess::NotRunning;) {
            msleep(napms);
            if (process.waitForFinished(0) || gather.hasExpired()) {
                passlines(process);
                gather.setRemainingTime(gatherms);
            }
        }

        const QMutexLocker guard(&watched.lock);
        watched.ids.remove(id);
        watched.ended.wakeAll();
    }

    void passlines(QProcess &process)
    {
        QStringList lines;
        while (process.canReadLine())
            lines << decode(process.readLine().chopped(1));
        // This object lives in the calling thread, so the call is queued there.
        QMetaObject::invokeMethod(this, [this, lines] {
            for (const QString &line : lines)
                watcher(line);
        });
    }
};

class callexternappWriteToStdinT : public callexternappT {
public:
    QString proginput;

protected:
    void attend(QProcess &process) override { process.write(proginput.toLatin1().constData()); }
};

class outputreaderT : public callexternappT {
public:
    qint64 mostbytes = 0;
    QByteArray bytes;

protected:
    void attend(QProcess &process) override
    {
        process.closeWriteChannel();
        while (process.bytesAvailable() <= mostbytes && process.waitForReadyRead(-1)) {
        }
        if (process.bytesAvailable() > mostbytes)
            process.kill();
        else
            bytes = process.readAll();
    }
};

processresult runprogram(callexternappT &worker, const QString &program, const QStringList &arguments)
{
    worker.progpath = program;
    worker.progargs = arguments;
    runworker(worker);
    return worker.progoutput;
}

} // namespace

QString processresult::complaint() const
{
    const QString words = (errors.trimmed().isEmpty() ? output : errors).trimmed();
    if (end == state::crashed)
        return (words + QString("\n(signal %1)").arg(exitcode)).trimmed();
    return words.isEmpty() ? QString("(exit status %1)").arg(exitcode) : words;
}

processresult runexternapp(const QString &program, const QStringList &arguments)
{
    return watchexternapp(program, arguments, nullptr);
}

processresult runexternappwithinput(const QString &program, const QStringList &arguments,
                                    const QString &input)
{
    callexternappWriteToStdinT worker;
    worker.proginput = input;
    return runprogram(worker, program, arguments);
}

processresult watchexternapp(const QString &program, const QStringList &arguments, const linewatcher &watcher)
{
    return watchexternappin({}, program, arguments, watcher);
}

processresult watchexternappin(const QString &folder, const QString &program, const QStringList &arguments,
                               const linewatcher &watcher)
{
    callexternappT worker;
    worker.workdir = folder;
    worker.watcher = watcher;
    return runprogram(worker, program, arguments);
}

QByteArray readexternapp(const QString &program, const QStringList &arguments, qint64 mostbytes)
{
    outputreaderT worker;
    worker.mostbytes = mostbytes;
    return runprogram(worker, program, arguments).succeeded() ? worker.bytes : QByteArray();
}

void stopwatchedapps()
{
    // A process stuck on a dead drive cannot be killed; it must not hold up the exit.
    const QDeadlineTimer patience(std::chrono::seconds(2));
    const QMutexLocker guard(&watched.lock);
    for (const pid_t id : std::as_const(watched.ids))
        ::kill(id, SIGKILL);
    while (!watched.ids.isEmpty() && !patience.hasExpired())
        watched.ended.wait(&watched.lock, patience);
}

QString locatecommand(const QString &name)
{
    const QString path = runexternapp("which", {name}).output.trimmed();
    return QFile::exists(path) ? path : commandnotfound;
}
