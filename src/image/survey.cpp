/*
 * Looks at each directory once and remembers the answer, climbing towards the root so that a
 * folder takes over its parent's facts unless it is a link, a mount point or on another device.
 */
#include "image/survey.h"

#include "system/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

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

    struct statx status {};
    const auto isfolder = [&status](const QString &name) {
        return ::statx(AT_FDCWD, QFile::encodeName(name), AT_SYMLINK_NOFOLLOW, STATX_TYPE, &status) == 0 &&
               S_ISDIR(status.stx_mode);
    };
    const auto device = [&status] { return makedev(status.stx_dev_major, status.stx_dev_minor); };
    // `isfolder` fills `status`, so it has to run before the attributes are read. A bind mount can
    // share its parent's device number, yet no rename crosses into it, hence the separate test for
    // a mount's root.
    if (directory.size() > root.size() && isfolder(path) &&
        (status.stx_attributes & STATX_ATTR_MOUNT_ROOT) == 0) {
        placefacts parent = at(folderof(path));
        if (!parent.usable || parent.device == device())
            return parent;
    }
    // With its "/" at the end, a link is followed.
    if (!liesinside(root, directory) || !isfolder(directory))
        return {};
    // The root, a mount or a link's target becomes its own `top`, which the plain folders below it
    // inherit.
    return {true, directory, device(), quint64(largestfilein(directory))};
}
