#include "system/prompts.h"

#include "core/texts.h"
#include "system/files.h"
#include "system/tempfiles.h"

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
