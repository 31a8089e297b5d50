#include "image/extractor.h"

#include "core/texts.h"
#include "image/bootfiles.h"
#include "image/bootoptions.h"
#include "image/imagemenus.h"
#include "image/layout.h"
#include "image/placerule.h"
#include "image/unpacker.h"
#include "system/copy.h"
#include "system/files.h"
#include "system/prompts.h"
#include "system/tempfiles.h"

#include <QDir>

#include <algorithm>
#include <cerrno>

namespace {

// Where syslinux looks for its configuration, plus the name that a CD gives it.
const QStringList owncfgpaths{"boot/syslinux/syslinux.cfg", "syslinux/syslinux.cfg", "syslinux.cfg",
                              "isolinux.cfg", "extlinux.conf"};
// An earlier installation's copies, which the loader would prefer to the new configuration.
const QStringList stalecfgpaths{"boot/syslinux/extlinux.conf", "syslinux/extlinux.conf"};

// Whether a failed extraction could cost anything there.
bool holdsfiles(const QString &directory)
{
    const QStringList names =
        QDir(directory).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    return !names.isEmpty() && names != QStringList("lost+found");
}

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

    unpacker archive{ui, flags, tools.sevenzippath, scratchdir, image, contents.nameless};
    placerule rule{target, found};
    QHash<QString, QString> menutexts{};
    outcome menustatus{}; // the readers cannot fail, but what is done for them can

    result<QString> unwrap(const archivemember &inner);
    outcome extract();
    outcome extractplainimage();
    outcome extractrescueimage();

    void findowncfg(const QStringList &names);
    outcome takebootfiles();
    outcome makeway(bool haskernel);
    outcome readmenus();
    QString readmember(const QString &path);
    QString adaptoptions(const QString &options);
    QString locatekernel();
    QString locateinitrd();
    outcome extractkernel(const QString &path);
    outcome extractinitrd(const QString &path);
    outcome extractbootfile(const QString &path, const QString &name);
    outcome makedirectories(QStringList directories);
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

outcome extraction::extract()
{
    // Old files must go before the new ones come, for the room. So the image is proved first.
    if (holdsfiles(target.targetdir)) {
        ui.say(richtext(uitext::tr("<b>Archive:</b> %1"), image));
        if (auto done = archive.verify(); !done)
            return done;
    }
    return isrescuedisk(contents.files) ? extractrescueimage() : extractplainimage();
}

outcome extraction::extractplainimage()
{
    const targetlayout layout = layoutof(contents);
    found.topdir = layout.topdir;
    found.striptopdir = layout.striptopdir;

    if (target.isusb())
        findowncfg(layout.names);
    if (auto done = found.useimagecfg ? makeway(true) : takebootfiles(); !done)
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
    // Its kernel and initrd are booted where they lie, unless they may not lie there.
    const QString kernel = locatekernel();
    const QString initrd = locateinitrd();
    const bool inplace = !rule.refusesfile(kernel) && !rule.refusesfile(initrd);
    if (inplace) {
        entry.kernelfile = '/' + kernel;
        entry.initrdfile = '/' + initrd;
    }
    outcome done = readmenus();
    found.extraentries.removeIf([](const bootentry &extra) { return extra.options.isEmpty(); });
    if (done)
        done = makeway(!kernel.isEmpty());
    if (done && !inplace)
        done = extractkernel(kernel);
    if (done && !inplace)
        done = extractinitrd(initrd);
    if (!done)
        return done;

    const archivecontents tree = boottreeof(contents);
    const QStringList names = pathsof(tree.files);
    if (auto made = makedirectories(withparents(tree.folders + QStringList("rescue"), names)); !made)
        return made;

    return extractfiles(tree.files, names, [this](QStringList &written) { return addrescuefiles(written); });
}

// Extracts the files, lets `addmore` write others, and lists them all even when the run stops here.
outcome extraction::extractfiles(const archivefiles &files, const QStringList &names,
                                 const std::function<outcome(QStringList &written)> &addmore)
{
    archivefiles allowedfiles;
    QStringList allowednames;
    for (qsizetype i = 0; i < files.size(); ++i) {
        if (!rule.refusesfile(names[i])) {
            allowedfiles << files[i];
            allowednames << names[i];
        }
    }
    if (target.isharddisk()) {
        // Listed beforehand too: afterwards the disk may be full, or the window closed.
        QStringList fresh = allowednames;
        fresh.removeIf([this](const QString &name) { return pathexists(target.targetmount + name); });
        if (auto done = writelist(filelistname, fresh); !done)
            return done;
    }
    unpackreport report = archive.unpackfiles(target.targetmount, allowedfiles, allowednames);
    outcome done = note(report);
    if (done)
        done = addmore(report.written);
    const outcome listed = writelist(filelistname, report.written);
    return done ? listed : done;
}

outcome extraction::addrescuefiles(QStringList &written)
{
    const auto add = [&](const QString &path, const std::function<outcome()> &write) {
        if (rule.refusesfile(path.mid(target.targetmount.size())))
            return cannotwrite(path, qt_error_string(EPERM));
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

// Gives up the configurations of earlier installations and notes those that the image brings.
void extraction::findowncfg(const QStringList &names)
{
    for (const QString &candidate : owncfgpaths + stalecfgpaths) {
        const QString path = target.targetdir + candidate;
        if (pathexists(path) && liesinside(target.targetdir, QFileInfo(path).path()))
            target.givenup << path;
    }
    for (const QString &candidate : owncfgpaths) {
        const qsizetype index = names.indexOf(candidate);
        if (index >= 0 && !contents.files[index].islink)
            found.imagecfgfiles << candidate;
    }
    found.useimagecfg = !found.imagecfgfiles.isEmpty();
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
    const QString kernel = locatekernel();
    const auto hasown = [this](const bootentry &extra) { return extra.kernel != entry.kernelfile; };
    if (auto done = makeway(!kernel.isEmpty() || std::ranges::any_of(found.extraentries, hasown)); !done)
        return done;
    if (auto done = extractkernel(kernel); !done || found.saltimage)
        return done;
    return extractinitrd(locateinitrd());
}

// Removes what is left of an earlier installation, but not for an image that cannot take its place.
outcome extraction::makeway(bool haskernel)
{
    if (!haskernel && !target.givenup.isEmpty())
        return nokernelon(target);
    return removeallsync(std::exchange(target.givenup, {}));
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
    // The default entry's own files stand in for those that an entry does not name.
    const auto passedover = [this](const QString &path) {
        return path != entry.kernelfile && path != entry.initrdfile && rule.refusesfile(path.mid(1));
    };
    found.extraentries.removeIf(
        [&](const bootentry &extra) { return passedover(extra.kernel) || passedover(extra.initrd); });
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

outcome extraction::extractkernel(const QString &path)
{
    if (path.isEmpty())
        return {ending::skipped};
    ui.say(richtext(uitext::tr("Copying kernel file from %1"), path));
    return extractbootfile(path, kernelname);
}

outcome extraction::extractinitrd(const QString &path)
{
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

outcome extraction::makedirectories(QStringList directories)
{
    directories.removeIf([this](const QString &name) { return rule.refusesfolder(name); });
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
            return job.extract();

        const auto unwrapped = job.unwrap(*inner);
        if (!unwrapped)
            return unwrapped;
        if (current != image)
            QFile::remove(current);
        current = unwrapped.value;
    }
    return unreadableimage(image, qt_error_string(ELOOP));
}
