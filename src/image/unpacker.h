// Extracts members of one image with 7-Zip. It writes into a private directory only; from there
// each complete file is moved to its place, so no name or link in the image decides where data goes.
#pragma once

#include "core/frontend.h"
#include "core/runstate.h"
#include "image/listing.h"

#include <functional>

struct unpackreport {
    outcome status;         // bad only when the run must stop
    QStringList written;    // destination names, in listing order
    QStringList unwritten;  // those that should be there and are not
    QStringList complaints; // why
};

class unpacker {
public:
    // `scratchdir` is the run's private directory and ends in "/".
    unpacker(frontend &ui, runflags &flags, QString sevenzippath, QString scratchdir, QString image,
             bool nameless);

    // Writes member i at `prefix` + `names[i]`, in one 7-Zip run, with the progress page following.
    unpackreport unpackfiles(const QString &prefix, const archivefiles &files, const QStringList &names);

    // The same for one member, without touching the progress page.
    unpackreport unpackfile(const archivemember &member, const QString &destination);

    // Reads the whole image without writing anything, and fails if any of it is damaged.
    outcome verify() const;

private:
    struct job;
    using joblist = QList<job *>;
    using announcer = std::function<void(const job &)>;

    unpackreport unpack(const QString &root, const archivefiles &files, const QStringList &names,
                        const announcer &announce);
    void freeplace(job &item);
    outcome extractall(joblist pending, const announcer &announce);
    result<joblist> extractround(const joblist &batch, const announcer &announce);
    void place(job &item, const QString &staged);
    void makelink(job &item, const QString &root);
    QStringList arguments(const QStringList &switches, const QString &command) const;

    frontend &ui;
    runflags &flags;
    const QString sevenzippath;
    const QString scratchdir;
    const QString image;
    const bool nameless;
};
