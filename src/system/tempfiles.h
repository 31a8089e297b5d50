// Temporary names, the private directories they lie in, and the exit that clears those away.
#pragma once

#include "core/outcome.h"

#include <QFile>
#include <QTemporaryDir>

#include <functional>

// A name that nothing has yet in `directory` (which ends in "/"). Creates nothing.
QString randtmpname(const QString &directory, const QString &extension);

class randtmpfile : public QFile {
public:
    randtmpfile(const QString &directory, const QString &extension) : QFile(randtmpname(directory, extension))
    {
    }
};

// A directory of mode 0700 that goes, with its contents, when the object does or the process ends.
// While the object lives, no other run takes it for a leftover. Its files lie in a folder of their own
// inside it, beside the stamp that tells a later run the directory is ours.
class privatedir {
public:
    explicit privatedir(const QString &parent);
    ~privatedir();
    privatedir(const privatedir &) = delete;
    privatedir &operator=(const privatedir &) = delete;

    outcome made() const { return status; }
    QString path() const;

private:
    outcome prepare();
    QString top() const { return directory.path() + '/'; }

    QString parentpath;
    QTemporaryDir directory;
    int hold = -1;
    outcome status;
};

// Removes what runs that were cut short left directly in these directories: the folders that
// `privatedir` made there, which no living run holds. A folder without its stamp, a link, a mount point
// and, where the file system keeps owners and modes, a folder that is not the user's alone are not such
// a folder, whatever their names. One that holds a mount stays as it is, and the removal never leaves the
// file system that a folder is on.
outcome clearleftdirs(const QStringList &directories);

// Ends the process at once, from whatever depth of the run, leaving no private directory behind.
[[noreturn]] void quitprocess(int status);

// Makes Ctrl-C, a hang-up and SIGTERM go the same way: `stop` is called with the signal's number, from the
// event loop, and the process ends after it if it has not ended yet. A second signal ends it regardless.
void quitonsignals(const std::function<void(int number)> &stop);
// The exit status after such a signal is this plus its number, as a shell gives it.
inline constexpr int killedbysignal = 128;
