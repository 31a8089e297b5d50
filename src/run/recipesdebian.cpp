#include "run/recipeparts.h"

#include "core/texts.h"

#include <QRegularExpression>

namespace {

QString archword(const reciperequest &request)
{
    return request.archtag("amd64", "i386");
}

QString codename(const QString &version)
{
    static const QHash<QString, QString> names{
        {"18.04", "bionic"},  {"17.10", "artful"},  {"17.04", "zesty"},  {"16.10", "yakkety"},
        {"16.04", "xenial"},  {"15.10", "wily"},    {"15.04", "vivid"},  {"14.10", "utopic"},
        {"14.04", "trusty"},  {"13.10", "saucy"},   {"13.04", "raring"}, {"12.10", "quantal"},
        {"12.04", "precise"}, {"11.10", "oneiric"}, {"11.04", "natty"},  {"10.10", "maverick"},
        {"10.04", "lucid"},   {"9.10", "karmic"},   {"9.04", "jaunty"},  {"8.10", "intrepid"},
        {"8.04", "hardy"},    {"7.10", "gutsy"},    {"7.04", "feisty"},  {"6.10", "edgy"},
        {"6.06", "dapper"},
    };
    return names.value(version, version);
}

recipeplan dailyimage(const reciperequest &request, const QString &flavour)
{
    const QString top = flavour == "ubuntu" ? QString() : '/' + flavour;
    return imagesearch({request.url("ubuntu.cdimage", top + "/daily-live/current/")},
                       {".iso$", R"(desktop\S{0,}.iso$)", "desktop-" + archword(request) + ".iso$"},
                       {61440000, anysize});
}

QStringList releasedirs(const reciperequest &request, const QString &flavour)
{
    const QString version = request.versiontag();
    if (flavour != "ubuntu")
        return {request.url("ubuntu.cdimage", QString("/%1/releases/%2/release").arg(flavour, version))};
    return request.mirrors("ubuntu",
                           {'/' + version, "/releases/" + version, "/releases/.pool/", "/ubuntu/" + version,
                            "/linux/ubuntu-releases/" + version, "/pub/ubuntu-releases/" + version,
                            "/linux_distributions/ubuntu/" + version, '/' + version});
}

recipeplan releaseimage(const reciperequest &request, const QString &flavour)
{
    const QString version = request.versiontag();
    const QString arch = archword(request);
    // Listed twice, so that a desktop image of the right architecture counts double.
    const QString desktop = "desktop-" + arch + ".iso$";
    return imagesearch(releasedirs(request, flavour),
                       {".iso$", arch + ".iso$", desktop, desktop,
                        QString(R"(%1\S{0,}%2\S{0,}desktop\S{0,}%3\S{0,}.iso$)").arg(flavour, version, arch),
                        QString(R"(%1-%2\S{0,}-desktop-%3.iso$)").arg(flavour, version, arch)},
                       {524288000, anysize},
                       QString(R"((?<![\d.])%1(?!\d))").arg(QRegularExpression::escape(version)));
}

} // namespace

recipeplan debianinstaller(const reciperequest &request, const QString &archivekey, const QString &distro,
                           const QString &suite, const QString &hdmedianote)
{
    const QString arch = archword(request);
    const QString images = QString("/%1/dists/%2/main/installer-%3/current/images/").arg(distro, suite, arch);
    const auto file = [&](const QString &name) { return request.url(archivekey, images + name); };
    if (request.wanthdmedia)
        return installerfiles(file("hd-media/vmlinuz"), file("hd-media/initrd.gz"), {}, hdmedianote);
    const QString netboot = QString("netboot/%1-installer/%2/").arg(distro, arch);
    return installerfiles(file(netboot + "linux"), file(netboot + "initrd.gz"));
}

recipeplan ubuntufamily(const reciperequest &request)
{
    const QString flavour = request.chosendistro.toLower();
    if (request.versiontag() == "daily")
        return dailyimage(request, flavour);
    if (request.wantlive)
        return releaseimage(request, flavour);

    // Every flavour uses Ubuntu's own installer. Of the releases on offer, only the one without
    // long-term support has left the archive.
    const QString suite = codename(request.versiontag());
    const QString note =
        uitext::tr("\n*IMPORTANT* Before rebooting, place an Ubuntu alternate (not desktop) install iso file "
                   "on the root directory of your hard drive or USB drive. These can be obtained from %1");
    return debianinstaller(request, suite == "artful" ? "ubuntu.oldarchive" : "ubuntu.archive", "ubuntu",
                           suite, note.arg(request.servers.hostname("ubuntu.cdimage")));
}
