// The overwrite and out-of-space questions, and the writing of embedded resources that asks them.
#pragma once

#include "core/frontend.h"
#include "core/outcome.h"
#include "core/runstate.h"

#include <QHash>
#include <QSet>

#include <optional>

#include <sys/types.h>

// Asks only; the caller replaces the file.
bool mayoverwrite(frontend &ui, runflags &flags, const QString &path);

// Written when the path is free now, skipped when the user keeps the file that lies there.
outcome confirmoverwrite(frontend &ui, runflags &flags, const QString &path);

// Abandoned when the user gives up.
outcome askoutofspace(frontend &ui, runflags &flags, const QString &directory);
outcome checkfreespace(frontend &ui, runflags &flags, const QString &directory);

// What a run will write, set against the room and what it gives up, on each file system that it writes
// to: an upper bound, so that files that it lets go are given up only for what surely fits. Each file
// counts in whole blocks, with the blocks that map it, its inode and its entry in the folder, and each new
// folder with its entries in whole blocks; folders and their entries count twice, where the run stages
// the files and where they go. A file that goes frees its blocks once, and none while it has other names
// or another program holds it open.
class roomneed {
public:
    // A file of this size goes to `destination`, in place of whatever lies there now. A link counts as a
    // file of its text. Another file of `staged` bytes lies beside it while it is written, such as the
    // stored data of a compressed one; neither may be larger than the file system holds.
    void add(const QString &destination, quint64 size, quint64 staged = 0);
    // A folder that the run makes, with those on the way to it, unless it exists.
    void addfolder(const QString &path);
    void drop(const QString &path);
    // The run's own files: the loader, its menus and modules, and the lists, in the directory.
    void addownfiles(const QString &directory);

    // Fails for a file larger than its file system can hold. Asks the out-of-space question while nothing
    // has changed yet, if the files may not fit. A run that nobody answers fails then.
    outcome check(frontend &ui, runflags &flags) const;

private:
    struct folderneed {
        qint64 entrybytes = 0;
        bool made = false;
    };
    struct filesystem {
        QString directory;
        quint64 block = 1;
        bool fat = false;
        qint64 largest = 0;
        qint64 needed = 0;      // bytes, less what goes
        qint64 inodes = 0;      // new ones
        qint64 freeinodes = -1; // -1 where it keeps no count
        qint64 topentries = -1; // free in a top directory that cannot grow; -1 for one that can
        qint64 topneeded = 0;   // entries there
        QString toolarge;       // a file that it cannot hold
        QHash<QString, folderneed> folders;

        qint64 blocks(qint64 bytes) const { return (bytes + qint64(block) - 1) / qint64(block); }
        qint64 total() const;
    };
    filesystem *holding(const QString &path);
    void addentry(filesystem &place, const QString &path);

    QHash<dev_t, filesystem> systems;
    QSet<std::pair<dev_t, ino_t>> gone;
    std::optional<QSet<std::pair<dev_t, ino_t>>> heldopen; // read when a file first goes
};

// Gives up the files, if the check lets the run go on.
outcome makeroom(frontend &ui, runflags &flags, roomneed need, QStringList &givenup);

// Skipped when there is no such resource, or the user keeps the file at the destination.
outcome saveresource(frontend &ui, runflags &flags, const QString &name, const QString &destination);
result<QString> saveresourcetemp(frontend &ui, runflags &flags, const QString &name, const QString &directory,
                                 const QString &extension);
