#include "catalogue/catalogue.h"

#include "core/texts.h"

namespace {

struct row {
    QString name;
    QString homekey; // its home page in the server table
    QString defaultversion;
    QStringList versions;
    QString about;
    QString notes; // empty: the description has no install notes
};

// Each label, followed by its 64-bit twin.
QStringList withx64(const QStringList &labels)
{
    QStringList both;
    for (const QString &label : labels)
        both << label << label + "_x64";
    return both;
}

QStringList ubuntulabels()
{
    return withx64({"14.04_NetInstall", "14.04_HdMedia", "14.04_Live"})
           << withx64({"16.04_NetInstall", "16.04_HdMedia", "16.04_Live"})
           << withx64({"17.10_NetInstall", "17.10_HdMedia"}) << "17.10_Live_x64"
           << withx64({"18.04_NetInstall", "18.04_HdMedia"}) << "18.04_Live_x64" << withx64({"Daily_Live"});
}

QStringList salixlabels()
{
    return withx64({"13.0.2a_HdMedia",     "13.1.2_HdMedia_Fluxbox", "13.1.2_HdMedia_KDE",
                    "13.1.2_HdMedia_LXDE", "13.1.2_HdMedia_Xfce",    "13.37_HdMedia_Fluxbox",
                    "13.37_HdMedia_KDE",   "13.37_HdMedia_LXDE",     "13.37_HdMedia_Ratpoison",
                    "13.37_HdMedia_Xfce",  "13.37_Live_Xfce",        "Latest_HdMedia_Fluxbox",
                    "Latest_HdMedia_KDE",  "Latest_HdMedia_LXDE",    "Latest_HdMedia_Ratpoison",
                    "Latest_HdMedia_Xfce", "Latest_Live_Fluxbox",    "Latest_Live_KDE",
                    "Latest_Live_LXDE",    "Latest_Live_Ratpoison",  "Latest_Live_Xfce"});
}

QList<row> rows(const servertable &servers)
{
    // The install notes that several rows share.
    const QString live = uitext::tr("The Live version allows for booting in Live mode, from which the "
                                    "installer can optionally be launched.");
    const QString netoriso =
        uitext::tr("The default version allows for both installation over the internet (FTP), or offline "
                   "installation using pre-downloaded installation ISO files.");
    const QString inmemory = uitext::tr("The Live version loads the entire system into RAM and boots from "
                                        "memory, so installation is not required but optional.");
    const QString scanner = uitext::tr(
        "The Live version allows for booting in Live mode, from which malware scans can be launched.");
    const QString liveonly =
        uitext::tr("%1 is booted and run in live mode; no installation is required to use it.");
    const QString justboots = uitext::tr("%1 simply boots and runs; no installation is required to use it.");
    const QString ubuntunotes =
        live + ' ' +
        uitext::tr("The NetInstall version allows for installation over FTP, and can install Kubuntu and "
                   "other official Ubuntu derivatives. If you would like to use a pre-downloaded alternate "
                   "(not desktop) install iso, use the HdMedia option, and then place the alternate install "
                   "iso file on the root directory of your hard drive or USB drive");

    return {
        {"Arch Linux", "arch.home", "core", withx64({"core", "netinstall"}),
         uitext::tr("Arch Linux starts from a minimal base and is updated continuously. It suits users who "
                    "like to put their system together themselves."),
         uitext::tr("The default version allows for installation over the internet (FTP).")},
        {"BackTrack", "backtrack.home", "5R1-GNOME", withx64({"5R1-GNOME", "5R1-KDE"}),
         uitext::tr("BackTrack gathers the tools that security testers use to audit computers and networks."),
         liveonly.arg("BackTrack")},
        {"CentOS", "centos.home", "6_Live", withx64({"4", "5", "6", "6_Live"}),
         uitext::tr("CentOS is built by its community from the sources of Red Hat Enterprise Linux, mainly "
                    "for servers."),
         netoriso},
        {"CloneZilla",
         "clonezilla.home",
         "1.1.0-8",
         {"1.1.0-8"},
         uitext::tr("CloneZilla copies, saves and restores whole disks and single partitions."),
         liveonly.arg("CloneZilla")},
        {"Damn Small Linux",
         "dsl.home",
         "Latest_Live",
         {"Latest_Live"},
         uitext::tr(
             "Damn Small Linux fits a working desktop into about 50 MB and runs on very old computers."),
         inmemory},
        {"Debian", "debian.home", "Stable_NetInstall",
         withx64({"Stable_NetInstall", "Stable_HdMedia", "Testing_NetInstall", "Testing_HdMedia",
                  "Unstable_NetInstall", "Unstable_HdMedia"}),
         uitext::tr("Debian is a general-purpose system made by volunteers, known for its stability and its "
                    "large choice of packages."),
         uitext::tr("The NetInstall version allows for installation over FTP. If you would like to use a "
                    "pre-downloaded install iso, use the HdMedia option, and then place the install iso file "
                    "on the root directory of your hard drive or USB drive")},
        {"Dreamlinux",
         "dreamlinux.home",
         "Latest_Live",
         {"Latest_Live"},
         uitext::tr(
             "Dreamlinux is a Brazilian desktop system built on Debian, ready to play music and video."),
         live},
        {"Dr.Web AntiVirus",
         "drweb.home",
         "Latest_Live",
         {"Latest_Live"},
         uitext::tr(
             "Dr.Web AntiVirus checks and cleans a computer without starting the system installed on it."),
         scanner},
        {"Elive",
         "elive.home",
         "Stable_Live",
         {"Stable_Live"},
         uitext::tr("Elive puts the Enlightenment desktop on Debian and stays quick on modest hardware."),
         live},
        {"Fedora", "fedora.home", "26_Live_x64",
         withx64({"24_NetInstall", "24_Live", "25_NetInstall", "25_Live"}) +
             QStringList{"26_NetInstall_x64", "26_Live_x64", "Rawhide_NetInstall_x64"},
         uitext::tr("Fedora brings recent free software to desktops and developers, with a new release about "
                    "twice a year."),
         live + ' ' +
             uitext::tr("The NetInstall version allows for both installation over the internet (FTP), or "
                        "offline installation using pre-downloaded installation ISO files.")},
        {"FreeBSD", "freebsd.home", "8.0", withx64({"6.3", "7.0", "7.2", "8.0"}),
         uitext::tr(
             "FreeBSD descends from Berkeley Unix and is widely used for servers and network equipment."),
         netoriso},
        {"FreeDOS",
         "freedos.home",
         "1.0",
         {"1.0"},
         uitext::tr("FreeDOS runs DOS programs, such as old games and firmware updaters."),
         richtext(uitext::tr("See the <a href=\"%1\">manual</a> for installation details."),
                  servers.value("freedos.manual"))},
        {"FreeNAS",
         "freenas.home",
         "0.7.1.5024_Live",
         {"0.7.1.5024_Live", "0.7.1.4997_Live_x64"},
         uitext::tr("FreeNAS turns a computer into a file server that is managed from a web browser."),
         uitext::tr("The LiveCD version creates a RAM drive for FreeNAS, and uses a FAT formatted floppy "
                    "disk or USB key for saving the configuration file. The embedded version allows "
                    "installation to hard disk.")},
        {"Frugalware", "frugalware.home", "Stable", withx64({"Stable", "Testing", "Current"}),
         uitext::tr(
             "Frugalware is a plainly built distribution for people who feel at home on the command line."),
         uitext::tr("The default option allows for both installation over the internet (FTP), or offline "
                    "installation using pre-downloaded installation ISO files.")},
        {"GeeXboX",
         "geexbox.home",
         "2.0-i386",
         {"2.0-i386", "2.0-x86_64"},
         uitext::tr("GeeXboX is an Embedded Linux Media Center Distribution.")},
        {"gNewSense",
         "gnewsense.home",
         "Latest_Live",
         {"Latest_Live"},
         uitext::tr(
             "gNewSense is for those who want nothing but free software, down to the drivers and firmware."),
         live},
        {"Gujin",
         "gujin.home",
         "2.4",
         {"2.4"},
         uitext::tr("Gujin is a boot loader that looks through the disks and offers the systems it finds."),
         justboots.arg("Gujin")},
        {"Kaspersky Rescue Disk",
         "kaspersky.home",
         "10_Live",
         {"10_Live", "8_Live"},
         uitext::tr("Kaspersky Rescue Disk removes malware from a computer that is too badly infected to "
                    "clean itself."),
         scanner},
        {"Kubuntu", "kubuntu.home", "18.04_Live_x64", ubuntulabels(),
         uitext::tr("Kubuntu is Ubuntu with the KDE desktop and its applications."), ubuntunotes},
        {"LinuxConsole",
         "linuxconsole.home",
         "1.0.2010-cd",
         {"1.0.2010-cd"},
         uitext::tr("LinuxConsole is a small, modular system for games and home use."),
         uitext::tr("The 1.0.2010 is latest 1.0, now available on rolling release (run liveuptate to update "
                    "modules and kernel).")},
        {"Linux Mint", "mint.home", "17.2_Live", withx64({"17_Live", "17.1_Live", "17.2_Live"}),
         uitext::tr("Linux Mint builds on Ubuntu and gives newcomers a familiar desktop that needs little "
                    "setting up."),
         live},
        {"Lubuntu", "lubuntu.home", "18.04_Live_x64", ubuntulabels(),
         uitext::tr("Lubuntu is Ubuntu with a very light desktop, for computers with little memory."),
         ubuntunotes},
        {"Mandriva", "mandriva.home", "2008.1_NetInstall",
         withx64({"2008.0_NetInstall", "2008.1_NetInstall"}),
         uitext::tr("Mandriva is a desktop distribution from France whose settings are all made with "
                    "graphical tools."),
         live + ' ' +
             richtext(uitext::tr("The NetInstall version allows for installation over the internet (FTP) or "
                                 "via pre-downloaded <a href=\"%1\">\"Free\" iso image files</a>."),
                      servers.value("mandriva.downloadpage"))},
        {"MEPIS",
         "mepis.home",
         "SimplyMEPIS",
         {"SimplyMEPIS", "SimplyMEPIS_x64", "AntiX"},
         uitext::tr("MEPIS is a Debian-based distribution. SimplyMEPIS is a user-friendly version based on "
                    "KDE, while AntiX is a lightweight version for older computers."),
         uitext::tr(
             "MEPIS supports booting in Live mode, from which the installer can optionally be launched.")},
        {"NetbootCD",
         "netbootcd.home",
         "Latest",
         {"Latest"},
         uitext::tr("NetbootCD offers a menu of distributions, then fetches and starts the chosen network "
                    "installer."),
         uitext::tr("NetbootCD boots and runs in live mode.")},
        {"NimbleX",
         "nimblex.home",
         "Latest_Live",
         {"Latest_Live"},
         uitext::tr(
             "NimbleX is a compact desktop built on Slackware and meant to be carried on a CD or USB drive."),
         uitext::tr("NimbleX boots in Live mode.")},
        {"NTPasswd",
         "ntpasswd.home",
         "2011.05.11",
         {"2008.05.26", "2011.05.11"},
         uitext::tr(
             "NTPasswd resets the forgotten password of a local Windows account and can edit the registry."),
         liveonly.arg("NTPasswd")},
        {"openSUSE", "opensuse.home", "11.1", withx64({"11.1", "Factory"}),
         uitext::tr("openSUSE serves desktops and servers alike, and is installed and configured with YaST."),
         netoriso},
        {"Ophcrack",
         "ophcrack.home",
         "XP-LiveCD-2.0",
         {"XP-LiveCD-2.0", "Vista-LiveCD-2.0"},
         uitext::tr("Ophcrack recovers lost Windows passwords with the help of precomputed tables."),
         liveonly.arg("Ophcrack")},
        {"Parted Magic",
         "partedmagic.home",
         "2.1_Live",
         {"2.1_Live"},
         uitext::tr("Parted Magic is a toolbox for creating, resizing and repairing partitions."),
         liveonly.arg("Parted Magic")},
        {"Puppy Linux",
         "puppy.home",
         "Latest_Live",
         {"Latest_Live"},
         uitext::tr("Puppy Linux is a small, quick desktop with the everyday programs included."),
         inmemory},
        {"Sabayon Linux", "sabayon.home", "5.2", withx64({"5.1", "5.2"}),
         uitext::tr("Sabayon Linux offers Gentoo as a finished desktop, with nothing to compile."),
         live + ' ' +
             uitext::tr("The LiteMCE edition is 2 GB, while the full edition will need an 8 GB USB drive")},
        {"Salix", "salix.home", "13.37_Live_Xfce", salixlabels(),
         uitext::tr(
             "Salix is a GNU/Linux distribution based on Slackware (fully compatible) that is simple, fast "
             "and easy to use.<br/>Like a bonsai, Salix is small, light & the product of infinite care."),
         live + "<br/>" +
             richtext(uitext::tr("The default root password of the live system is <b>%1</b>."),
                      servers.value("salix.password"))},
        {"Slax",
         "slax.home",
         "Latest_Live",
         {"Latest_Live"},
         uitext::tr("Slax is a portable system that is extended by dropping modules onto its drive."),
         live},
        {"SliTaz",
         "slitaz.home",
         "Stable_Live",
         {"Stable_Live", "Cooking_Live"},
         uitext::tr("SliTaz is a tiny independent distribution that works as a desktop or a small server."),
         inmemory},
        {"Smart Boot Manager",
         "sbm.home",
         "3.7",
         {"3.7"},
         uitext::tr("Smart Boot Manager starts a system from a disk or CD drive that the BIOS cannot boot by "
                    "itself."),
         justboots.arg("SBM")},
        {"Super Grub Disk",
         "sgd.home",
         "Latest",
         {"Latest"},
         uitext::tr("Super Grub Disk starts an installed system whose boot loader is broken, and helps to "
                    "repair it."),
         justboots.arg("SGD")},
        {"Super OS",
         "superos.home",
         "Latest_Live",
         {"Latest_Live"},
         uitext::tr("Super OS is an unofficial derivative of Ubuntu which includes additional software by "
                    "default. Requires a 2GB USB drive to install."),
         live},
        {"Ubuntu", "ubuntu.home", "18.04_Live_x64", ubuntulabels(),
         uitext::tr("Ubuntu is a widely used system for desktops and servers, built on Debian and easy to "
                    "start with."),
         ubuntunotes},
        {"xPUD",
         "xpud.home",
         "Stable_Live",
         {"Stable_Live", "Unstable_Live"},
         uitext::tr("xPUD starts in seconds and offers little more than a web browser and a media player."),
         uitext::tr("The Live version loads the entire system into RAM and boots from memory.")},
        {"Xubuntu", "xubuntu.home", "18.04_Live_x64", ubuntulabels(),
         uitext::tr("Xubuntu is Ubuntu with the Xfce desktop, which asks less of the hardware."),
         ubuntunotes},
        {"Zenwalk",
         "zenwalk.home",
         "5.2",
         {"5.2"},
         uitext::tr("Zenwalk is a lean desktop built on Slackware, with one program for each task."),
         live},
        {"3CX",
         "3cx.home",
         "pbx_debian_x64",
         {"pbx_debian_x64"},
         uitext::tr("3CX is a specialist, Debian-based Linux distribution designed to run a complete unified "
                    "communications platform. It provides a complete open standards-based IP PBX and phone "
                    "system that works with popular SIP trunks and IP phones. It will automatically "
                    "configure all supported peripherals and it also comes with clients for Windows, OS X, "
                    "iOS and Android. The ISO image includes a free license for the 3CX PBX edition.")},
    };
}

QString describe(const row &distro, const servertable &servers)
{
    // The row's texts are rich text already, so only the address is escaped.
    const QString text = uitext::tr("<b>Homepage:</b> <a href=\"%1\">%1</a><br/><b>Description:</b> %2<br/>")
                             .arg(servers.value(distro.homekey).toHtmlEscaped(), distro.about);
    if (distro.notes.isEmpty())
        return text;
    return text + uitext::tr("<b>Install Notes:</b> %1").arg(distro.notes);
}

distroentry placeholder(const servertable &servers)
{
    const QString version = uitext::tr("== Select Version ==");
    const QString welcome = uitext::tr(
        "Welcome to <a href=\"%1\">Brinvale</a>, the Live Drive Maker. Usage:<ol><li>Select a distribution "
        "and version to download from the list above, or manually specify files to load "
        "below.</li><li>Select an installation type, and press OK to begin installing.</li></ol>");
    return {placeholdername(), version, richtext(welcome, servers.value("program.home")), {version}};
}

} // namespace

QString placeholdername()
{
    return uitext::tr("== Select Distribution ==");
}

QList<distroentry> builtincatalogue(const servertable &servers)
{
    QList<distroentry> entries{placeholder(servers)};
    for (const row &distro : rows(servers))
        entries.append({distro.name, distro.defaultversion, describe(distro, servers), distro.versions});
    return entries;
}
