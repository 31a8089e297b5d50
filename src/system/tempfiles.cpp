#include "system/tempfiles.h"

#include "system/files.h"
#include "system/process.h"

#include <QCoreApplication>
#include <QDir>
#include <QRandomGenerator>
#include <QSocketNotifier>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sys/eventfd.h>

namespace {

QStringList livingdirs;

// Unlike Qt, this also gets at names that are not UTF-8.
void removetree(const QString &path)
{
    std::error_code ignored;
    std::filesystem::remove_all(QFile::encodeName(path).toStdString(), ignored);
}

void clearaway()
{
    stopexternapps();
    for (const QString &path : std::as_const(livingdirs))
        removetree(path);
}

} // namespace

QString randtmpname(const QString &directory, const QString &extension)
{
    const auto draw = [] {
        constexpr int numbers = 999999;
        return QString::number(QRandomGenerator::system()->bounded(numbers));
    };
    QString name = QString("%1bv%2.%3").arg(directory, draw(), extension);
    while (pathexists(name))
        name = QString("%1%2.%3").arg(directory, draw(), extension);
    return name;
}

privatedir::privatedir(const QString &parent)
    : parentpath(parent), directory(QDir(parent).absoluteFilePath("brinvale-XXXXXX"))
{
    // Qt calls exit() by itself when the display goes away.
    [[maybe_unused]] static const int registered = std::atexit(clearaway);
    directory.setAutoRemove(false);
    if (directory.isValid())
        livingdirs << path();
}

privatedir::~privatedir()
{
    if (livingdirs.removeOne(path()))
        removetree(path());
}

outcome privatedir::made() const
{
    return directory.isValid() ? outcome{} : cannotwrite(parentpath, directory.errorString());
}

void quitprocess(int status)
{
    clearaway();
    std::fflush(nullptr);
    // Not exit(): worker threads may still be using what the static destructors would tear down.
    std::_Exit(status);
}

void quitonsignals()
{
    // A handler may do next to nothing, so it only wakes the event loop.
    static const int wakeup = ::eventfd(0, EFD_CLOEXEC);
    static volatile std::sig_atomic_t caught = 0;
    if (wakeup < 0)
        return;
    auto *notifier = new QSocketNotifier(wakeup, QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, [] {
        constexpr int killedbysignal = 128;
        quitprocess(killedbysignal + caught);
    });

    struct sigaction action {};
    action.sa_flags = static_cast<int>(SA_RESETHAND | SA_RESTART);
    action.sa_handler = [](int number) {
        caught = number;
        ::eventfd_write(wakeup, 1);
    };
    for (const int number : {SIGINT, SIGHUP, SIGTERM}) {
        // Left alone when the caller wants it ignored, as nohup does.
        if (std::signal(number, SIG_IGN) != SIG_IGN)
            ::sigaction(number, &action, nullptr);
    }
}
