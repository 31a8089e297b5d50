// Extracts members of one image with 7-Zip. It writes into a private directory only; from there
// each complete file is moved to its place, so no name or link in the image decides where data goes.
#pragma once

#include "core/frontend.h"
#include "core/runstate.h"
#include "image/listing.h"

#include <QSet>

#include <functional>
#include <sys/types.h>

class privatedir;
struct processresult;

struct unpackreport {
    outcome status;         // bad only when the run must stop
    QStringList written;    // destination names, in listing order
    QStringList unwritten;  // those that should be there and are not
    QStringList complaints; // why
};

// The name by which FAT knows a path: it has no case, and drops the dots at the end of a name. Names
// that differ only in that are one file there.
QString fatspelling(const QString &path);

class unpacker {
    struct job;
    using joblist = QList<job *>;
    using announcer = std::function<void(const job &)>;

public:
    // `scratchdir` is the run's private directory and ends in "/".
    unpacker(frontend &ui, runflags &flags, QString sevenzippath, QString scratchdir, QString image,
             const archivecontents &contents);

    // Creates those of the directories that are missing, and returns them. `root` ends in "/". The
    // innermost ones of a new tree come only with the next unpacking, which can move them in whole.
    QStringList makefolders(const QString &root, const QStringList &directories);

    // Writes member i at `root` + `names[i]`, as a rule in one 7-Zip run.
    unpackreport unpack(
        const QString &root, const archivefiles &files, const QStringList &names,
        const announcer &announce = [](const job &) {});
    // The same with the progress page following.
    unpackreport unpackfiles(const QString &prefix, const archivefiles &files, const QStringList &names);
    unpackreport unpackfile(const archivemember &member, const QString &destination);

    // Reads the whole image without writing anything, and fails if any of it is damaged.
    outcome verify() const;

private:
    joblist sortjobs(const QString &root, QList<job> &jobs, const announcer &announce);
    static QList<joblist> planbatches(QList<job> &jobs);
    void makelinks(const joblist &links, const QString &root, const announcer &announce);
    static void tally(const QList<job> &jobs, unpackreport &report);
    void freeplace(job &item);
    outcome extractall(joblist pending, const announcer &announce);
    result<joblist> extractround(const joblist &batch, bool wholesale, const announcer &announce);
    result<processresult> runbatch(const joblist &batch, bool wholesale, const QString &stagedir,
                                   const announcer &announce);
    static void unpackcompressed(joblist &complete);
    void placeall(const joblist &complete, const announcer &announce);
    void makeawaited();
    void movefolder(const joblist &items);
    void copytotwins(job &item, const announcer &announce);
    void place(job &item, const QString &staged);
    void readlinktexts(const joblist &links) const;
    void makelink(job &item, const QString &root, const privatedir &stage);
    QStringList arguments(const QStringList &switches, const QString &command) const;

    frontend &ui;
    runflags &flags;
    const QString sevenzippath;
    const QString scratchdir;
    const QString image;
    const archivecontents &contents;
    QSet<QString> newfolders; // made here, and so without files of the user's
    QSet<QString> awaited;    // those of them that do not exist yet
    mode_t foldermode = 0;    // of them all
};
