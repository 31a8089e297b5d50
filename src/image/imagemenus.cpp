#include "image/imagemenus.h"

#include "image/bootfiles.h"
#include "image/bootoptions.h"
#include "image/readers.h"

#include <QDir>
#include <QFile>
#include <QSet>

namespace {

// Searched for in member paths, in this order.
const QStringList legacynames{"menu.lst", "grub.conf"};
const QStringList optionsnames{"syslinux.cfg", "isolinux.cfg", "extlinux.cfg",  "pxelinux.cfg", "grubenv",
                               "menu_en.cfg",  "en.cfg",       "extlinux.conf", "grub.cfg",     ".cfg"};
const QStringList entriesnames{"syslinux.cfg", "isolinux.cfg",  "extlinux.cfg", "pxelinux.cfg",
                               "grubenv",      "extlinux.conf", "grub.cfg"};

QStringList membersnamed(const QStringList &names, const menucontext &context)
{
    QStringList members;
    for (const QString &name : names)
        members += context.files.filter(name, Qt::CaseInsensitive);
    return members;
}

// Reads the member with the reader that its path calls for; a grubenv file only yields variables.
template <typename Reader>
auto readmenu(const QString &member, menucontext &context, Reader grub2, Reader syslinux)
{
    QString text = context.readmember(member);
    if (member.contains("grubenv"))
        readgrubvars(std::exchange(text, {}), context);
    return (member.contains("grub") ? grub2 : syslinux)(text, context, {member});
}

// The member that a path in the menu means, or nothing.
QString memberfor(QString path, const QString &menu, menucontext &context)
{
    if (path == context.kernelfile || path == context.initrdfile)
        return {};
    static const QRegularExpression grubdevice(R"(^\([^)]*\))");
    path.remove(grubdevice);
    // The loaders walk ".", ".." and doubled slashes through the image's folders.
    if (path.startsWith('/'))
        path = QDir::cleanPath(path);
    const QStringList namesakes = context.index.namesakes(path);
    if (namesakes.isEmpty() || !context.budget.allowslookups(namesakes.size() - 1))
        return {};
    // A menu usually names its files from below the top directory, so that reading goes before the last.
    const QString belowtop = context.topdir + (path.startsWith('/') ? "" : "/") + path;
    for (const QString &reading : {besidemenu(menu, path), belowtop, path}) {
        if (const QString listed = reading.isEmpty() ? QString() : findinfilelist(reading, namesakes);
            !listed.isEmpty())
            return listed.mid(1);
    }
    return {};
}

bootentry withmembers(bootentry entry, const QString &menu, menucontext &context)
{
    entry.kernel = memberfor(entry.kernel, menu, context);
    entry.initrd = memberfor(entry.initrd, menu, context);
    // One that is not found keeps the menu's name, for the failure.
    for (QString &path : entry.moreinitrds) {
        if (const QString member = memberfor(path, menu, context); !member.isEmpty())
            path = member;
    }
    return entry;
}

// Where the member's data will lie on the target.
QString targetpath(const QString &member, const QString &fallback, const menucontext &context)
{
    const QString path = context.index.dataof(member).path;
    return path.isEmpty() ? fallback
                          : ('/' + path).mid(context.topdir.isEmpty() ? 0 : 1 + context.topdir.size());
}

bool isunfilled(const bootentry &entry, const menucontext &context)
{
    return entry.kernel == context.kernelfile && entry.initrd == context.initrdfile &&
           entry.options.isEmpty();
}

// Whether one of the menus has an entry that starts a kernel.
bool startakernel(const QStringList &menus, menucontext &context)
{
    for (const QString &member : menus) {
        const bootentrylist entries = readmenu(member, context, grub2entries, syslinuxentries);
        if (std::ranges::any_of(entries,
                                [&](const bootentry &entry) { return entry.kernel != context.kernelfile; }))
            return true;
    }
    return false;
}

// The entries of all menus, with members' paths. Of those with one title, the first stays.
bootentrylist mergedentries(menucontext &context)
{
    constexpr qsizetype mostentries = 1000;
    bootentrylist merged;
    QSet<QString> titles;
    const auto merge = [&](const QString &menu, const bootentrylist &entries) {
        for (const bootentry &entry : entries) {
            if (titles.contains(entry.label) || isunfilled(entry, context) || merged.size() == mostentries)
                continue;
            titles.insert(entry.label);
            merged << withmembers(entry, menu, context);
        }
    };
    for (const QString &member : membersnamed(legacynames, context))
        merge(member, grubentries(context.readmember(member), context));
    for (const QString &member : membersnamed(entriesnames, context))
        merge(member, readmenu(member, context, grub2entries, syslinuxentries));
    return merged;
}

} // namespace

QStringList menufilesof(const archivefiles &files)
{
    static const QRegularExpression menuname = anycase(R"(cfg|menu\.lst|(grub|extlinux)\.conf|grubenv)");
    QStringList menus;
    for (const archivemember &file : files) {
        if (!file.islink && file.path.contains(menuname))
            menus << file.path;
    }
    return menus;
}

bootentry imagebootoptions(menucontext &context)
{
    const auto holds = [&context](const QString &path) {
        return !context.index.namesakes(path).filter(path, Qt::CaseInsensitive).isEmpty();
    };
    if (holds(saltkernel) && holds("boot/grub/salt.env"))
        return {.options = saltmarker};

    QStringList without; // the menus read so far, which give no options
    // A stand-in is the default only if no menu that the loader would read first starts another kernel.
    const auto isdefault = [&](const bootentry &entry) {
        return !entry.options.isEmpty() && (!isstandin(entry.options) || !startakernel(without, context));
    };
    for (const QString &member : membersnamed(optionsnames, context)) {
        if (const bootentry entry = readmenu(member, context, grub2options, syslinuxoptions);
            isdefault(entry))
            return withmembers(entry, member, context);
        without << member;
    }
    for (const QString &member : membersnamed(legacynames, context)) {
        if (const bootentry entry = grubkerneloptions(context.readmember(member), context); isdefault(entry))
            return withmembers(entry, member, context);
    }
    // Where no entry gives options, a whole one still says more than the files' names.
    for (const bootentry &entry : mergedentries(context)) {
        if (!entry.kernel.isEmpty() && !entry.initrd.isEmpty())
            return entry;
    }
    return {};
}

bootentrylist imagebootentries(menucontext &context)
{
    bootentrylist entries = mergedentries(context);
    for (bootentry &entry : entries) {
        entry.kernel = targetpath(entry.kernel, context.kernelfile, context);
        entry.initrd = targetpath(entry.initrd, context.initrdfile, context);
    }
    return entries;
}

QString cfgfileoptions(const QString &path)
{
    menucontext context;
    context.adaptoptions = [](const QString &options) {
        targetinfo unknown;
        return adaptbootoptions({}, unknown, options).value;
    };
    const QString text = readmenufile(path);
    // A stand-in's entry gives no options for the kernel that the user boots.
    const auto forlinux = [](const QString &options) { return isstandin(options) ? QString() : options; };
    const auto syslinux = [&] { return forlinux(syslinuxoptions(text, context, {}).options); };
    const auto legacy = [&] { return forlinux(grubkerneloptions(text, context).options); };
    // Both have kernel lines, but only GRUB legacy has titles.
    static const QRegularExpression titleline(
        R"(^\s*title\s)", QRegularExpression::MultilineOption | QRegularExpression::CaseInsensitiveOption);
    if (text.contains(titleline))
        return legacy();
    const QString options = syslinux();
    return options.isEmpty() ? legacy() : options;
}

QString readmenufile(const QString &path)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLocal8Bit(file.read(largestmenu));
}
