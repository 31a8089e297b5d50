// Runs external programs, one worker thread for each, while the caller keeps serving events.
#pragma once

#include <QStringList>

#include <functional>

struct processresult {
    enum class state { notstarted, crashed, exited };

    state end = state::notstarted;
    int exitcode = -1;
    QString output; // decoded as file names are, up to the first NUL byte
    QString errors; // its error output, or the reason it did not start

    bool succeeded() const { return end == state::exited && exitcode == 0; }
    // The program's own words on what went wrong, for a failure's detail.
    QString complaint() const;
};

// The arguments reach the program unchanged, with no shell between. Its input is closed, and it has no
// terminal. It ends when this process ends, however that happens; see also `stopexternapps`.
processresult runexternapp(const QString &program, const QStringList &arguments = {});
processresult runexternappwithinput(const QString &program, const QStringList &arguments,
                                    const QString &input);

// Hands each line of the error output to `watcher`, in this thread, as it comes, in place of
// collecting it. Meant for long jobs.
using linewatcher = std::function<void(const QString &line)>;
processresult watchexternapp(const QString &program, const QStringList &arguments,
                             const linewatcher &watcher);
// The same with the program started in `folder`, so that a path below it can reach the program as a
// plain relative name.
processresult watchexternappin(const QString &folder, const QString &program, const QStringList &arguments,
                               const linewatcher &watcher);

// The output as bytes. Nothing if the program fails or prints more than `mostbytes`, where it is cut off.
QByteArray readexternapp(const QString &program, const QStringList &arguments, qint64 mostbytes);

// Kills the running programs, with all that they have started in their groups, and waits a moment
// until they are gone. For the way out of the process.
void stopexternapps();

inline constexpr auto commandnotfound = "REQCNOTFOUND";

// The path that `which` reports for the command, or `commandnotfound`.
QString locatecommand(const QString &name);
