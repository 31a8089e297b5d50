#include "image/extractor.h"

#include "core/texts.h"
#include "image/bootfiles.h"
#include "image/bootoptions.h"
#include "image/imagemenus.h"
#include "image/layout.h"
#include "image/placerule.h"
#include "image/unpacker.h"
#include "image/zisofs.h"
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

// Appends the part to the whole as a loader loads one initrd after another: each from a 4-byte boundary,
// with zeros between, which the kernel skips as it unpacks them as one.
outcome appendinitrd(QFile &whole, const QString &part)
{
    constexpr qint64 boundary = 4;
    constexpr qint64 chunk = 1 << 20;
    QFile source(part);
    if (!source.open(QIODevice::ReadOnly))
        return cannotread(part, source.errorString());
    if (!writeall(whole, QByteArray((boundary - whole.size() % boundary) % boundary, '\0')))
        return cannotwrite(whole.fileName(), whole.errorString());
    while (!source.atEnd()) {
        const QByteArray data = source.read(chunk);
        if (source.error() != QFileDevice::NoError)
            return cannotread(part, source.errorString());
        if (!writeall(whole, data))
            return cannotwrite(whole.fileName(), whole.errorString());
    }
    return {};
}

// Whether a failed extraction could cost anything there.
bool holdsfiles(const QString &directory)
{
    const QStringList names =
        QDir(directory).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    return !names.isEmpty() && names != QStringList("lost+found");
}

// The files that the placement rule lets through, and their names on the target.
struct placement {
    archivefiles files;
    QStringList names;
};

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

    unpacker archive{ui, flags, tools.sevenzippath, scratchdir, image, contents};
    placerule rule{target, found};
    menucontext menus{};
    QHash<QString, QString> menutexts{};
    outcome menustatus{};   // the readers cannot fail, but what is done for them can
    archivemember kernel{}; // of the default entry; without a path if there is none
    archivemember initrd{};
    archivefiles moreinitrds{}; // loaded after it
    roomneed room{};

    result<QString> unwrap(const archivemember &inner);
    outcome extract();
    outcome extractplainimage();
    outcome extractrescueimage();

    outcome findowncfg(const QStringList &names);
    outcome takebootfiles();
    archivemember bootfile(const QString &named,
                           const std::function<QString(const archivefiles &)> &search) const;
    outcome copybootfiles();
    outcome joininitrds();
    outcome makeway(bool haskernel);
    outcome findbootfiles();
    outcome readmenus();
    QString readmember(const QString &path);
    void extractmenus(const QString &folder);
    QString adaptoptions(const QString &options);
    outcome makedirectories(QStringList directories);
    QStringList notontarget(QStringList names) const;
    placement plan(const archivefiles &files, const QStringList &names);
    void countfolders(const QStringList &directories);
    outcome extractfiles(const placement &placed,
                         const std::function<outcome(QStringList &written)> &addmore);
    outcome addrescuefiles(QStringList &written);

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
        if (auto done = checkcompressed(image, contents.files); !done)
            return done;
    }
    const imagevolume volume = volumeof(image);
    room.addownfiles(target.targetdir);
    menus = {
        .files = menufilesof(contents.files),
        .index = contents.files,
        .readmember = [this](const QString &path) { return readmember(path); },
        .adaptoptions = [this](const QString &options) { return adaptoptions(options); },
        .kernelfile = entry.kernelfile,
        .initrdfile = entry.initrdfile,
        .volumelabel = volume.label,
        .volumeuuid = volume.uuid,
    };
    return isrescuedisk(contents.files) ? extractrescueimage() : extractplainimage();
}

outcome extraction::extractplainimage()
{
    const targetlayout layout = layoutof(contents);
    found.topdir = layout.topdir;
    found.striptopdir = layout.striptopdir;
    menus.topdir = found.striptopdir ? found.topdir : QString();

    if (auto done = target.isusb() ? findowncfg(layout.names) : outcome{}; !done)
        return done;
    const placement placed = plan(flags.skipextraction ? archivefiles() : contents.files, layout.names);
    countfolders(layout.directories);
    if (auto done = found.useimagecfg ? makeway(!flags.skipextraction) : takebootfiles(); !done)
        return done;
    if (auto done = makedirectories(layout.directories); !done)
        return done;
    return extractfiles(placed, [](QStringList &) { return outcome{}; });
}

// A rescue disk stays whole: its system looks for its own image on the drive.
outcome extraction::extractrescueimage()
{
    if (auto done = findbootfiles(); !done)
        return done;
    // Its kernel and initrd are booted where they lie, unless they may not lie there.
    const bool inplace =
        !rule.refusesfile(kernel.path) && !rule.refusesfile(initrd.path) && moreinitrds.isEmpty();
    if (inplace) {
        entry.kernelfile = menus.kernelfile = '/' + kernel.path;
        entry.initrdfile = menus.initrdfile = '/' + initrd.path;
    }
    if (auto done = readmenus(); !done)
        return done;
    found.extraentries.removeIf([](const bootentry &extra) { return extra.options.isEmpty(); });
    const archivecontents tree = boottreeof(contents);
    const placement placed = plan(tree.files, pathsof(tree.files));
    room.add(target.targetmount + "rescue/rescue.iso", QFileInfo(image).size());
    const QStringList folders = withparents(tree.folders + QStringList("rescue"), placed.names);
    countfolders(folders);
    if (auto done = inplace ? makeway(!kernel.path.isEmpty()) : copybootfiles(); !done)
        return done;

    if (auto done = makedirectories(folders); !done)
        return done;
    return extractfiles(placed, [this](QStringList &written) { return addrescuefiles(written); });
}

// Leaves out what the placement rule refuses, and counts the rest in the room that the run needs. Names
// that FAT takes for one still count twice, as the second is staged while the first is in place.
placement extraction::plan(const archivefiles &files, const QStringList &names)
{
    placement placed;
    for (qsizetype i = 0; i < files.size(); ++i) {
        if (rule.refusesfile(names[i]))
            continue;
        placed.files << files[i];
        placed.names << names[i];
        room.add(target.targetmount + names[i], plainsizeof(files[i]), stagedbeside(files[i]));
    }
    return placed;
}

void extraction::countfolders(const QStringList &directories)
{
    for (const QString &name : directories) {
        if (!rule.refusesfolder(name))
            room.addfolder(target.targetmount + name);
    }
}

// Extracts the files, lets `addmore` write others, and lists them all even when the run stops here.
outcome extraction::extractfiles(const placement &placed,
                                 const std::function<outcome(QStringList &written)> &addmore)
{
    if (target.isharddisk()) {
        // Listed beforehand too: afterwards the disk may be full, or the window closed.
        if (auto done = writelist(filelistname, notontarget(placed.names)); !done)
            return done;
    }
    unpackreport report = archive.unpackfiles(target.targetmount, placed.files, placed.names);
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
outcome extraction::findowncfg(const QStringList &names)
{
    for (const QString &candidate : owncfgpaths + stalecfgpaths) {
        const QString path = target.targetdir + candidate;
        if (pathexists(path) && liesinside(target.targetdir, QFileInfo(path).path()))
            target.givenup << path;
    }
    for (const QString &candidate : owncfgpaths) {
        const archivemember cfg = contents.files.value(names.indexOf(candidate));
        if (plainsizeof(cfg) > largestmenu)
            return cannotread(candidate, qt_error_string(EFBIG));
        if (cfg.size > 0 && !cfg.islink)
            found.imagecfgfiles << candidate;
    }
    found.useimagecfg = !found.imagecfgfiles.isEmpty();
    return {};
}

outcome extraction::takebootfiles()
{
    if (auto done = findbootfiles(); !done)
        return done;
    if (found.saltimage) {
        found.saltdir = saltdirof(contents.folders);
        entry.kernelkw = "linux";
        entry.dropinitrd();
    } else if (auto done = readmenus(); !done) {
        return done;
    }
    return copybootfiles();
}

// The default entry: the options, kernel and initrd of one entry of the image's menus, or files that
// are named like a kernel and an initrd.
outcome extraction::findbootfiles()
{
    ui.say(uitext::tr("Extracting bootloader configuration"));
    const bootentry named = imagebootoptions(menus);
    if (!menustatus)
        return menustatus;
    if (named.options == multibootmarker) {
        return failure(
            uitext::tr("The image's default entry starts a multiboot kernel, such as Xen, through a "
                       "module of its own boot loader, and that cannot start from the drive. "
                       "Choose another image."));
    }
    if (named.options == choicemarker) {
        return failure(
            uitext::tr("The image's default entry runs a module of its own boot loader that picks another "
                       "entry by what it finds on the PC, and which entry it picks cannot be told "
                       "beforehand. Choose another image."));
    }
    found.saltimage = named.options == saltmarker;

    ui.say(richtext(uitext::tr("Locating kernel file in %1"), image));
    kernel = bootfile(named.kernel,
                      [this](const archivefiles &files) { return findkernelfile(files, found.saltimage); });
    if (kernel.path.isEmpty() && !named.kernel.isEmpty())
        return emptyfile(named.kernel);
    if (found.saltimage)
        return {};

    entry.bootoptions = named.options;
    ui.say(richtext(uitext::tr("Locating initrd file in %1"), image));
    initrd = bootfile(named.initrd, findinitrdfile);
    // A kernel that needs an initrd would start, and stop halfway.
    if (initrd.path.isEmpty() && !named.initrd.isEmpty())
        return emptyfile(named.initrd);
    for (const QString &path : named.moreinitrds) {
        moreinitrds << menus.index.dataof(path);
        if (moreinitrds.last().path.isEmpty())
            return emptyfile(path);
    }
    return {};
}

// The named member, or else what the search by name finds. An empty member is most often a link that
// the image's format could not hold, so the search begins in its folder.
archivemember extraction::bootfile(const QString &named,
                                   const std::function<QString(const archivefiles &)> &search) const
{
    if (archivemember member = menus.index.dataof(named); !member.path.isEmpty())
        return member;
    archivefiles beside;
    std::ranges::copy_if(contents.files, std::back_inserter(beside), [&](const archivemember &file) {
        return !named.isEmpty() && folderof(file.path) == folderof(named);
    });
    QString path = search(beside);
    if (path.isEmpty())
        path = search(contents.files);
    // The SaLT kernel is named without regard to the listing's case and top directory.
    return menus.index.dataof(findinfilelist(path, menus.index.namesakes(path)).mid(1));
}

outcome extraction::copybootfiles()
{
    // Without a kernel of its own, the default entry starts the first of the image's that has one.
    const auto hasown = [this](const bootentry &extra) { return extra.kernel != entry.kernelfile; };
    const auto standin = std::ranges::find_if(found.extraentries, hasown);
    const bool borrows = kernel.path.isEmpty() && standin != found.extraentries.end();
    if (borrows) {
        entry.kernelfile = standin->kernel;
        entry.initrdfile = standin->initrd;
        entry.bootoptions = standin->options;
    }
    // Both in one run of 7-Zip, since opening a large image takes longer than copying them.
    archivefiles members;
    QStringList names;
    const auto take = [&](const archivemember &member, const QString &name, statusline line,
                          const QString &status) {
        if (member.path.isEmpty())
            return;
        ui.setstatus(line, richtext(status, member.path));
        members << member;
        names << name;
        room.add(target.targetdir + name, plainsizeof(member), stagedbeside(member));
    };
    ui.say({});
    take(kernel, kernelname, statusline::pdesc2, uitext::tr("Copying kernel file from %1"));
    take(initrd, initrdname, statusline::pdesc1, uitext::tr("Copying initrd file from %1"));
    // Each further initrd is staged beside the drive's one, whole, before it is joined to it.
    if (!borrows && !initrd.path.isEmpty()) {
        for (const archivemember &part : std::as_const(moreinitrds)) {
            room.add(target.targetdir + initrdname, plainsizeof(part), stagedbeside(part));
            room.add(target.targetdir + initrdname, plainsizeof(part));
        }
    }
    if (auto done = makeway(borrows || !kernel.path.isEmpty()); !done)
        return done;
    const unpackreport report = archive.unpack(target.targetdir, members, names);
    ui.clearprogress();
    if (auto done = note(report); !done || borrows || !report.written.contains(initrdname))
        return done;
    return joininitrds();
}

// The default entry's further initrds follow the first in the one that the drive's entries load.
outcome extraction::joininitrds()
{
    if (moreinitrds.isEmpty())
        return {};
    const privatedir parts(target.targetdir);
    if (auto made = parts.made(); !made)
        return made;
    QStringList names;
    for (qsizetype i = 0; i < moreinitrds.size(); ++i)
        names << QString::number(i);
    const unpackreport report = archive.unpack(parts.path(), moreinitrds, names);
    if (!report.status)
        return report.status;
    const QString wholepath = target.targetdir + initrdname;
    if (report.written != names) {
        return cannotcopy(moreinitrds.value(report.unwritten.value(0).toInt()).path, wholepath,
                          report.complaints.join('\n'));
    }
    QFile whole(wholepath);
    if (!whole.open(QIODevice::WriteOnly | QIODevice::Append))
        return cannotwrite(wholepath, whole.errorString());
    for (const QString &name : std::as_const(names)) {
        if (auto done = appendinitrd(whole, parts.path() + name); !done)
            return done;
    }
    return {};
}

// Removes what is left of an earlier installation, but not for an image that cannot take its place, nor
// before the question whether the image's files could fit. Only then is the drive labelled.
outcome extraction::makeway(bool haskernel)
{
    if (!haskernel && !target.givenup.isEmpty())
        return nokernelon(target);
    if (auto done = makeroom(ui, flags, room, target.givenup); !done)
        return done;
    return writeaskedlabel(tools, target, entry, found.extraentries);
}

// Takes the extra entries from the image's own menus.
outcome extraction::readmenus()
{
    ui.say(uitext::tr("Extracting bootloader configuration"));
    found.extraentries = imagebootentries(menus);
    // The default entry's own files stand in for those that an entry does not name.
    const auto passedover = [this](const QString &path) {
        return path != entry.kernelfile && path != entry.initrdfile && rule.refusesfile(path.mid(1));
    };
    found.extraentries.removeIf(
        [&](const bootentry &extra) { return passedover(extra.kernel) || passedover(extra.initrd); });
    return menustatus;
}

// Most menus are read more than once, but extracted only once. A menu too large to read fails the run,
// as what it would start cannot be told.
QString extraction::readmember(const QString &path)
{
    if (menustatus && plainsizeof(menus.index.dataof(path)) > quint64(largestmenu)) {
        menustatus =
            failure(uitext::tr("The image's boot menu %1 is larger than 1 MiB, so it was not read, and "
                               "what the image starts cannot be told. Choose another image.")
                        .arg(path));
        return {};
    }
    if (menustatus && !menutexts.contains(path) && menus.budget.allowsextraction())
        extractmenus(folderof(path));
    return menutexts.value(path);
}

// The menus of one folder include each other, so they share a run of 7-Zip.
void extraction::extractmenus(const QString &folder)
{
    archivefiles members;
    QStringList names;
    for (const QString &path : std::as_const(menus.files)) {
        if (folderof(path) != folder)
            continue;
        menutexts.insert(path, {});
        const archivemember menu = menus.index.dataof(path);
        // What is read counts as it is unpacked.
        if (menu.size > 0 && plainsizeof(menu) <= quint64(largestmenu) &&
            menus.budget.allowsfile(qsizetype(plainsizeof(menu)))) {
            names << QString::number(members.size());
            members << menu;
        }
    }

    const privatedir copies(scratchdir);
    const unpackreport report =
        copies.made() ? archive.unpack(copies.path(), members, names) : unpackreport{copies.made()};
    menustatus = report.status;
    if (menustatus && !report.unwritten.isEmpty()) {
        menustatus = cannotcopy(members[report.unwritten.first().toInt()].path, tools.tempdirpath,
                                report.complaints.join('\n'));
    }
    for (const QString &name : report.written)
        menutexts.insert(members[name.toInt()].path, readmenufile(copies.path() + name));
}

QString extraction::adaptoptions(const QString &options)
{
    if (!menustatus)
        return options;
    const auto adapted = adaptbootoptions(tools, target, options);
    menustatus = adapted;
    return adapted.value;
}

QStringList extraction::notontarget(QStringList names) const
{
    names.removeIf([this](const QString &name) { return pathexists(target.targetmount + name); });
    return names;
}

outcome extraction::makedirectories(QStringList directories)
{
    directories.removeIf([this](const QString &name) { return rule.refusesfolder(name); });
    if (target.isharddisk()) {
        // Listed beforehand too, so that a run that stops while it makes them leaves none unlisted.
        QStringList fresh = notontarget(directories);
        std::reverse(fresh.begin(), fresh.end());
        if (auto done = writelist(pathlistname, fresh); !done)
            return done;
    }
    QStringList created = archive.makefolders(target.targetmount, directories);
    std::reverse(created.begin(), created.end());
    return writelist(pathlistname, created);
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
        auto contents = archivelisting(tools.sevenzippath, current);
        if (contents && !contents.value.nameless) {
            if (auto marked = markcompressed(tools.xorrisopath, current, contents.value); !marked)
                contents = marked;
        }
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
