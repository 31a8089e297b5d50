// The overwrite and out-of-space questions, and the writing of embedded resources that asks them.
#pragma once

#include "core/frontend.h"
#include "core/outcome.h"
#include "core/runstate.h"

#include <QHash>
#include <QSet>

#include <sys/types.h>

// Asks only; the caller replaces the file.
bool mayoverwrite(frontend &ui, runflags &flags, const QString &path);

// Written when the path is free now, skipped when the user keeps the file that lies there.
outcome confirmoverwrite(frontend &ui, runflags &flags, const QString &path);

// Abandoned when the user gives up.
outcome askoutofspace(frontend &ui, runflags &flags, const QString &directory);
outcome checkfreespace(frontend &ui, runflags &flags, const QString &directory);

// What a run will write, set against the room and what it gives up, on each file system that it writes
// to. Each file counts in whole blocks. A file that goes frees its blocks once, and none while it has
// other names.
class roomneed {
public:
    // A file of this size goes to `destination`, in place of whatever lies there now.
    void add(const QString &destination, quint64 size);
    void drop(const QString &path);

    // Asks the out-of-space question while nothing has changed yet, if the files plainly cannot fit. A
    // run that nobody answers fails then.
    outcome check(frontend &ui, runflags &flags) const;

private:
    struct filesystem {
        QString directory;
        quint64 block = 1;
        qint64 needed = 0; // less what goes
    };
    filesystem *holding(const QString &path);

    QHash<dev_t, filesystem> systems;
    QSet<std::pair<dev_t, ino_t>> gone;
};

// Gives up the files, if the check lets the run go on.
outcome makeroom(frontend &ui, runflags &flags, roomneed need, QStringList &givenup);

// Skipped when there is no such resource, or the user keeps the file at the destination.
outcome saveresource(frontend &ui, runflags &flags, const QString &name, const QString &destination);
result<QString> saveresourcetemp(frontend &ui, runflags &flags, const QString &name, const QString &directory,
                                 const QString &extension);
