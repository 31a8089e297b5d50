/*
 * Runs work in a thread while a local event loop keeps the caller responsive.
 */
#include "system/worker.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>

#include <memory>

void runworker(QThread &worker)
{
    QEventLoop loop;
    // Connected before the start, so that even a worker that ends at once stops the loop.
    QObject::connect(&worker, &QThread::finished, &loop, &QEventLoop::quit);
    worker.start();
    loop.exec();
    // The signal comes shortly before the thread has ended, and a running QThread must not be
    // destroyed.
    worker.wait();
}

void offthread(const std::function<void()> &work)
{
    const std::unique_ptr<QThread> worker(QThread::create(work));
    runworker(*worker);
}

void keeppainting()
{
    constexpr std::chrono::milliseconds frame(50);
    // Starts out expired, so the first call serves events.
    static QDeadlineTimer next;
    if (!next.hasExpired())
        return;
    QCoreApplication::processEvents();
    next.setRemainingTime(frame);
}
