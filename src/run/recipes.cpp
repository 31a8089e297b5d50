#include "run/recipeparts.h"

#include "catalogue/customver.h"
#include "core/texts.h"

#include <QRegularExpression>

namespace {

constexpr auto networkoptions = "splash=silent showopts";

// The installer DVDs and the minimal image lie beside the live one.
constexpr auto livesystem = "live";

// For the installers that ask where their packages are.
QString networknote(const reciperequest &request, const QString &serverkey, const QString &folder)
{
    return uitext::tr("\n*IMPORTANT* After rebooting, ignore any error messages and select back if prompted "
                      "for a CD, then go to the main menu, select the 'Start Installation' option, choose "
                      "'Network' as the source, choose 'HTTP' as the protocol, enter '%1' when prompted for "
                      "a server, and enter '%2' when asked for the folder.")
        .arg(request.servers.hostname(serverkey), folder);
}

// CentOS and Fedora lay out their installation trees alike.
recipeplan pxeinstaller(const reciperequest &request, const QString &serverkey, const QString &tree,
                        const QString &note)
{
    return installerfiles(request.url(serverkey, tree + "/images/pxeboot/vmlinuz"),
                          request.url(serverkey, tree + "/images/pxeboot/initrd.img"), networkoptions, note);
}

recipeplan archlinux(const reciperequest &request)
{
    constexpr int mirrorcount = 3;
    return imagesearch(
        request.mirrors("arch", QStringList(mirrorcount, "/archlinux/iso/latest/")),
        {"^arch", "^archlinux", ".iso$", request.archtag("x86_64", "i686"), request.versiontag()},
        {3072000, 2048576000});
}

recipeplan backtrack(const reciperequest &request)
{
    const QString file = QString("BT%1-%2.iso").arg(request.chosenversion, request.archtag("64", "32"));
    return imagedownload(request.url("backtrack.server", "/ajax/download_redirect.php?id=" + file));
}

recipeplan centos(const reciperequest &request)
{
    const QString arch = request.archtag("x86_64", "i386");
    if (request.wantlive) {
        return imagesearch(request.mirrors("centos", {"", "/yum/pub", "/pub", "/pub/linux/distributions"},
                                           QString("/centos/%1/isos/%2/").arg(request.versiontag(), arch)),
                           {".iso$", R"(LiveCD\S{0,}.iso$)"}, {524288000, 1048576000}, livesystem);
    }
    const QString tree = QString("/centos/%1/os/%2").arg(request.versiontag(), arch);
    return pxeinstaller(request, "centos.server", tree, networknote(request, "centos.mirror.1", tree));
}

recipeplan clonezilla(const reciperequest &request)
{
    return imagedownload(
        request.url("clonezilla.server", "/clonezilla/clonezilla-live-" + request.versiontag() + ".iso"));
}

recipeplan damnsmall(const reciperequest &request)
{
    const QString sitecopy = "/mirrors/" + request.servers.value("dsl.directory");
    const QStringList paths{"/pub/Linux/distributions/damnsmall",
                            "/pub/Linux/distributions/damnsmall",
                            "/opsys/linux/damnsmall",
                            "/opsys/linux/damnsmall",
                            "/linux/distributions/damnsmall",
                            "/packages/damnsmalllinux",
                            sitecopy,
                            sitecopy};
    return imagesearch(request.mirrors("dsl", paths, "/current/"),
                       {"^dsl", ".iso$", "initrd", "initrd.iso$", R"(^dsl-\S{1,}-initrd.iso$)"},
                       {3072000, 1048576000});
}

recipeplan debian(const reciperequest &request)
{
    const QString note =
        uitext::tr("\n*IMPORTANT* Before rebooting, place a Debian install iso file on the root directory of "
                   "your hard drive or USB drive. These can be obtained from %1");
    return debianinstaller(request, "debian.archive", "debian", request.versiontag(),
                           note.arg(request.servers.hostname("debian.cdimage")));
}

recipeplan dreamlinux(const reciperequest &request)
{
    constexpr int mirrorcount = 4;
    const QStringList paths(mirrorcount, "/pub/os/Linux/distr/dreamlinux/stable/");
    return imagesearch(request.mirrors("dreamlinux", paths), {".iso$", R"(DL\S{0,}.iso$)"},
                       {524288000, 1048576000});
}

recipeplan drweb(const reciperequest &request)
{
    return imagesearch({request.url("drweb.server", "/pub/drweb/livecd/")}, {".iso$", R"(DrWeb\S{0,}.iso$)"},
                       {.minsize = 9288000, .maxsize = 1048576000, .listsymlinks = true});
}

recipeplan elive(const reciperequest &request)
{
    const QStringList paths{"/isos/", "/", "/", "/", "/isos/", "/isos/"};
    return imagesearch(request.mirrors("elive", paths, request.versiontag() + '/'),
                       {".iso$", R"(elive\S{0,}.iso$)"}, {524288000, 1048576000});
}

recipeplan fedora(const reciperequest &request)
{
    const QString version = request.versiontag();
    const QString edition = QString("/pub/fedora/linux/%1/%2/Workstation/%3")
                                .arg(version == "rawhide" ? "development" : "releases", version,
                                     request.archtag("x86_64", "i386"));
    if (request.wantlive) {
        return imagesearch({request.url("fedora.server", edition + "/iso/")}, {".iso$", "Fedora", "Live"},
                           {524288000, 2233125376}, livesystem);
    }
    const QString tree = edition + "/os";
    return pxeinstaller(request, "fedora.server", tree, networknote(request, "fedora.server", tree));
}

recipeplan freebsd(const reciperequest &request)
{
    return diskimageboot(
        request.ownfile("freebsd-" + request.versiontag() + request.archtag("-x64", "") + ".img.gz"));
}

recipeplan freedos(const reciperequest &request)
{
    const QString path = "/pub/micro/pc-stuff/freedos/files/distributions/%1/fdboot.img";
    return diskimageboot(request.url("freedos.server", path.arg(request.versiontag())));
}

recipeplan freenas(const reciperequest &request)
{
    const QString name = "FreeNAS-%1-LiveCD-%2.img.gz";
    return diskimageboot(request.ownfile(name.arg(request.archtag("amd64", "i386"), request.versiontag())));
}

recipeplan frugalware(const reciperequest &request)
{
    const QString sitecopy = "/mirrors/" + request.servers.value("frugalware.directory") + "/pub";
    const QStringList dirurls = request.mirrors(
        "frugalware",
        {"/distro", "/distro", "/pub/linux", "/pub/linux", sitecopy, sitecopy, "/pub/linux/distributions",
         "/pub/linux/distributions", "/frugalware/pub", "/mirrors/frugalware/pub"},
        "/frugalware/frugalware-" + request.versiontag() + "/boot/");
    const QString arch = request.archtag("x86_64", "i686");
    const QStringList kernel{"vmlinuz", "^vmlinuz-", arch, '-' + arch + '$',
                             R"(^vmlinuz-\S{1,}-)" + arch + '$'};
    const QStringList initrd{"initrd",
                             "^initrd-",
                             arch,
                             '-' + arch + ".img",
                             '-' + arch + ".img.gz$",
                             R"(^initrd-\S{0,})" + arch + ".img.gz$"};
    return installerfiles(
        mirrorquery{dirurls, kernel, {307200, 104857600}},
        mirrorquery{dirurls, initrd, {3145728, 1048576000}},
        "load_ramdisk=1 prompt_ramdisk=0 ramdisk_size=100000 rw root=/dev/ram quiet vga=791");
}

recipeplan geexbox(const reciperequest &request)
{
    const QString path = "/wp-content/plugins/download-monitor/download.php?id=geexbox-%1.iso";
    return imagedownload(request.url("geexbox.server", path.arg(request.versiontag())));
}

recipeplan gnewsense(const reciperequest &request)
{
    return imagesearch(
        request.mirrors("gnewsense", {"/", "/gnewsense/cdimage/", "/gnewsense/cdimage/"}),
        {R"(gnewsense\S{0,}livecd\S{0,}.iso$)", R"(livecd\S{0,}.iso$)", R"(gnewsense\S{0,}.iso$)", ".iso$"},
        {61440000, 1048576000});
}

recipeplan gujin(const reciperequest &request)
{
    constexpr qint64 smallestimage = 81920;
    return diskimageboot(request.ownfile("gujin-" + request.versiontag() + ".img.gz"), smallestimage);
}

recipeplan kaspersky(const reciperequest &request)
{
    constexpr int mirrorcount = 3;
    const QString path = request.versiontag() == "8" ? "/devbuilds/RescueDisk/" : "/devbuilds/RescueDisk10/";
    return imagesearch(request.mirrors("kaspersky", QStringList(mirrorcount, path)),
                       {".iso$", R"(k\S{0,}.iso$)"}, {9288000, 1048576000});
}

recipeplan linuxconsole(const reciperequest &request)
{
    return imagedownload(
        request.url("linuxconsole.server", "/official/linuxconsole" + request.versiontag() + ".iso"));
}

recipeplan linuxmint(const reciperequest &request)
{
    constexpr int mirrorcount = 29;
    constexpr int secondtry = 17; // the first mirror gets another chance in this place
    const QString path = "/stable/" + request.versiontag() + '/';
    QStringList dirurls;
    for (int place = 1; place <= mirrorcount; ++place)
        dirurls << request.mirror("mint", place == secondtry ? 1 : place, path);
    return imagesearch(dirurls,
                       {".iso$", "linuxmint", request.archtag("64", "32"), "^((?!nocodecs).)*$", "cinnamon"},
                       {61440000, anysize});
}

recipeplan mandriva(const reciperequest &request)
{
    const QString path = "/MandrivaLinux/official/%1/%2/install/images/all.img";
    return diskimageboot(
        request.url("mandriva.server", path.arg(request.versiontag(), request.archtag("x86_64", "i586"))));
}

recipeplan mepis(const reciperequest &request)
{
    const QString released = "/pub/linux/distributions/mepis/released/";
    const QStringList paths{
        released, released, released, "/linux/mepis/released/", "/pub/linux/mepis/released/", "/pub/MEPIS/"};
    constexpr listingfilter sizes{61440000, 1048576000};
    if (request.versiontag() == "antix")
        return imagesearch(request.mirrors("mepis", paths, "antix/"), {R"(antiX\S{0,}.iso$)", ".iso$"},
                           sizes);
    return imagesearch(request.mirrors("mepis", paths),
                       {R"(MEPIS\S{0,}.iso$)", ".iso$", R"(\S{0,})" + request.archtag("64", "32") + ".iso$"},
                       sizes);
}

recipeplan netbootcd(const reciperequest &request)
{
    return imagedownload(request.url("netbootcd.server", "/netbootcd/NetbootCD-current.iso"));
}

recipeplan nimblex(const reciperequest &request)
{
    return imagedownload(request.url("nimblex.server", "/Download/NimbleX-latest.iso"));
}

recipeplan ntpasswd(const reciperequest &request)
{
    const QString stem = "ntpasswd-" + request.versiontag();
    return installerfiles(request.ownfile(stem + "-kernel"), request.ownfile(stem + "-initrd.gz"),
                          "rw vga=1 init=/linuxrc");
}

recipeplan opensuse(const reciperequest &request)
{
    const QString version = request.versiontag();
    const QString tree =
        version == "factory" ? "/factory/repo/oss" : "/distribution/" + version + "/repo/oss";
    const QString loader = tree + "/boot/" + request.archtag("x86_64", "i386") + "/loader/";
    return installerfiles(request.url("opensuse.server", loader + "linux"),
                          request.url("opensuse.server", loader + "initrd"), networkoptions,
                          networknote(request, "opensuse.server", tree));
}

recipeplan ophcrack(const reciperequest &request)
{
    return imagedownload(
        request.url("ophcrack.server", "/ophcrack/ophcrack-" + request.versiontag() + ".iso"));
}

recipeplan partedmagic(const reciperequest &request)
{
    return installerfiles(
        request.ownfile("partedmagic-2.1-kernel"), request.ownfile("partedmagic-2.1-initrd"),
        "noapic root=/dev/ram0 init=/linuxrc ramdisk_size=200000 keymap=us liveusb vga=791 quiet toram");
}

recipeplan puppy(const reciperequest &request)
{
    const QStringList paths{"/pub/linux/distributions", "/pub/linux/distributions", "/ftp/pub/os/Linux/distr",
                            "/ftp/pub/os/Linux/distr"};
    return imagesearch(request.mirrors("puppy", paths, "/puppylinux/"),
                       {".iso$", R"(^puppy-\d{1,}\S{1,}.iso$)", R"(^puppy-4\S{1,}.iso$)"},
                       {61440000, 1048576000});
}

recipeplan sabayon(const reciperequest &request)
{
    const QString archtag = request.archtag("amd64", "x86");
    const QString &version = request.chosenversion;
    const QString versionhead = version.section('-', 0, 0);
    const QString versiontail = version.contains('-') ? version.section('-', -1) : QString();

    const QString any = R"(\S{0,})";
    const QString start = "^Sabayon" + any + "Linux";
    const auto holding = [&](const QStringList &words) {
        return start + any + words.join(any) + any + ".iso$";
    };
    const QStringList patterns{".iso$",
                               start + any + ".iso$",
                               holding({archtag}),
                               holding({versionhead}),
                               start + R"(\S{0,1})" + versionhead + any + ".iso$",
                               holding({versionhead, versiontail}),
                               holding({versionhead, archtag}),
                               holding({versionhead, versiontail, archtag})};
    const QStringList paths{"/iso/",
                            "/pub/SabayonLinux/iso/",
                            "/sabayonlinux/iso/",
                            "/pub/linux/distributions/sabayonlinux/",
                            "/pub/os/Linux/distr/sabayonlinux/iso/",
                            "/pub/SabayonLinux/iso/",
                            "/mirrors/sabayonlinux/iso/",
                            "/pub/sabayon/iso/",
                            "/pub/linux/distributions/sabayon/iso/"};
    return imagesearch(request.mirrors("sabayon", paths), patterns, {61440000, 2147483647});
}

recipeplan salix(const reciperequest &request)
{
    // Without its tags a label reads "13.37_xfce"; only the oldest release names no desktop.
    const QString version = request.versiontag().section('_', 0, 0);
    const QString desktop = request.versiontag().section('_', 1);
    const QString bits = request.archtag("64", "");
    if (version == "latest") {
        const QString path = request.wantlive ? "/%1/salixlive%2-%3.iso" : "/%1/salix%2-%3.iso";
        return imagedownload(
            request.url("salix.current", path.arg(request.archtag("x86_64", "i486"), bits, desktop)));
    }

    QString file;
    if (request.wantlive)
        file = QString("salixlive-%1-%2-%3.iso").arg(desktop, version, request.archtag("64", "32"));
    else if (desktop.isEmpty())
        file = QString("salix%1-%2.iso").arg(bits, version);
    else
        file = QString("salix%1-%2-%3.iso").arg(bits, desktop, version);
    const QString series = version.section('.', 0, 1);
    return imagedownload(request.url("salix.releases", "/salix/" + series + '/' + file));
}

recipeplan slax(const reciperequest &request)
{
    return imagedownload(request.url("slax.server", "/get_slax.php?download=iso"));
}

recipeplan slitaz(const reciperequest &request)
{
    return imagesearch({request.url("slitaz.server", "/iso/" + request.versiontag() + '/')},
                       {"^slitaz", ".iso$", R"(^slitaz-\S{1,}.iso$)"}, {3072000, 1048576000});
}

recipeplan smartbootmanager(const reciperequest &request)
{
    return diskimageboot(request.ownfile("sbm-" + request.versiontag() + ".img.gz"));
}

recipeplan supergrubdisk(const reciperequest &request)
{
    return diskimageboot(request.url("program.web", "/sgd-latest.img"));
}

recipeplan superos(const reciperequest &request)
{
    return imagedownload(request.url("superos.server", "/download/os"));
}

recipeplan xpud(const reciperequest &request)
{
    const bool stable = request.versiontag() == "stable";
    return imagedownload(
        request.url("xpud.server", stable ? "/xpud-latest-iso.php" : "/xpud-latest-snapshot.php"));
}

recipeplan zenwalk(const reciperequest &request)
{
    return imagedownload(
        request.url("zenwalk.server", "/pub/linux/zenlive/zenwalk-live-" + request.versiontag() + ".iso"));
}

recipeplan threecx(const reciperequest &request)
{
    return imagedownload(request.url("program.web", "/distros/3CX/pbx_debian_x64.php"));
}

using distrorecipe = recipeplan (*)(const reciperequest &);

distrorecipe recipefor(const QString &name)
{
    static const QHash<QString, distrorecipe> recipes{
        {"Arch Linux", archlinux},
        {"BackTrack", backtrack},
        {"CentOS", centos},
        {"CloneZilla", clonezilla},
        {"Damn Small Linux", damnsmall},
        {"Debian", debian},
        {"Dreamlinux", dreamlinux},
        {"Dr.Web AntiVirus", drweb},
        {"Elive", elive},
        {"Fedora", fedora},
        {"FreeBSD", freebsd},
        {"FreeDOS", freedos},
        {"FreeNAS", freenas},
        {"Frugalware", frugalware},
        {"GeeXboX", geexbox},
        {"gNewSense", gnewsense},
        {"Gujin", gujin},
        {"Kaspersky Rescue Disk", kaspersky},
        {"Kubuntu", ubuntufamily},
        {"LinuxConsole", linuxconsole},
        {"Linux Mint", linuxmint},
        {"Lubuntu", ubuntufamily},
        {"Mandriva", mandriva},
        {"MEPIS", mepis},
        {"NetbootCD", netbootcd},
        {"NimbleX", nimblex},
        {"NTPasswd", ntpasswd},
        {"openSUSE", opensuse},
        {"Ophcrack", ophcrack},
        {"Parted Magic", partedmagic},
        {"Puppy Linux", puppy},
        {"Sabayon Linux", sabayon},
        {"Salix", salix},
        {"Slax", slax},
        {"SliTaz", slitaz},
        {"Smart Boot Manager", smartbootmanager},
        {"Super Grub Disk", supergrubdisk},
        {"Super OS", superos},
        {"Ubuntu", ubuntufamily},
        {"xPUD", xpud},
        {"Xubuntu", ubuntufamily},
        {"Zenwalk", zenwalk},
        {"3CX", threecx},
    };
    return recipes.value(name);
}

// A custom build's address need not use both values, and QString::arg warns of one left over.
QString fillmarker(const QString &address, const QString &value)
{
    static const QRegularExpression marker(R"(%\d)");
    return address.contains(marker) ? address.arg(value) : address;
}

QList<recipeplan> customplans(const distrochoice &choice)
{
    QList<recipeplan> plans;
    for (const customslot &slot : customslots()) {
        if (slot.entry.name != choice.chosendistro)
            continue;
        const QString url =
            fillmarker(fillmarker(slot.address, choice.versiontag()), customarch(choice.want64bit));
        plans << (slot.isdiskimage ? diskimageboot(url) : imagedownload(url));
    }
    return plans;
}

} // namespace

QList<recipeplan> plansfor(const distrochoice &choice, const servertable &servers)
{
    if (iscustomver())
        return customplans(choice);
    if (const distrorecipe recipe = recipefor(choice.chosendistro))
        return {recipe({choice, servers})};
    return {};
}
