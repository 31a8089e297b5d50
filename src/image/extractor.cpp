#include "image/extractor.h"

#include "core/texts.h"
#include "image/bootfiles.h"
#include "image/bootoptions.h"
#include "image/imagemenus.h"
#include "image/layout.h"
#include "image/unpacker.h"
#include "system/copy.h"
#include "system/files.h"
#include "system/prompts.h"
#include "system/tempfiles.h"

#include <QFileInfo>

#include <algorithm>

namespace {

// Where syslinux looks for its configuration, plus the name that a CD gives it.
const QStringList owncfgpaths{"boot/syslinux/syslinux.cfg", "syslinux/syslinux.cfg", "syslinux.cfg",
                              "isolinux.cfg", "extlinux.conf"};
// An earlier installation's copies, which the loader would prefer to the new configuration.
const QStringList stalecfgpaths{"boot/syslinux/extlinux.conf", "syslinux/extlinux.conf"};

// The extraction of one listed image.
struct extraction {
    frontend &ui;
    const toolpaths &tools;
    runflags &flags;
    targetinfo &target;
    defaultentry &entry;
    imagefacts &found;
    const QString &scratchdir;
    const QString &image;
    const archivecontents &contents;

    unpacker archive{ui, flags, target, tools.sevenzippath, scratchdir, image, contents.nameless};
    QHash<QString, QString> menutexts{};
    outcome menustatus{}; // the readers cannot fail, but what is done for them can

    result<QString> unwrap(const archivemember &inner);
    outcome extractplainimage();
    outcome extractrescueimage();

    outcome findowncfg(const QStringList &names);
    outcome takebootfiles();
    outcome readmenus();
    QString readmember(const QString &path);
    QString adaptoptions(const QString &options);
    QString locatekernel();
    QString locateinitrd();
    outcome extractkernel();
    outcome extractinitrd();
    outcome extractbootfile(const QString &path, const QString &name);
    outcome makedirectories(const QStringList &directories);
    outcome extractfiles(const archivefiles &files, const QStringList &names,
                         const std::function<outcome(QStringList &written)> &addmore);
    outcome addrescuefiles(QStringList &written);

    archivemember member(const QString &path) const;
    outcome note(const unpackreport &report);
    outcome writelist(const QString &name, const QStringList &lines) const;
};

// Extracts the inner image into the private directory and returns its path there.
result<QString> extraction::unwrap(const archivemember &inner)
{
    constexpr qsizetype extensionlength = 3;
    const QString path = randtmpname(scratchdir, inner.path.right(extensionlength).remove('/'));
    ui.say(richtext(uitext::tr("<b>Extracting compressed iso:</b> %1"), inner.path));
    const unpackreport report = archive.unpackfile(inner, path);
    if (!report.status)
        return report.status;
    if (report.written.isEmpty())
        return unreadableimage(image, report.complaints.join('\n'));
    return path;
}

outcome extraction::extractplainimage()
{
    const targetlayout layout = layoutof(contents);
    found.topdir = layout.topdir;
    found.striptopdir = layout.striptopdir;

    if (auto done = target.isusb() ? findowncfg(layout.names) : outcome{}; !done)
        return done;
    if (auto done = found.useimagecfg ? outcome{} : takebootfiles(); !done)
        return done;
    if (auto done = makedirectories(layout.directories); !done)
        return done;

    if (flags.skipextraction)
        return writelist(filelistname, {});
    return extractfiles(contents.files, layout.names, [](QStringList &) { return outcome{}; });
}

// A rescue disk stays whole: its system looks for its own image on the drive.
outcome extraction::extractrescueimage()
{
    entry.kernelfile = '/' + locatekernel();
    entry.initrdfile = '/' + locateinitrd();
    if (auto done = readmenus(); !done)
        return done;
    found.extraentries.removeIf([](const bootentry &extra) { return extra.options.isEmpty(); });

    const archivecontents tree = boottreeof(contents);
    const QStringList names = pathsof(tree.files);
    if (auto done = makedirectories(withparents(tree.folders + QStringList("rescue"), names)); !done)
        return done;

    return extractfiles(tree.files, names, [this](QStringList &written) { return addrescuefiles(written); });
}

// Extracts the files, lets `addmore` write others, and lists them all even when the run stops here.
outcome extraction::extractfiles(const archivefiles &files, const QStringList &names,
                                 const std::function<outcome(QStringList &written)> &addmore)
{
    if (target.isharddisk()) {
        // Listed beforehand too: afterwards the disk may be full, or the window closed.
        QStringList fresh = names;
        fresh.removeIf([this](const QString &name) {
            return archive.refuses(name) || pathexists(target.targetmount + name);
        });
        if (auto done = writelist(filelistname, fresh); !done)
            return done;
    }
    unpackreport report = archive.unpackfiles(target.targetmount, files, names);
    outcome done = note(report);
    if (done)
        done = addmore(report.written);
    const outcome listed = writelist(filelistname, report.written);
    return done ? listed : done;
}

outcome extraction::addrescuefiles(QStringList &written)
{
    const auto add = [&](const QString &path, const std::function<outcome()> &write) {
        const bool existed = pathexists(path);
        outcome done = confirmoverwrite(ui, flags, path);
        if (done.written())
            done = write();
        if (done && !existed)
            written << path;
        return done;
    };
    const QString marker = target.targetmount + "liveusb";
    if (auto done = add(marker, [&] { return replacefile(marker, {}); }); !done)
        return done;

    const QString copy = target.targetmount + "rescue/rescue.iso";
    if (!liesinside(target.targetmount, target.targetmount + "rescue"))
        return cannotwrite(copy, {});
    if (QFileInfo(copy) == QFileInfo(image))
        return {};
    ui.say(richtext("Copying %1 to %2", image, copy));
    return add(copy, [&] { return copywithprogress(ui, image, copy); });
}

// Clears the configurations of earlier installations away and notes those that the image brings.
outcome extraction::findowncfg(const QStringList &names)
{
    for (const QString &candidate : owncfgpaths + stalecfgpaths) {
        const QString path = target.targetdir + candidate;
        if (!liesinside(target.targetdir, QFileInfo(path).path()))
            continue;
        if (auto done = removepathsync(path); !done)
            return done;
    }
    for (const QString &candidate : owncfgpaths) {
        const qsizetype index = names.indexOf(candidate);
        if (index >= 0 && !contents.files[index].islink)
            found.imagecfgfiles << candidate;
    }
    found.useimagecfg = !found.imagecfgfiles.isEmpty();
    return {};
}

outcome extraction::takebootfiles()
{
    if (auto done = readmenus(); !done)
        return done;
    if (found.saltimage) {
        found.saltdir = saltdirof(contents.folders);
        entry.kernelkw = "linux";
        entry.dropinitrd();
    }
    if (auto done = extractkernel(); !done || found.saltimage)
        return done;
    return extractinitrd();
}

// Takes the default entry's options and the extra entries from the image's own menus.
outcome extraction::readmenus()
{
    ui.say(uitext::tr("Extracting bootloader configuration"));
    menucontext context{
        .files = pathsof(contents.files),
        .readmember = [this](const QString &path) { return readmember(path); },
        .adaptoptions = [this](const QString &options) { return adaptoptions(options); },
        .kernelfile = entry.kernelfile,
        .initrdfile = entry.initrdfile,
    };
    const QString options = imagebootoptions(context);
    found.saltimage = options == saltmarker;
    if (!found.saltimage) {
        entry.bootoptions = options;
        found.extraentries = imagebootentries(context, found.striptopdir ? found.topdir : QString());
    }
    return menustatus;
}

// Most menus are read twice, for the options and for the entries, but extracted only once.
QString extraction::readmember(const QString &path)
{
    const archivemember menu = member(path);
    if (menustatus && !menutexts.contains(path) && menu.size <= largestmenu && !menu.islink) {
        randtmpfile copy(scratchdir, "cfg");
        menustatus = archive.unpackfile(menu, copy.fileName()).status;
        menutexts.insert(path, readmenufile(copy.fileName()));
        copy.remove();
    }
    return menutexts.value(path);
}

QString extraction::adaptoptions(const QString &options)
{
    if (!menustatus)
        return options;
    const auto adapted = adaptbootoptions(tools, target, options);
    menustatus = adapted;
    return adapted.value;
}

QString extraction::locatekernel()
{
    const QString path = findkernelfile(contents.files, found.saltimage);
    ui.say(path.isEmpty() ? QString() : richtext(uitext::tr("Locating kernel file in %1"), image));
    return path;
}

QString extraction::locateinitrd()
{
    const QString path = findinitrdfile(contents.files);
    ui.say(path.isEmpty() ? QString() : richtext(uitext::tr("Locating initrd file in %1"), image));
    return path;
}

outcome extraction::extractkernel()
{
    const QString path = locatekernel();
    if (path.isEmpty())
        return {ending::skipped};
    ui.say(richtext(uitext::tr("Copying kernel file from %1"), path));
    return extractbootfile(path, kernelname);
}

outcome extraction::extractinitrd()
{
    const QString path = locateinitrd();
    if (path.isEmpty())
        return {ending::skipped};
    ui.say(richtext(uitext::tr("Copying initrd file from %1"), path));
    return extractbootfile(path, initrdname);
}

outcome extraction::extractbootfile(const QString &path, const QString &name)
{
    // The SaLT kernel is named without regard to the listing's case and top directory.
    const QString listed = findinfilelist(path, pathsof(contents.files)).mid(1);
    return note(archive.unpackfile(member(listed.isEmpty() ? path : listed), target.targetdir + name));
}

outcome extraction::makedirectories(const QStringList &directories)
{
    QStringList created = makepathtree(target.targetmount, directories);
    std::reverse(created.begin(), created.end());
    return writelist(pathlistname, created);
}

archivemember extraction::member(const QString &path) const
{
    const auto listed = std::find_if(contents.files.begin(), contents.files.end(),
                                     [&](const archivemember &file) { return file.path == path; });
    return listed == contents.files.end() ? archivemember{path} : *listed;
}

// Keeps what could not be written for the end of the run, and tells whether to go on.
outcome extraction::note(const unpackreport &report)
{
    found.unwritten += report.unwritten;
    found.complaints += report.complaints;
    return report.status;
}

outcome extraction::writelist(const QString &name, const QStringList &lines) const
{
    QByteArray text;
    for (const QString &line : lines)
        text += QFile::encodeName(line) + '\n';
    return replacefile(target.targetdir + name, text);
}

} // namespace

outcome extractimage(frontend &ui, const toolpaths &tools, runflags &flags, targetinfo &target,
                     defaultentry &entry, imagefacts &found, const QString &scratchdir, const QString &image)
{
    ui.endstep(progressstep::download);
    ui.startstep(progressstep::extract);
    ui.setbar(0);

    // An archive can be made to hold itself.
    constexpr int mostwrappers = 4;
    QString current = image;
    for (int wrappers = 0; wrappers <= mostwrappers; ++wrappers) {
        const auto contents = archivelisting(tools.sevenzippath, current);
        if (!contents)
            return failure(QString(contents.message).replace(current, image), contents.detail);

        extraction job{ui, tools, flags, target, entry, found, scratchdir, current, contents.value};
        const auto inner = innerimage(contents.value.files, QFileInfo(current).size());
        if (!inner)
            return isrescuedisk(contents.value.files) ? job.extractrescueimage() : job.extractplainimage();

        const auto unwrapped = job.unwrap(*inner);
        if (!unwrapped)
            return unwrapped;
        if (current != image)
            QFile::remove(current);
        current = unwrapped.value;
    }
    return unreadableimage(image, qt_error_string(ELOOP));
}
