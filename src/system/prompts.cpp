#include "system/prompts.h"

#include "core/texts.h"
#include "system/files.h"
#include "system/mounts.h"
#include "system/tempfiles.h"

#include <QDir>

#include <sys/stat.h>
#include <sys/vfs.h>

bool mayoverwrite(frontend &ui, runflags &flags, const QString &path)
{
    if (flags.overwriteall)
        return true;
    const overwriteanswer answer = ui.askoverwrite(path);
    flags.overwriteall = answer == overwriteanswer::yestoall;
    return answer != overwriteanswer::no;
}

outcome confirmoverwrite(frontend &ui, runflags &flags, const QString &path)
{
    if (pathexists(path) && !mayoverwrite(ui, flags, path))
        return {ending::skipped};
    return removepathsync(path);
}

outcome askoutofspace(frontend &ui, runflags &flags, const QString &directory)
{
    const spaceanswer answer = ui.askspace(directory);
    if (answer == spaceanswer::abandon) {
        return {ending::abandoned,
                uitext::tr("The installation was aborted because %1 is out of space.").arg(directory)};
    }
    if (answer == spaceanswer::neverask)
        flags.ignoreoutofspace = true;
    return {};
}

outcome checkfreespace(frontend &ui, runflags &flags, const QString &directory)
{
    // File systems refuse writes while a few blocks still count as free.
    constexpr quint64 crumbs = 65536;
    struct statfs space {};
    if (flags.ignoreoutofspace || ::statfs(QFile::encodeName(directory + "/."), &space) != 0)
        return {};
    return space.f_bavail * space.f_bsize < crumbs ? askoutofspace(ui, flags, directory) : outcome{};
}

// The file system of the nearest folder on the way to `path` that exists.
roomneed::filesystem *roomneed::holding(const QString &path)
{
    QString directory = folderof(QDir::cleanPath(path));
    struct stat status {};
    while (::stat(QFile::encodeName(directory), &status) != 0) {
        if (directory.size() <= 1)
            return nullptr;
        directory = folderof(directory.chopped(1));
    }
    filesystem &found = systems[status.st_dev];
    if (found.directory.isEmpty()) {
        struct statfs space {};
        const QString top = mounttop(directory);
        found.directory = top.isEmpty() ? directory : top.endsWith('/') ? top : top + '/';
        found.block = ::statfs(QFile::encodeName(directory), &space) == 0 ? quint64(space.f_bsize) : 1;
    }
    return &found;
}

void roomneed::add(const QString &destination, quint64 size)
{
    if (filesystem *place = holding(destination)) {
        place->needed += qint64((size + place->block - 1) / place->block * place->block);
        drop(destination);
    }
}

void roomneed::drop(const QString &path)
{
    struct stat status {};
    if (::lstat(QFile::encodeName(path), &status) != 0 || S_ISDIR(status.st_mode) || status.st_nlink > 1)
        return;
    constexpr qint64 statblock = 512;
    if (!gone.contains({status.st_dev, status.st_ino})) {
        gone.insert({status.st_dev, status.st_ino});
        if (filesystem *place = holding(path))
            place->needed -= qint64(status.st_blocks) * statblock;
    }
}

outcome roomneed::check(frontend &ui, runflags &flags) const
{
    for (const filesystem &place : systems) {
        const qint64 room = roomin(place.directory);
        if (place.needed <= room)
            continue;
        const QString shortage =
            uitext::tr("The files of this installation need %1 on %2, which has %3 free.")
                .arg(sizetotext(place.needed), place.directory, sizetotext(room));
        if (flags.unattended)
            return failure(shortage);
        if (flags.ignoreoutofspace)
            continue;
        outcome answer = askoutofspace(ui, flags, place.directory);
        if (!answer) {
            answer.detail = shortage;
            return answer;
        }
    }
    return {};
}

outcome makeroom(frontend &ui, runflags &flags, roomneed need, QStringList &givenup)
{
    for (const QString &path : std::as_const(givenup))
        need.drop(path);
    if (auto done = need.check(ui, flags); !done)
        return done;
    return removeallsync(std::exchange(givenup, {}));
}

outcome saveresource(frontend &ui, runflags &flags, const QString &name, const QString &destination)
{
    const auto contents = readfile(":/" + name);
    if (!contents)
        return {ending::skipped};
    if (auto freed = confirmoverwrite(ui, flags, destination); !freed.written())
        return freed;
    return replacefile(destination, contents.value);
}

result<QString> saveresourcetemp(frontend &ui, runflags &flags, const QString &name, const QString &directory,
                                 const QString &extension)
{
    const QString path = randtmpname(directory, extension);
    if (auto done = saveresource(ui, flags, name, path); !done.written())
        return done;
    return path;
}
