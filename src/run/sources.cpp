// The three sources of a run, and the one executor of the recipes' plans. Each has all of its files at
// hand before it changes the target.
#include "run/installrun.h"

#include "core/texts.h"
#include "image/extractor.h"
#include "net/download.h"
#include "net/mirrorsearch.h"
#include "net/transfer.h"
#include "system/copy.h"
#include "system/files.h"
#include "system/prompts.h"
#include "system/tempfiles.h"

#include <QFileInfo>

#include <algorithm>
#include <cerrno>

const installrun::bootsource installrun::memdisk{bootsource::kind::memdisk, ":/memdisk"};

outcome installrun::takesource(const userchoices &choices)
{
    if (choices.source == sourcemode::diskimage)
        return takediskimage(choices);
    if (choices.source == sourcemode::custom)
        return takecustom(choices);
    return takedistribution(choices);
}

outcome installrun::takediskimage(const userchoices &choices)
{
    if (choices.isfloppy) {
        const auto floppy = obtain(choices.imagepath);
        return floppy ? placebootfiles(memdisk, floppy.value) : outcome(floppy);
    }
    if (isurl(choices.imagepath))
        return carryout({.kind = recipekind::imagedownload, .file = choices.imagepath});
    return extract(choices.imagepath);
}

outcome installrun::takecustom(const userchoices &choices)
{
    entry.bootoptions = choices.kerneloptions;
    const auto kernel = obtain(choices.kernelpath);
    if (!kernel)
        return kernel;
    if (choices.initrdpath.trimmed().isEmpty()) {
        entry.dropinitrd();
        return placebootfiles(kernel.value, {});
    }
    const auto initrd = obtain(choices.initrdpath);
    return initrd ? placebootfiles(kernel.value, initrd.value) : outcome(initrd);
}

outcome installrun::takedistribution(const userchoices &choices)
{
    chosen = decodelabel(choices.distro, choices.version);
    for (const recipeplan &plan : plansfor(chosen)) {
        if (auto done = carryout(plan); !done)
            return done;
    }
    return {};
}

outcome installrun::carryout(const recipeplan &plan)
{
    const bool iscd = plan.kind == recipekind::imagedownload || plan.kind == recipekind::imagesearch;
    const auto file = download(plan.file, iscd ? "iso" : "img", plan.minsize);
    if (!file)
        return file;
    if (iscd) {
        outcome done = extract(file.value.path);
        done.message.replace(file.value.path, file.value.url);
        done.detail.replace(file.value.path, file.value.url);
        return done;
    }
    if (plan.kind == recipekind::diskimageboot)
        return placebootfiles(memdisk, file.value);

    entry.bootoptions = plan.bootoptions;
    rebootnote = plan.rebootnote;
    const auto initrd = download(plan.initrd, "img", plan.minsize);
    return initrd ? placebootfiles(file.value, initrd.value) : outcome(initrd);
}

// A plain file with the source's contents.
result<installrun::bootsource> installrun::obtain(const QString &source)
{
    if (isurl(source))
        return download(source, "img");
    const auto issource = [&source](const QString &path) { return QFileInfo(path) == QFileInfo(source); };
    if (QFileInfo(source).isFile() && std::ranges::none_of(target.givenup, issource))
        return bootsource{bootsource::kind::file, source};
    // It is about to be removed, or is a device or a pipe, whose contents are known only once read.
    const QString path = randtmpname(scratchdir, "img");
    if (auto done = copywithprogress(ui, source, path); !done)
        return done;
    return bootsource{bootsource::kind::file, path};
}

// Into the private directory.
result<installrun::bootsource> installrun::download(const filesource &source, const QString &extension,
                                                    qint64 minsize)
{
    const auto *query = std::get_if<mirrorquery>(&source);
    const QString url = query ? searchmirrorlist(ui, *query) : std::get<QString>(source);
    if (url.isEmpty()) {
        const bool searched = query && !query->dirurls.join(QString()).isEmpty();
        return reportdownloadfail({.detail = searched ? uitext::tr("No mirror has a matching file.")
                                                      : uitext::tr("No server is known for this entry.")});
    }
    const QString path = randtmpname(scratchdir, extension);
    if (const outcome done = fetchurltofile(ui, url, path, minsize); !done)
        return reportdownloadfail(done);
    if (flags.testingdownload)
        return outcome{ending::dlcomplete};
    return bootsource{bootsource::kind::download, path, url};
}

outcome installrun::reportdownloadfail(const outcome &problem) const
{
    const QString &url = problem.message;
    return {ending::dlfailed,
            uitext::tr("Download of %1 %2 from %3 failed. Please try downloading the ISO file from the "
                       "website directly and supply it via the diskimage option.")
                .arg(chosen.chosendistro, chosen.chosenversion, url),
            problem.detail};
}

// The old boot files go only when the new ones hold something and may fit.
outcome installrun::placebootfiles(const bootsource &kernel, const bootsource &initrd)
{
    using enum bootsource::kind;
    roomneed room;
    room.addownfiles(target.targetdir);
    QList<std::pair<bootsource, QString>> copies;
    for (const auto &[source, name] : {std::pair(kernel, kernelname), std::pair(initrd, initrdname)}) {
        const QString destination = target.targetdir + name;
        // A file that the user chose to keep, or that is the source itself, yields to no plain copy.
        const bool kept = pathexists(destination) && !target.givenup.contains(destination);
        if (source.from == none || (kept && source.from == file))
            continue;
        const qint64 size = QFileInfo(source.path).size();
        if (size == 0)
            return emptyfile(source.path);
        if (size > largestfilein(target.targetdir))
            return cannotcopy(source.path, destination, qt_error_string(EFBIG));
        room.add(destination, size);
        // A download is moved, which costs nothing where it already lies on the same drive.
        if (source.from == download)
            room.drop(source.path);
        copies.append({source, destination});
    }

    outcome done = makeroom(ui, flags, room, target.givenup);
    for (const auto &[source, destination] : std::as_const(copies)) {
        if (done)
            done = placebootfile(source, destination);
    }
    return done;
}

outcome installrun::placebootfile(const bootsource &source, const QString &destination)
{
    if (source.from == bootsource::kind::memdisk)
        return saveresource(ui, flags, "memdisk", destination);
    if (source.from == bootsource::kind::download)
        return movewithprogress(ui, source.path, destination);
    return copywithprogress(ui, source.path, destination);
}

outcome installrun::extract(const QString &image)
{
    return extractimage(ui, tools, flags, target, entry, found, scratchdir, image);
}
