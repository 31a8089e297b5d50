#include "image/unpacker.h"

#include "core/texts.h"
#include "system/files.h"
#include "system/process.h"
#include "system/prompts.h"
#include "system/tempfiles.h"
#include "system/worker.h"

#include <QDir>
#include <QScopeGuard>

#include <climits>
#include <sys/stat.h>
#include <unistd.h>

struct unpacker::job {
    enum class state { pending, written, skipped, failed };

    archivemember member;
    QString name;
    QString destination;
    QString directory; // of the destination
    state now = state::pending;
    QString complaint;

    void fail(const QString &why)
    {
        now = state::failed;
        complaint = why;
    }
};

namespace {

struct placefacts {
    bool usable = false;
    dev_t filesystem = 0;
    quint64 largestfile = ULLONG_MAX;
};

placefacts examine(const QString &root, const QString &directory)
{
    struct stat status {};
    if (!liesinside(root, directory) || ::stat(QFile::encodeName(directory), &status) != 0)
        return {};
    return {S_ISDIR(status.st_mode), status.st_dev, quint64(largestfilein(directory))};
}

// Whether a link with this text, lying in `directory`, leads to a place inside `root`.
bool linkstaysinside(const QString &root, const QString &directory, const QString &text)
{
    // A ".." after a name could climb out of wherever another link leads, so only leading ones pass.
    static const QRegularExpression lateclimb(R"((^|/)(?!\.{1,2}/)[^/]+/(.*/)?\.\.(/|$))");
    if (text.isEmpty() || text.startsWith('/') || text.contains(lateclimb))
        return false;
    return liesinside(root, QFileInfo(directory).canonicalFilePath() + '/' + text);
}

// 7-Zip's error lines end in " : " and the member's path, or the path that it wrote to.
QHash<QString, QString> errorsbymember(const QString &errors, const QString &stagedir)
{
    QHash<QString, QString> found;
    for (const QString &line : errors.split('\n')) {
        const QString separator = " : ";
        for (qsizetype at = line.indexOf(separator); at >= 0; at = line.indexOf(separator, at + 1)) {
            const QString path = line.mid(at + separator.size());
            found.insert(path.startsWith(stagedir) ? path.mid(stagedir.size()) : path, line.left(at));
        }
    }
    return found;
}

} // namespace

unpacker::unpacker(frontend &ui, runflags &flags, QString sevenzippath, QString scratchdir, QString image,
                   bool nameless)
    : ui(ui), flags(flags), sevenzippath(std::move(sevenzippath)), scratchdir(std::move(scratchdir)),
      image(std::move(image)), nameless(nameless)
{
}

unpackreport unpacker::unpackfiles(const QString &prefix, const archivefiles &files, const QStringList &names)
{
    using enum statusline;
    const QString total = QString::number(files.size());
    ui.setbarmaximum(static_cast<int>(files.size()));
    ui.setbar(0);
    ui.setstatus(pdesc5, uitext::tr("Extracting files, please wait..."));
    ui.setstatus(pdesc4, richtext(uitext::tr("<b>Archive:</b> %1"), image));
    ui.setstatus(pdesc3, uitext::tr("<b>Source:</b>"));
    ui.setstatus(pdesc2, uitext::tr("<b>Destination:</b>"));
    ui.setstatus(pdesc1, uitext::tr("<b>Extracted:</b> 0 of %1 files").arg(total));

    int handled = 0;
    const announcer announce = [&](const job &item) {
        ui.setstatus(pdesc3, richtext(uitext::tr("<b>Source:</b> %1 (%2)"), item.member.path,
                                      sizetotext(item.member.size)));
        ui.setstatus(pdesc2, richtext(uitext::tr("<b>Destination:</b> %1%2"), prefix, item.name));
        ui.setstatus(pdesc1,
                     uitext::tr("<b>Extracted:</b> %1 of %2 files").arg(QString::number(handled), total));
        ui.setbar(handled++);
    };
    unpackreport report;
    const outcome flushed = flushduring(prefix, [&] { report = unpack(prefix, files, names, announce); });
    if (report.status)
        report.status = flushed;
    ui.clearprogress();
    return report;
}

unpackreport unpacker::unpackfile(const archivemember &member, const QString &destination)
{
    const QFileInfo file(destination);
    return unpack(file.absolutePath() + '/', {member}, {file.fileName()}, [](const job &) {});
}

outcome unpacker::verify() const
{
    // The CD's boot images are never extracted, and their sizes are often wrong.
    const processresult run =
        watchexternapp(sevenzippath, arguments({"-bso0", "-bse1", "-x![BOOT]"}, "t"), [](const QString &) {});
    return run.succeeded() ? outcome{} : unreadableimage(image, run.complaint());
}

unpackreport unpacker::unpack(const QString &root, const archivefiles &files, const QStringList &names,
                              const announcer &announce)
{
    using enum job::state;
    QList<job> jobs;
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QString destination = QDir::cleanPath(root + names[i]);
        jobs.append({files[i], names[i], destination, QFileInfo(destination).path()});
        // A hard link becomes a second copy, which FAT can hold too.
        if (!files[i].twinof.isEmpty() && !files[i].islink)
            jobs.last().member.path = files[i].twinof;
    }

    // Each file system gets a run of its own, since a move must not leave it.
    QHash<QString, placefacts> places;
    QMap<dev_t, joblist> batches;
    joblist links;
    bool replaced = false;
    for (job &item : jobs) {
        keeppainting();
        if (!places.contains(item.directory))
            places.insert(item.directory, examine(root, item.directory));
        const placefacts &place = places[item.directory];
        if (!place.usable)
            item.now = item.member.islink ? skipped : failed;
        else if (item.member.islink)
            links << &item;
        else if (item.member.size > place.largestfile)
            item.fail(qt_error_string(EFBIG));
        else if (pathexists(item.destination)) {
            freeplace(item);
            replaced |= item.now == pending;
        }

        if (item.now != pending)
            announce(item);
        else if (!item.member.islink)
            batches[place.filesystem] << &item;
    }
    if (replaced && root != scratchdir)
        syncall();

    unpackreport report;
    for (const joblist &batch : std::as_const(batches)) {
        if (report.status)
            report.status = extractall(batch, announce);
    }
    // Links come last, so that nothing is ever written through one.
    for (job *link : report.status ? links : joblist()) {
        keeppainting();
        announce(*link);
        makelink(*link, root);
    }

    for (const job &item : std::as_const(jobs)) {
        if (item.now == written)
            report.written << item.name;
        else if (item.now == failed)
            report.unwritten << item.name;
        if (!item.complaint.isEmpty())
            report.complaints << item.complaint;
    }
    report.complaints.removeDuplicates();
    return report;
}

// Asks about the file at the destination and removes it. The job stays pending if the way is free.
void unpacker::freeplace(job &item)
{
    if (!mayoverwrite(ui, flags, item.destination))
        item.now = job::state::skipped;
    else if (const outcome done = removepath(item.destination); !done)
        item.fail(done.detail);
}

// One round serves unless 7-Zip gives up on the way, as it does on a full drive, or names collide.
outcome unpacker::extractall(joblist pending, const announcer &announce)
{
    while (!pending.isEmpty()) {
        // On FAT, names that differ only in case are one file: they must not meet in one round.
        joblist batch;
        joblist later;
        QSet<QString> taken;
        for (job *item : std::as_const(pending)) {
            const qsizetype before = taken.size();
            taken.insert(QDir::cleanPath(item->member.path).toCaseFolded());
            (taken.size() > before ? batch : later) << item;
        }

        const auto untried = extractround(batch, announce);
        if (!untried)
            return untried;

        // Without this, every further member would cost a full drive one more 7-Zip run.
        quint64 room = roomin(batch.first()->directory);
        pending = later;
        for (job *item : untried.value) {
            if (item->member.size > room) {
                item->fail(qt_error_string(ENOSPC));
            } else {
                room -= item->member.size;
                pending << item;
            }
        }
    }
    return {};
}

// Runs 7-Zip once and settles what it worked on. Returns the jobs that it never came to.
result<unpacker::joblist> unpacker::extractround(const joblist &batch, const announcer &announce)
{
    const auto failall = [](const joblist &items, const QString &why) {
        for (job *item : items)
            item->fail(why);
        return joblist();
    };
    const QString directory = batch.first()->directory;
    const privatedir stage(directory);
    if (const outcome made = stage.made(); !made) {
        if (auto goon = checkfreespace(ui, flags, directory); !goon)
            return goon;
        return failall(batch, made.detail);
    }

    // In a list file and with -spd a name is only a name, and the quotes keep blanks at its ends.
    QHash<QString, const job *> bypath;
    QByteArray names;
    for (const job *item : batch) {
        bypath.insert(item->member.path, item);
        names += '"' + item->member.path.toUtf8() + "\"\n";
    }
    randtmpfile list(scratchdir, "lst");
    const auto removelist = qScopeGuard([&list] { list.remove(); });
    if (!list.open(QIODevice::WriteOnly) || !writeall(list, names))
        return cannotwrite(list.fileName(), list.errorString());

    // The two output streams are swapped because only the error stream is unbuffered, and the
    // names must arrive as the files are written.
    QStringList switches{"-aos", "-bb1", "-bso2", "-bse1", "-o" + stage.path()};
    if (!nameless)
        switches << "-scsUTF-8"
                 << "-i@" + list.fileName();
    const processresult run =
        watchexternapp(sevenzippath, arguments(switches, "x"), [&](const QString &line) {
            if (const job *item = line.startsWith("- ") ? bypath.take(line.mid(2)) : nullptr)
                announce(*item);
        });
    // Asked now, while the file that did not fit still fills the drive.
    const outcome goon = checkfreespace(ui, flags, directory);

    const QHash<QString, QString> errors = errorsbymember(run.output, stage.path());
    QHash<QString, bool> stagedinside;
    QList<std::pair<job *, QString>> complete;
    joblist untried;
    for (job *item : batch) {
        keeppainting();
        const QString staged =
            stage.path() + (nameless ? QDir(stage.path()).entryList(QDir::Files | QDir::Hidden).value(0)
                                     : item->member.path);
        const QString parent = staged.left(staged.lastIndexOf('/'));
        if (!stagedinside.contains(parent))
            stagedinside.insert(parent, liesinside(stage.path(), parent));

        struct stat status {};
        if (errors.contains(item->member.path))
            item->fail(errors[item->member.path]);
        else if (!stagedinside[parent] || ::lstat(QFile::encodeName(staged), &status) != 0)
            untried << item;
        else if (S_ISLNK(status.st_mode))
            item->now = job::state::skipped;
        else if (!S_ISREG(status.st_mode) ||
                 (!run.succeeded() && quint64(status.st_size) != item->member.size))
            item->fail(run.complaint());
        else
            complete.append({item, staged});
    }

    // A failure that cannot be pinned on a member taints them all.
    if (!run.succeeded() && complete.size() == batch.size())
        return failall(batch, run.complaint());
    for (const auto &[item, staged] : std::as_const(complete)) {
        keeppainting();
        place(*item, staged);
    }
    if (!goon)
        return goon;
    // 7-Zip finds no member by a name that is not UTF-8 or holds a line end, and says nothing of it.
    if (untried.size() == batch.size())
        return failall(untried, run.succeeded() ? qt_error_string(EILSEQ) : run.complaint());
    return untried;
}

void unpacker::place(job &item, const QString &staged)
{
    if (pathexists(item.destination))
        freeplace(item);
    if (item.now != job::state::pending)
        return;
    if (const outcome done = renamepath(staged, item.destination); !done)
        item.fail(done.detail);
    else
        item.now = job::state::written;
}

// A link that cannot be made, or must not be, is passed over without failure.
void unpacker::makelink(job &item, const QString &root)
{
    QString text = item.member.linktext;
    if (text.isEmpty() && item.member.size < PATH_MAX)
        text = runexternapp(sevenzippath, arguments({"-so"}, "e") << item.member.path).output;

    // Made beside its place first: on FAT this fails before an existing file is given up for it.
    const QString beside = randtmpname(item.directory + '/', "lnk");
    if (linkstaysinside(root, item.directory, text) &&
        ::symlink(QFile::encodeName(text), QFile::encodeName(beside)) == 0) {
        place(item, beside);
        QFile::remove(beside);
    }
    if (item.now != job::state::written) {
        item.now = job::state::skipped;
        item.complaint.clear();
    }
}

QStringList unpacker::arguments(const QStringList &switches, const QString &command) const
{
    return QStringList{"-bd", "-spd"} + switches +
           QStringList{command, "--", QFileInfo(image).absoluteFilePath()};
}
