#include "image/imagemenus.h"

#include "image/bootfiles.h"
#include "image/bootoptions.h"
#include "image/readers.h"
#include "system/worker.h"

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
    QString text = context.read(member);
    if (member.contains("grubenv"))
        readgrubvars(std::exchange(text, {}), context);
    return (member.contains("grub") ? grub2 : syslinux)(text, context, {member});
}

bool isunfilled(const bootentry &entry, const menucontext &context)
{
    return entry.kernel == context.kernelfile && entry.initrd == context.initrdfile &&
           entry.label.contains(placeholderlabel) && entry.options.isEmpty();
}

QString resolvepath(const QString &path, const QString &fallback, const QStringList &files,
                    const QString &topdir)
{
    if (path.isEmpty())
        return fallback;
    if (topdir.isEmpty()) {
        const QString listed = findinfilelist(path, files);
        return listed.isEmpty() ? fallback : listed;
    }
    // A menu usually names its files from below the top directory, so that reading goes first.
    QString listed = findinfilelist(topdir + (path.startsWith('/') ? "" : "/") + path, files);
    if (listed.isEmpty())
        listed = findinfilelist(path, files);
    return listed.isEmpty() ? fallback : listed.mid(1 + topdir.size());
}

} // namespace

QString imagebootoptions(menucontext &context)
{
    if (!membersnamed({saltkernel}, context).isEmpty() &&
        !membersnamed({"boot/grub/salt.env"}, context).isEmpty())
        return saltmarker;

    QString legacyoptions;
    for (const QString &member : membersnamed(legacynames, context)) {
        legacyoptions = grubkerneloptions(context.read(member), context);
        if (!legacyoptions.isEmpty())
            break;
    }
    for (const QString &member : membersnamed(optionsnames, context)) {
        QString options = readmenu(member, context, grub2options, syslinuxoptions);
        if (!options.isEmpty())
            return options;
    }
    return legacyoptions;
}

bootentrylist imagebootentries(menucontext &context, const QString &topdir)
{
    bootentrylist collected;
    for (const QString &member : membersnamed(legacynames, context))
        collected += grubentries(context.read(member), context);
    for (const QString &member : membersnamed(entriesnames, context))
        collected += readmenu(member, context, grub2entries, syslinuxentries);

    constexpr qsizetype mostentries = 1000;
    bootentrylist merged;
    QSet<QString> titles;
    for (bootentry &entry : collected) {
        if (titles.contains(entry.label) || isunfilled(entry, context) || merged.size() == mostentries)
            continue;
        keeppainting();
        titles.insert(entry.label);
        entry.kernel = resolvepath(entry.kernel, context.kernelfile, context.files, topdir);
        entry.initrd = resolvepath(entry.initrd, context.initrdfile, context.files, topdir);
        merged << entry;
    }
    return merged;
}

QString cfgfileoptions(const QString &path)
{
    menucontext context;
    context.adaptoptions = [](const QString &options) {
        targetinfo unknown;
        return adaptbootoptions({}, unknown, options).value;
    };
    const QString text = readmenufile(path);
    const QString options = syslinuxoptions(text, context, {});
    return options.isEmpty() ? grubkerneloptions(text, context) : options;
}

QString readmenufile(const QString &path)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLocal8Bit(file.read(largestmenu));
}
