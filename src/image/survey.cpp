#include "image/survey.h"

#include "system/files.h"

#include <sys/stat.h>

placefacts survey::at(const QString &directory)
{
    if (const auto cached = known.constFind(directory); cached != known.cend())
        return *cached;
    return *known.insert(directory, examine(directory));
}

placefacts survey::examine(const QString &directory)
{
    const QString path = directory.chopped(1);
    if (plain.contains(directory))
        return at(folderof(path));

    struct stat status {};
    if (directory.size() > root.size() && ::lstat(QFile::encodeName(path), &status) == 0 &&
        S_ISDIR(status.st_mode)) {
        placefacts parent = at(folderof(path));
        if (!parent.usable || parent.filesystem == status.st_dev)
            return parent;
    }
    if (!liesinside(root, directory) || ::stat(QFile::encodeName(directory), &status) != 0)
        return {};
    return {S_ISDIR(status.st_mode), status.st_dev, directory, quint64(largestfilein(directory))};
}
