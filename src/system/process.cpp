#include "system/process.h"

#include "system/worker.h"

#include <QFile>
#include <QMutex>
#include <QProcess>
#include <QSet>
#include <QWaitCondition>

#include <array>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

// Every program that is running, each the leader of a process group of its own.
struct {
    QMutex lock;
    QWaitCondition ended;
    QSet<pid_t> ids;
} running;

// A pipe whose writing end only this process holds, so that it ends when this process does, however
// that happens.
struct lifeline {
    int readend = -1;
    int writeend = -1;
};

const lifeline &ourlifeline()
{
    static const lifeline line = [] {
        std::array<int, 2> ends{-1, -1};
        return ::pipe2(ends.data(), O_CLOEXEC) == 0 ? lifeline{ends[0], ends[1]} : lifeline{};
    }();
    return line;
}

// In a started program's process, before its own code runs. Leaves a guard in its group that ends the
// group once this process has gone: a parent-death signal ends the program alone, not what it has
// started by then, and comes already when the thread that started it ends. As long as the guard
// lives, the group's number is given to no other group. Only calls that are safe after a fork.
void leaveguard(const lifeline &line)
{
    if (line.readend < 0 || ::_Fork() != 0)
        return;
    // Not even the program's output: the caller reads that until nothing holds it open.
    ::close_range(0, line.readend - 1, 0);
    ::close_range(line.readend + 1, ~0U, 0);
    pollfd watch{line.readend, POLLIN, 0};
    while (::poll(&watch, 1, -1) <= 0) {
    }
    ::kill(0, SIGKILL);
    ::_exit(EXIT_FAILURE);
}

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
        const pid_t parent = ::getpid();
        const lifeline &line = ourlifeline();
        process.setChildProcessModifier([parent, &line] {
            // Some programs put their questions to the terminal itself, so they get none. The new
            // group also holds whatever the program starts, so that it can be ended with it.
            ::setsid();
            // The signal comes when this thread ends, which it does only after the program, or when
            // this process ends in any way, even by SIGKILL.
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            if (::getppid() != parent)
                ::_exit(EXIT_FAILURE);
            leaveguard(line);
        });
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
        const auto id = static_cast<pid_t>(process.processId());
        {
            const QMutexLocker guard(&running.lock);
            running.ids.insert(id);
        }
        attend(process);
        process.closeWriteChannel();
        if (watcher)
            watch(process);
        process.waitForFinished(-1);
        {
            const QMutexLocker guard(&running.lock);
            // With the guard, whatever the program has left running.
            ::kill(-id, SIGKILL);
            running.ids.remove(id);
            running.ended.wakeAll();
        }

        using enum processresult::state;
        progoutput = {process.exitStatus() == QProcess::NormalExit ? exited : crashed, process.exitCode(),
                      decode(process.readAllStandardOutput()), decode(process.readAllStandardError())};
    }

private:
    void watch(QProcess &process)
    {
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

void stopexternapps()
{
    // A process stuck on a dead drive cannot be killed; it must not hold up the exit.
    const QDeadlineTimer patience(std::chrono::seconds(2));
    const QMutexLocker guard(&running.lock);
    // A program that has not been waited for keeps its number, so the group is still its own.
    for (const pid_t id : std::as_const(running.ids))
        ::kill(-id, SIGKILL);
    while (!running.ids.isEmpty() && !patience.hasExpired())
        running.ended.wait(&running.lock, patience);
}

QString locatecommand(const QString &name)
{
    const QString path = runexternapp("which", {name}).output.trimmed();
    return QFile::exists(path) ? path : commandnotfound;
}
