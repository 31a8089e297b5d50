#include "app/tools.h"

#include "app/messagebox.h"
#include "core/texts.h"
#include "system/process.h"

#include <QDir>

namespace {

constexpr auto silent = "silent";

struct toolrow {
    QString toolpaths::*path;
    QString name;
    QString fixedpath; // tried first
    QString mode;
    QString package;
};

} // namespace

toolpaths locatetools()
{
    const QString either = uitext::tr("either");
    const QString persistence = uitext::tr("LiveUSB persistence");
    // clang-format off
    const toolrow table[] = {
        {&toolpaths::fdiskpath,    "fdisk",   "/sbin/fdisk",      either,       "util-linux"},
        {&toolpaths::dfpath,       "df",      "/bin/df",          either,       "util-linux"},
        {&toolpaths::sfdiskpath,   "sfdisk",  "/sbin/sfdisk",     either,       silent},
        {&toolpaths::volidpath,    "vol_id",  "/lib/udev/vol_id", either,       silent},
        {&toolpaths::blkidpath,    "blkid",   "/sbin/blkid",      either,       "e2fsprogs"},
        {&toolpaths::mke2fspath,   "mke2fs",  "/sbin/mke2fs",     persistence,  "e2fsprogs"},
        {&toolpaths::e2labelpath,  "e2label", "/sbin/e2label",    "Arch Linux", "e2fsprogs"},
        {&toolpaths::mlabelpath,   "mlabel",  "/usr/bin/mlabel",  "Arch Linux", "mtools"},
        {&toolpaths::sevenzippath, "7z",      "",                 either,       "p7zip-full"},
        {&toolpaths::xorrisopath,  "xorriso", "",                 either,       "xorriso"},
    };
    // clang-format on

    toolpaths tools;
    for (const toolrow &tool : table) {
        const bool unneeded = tool.path == &toolpaths::blkidpath && !tools.volidpath.isEmpty();
        tools.*tool.path = unneeded || QFile::exists(tool.fixedpath)
                               ? tool.fixedpath
                               : requirecommand(tool.name, tool.mode, tool.package);
    }
    tools.syslinuxpath = "/usr/bin/brvsylnx";
    tools.extlinuxpath = "/usr/bin/brvexlnx";
    tools.tempdirpath =
        QDir::tempPath().isEmpty() || QDir::tempPath() == "/" ? "/tmp/" : QDir::tempPath() + '/';
    return tools;
}

QString requirecommand(const QString &name, const QString &mode, const QString &package)
{
    if (QString path = locatecommand(name); path != commandnotfound)
        return path;
    if (package == silent)
        return {};
    shownotice(uitext::tr("%1 not found").arg(name), missingtool(name, mode, package));
    return name;
}
