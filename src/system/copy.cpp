#include "system/copy.h"

#include "core/texts.h"
#include "system/files.h"
#include "system/worker.h"

#include <unistd.h>

namespace {

constexpr qint64 chunksize = 262144;
// Flushing as it goes keeps the counter honest on a slow drive.
constexpr qint64 flushinterval = 64 * chunksize;

} // namespace

void copyfileT::run()
{
    const auto fail = [this](const QString &detail) { copied = cannotcopy(srcpath, destpath, detail); };
    QFile source(srcpath);
    QFile destination(destpath);
    if (!source.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return fail(source.errorString());
    if (const outcome freed = removepath(destpath); !freed)
        return fail(freed.detail);
    if (!destination.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
        return fail(destination.errorString());

    QString problem = copychunks(source, destination);
    destination.close();
    if (problem.isEmpty() && destination.error() != QFile::NoError)
        problem = destination.errorString();
    if (!problem.isEmpty()) {
        destination.remove();
        fail(problem);
    }
}

// Returns the system's words for what went wrong, or nothing.
QString copyfileT::copychunks(QFile &source, QFile &destination)
{
    const qint64 total = source.size();
    QByteArray buffer(chunksize, Qt::Uninitialized);
    qint64 done = 0;
    qint64 flushed = 0;
    while (const qint64 length = source.read(buffer.data(), chunksize)) {
        if (length < 0)
            return source.errorString();
        if (!writeall(destination, {buffer.constData(), length}))
            return destination.errorString();
        done += length;
        emit datacopied64(done, total);
        if (done - flushed >= flushinterval) {
            if (::fdatasync(destination.handle()) != 0)
                return lasterror();
            flushed = done;
        }
    }
    return ::fsync(destination.handle()) == 0 ? QString() : lasterror();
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
