#include "image/unpacker.h"

#include "core/texts.h"
#include "image/survey.h"
#include "image/zisofs.h"
#include "system/copy.h"
#include "system/files.h"
#include "system/process.h"
#include "system/prompts.h"
#include "system/tempfiles.h"
#include "system/worker.h"

#include <QDir>
#include <QScopeGuard>
#include <QTimer>

#include <algorithm>
#include <climits>
#include <dirent.h>
#include <map>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

struct unpacker::job {
    enum class state { pending, written, skipped, failed };

    archivemember member;
    QString name;
    QString destination;
    QString directory;   // of the destination; ends in "/"
    QString stageparent; // the topmost directory in its mount
    QString staged;
    state now = state::pending;
    QString complaint;
    joblist twins; // hard links to the same data: they become copies, which FAT can hold too

    void fail(const QString &why)
    {
        for (job *twin : std::as_const(twins))
            twin->fail(why);
        now = state::failed;
        complaint = why;
    }
};

namespace {

bool makefolder(const QString &path)
{
    keeppainting();
    return ::mkdir(QFile::encodeName(path), ACCESSPERMS) == 0;
}

qsizetype entriesin(const QString &directory)
{
    constexpr qsizetype dotanddotdot = 2;
    const std::unique_ptr<DIR, int (*)(DIR *)> entries(::opendir(QFile::encodeName(directory)), ::closedir);
    qsizetype count = -dotanddotdot;
    while (entries && ::readdir(entries.get()))
        ++count;
    return count;
}

// In a list file and with -spd a name is only a name, and the quotes keep blanks at its ends.
outcome writenamelist(QFile &list, const QStringList &names)
{
    QByteArray text;
    for (const QString &name : names)
        text += '"' + name.toUtf8() + "\"\n";
    if (!list.open(QIODevice::WriteOnly) || !writeall(list, text))
        return cannotwrite(list.fileName(), list.errorString());
    return {};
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

QString fatspelling(const QString &path)
{
    static const QRegularExpression lastdots(R"((?<=[^/.])\.+(?=/|$))");
    return QDir::cleanPath(path).toCaseFolded().remove(lastdots);
}

unpacker::unpacker(frontend &ui, runflags &flags, QString sevenzippath, QString scratchdir, QString image,
                   const archivecontents &contents)
    : ui(ui), flags(flags), sevenzippath(std::move(sevenzippath)), scratchdir(std::move(scratchdir)),
      image(std::move(image)), contents(contents)
{
}

QStringList unpacker::makefolders(const QString &root, const QStringList &directories)
{
    QSet<QString> parents;
    for (const QString &directory : directories)
        parents.insert(folderof(directory));

    QStringList created;
    for (const QString &directory : directories) {
        const QString path = QDir::cleanPath(root + directory) + '/';
        // A folder that was made just now holds no link yet.
        const bool innewtree = newfolders.contains(folderof(path.chopped(1)));
        if (innewtree && !parents.contains(directory + '/'))
            awaited.insert(path);
        else if (innewtree ? !makefolder(path) : makepathtree(root, {directory}).isEmpty())
            continue;
        newfolders.insert(path);
        created << directory;
    }
    foldermode = modeof(root + created.value(0)).value_or(S_IRWXU);
    return created;
}

// One that cannot be made shows in the failure of its files.
void unpacker::makeawaited()
{
    for (const QString &folder : std::exchange(awaited, {}))
        makefolder(folder);
}

unpackreport unpacker::unpackfiles(const QString &prefix, const archivefiles &files, const QStringList &names)
{
    using enum statusline;
    const QString total = QString::number(files.size());
    // The bar follows the bytes, so that it moves while a large file is written. Each file counts one
    // byte more, so that empty ones move it too.
    const auto weightof = [](const archivemember &member) { return qint64(member.size) + 1; };
    qint64 weight = 0;
    for (const archivemember &member : files)
        weight += weightof(member);
    const qint64 unit = barunit(weight);
    ui.setbarmaximum(static_cast<int>(weight / unit));
    ui.setbar(0);
    ui.setstatus(pdesc5, uitext::tr("Extracting files, please wait..."));
    ui.setstatus(pdesc4, richtext(uitext::tr("<b>Archive:</b> %1"), image));
    ui.setstatus(pdesc3, uitext::tr("<b>Source:</b>"));
    ui.setstatus(pdesc2, uitext::tr("<b>Destination:</b>"));
    ui.setstatus(pdesc1, uitext::tr("<b>Extracted:</b> 0 of %1 files").arg(total));

    int handled = 0;
    qint64 before = 0; // the weight of the files handled before the current one
    const job *current = nullptr;
    qint64 written = 0; // of the current one, as far as seen; once in place it is no longer staged
    // Looked at now and then, not for each of thousands of small files.
    const auto showbytes = [&] {
        struct stat status {};
        if (current && ::stat(QFile::encodeName(current->staged), &status) == 0)
            written = std::max(written, std::min(qint64(status.st_size), qint64(current->member.size)));
        ui.setbar(static_cast<int>((before + written) / unit));
    };
    const announcer announce = [&](const job &item) {
        ui.setstatus(pdesc3, richtext(uitext::tr("<b>Source:</b> %1 (%2)"), item.member.path,
                                      sizetotext(item.member.size)));
        ui.setstatus(pdesc2, richtext(uitext::tr("<b>Destination:</b> %1%2"), prefix, item.name));
        ui.setstatus(pdesc1,
                     uitext::tr("<b>Extracted:</b> %1 of %2 files").arg(QString::number(handled++), total));
        if (current)
            before += weightof(current->member);
        current = &item;
        written = 0;
        ui.setbar(static_cast<int>(before / unit));
    };
    QTimer follower;
    constexpr std::chrono::milliseconds lookinterval(250);
    follower.callOnTimeout(showbytes);
    follower.start(lookinterval);

    unpackreport report;
    const outcome flushed = flushduring(prefix, [&] {
        report = unpack(prefix, files, names, announce);
        follower.stop();
        current = nullptr;
        ui.setbar(static_cast<int>(weight / unit));
    });
    if (report.status)
        report.status = flushed;
    ui.clearprogress();
    return report;
}

unpackreport unpacker::unpackfile(const archivemember &member, const QString &destination)
{
    const QFileInfo file(destination);
    return unpack(file.absolutePath() + '/', {member}, {file.fileName()});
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
    QList<job> jobs;
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QString destination = QDir::cleanPath(root + names[i]);
        jobs.append({files[i], names[i], destination, folderof(destination)});
        if (!files[i].twinof.isEmpty() && !files[i].islink)
            jobs.last().member.path = files[i].twinof;
    }

    const joblist links = sortjobs(root, jobs, announce);
    unpackreport report;
    for (const joblist &batch : planbatches(jobs)) {
        if (report.status)
            report.status = extractall(batch, announce);
    }
    makeawaited();
    // Links come last, so that nothing is ever written through one.
    if (report.status)
        makelinks(links, root, announce);
    tally(jobs, report);
    return report;
}

// Settles each job that cannot be written or need not be, and frees the way for the others. Returns the
// links, which are made after everything else.
unpacker::joblist unpacker::sortjobs(const QString &root, QList<job> &jobs, const announcer &announce)
{
    using enum job::state;
    survey places(root, newfolders);
    joblist links;
    bool replaced = false;
    for (job &item : jobs) {
        keeppainting();
        const placefacts place = places.at(item.directory);
        item.stageparent = place.top;
        if (!place.usable)
            item.now = item.member.islink ? skipped : failed;
        else if (item.member.islink)
            links << &item;
        else if (item.member.size > place.largestfile)
            item.fail(qt_error_string(EFBIG));
        else if (!newfolders.contains(item.directory) && pathexists(item.destination)) {
            freeplace(item);
            replaced |= item.now == pending;
        }
        if (item.now != pending)
            announce(item);
    }
    if (replaced)
        syncall();
    return links;
}

// Each mount gets a batch of its own, since a move must not leave it. Hard links to one file in it are
// extracted once, and copied.
QList<unpacker::joblist> unpacker::planbatches(QList<job> &jobs)
{
    QMap<QString, joblist> batches;
    QHash<std::pair<QString, QString>, job *> firsts;
    for (job &item : jobs) {
        if (item.now != job::state::pending || item.member.islink)
            continue;
        if (job *first = firsts.value({item.stageparent, item.member.path})) {
            first->twins << &item;
        } else {
            firsts.insert({item.stageparent, item.member.path}, &item);
            batches[item.stageparent] << &item;
        }
    }
    return batches.values();
}

void unpacker::makelinks(const joblist &links, const QString &root, const announcer &announce)
{
    readlinktexts(links);
    // The links of each file system are all made in one private directory there.
    std::map<QString, std::unique_ptr<privatedir>> stages;
    for (job *link : links) {
        keeppainting();
        announce(*link);
        std::unique_ptr<privatedir> &stage = stages[link->stageparent];
        if (!stage)
            stage = std::make_unique<privatedir>(link->stageparent);
        makelink(*link, root, *stage);
    }
}

void unpacker::tally(const QList<job> &jobs, unpackreport &report)
{
    for (const job &item : jobs) {
        if (item.now == job::state::written)
            report.written << item.name;
        else if (item.now == job::state::failed)
            report.unwritten << item.name;
        if (!item.complaint.isEmpty())
            report.complaints << item.complaint;
    }
    report.complaints.removeDuplicates();
}

// Asks about the file at the destination and removes it. The job stays pending if the way is free.
void unpacker::freeplace(job &item)
{
    if (item.destination.endsWith(QFileInfo(image).fileName()) &&
        QFileInfo(item.destination) == QFileInfo(image))
        item.fail(qt_error_string(EBUSY));
    else if (!mayoverwrite(ui, flags, item.destination))
        item.now = job::state::skipped;
    else if (const outcome done = removepath(item.destination); !done)
        item.fail(done.detail);
}

// One round serves unless 7-Zip gives up on the way, as it does on a full drive, or names collide.
outcome unpacker::extractall(joblist pending, const announcer &announce)
{
    // 7-Zip compares each member with every name that it is given. So for most of an image it is told
    // what to leave out, provided that nothing can then be written through a link that slips past.
    bool wholesale = !contents.tangled && !contents.nameless && pending.size() > contents.files.size() / 2;
    while (!pending.isEmpty()) {
        // On FAT, names that differ only in case or in dots at the end are one file: they must not meet
        // in one round.
        joblist batch;
        joblist later;
        QHash<QString, int> spellings;
        for (job *item : std::as_const(pending)) {
            constexpr int mostspellings = 16; // each costs a round
            const int earlier = spellings[fatspelling(item->member.path)]++;
            if (earlier >= mostspellings)
                item->fail(qt_error_string(EEXIST));
            else
                (earlier == 0 ? batch : later) << item;
        }

        const auto untried = extractround(batch, std::exchange(wholesale, false), announce);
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
result<unpacker::joblist> unpacker::extractround(const joblist &batch, bool wholesale,
                                                 const announcer &announce)
{
    const auto failall = [](const joblist &items, const QString &why) {
        for (job *item : items)
            item->fail(why);
        return joblist();
    };
    const QString directory = batch.first()->stageparent;
    const privatedir stage(directory);
    if (const outcome made = stage.made(); !made) {
        if (auto goon = checkfreespace(ui, flags, directory); !goon)
            return goon;
        return failall(batch, made.detail);
    }

    const auto ran = runbatch(batch, wholesale, stage.path(), announce);
    if (!ran)
        return outcome(ran);
    const processresult &run = ran.value;
    // Asked now, while the file that did not fit still fills the drive.
    const outcome goon = checkfreespace(ui, flags, directory);

    const QHash<QString, QString> errors = errorsbymember(run.output, stage.path());
    survey stagedfolders(stage.path());
    joblist complete;
    joblist untried;
    for (job *item : batch) {
        keeppainting();
        const QString name = contents.nameless
                                 ? QDir(stage.path()).entryList(QDir::Files | QDir::Hidden).value(0)
                                 : item->member.path;
        const QString &staged = item->staged = QDir::cleanPath(stage.path() + name);

        struct stat status {};
        if (errors.contains(item->member.path))
            item->fail(errors[item->member.path]);
        else if (!stagedfolders.at(folderof(staged)).usable ||
                 ::lstat(QFile::encodeName(staged), &status) != 0)
            untried << item;
        else if (S_ISLNK(status.st_mode))
            item->now = job::state::skipped;
        else if (!S_ISREG(status.st_mode) ||
                 (!run.succeeded() && quint64(status.st_size) != item->member.size))
            item->fail(run.complaint());
        else
            complete << item;
    }

    // A failure that cannot be pinned on a member taints them all, unless it may be another member's.
    if (!run.succeeded() && complete.size() == batch.size())
        return wholesale ? batch : failall(batch, run.complaint());
    unpackcompressed(complete);
    placeall(complete, announce);
    if (!goon)
        return goon;
    // 7-Zip finds no member by a name that is not UTF-8 or holds a line end, and says nothing of it.
    if (untried.size() == batch.size() && !wholesale)
        return failall(untried, run.succeeded() ? qt_error_string(EILSEQ) : run.complaint());
    return untried;
}

result<processresult> unpacker::runbatch(const joblist &batch, bool wholesale, const QString &stagedir,
                                         const announcer &announce)
{
    QHash<QString, job *> bypath;
    for (job *item : batch)
        bypath.insert(item->member.path, item);
    QStringList names = wholesale ? pathsof(contents.files) << "[BOOT]" : bypath.keys();
    if (wholesale)
        names.removeIf([&](const QString &path) { return bypath.contains(path); });

    randtmpfile list(scratchdir, "lst");
    const auto removelist = qScopeGuard([&list] { list.remove(); });
    if (auto done = writenamelist(list, names); !done)
        return done;

    // The two output streams are swapped because only the error stream is unbuffered, and the
    // names must arrive as the files are written. 7-Zip's output switch would read a "*" in the
    // folder's path as the image's name, so 7-Zip is started in the folder and needs none.
    QStringList switches{"-aos", "-bb1", "-bso2", "-bse1"};
    if (!contents.nameless)
        switches << (wholesale ? "-x@" : "-i@") + list.fileName();
    return watchexternappin(stagedir, sevenzippath, arguments(switches, "x"), [&](const QString &line) {
        if (job *item = line.startsWith("- ") ? bypath.take(line.mid(2)) : nullptr) {
            item->staged = QDir::cleanPath(stagedir + item->member.path);
            announce(*item);
        }
    });
}

// 7-Zip has written what the image stores; the drive must hold what the file holds. A large file takes a
// while, so the window is kept painted meanwhile.
void unpacker::unpackcompressed(joblist &complete)
{
    for (job *item : std::as_const(complete)) {
        outcome done;
        if (item->member.compressed)
            offthread([&] { done = unpackzisofs(item->staged, item->member); });
        if (!done)
            item->fail(done.fulltext());
    }
    complete.removeIf([](const job *item) { return item->now == job::state::failed; });
}

void unpacker::placeall(const joblist &complete, const announcer &announce)
{
    QHash<QString, joblist> byfolder;
    for (job *item : complete)
        byfolder[item->directory] << item;
    for (const joblist &items : std::as_const(byfolder))
        movefolder(items);

    makeawaited();
    for (job *item : complete) {
        keeppainting();
        copytotwins(*item, announce);
        if (item->now == job::state::pending)
            place(*item, item->staged);
    }
}

// Moves a staged folder to where one is awaited, if it holds just these files.
void unpacker::movefolder(const joblist &items)
{
    keeppainting();
    const QString &folder = items.first()->directory;
    const QString staged = folderof(items.first()->staged);
    const auto goesalong = [&](const job *item) {
        return item->twins.isEmpty() && item->staged == staged + item->destination.mid(folder.size());
    };
    // 7-Zip has given it the image's mode.
    if (!awaited.contains(folder) || !std::ranges::all_of(items, goesalong) ||
        entriesin(staged) != items.size() || ::chmod(QFile::encodeName(staged), foldermode) != 0 ||
        !renamepath(staged, folder))
        return;
    awaited.remove(folder);
    for (job *item : items)
        item->now = job::state::written;
}

// All copies of one file are made on one worker thread: hundreds of hard links to one file are common.
void unpacker::copytotwins(job &item, const announcer &announce)
{
    const joblist twins = std::exchange(item.twins, {});
    if (twins.isEmpty())
        return;
    // The names are drawn before any copy exists, so a name that is free may have been drawn already.
    QSet<QString> drawn;
    for (job *twin : twins) {
        do
            twin->staged = randtmpname(folderof(item.staged), "tmp");
        while (drawn.contains(twin->staged));
        drawn.insert(twin->staged);
    }
    QStringList problems;
    QObject here; // each copy is announced in this thread, as it begins
    offthread([&] {
        for (const job *twin : twins) {
            QMetaObject::invokeMethod(&here, [&announce, twin] { announce(*twin); });
            problems << copydata(item.staged, twin->staged, {.keepmode = true});
        }
    });
    for (qsizetype i = 0; i < twins.size(); ++i) {
        keeppainting();
        if (problems[i].isEmpty())
            place(*twins[i], twins[i]->staged);
        else
            twins[i]->fail(problems[i]);
    }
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

// Some formats keep a link's text as the member's contents. One run prints them all, in listing order;
// if that is not just as long as listed, another member has one of the names and none can be trusted.
void unpacker::readlinktexts(const joblist &links) const
{
    joblist unread;
    QStringList names;
    qint64 total = 0;
    constexpr qint64 mosttext = 1 << 20;
    for (job *link : links) {
        const archivemember &member = link->member;
        if (member.linktext.isEmpty() && member.twinof.isEmpty() && member.size < PATH_MAX &&
            total < mosttext) {
            unread << link;
            names << member.path;
            total += qint64(member.size);
        }
    }
    randtmpfile list(scratchdir, "lst");
    const auto removelist = qScopeGuard([&list] { list.remove(); });
    if (total == 0 || !writenamelist(list, names))
        return;
    const QByteArray texts =
        readexternapp(sevenzippath, arguments({"-so", "-i@" + list.fileName()}, "e"), total);
    if (texts.size() != total)
        return;
    qsizetype at = 0;
    for (job *link : std::as_const(unread)) {
        link->member.linktext = QFile::decodeName(texts.mid(at, qsizetype(link->member.size)).constData());
        at += qsizetype(link->member.size);
    }
}

// A link that cannot be made, or must not be, is passed over without failure.
void unpacker::makelink(job &item, const QString &root, const privatedir &stage)
{
    const QString &text = item.member.linktext;
    // Made in a private directory on its file system first: on FAT this fails before an existing file is
    // given up for it, and a run that is cut short leaves it where the next run clears it away.
    if (linkstaysinside(root, item.directory, text) && stage.made()) {
        const QString staged = randtmpname(stage.path(), "lnk");
        if (::symlink(QFile::encodeName(text), QFile::encodeName(staged)) == 0)
            place(item, staged);
    }
    if (item.now != job::state::written) {
        item.now = job::state::skipped;
        item.complaint.clear();
    }
}

QStringList unpacker::arguments(const QStringList &switches, const QString &command) const
{
    return QStringList{"-bd", "-spd", "-scsUTF-8"} + switches +
           QStringList{command, "--", QFileInfo(image).absoluteFilePath()};
}
