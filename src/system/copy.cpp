#include "system/copy.h"

#include "core/texts.h"
#include "system/files.h"
#include "system/worker.h"

#include <unistd.h>

#include <algorithm>

namespace {

constexpr qint64 chunksize = 262144;
// Flushing as it goes keeps the counter honest on a slow drive.
constexpr qint64 flushinterval = 64 * chunksize;

QString copychunks(QFile &source, QFile &destination, const copystyle &style)
{
    const qint64 total = source.size();
    // Hundreds of small copies are common; a file that reports no size may still hold data.
    QByteArray buffer(qsizetype(total > 0 ? std::min(chunksize, total + 1) : chunksize), Qt::Uninitialized);
    qint64 done = 0;
    qint64 flushed = 0;
    while (const qint64 length = source.read(buffer.data(), buffer.size())) {
        if (length < 0)
            return source.errorString();
        if (!writeall(destination, {buffer.constData(), length}))
            return destination.errorString();
        done += length;
        if (style.progress)
            style.progress(done, total);
        if (style.flush && done - flushed >= flushinterval) {
            if (::fdatasync(destination.handle()) != 0)
                return lasterror();
            flushed = done;
        }
    }
    return !style.flush || ::fsync(destination.handle()) == 0 ? QString() : lasterror();
}

} // namespace

QString copydata(const QString &source, const QString &destination, const copystyle &style)
{
    QFile from(source);
    QFile to(destination);
    if (!from.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return from.errorString();
    if (const outcome freed = style.replace ? removepath(destination) : outcome{}; !freed)
        return freed.detail;
    if (!to.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
        return to.errorString();

    QString problem = copychunks(from, to, style);
    if (problem.isEmpty() && style.keepmode && !to.setPermissions(from.permissions()))
        problem = to.errorString();
    to.close();
    if (problem.isEmpty() && to.error() != QFile::NoError)
        problem = to.errorString();
    if (!problem.isEmpty())
        to.remove();
    return problem;
}

void copyfileT::run()
{
    const copystyle style{.replace = true, .flush = true, .progress = [this](qint64 done, qint64 total) {
                              emit datacopied64(done, total);
                          }};
    if (const QString problem = copydata(srcpath, destpath, style); !problem.isEmpty())
        copied = cannotcopy(srcpath, destpath, problem);
}

outcome copywithprogress(frontend &ui, const QString &source, const QString &destination)
{
    using enum statusline;
    ui.setstatus(pdesc5, {});
    ui.setstatus(pdesc4, uitext::tr("Copying file, please wait..."));
    ui.setstatus(pdesc3, richtext(uitext::tr("<b>Source:</b> <a href=\"%1\">%1</a>"), source));
    ui.setstatus(pdesc2, richtext(uitext::tr("<b>Destination:</b> %1"), destination));
    ui.setstatus(pdesc1, uitext::tr("<b>Copied:</b> 0 bytes"));

    copyfileT worker;
    worker.srcpath = source;
    worker.destpath = destination;
    QObject::connect(&worker, &copyfileT::datacopied64, &worker,
                     [&ui](qint64 done, qint64 total) { ui.copyprogress(done, total); });
    runworker(worker);

    ui.clearprogress();
    return worker.copied;
}

outcome movewithprogress(frontend &ui, const QString &source, const QString &destination)
{
    if (renamepath(source, destination))
        return {};
    if (auto done = copywithprogress(ui, source, destination); !done)
        return done;
    return removepath(source);
}
