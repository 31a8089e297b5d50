// What the recipes are written with: the request that each answers, and the four kinds of plan.
#pragma once

#include "run/recipe.h"

// A choice, together with the servers to fetch it from.
struct reciperequest : distrochoice {
    const servertable &servers;

    QString archtag(const QString &for64bit, const QString &for32bit) const
    {
        return want64bit ? for64bit : for32bit;
    }

    QString url(const QString &key, const QString &path) const { return servers.address(key, path); }

    // A file in the program's own download area.
    QString ownfile(const QString &name) const { return url("program.downloads", '/' + name); }

    QString mirror(const QString &distro, qsizetype number, const QString &path) const
    {
        return url(distro + ".mirror." + QString::number(number), path);
    }

    // The distribution's mirrors from number 1 on, each with its own path and then `tail`.
    QStringList mirrors(const QString &distro, const QStringList &paths, const QString &tail = {}) const
    {
        QStringList dirurls;
        for (const QString &path : paths)
            dirurls << mirror(distro, dirurls.size() + 1, path + tail);
        return dirurls;
    }
};

inline recipeplan imagedownload(const QString &url)
{
    return {recipekind::imagedownload, url};
}

inline recipeplan imagesearch(const QStringList &dirurls, const QStringList &patterns, listingfilter filter,
                              const QString &required = {})
{
    // A signature, torrent or checksum beside the image is no image, however many patterns it matches.
    const QString isimage = R"((?=.*\.iso$))";
    return {recipekind::imagesearch, mirrorquery{dirurls, patterns, filter, isimage + required}};
}

inline recipeplan installerfiles(const filesource &kernel, const filesource &initrd,
                                 const QString &bootoptions = {}, const QString &rebootnote = {})
{
    return {recipekind::installerfiles, kernel, initrd, bootoptions, rebootnote};
}

inline recipeplan diskimageboot(const QString &url, qint64 minsize = smallestdownload)
{
    return {.kind = recipekind::diskimageboot, .file = url, .minsize = minsize};
}

// Debian's installer, which Ubuntu uses too. `distro` is "debian" or "ubuntu", as in the archive's paths.
recipeplan debianinstaller(const reciperequest &request, const QString &archivekey, const QString &distro,
                           const QString &suite, const QString &hdmedianote);

// Ubuntu, Kubuntu, Lubuntu and Xubuntu.
recipeplan ubuntufamily(const reciperequest &request);
