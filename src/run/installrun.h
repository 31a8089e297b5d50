// One installation, from the user's choices to a bootable target.
#pragma once

#include "core/frontend.h"
#include "core/outcome.h"
#include "core/runstate.h"
#include "run/choices.h"
#include "run/recipe.h"

class drivelock;

class installrun {
public:
    installrun(frontend &ui, const toolpaths &tools, runflags &flags, targetinfo &target, defaultentry &entry,
               imagefacts &found)
        : ui(ui), tools(tools), flags(flags), target(target), entry(entry), found(found)
    {
    }

    // The outcome's text is what the final page shows, after a good run too.
    outcome executeinstall(const userchoices &choices);

private:
    // What is to become a boot file.
    struct bootsource {
        enum class kind { none, file, download, memdisk };

        kind from = kind::none;
        QString path;
        QString url; // of a download: the user knows it by that, not by its temporary file
    };
    static const bootsource memdisk;

    // installrun.cpp
    outcome takedrive(drivelock &lock) const;
    outcome runsteps(const userchoices &choices);
    void askforbootfiles(const userchoices &choices);
    outcome checkmenu() const;
    outcome nameunwritten(const outcome &later) const;

    // sources.cpp
    outcome takesource(const userchoices &choices);
    outcome takediskimage(const userchoices &choices);
    outcome takecustom(const userchoices &choices);
    outcome takedistribution(const userchoices &choices);
    outcome carryout(const recipeplan &plan);
    result<bootsource> obtain(const QString &source);
    result<bootsource> download(const filesource &source, const QString &extension,
                                qint64 minsize = smallestdownload);
    outcome reportdownloadfail(const outcome &problem) const;
    outcome placebootfiles(const bootsource &kernel, const bootsource &initrd);
    outcome placebootfile(const bootsource &source, const QString &destination);
    outcome extract(const QString &image);

    frontend &ui;
    const toolpaths &tools;
    runflags &flags;
    targetinfo &target;
    defaultentry &entry;
    imagefacts &found;

    QString scratchdir; // private, inside `tempdirpath`
    distrochoice chosen;
    QString rebootnote;
};
