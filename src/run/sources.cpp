// The three sources of a run, and the one executor of the recipes' plans.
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
        if (auto done = savememdisk(); !done)
            return done;
        return takebootfile(choices.imagepath, initrdname);
    }
    if (isurl(choices.imagepath))
        return carryout({.kind = recipekind::imagedownload, .file = choices.imagepath});
    return extract(choices.imagepath);
}

outcome installrun::takecustom(const userchoices &choices)
{
    entry.bootoptions = choices.kerneloptions;
    if (auto done = takebootfile(choices.kernelpath, kernelname); !done)
        return done;
    if (!choices.initrdpath.trimmed().isEmpty())
        return takebootfile(choices.initrdpath, initrdname);
    entry.dropinitrd();
    return {};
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
    switch (plan.kind) {
    case recipekind::imagedownload:
    case recipekind::imagesearch: {
        const QString isofile = randtmpname(scratchdir, "iso");
        if (auto done = download(plan.file, isofile, plan.minsize); !done)
            return done;
        return extract(isofile);
    }
    case recipekind::installerfiles:
        entry.bootoptions = plan.bootoptions;
        rebootnote = plan.rebootnote;
        if (auto done = download(plan.file, target.targetdir + kernelname, plan.minsize); !done)
            return done;
        return download(plan.initrd, target.targetdir + initrdname, plan.minsize);
    case recipekind::diskimageboot:
        if (auto done = savememdisk(); !done)
            return done;
        return download(plan.file, target.targetdir + initrdname, plan.minsize);
    }
    Q_UNREACHABLE();
}

outcome installrun::takebootfile(const QString &source, const QString &name)
{
    const QString destination = target.targetdir + name;
    if (isurl(source))
        return download(source, destination);
    // A file that is still there is one the user chose to keep, or is the source itself.
    if (pathexists(destination))
        return {ending::skipped};
    if (auto done = copywithprogress(ui, source, destination); !done)
        return done;
    if (QFile(destination).size() == 0)
        return cannotread(source, uitext::tr("The file is too small: %1").arg(sizetotext(0)));
    return {};
}

outcome installrun::download(const filesource &source, const QString &destfile, qint64 minsize)
{
    const auto *query = std::get_if<mirrorquery>(&source);
    const QString url = query ? searchmirrorlist(ui, *query) : std::get<QString>(source);
    if (const outcome done =
            fetchurltofile(ui, url, destfile, minsize, target.isusb() ? scratchdir : QString());
        !done)
        return reportdownloadfail(done);
    return {flags.testingdownload ? ending::dlcomplete : ending::done};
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

outcome installrun::extract(const QString &image)
{
    return extractimage(ui, tools, flags, target, entry, found, scratchdir, image);
}

outcome installrun::savememdisk()
{
    return saveresource(ui, flags, "memdisk", target.targetdir + kernelname);
}
