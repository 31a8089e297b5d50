#include "catalogue/catalogue.h"
#include "run/recipe.h"

#include "../catalogue/fixtures.h"

#include <QTest>
#include <QUrl>

namespace {

QStringList addresses(const filesource &source)
{
    const auto *query = std::get_if<mirrorquery>(&source);
    return query ? query->dirurls : QStringList{std::get<QString>(source)};
}

// A plan as one line of words, with each made-up server shortened to its key.
QString spell(const recipeplan &plan)
{
    const QStringList kinds{"download", "search", "installer", "memdisk"};
    QStringList words{kinds.at(int(plan.kind))};
    for (const filesource &source : {plan.file, plan.initrd}) {
        words << addresses(source);
        if (const auto *query = std::get_if<mirrorquery>(&source)) {
            words << query->patterns
                  << QString("%1 to %2")
                         .arg(query->filter.minsize)
                         .arg(query->filter.maxsize == anysize ? "any"
                                                               : QString::number(query->filter.maxsize));
            if (query->filter.listsymlinks)
                words << "or a link";
        }
    }
    if (!plan.bootoptions.isEmpty())
        words << "options " + plan.bootoptions;
    words << plan.rebootnote;
    if (plan.minsize != smallestdownload)
        words << QString("at least %1").arg(plan.minsize);
    words.removeAll("");
    return words.join(' ').remove("http://").remove(".test");
}

QString spell(const QString &distro, const QString &label)
{
    QStringList plans;
    for (const recipeplan &plan : plansfor(decodelabel(distro, label), madeupservers()))
        plans << spell(plan);
    return plans.join(", then ");
}

QString networknote(const QString &host, const QString &folder)
{
    return "\n*IMPORTANT* After rebooting, ignore any error messages and select back if prompted for a CD, "
           "then go to the main menu, select the 'Start Installation' option, choose 'Network' as the "
           "source, choose 'HTTP' as the protocol, enter '" +
           host + "' when prompted for a server, and enter '" + folder + "' when asked for the folder.";
}

QString isonote(const QString &which, const QString &host)
{
    return "\n*IMPORTANT* Before rebooting, place " + which +
           " install iso file on the root directory of your hard drive or USB drive. These can be obtained "
           "from " +
           host;
}

void expect(const char *distro, const char *label, const QStringList &words)
{
    QTest::addRow("%s %s", distro, label) << distro << label << words.join(' ');
}

bool iscomplete(const filesource &source)
{
    for (const QString &address : addresses(source)) {
        const QUrl url(address, QUrl::StrictMode);
        if (!url.isValid() || !url.host().endsWith(".test") || url.path().contains("//"))
            return false;
    }
    const auto *query = std::get_if<mirrorquery>(&source);
    if (!query)
        return true;
    for (const QString &pattern : query->patterns) {
        if (pattern.isEmpty() || !QRegularExpression(pattern).isValid())
            return false;
    }
    return !query->dirurls.isEmpty() && !query->patterns.isEmpty() &&
           query->filter.minsize < query->filter.maxsize;
}

} // namespace

class recipestest : public QObject {
    Q_OBJECT

private slots:
    void everylabelhasaplan()
    {
        const servertable servers = madeupservers();
        for (const distroentry &entry : builtincatalogue().mid(1)) {
            QStringList seen;
            for (const QString &label : entry.versions) {
                const QByteArray where = (entry.name + ' ' + label).toUtf8();
                const QList<recipeplan> plans = plansfor(decodelabel(entry.name, label), servers);
                QVERIFY2(plans.size() == 1, where);
                const recipeplan &plan = plans.first();
                QVERIFY2(iscomplete(plan.file), where);
                QVERIFY2(iscomplete(plan.initrd) == (plan.kind == recipekind::installerfiles), where);
                QVERIFY2(!spell(plan).contains('%'), where);
                // Two labels with one plan would mean that a version or a tag was ignored.
                QVERIFY2(!seen.contains(spell(plan)), where);
                seen << spell(plan);
            }
        }
    }

    void everyserverlineisused()
    {
        QString everything;
        for (const distroentry &entry : builtincatalogue(madeupservers())) {
            everything += entry.description;
            for (const QString &label : entry.versions)
                everything += spell(entry.name, label) + ' ';
        }
        for (const QString &key : serverkeys())
            QVERIFY2(everything.contains(QRegularExpression("\\b" + key + "\\b")), qPrintable(key));
    }

    void plans_data()
    {
        QTest::addColumn<QString>("distro");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("plan");

        const QString frugalware =
            "frugalware.mirror.1/distro/frugalware/frugalware-testing/boot/ "
            "frugalware.mirror.2/distro/frugalware/frugalware-testing/boot/ "
            "frugalware.mirror.3/pub/linux/frugalware/frugalware-testing/boot/ "
            "frugalware.mirror.4/pub/linux/frugalware/frugalware-testing/boot/ "
            "frugalware.mirror.5/mirrors/frugalware.directory/pub/frugalware/frugalware-testing/boot/ "
            "frugalware.mirror.6/mirrors/frugalware.directory/pub/frugalware/frugalware-testing/boot/ "
            "frugalware.mirror.7/pub/linux/distributions/frugalware/frugalware-testing/boot/ "
            "frugalware.mirror.8/pub/linux/distributions/frugalware/frugalware-testing/boot/ "
            "frugalware.mirror.9/frugalware/pub/frugalware/frugalware-testing/boot/ "
            "frugalware.mirror.10/mirrors/frugalware/pub/frugalware/frugalware-testing/boot/";
        QString mint;
        for (int place = 1; place <= 29; ++place)
            mint += QString(" mint.mirror.%1/stable/17.2/").arg(place == 17 ? 1 : place);
        mint = mint.trimmed();

        expect("Arch Linux", "core_x64",
               {"search", "arch.mirror.1/archlinux/iso/latest/", "arch.mirror.2/archlinux/iso/latest/",
                "arch.mirror.3/archlinux/iso/latest/", "^arch ^archlinux .iso$ x86_64 core",
                "3072000 to 2048576000"});
        expect("BackTrack", "5R1-KDE_x64",
               {"download", "backtrack.server/ajax/download_redirect.php?id=BT5R1-KDE-64.iso"});
        expect("CentOS", "6_Live_x64",
               {"search", "centos.mirror.1/centos/6/isos/x86_64/",
                "centos.mirror.2/yum/pub/centos/6/isos/x86_64/", "centos.mirror.3/pub/centos/6/isos/x86_64/",
                "centos.mirror.4/pub/linux/distributions/centos/6/isos/x86_64/", R"(.iso$ LiveCD\S{0,}.iso$)",
                "524288000 to 1048576000"});
        expect("CentOS", "5",
               {"installer", "centos.server/centos/5/os/i386/images/pxeboot/vmlinuz",
                "centos.server/centos/5/os/i386/images/pxeboot/initrd.img", "options splash=silent showopts",
                networknote("centos.mirror.1", "/centos/5/os/i386")});
        expect("CloneZilla", "1.1.0-8",
               {"download", "clonezilla.server/clonezilla/clonezilla-live-1.1.0-8.iso"});
        expect("Damn Small Linux", "Latest_Live",
               {"search", "dsl.mirror.1/pub/Linux/distributions/damnsmall/current/",
                "dsl.mirror.2/pub/Linux/distributions/damnsmall/current/",
                "dsl.mirror.3/opsys/linux/damnsmall/current/", "dsl.mirror.4/opsys/linux/damnsmall/current/",
                "dsl.mirror.5/linux/distributions/damnsmall/current/",
                "dsl.mirror.6/packages/damnsmalllinux/current/",
                "dsl.mirror.7/mirrors/dsl.directory/current/", "dsl.mirror.8/mirrors/dsl.directory/current/",
                R"(^dsl .iso$ initrd initrd.iso$ ^dsl-\S{1,}-initrd.iso$)", "3072000 to 1048576000"});
        expect("Debian", "Testing_NetInstall_x64",
               {"installer",
                "debian.archive/debian/dists/testing/main/installer-amd64/current/images/netboot/"
                "debian-installer/amd64/linux",
                "debian.archive/debian/dists/testing/main/installer-amd64/current/images/netboot/"
                "debian-installer/amd64/initrd.gz"});
        expect("Debian", "Unstable_HdMedia",
               {"installer",
                "debian.archive/debian/dists/unstable/main/installer-i386/current/images/hd-media/vmlinuz",
                "debian.archive/debian/dists/unstable/main/installer-i386/current/images/hd-media/initrd.gz",
                isonote("a Debian", "debian.cdimage")});
        expect("Dreamlinux", "Latest_Live",
               {"search", "dreamlinux.mirror.1/pub/os/Linux/distr/dreamlinux/stable/",
                "dreamlinux.mirror.2/pub/os/Linux/distr/dreamlinux/stable/",
                "dreamlinux.mirror.3/pub/os/Linux/distr/dreamlinux/stable/",
                "dreamlinux.mirror.4/pub/os/Linux/distr/dreamlinux/stable/", R"(.iso$ DL\S{0,}.iso$)",
                "524288000 to 1048576000"});
        expect("Dr.Web AntiVirus", "Latest_Live",
               {"search", "drweb.server/pub/drweb/livecd/", R"(.iso$ DrWeb\S{0,}.iso$)",
                "9288000 to 1048576000 or a link"});
        expect("Elive", "Stable_Live",
               {"search", "elive.mirror.1/isos/stable/", "elive.mirror.2/stable/", "elive.mirror.3/stable/",
                "elive.mirror.4/stable/", "elive.mirror.5/isos/stable/", "elive.mirror.6/isos/stable/",
                R"(.iso$ elive\S{0,}.iso$)", "524288000 to 1048576000"});
        expect("Fedora", "26_Live_x64",
               {"search", "fedora.server/pub/fedora/linux/releases/26/Workstation/x86_64/iso/",
                ".iso$ Fedora Live", "524288000 to 2233125376"});
        expect("Fedora", "24_NetInstall",
               {"installer",
                "fedora.server/pub/fedora/linux/releases/24/Workstation/i386/os/images/pxeboot/vmlinuz",
                "fedora.server/pub/fedora/linux/releases/24/Workstation/i386/os/images/pxeboot/initrd.img",
                "options splash=silent showopts",
                networknote("fedora.server", "/pub/fedora/linux/releases/24/Workstation/i386/os")});
        const QString rawhide = "/pub/fedora/linux/development/rawhide/Workstation/x86_64/os";
        expect("Fedora", "Rawhide_NetInstall_x64",
               {"installer", "fedora.server" + rawhide + "/images/pxeboot/vmlinuz",
                "fedora.server" + rawhide + "/images/pxeboot/initrd.img", "options splash=silent showopts",
                networknote("fedora.server", rawhide)});
        expect("FreeBSD", "7.2", {"memdisk", "program.downloads/freebsd-7.2.img.gz"});
        expect("FreeBSD", "7.2_x64", {"memdisk", "program.downloads/freebsd-7.2-x64.img.gz"});
        expect("FreeDOS", "1.0",
               {"memdisk", "freedos.server/pub/micro/pc-stuff/freedos/files/distributions/1.0/fdboot.img"});
        expect("FreeNAS", "0.7.1.4997_Live_x64",
               {"memdisk", "program.downloads/FreeNAS-amd64-LiveCD-0.7.1.4997.img.gz"});
        expect(
            "Frugalware", "Testing_x64",
            {"installer", frugalware, R"(vmlinuz ^vmlinuz- x86_64 -x86_64$ ^vmlinuz-\S{1,}-x86_64$)",
             "307200 to 104857600", frugalware,
             R"(initrd ^initrd- x86_64 -x86_64.img -x86_64.img.gz$ ^initrd-\S{0,}x86_64.img.gz$)",
             "3145728 to 1048576000",
             "options load_ramdisk=1 prompt_ramdisk=0 ramdisk_size=100000 rw root=/dev/ram quiet vga=791"});
        expect("GeeXboX", "2.0-x86_64",
               {"download",
                "geexbox.server/wp-content/plugins/download-monitor/download.php?id=geexbox-2.0-x86_64.iso"});
        expect("gNewSense", "Latest_Live",
               {"search", "gnewsense.mirror.1/", "gnewsense.mirror.2/gnewsense/cdimage/",
                "gnewsense.mirror.3/gnewsense/cdimage/",
                R"(gnewsense\S{0,}livecd\S{0,}.iso$ livecd\S{0,}.iso$ gnewsense\S{0,}.iso$ .iso$)",
                "61440000 to 1048576000"});
        expect("Gujin", "2.4", {"memdisk", "program.downloads/gujin-2.4.img.gz", "at least 81920"});
        expect("Kaspersky Rescue Disk", "8_Live",
               {"search", "kaspersky.mirror.1/devbuilds/RescueDisk/",
                "kaspersky.mirror.2/devbuilds/RescueDisk/", "kaspersky.mirror.3/devbuilds/RescueDisk/",
                R"(.iso$ k\S{0,}.iso$)", "9288000 to 1048576000"});
        expect("Kaspersky Rescue Disk", "10_Live",
               {"search", "kaspersky.mirror.1/devbuilds/RescueDisk10/",
                "kaspersky.mirror.2/devbuilds/RescueDisk10/", "kaspersky.mirror.3/devbuilds/RescueDisk10/",
                R"(.iso$ k\S{0,}.iso$)", "9288000 to 1048576000"});
        expect("LinuxConsole", "1.0.2010-cd",
               {"download", "linuxconsole.server/official/linuxconsole1.0.2010-cd.iso"});
        expect("Linux Mint", "17.2_Live_x64",
               {"search", mint, ".iso$ linuxmint 64 ^((?!nocodecs).)*$ cinnamon", "61440000 to any"});
        expect("Mandriva", "2008.1_NetInstall",
               {"memdisk", "mandriva.server/MandrivaLinux/official/2008.1/i586/install/images/all.img"});
        expect("MEPIS", "SimplyMEPIS_x64",
               {"search", "mepis.mirror.1/pub/linux/distributions/mepis/released/",
                "mepis.mirror.2/pub/linux/distributions/mepis/released/",
                "mepis.mirror.3/pub/linux/distributions/mepis/released/",
                "mepis.mirror.4/linux/mepis/released/", "mepis.mirror.5/pub/linux/mepis/released/",
                "mepis.mirror.6/pub/MEPIS/", R"(MEPIS\S{0,}.iso$ .iso$ \S{0,}64.iso$)",
                "61440000 to 1048576000"});
        expect("MEPIS", "AntiX",
               {"search", "mepis.mirror.1/pub/linux/distributions/mepis/released/antix/",
                "mepis.mirror.2/pub/linux/distributions/mepis/released/antix/",
                "mepis.mirror.3/pub/linux/distributions/mepis/released/antix/",
                "mepis.mirror.4/linux/mepis/released/antix/",
                "mepis.mirror.5/pub/linux/mepis/released/antix/", "mepis.mirror.6/pub/MEPIS/antix/",
                R"(antiX\S{0,}.iso$ .iso$)", "61440000 to 1048576000"});
        expect("NetbootCD", "Latest", {"download", "netbootcd.server/netbootcd/NetbootCD-current.iso"});
        expect("NimbleX", "Latest_Live", {"download", "nimblex.server/Download/NimbleX-latest.iso"});
        expect("NTPasswd", "2008.05.26",
               {"installer", "program.downloads/ntpasswd-2008.05.26-kernel",
                "program.downloads/ntpasswd-2008.05.26-initrd.gz", "options rw vga=1 init=/linuxrc"});
        expect("openSUSE", "11.1",
               {"installer", "opensuse.server/distribution/11.1/repo/oss/boot/i386/loader/linux",
                "opensuse.server/distribution/11.1/repo/oss/boot/i386/loader/initrd",
                "options splash=silent showopts",
                networknote("opensuse.server", "/distribution/11.1/repo/oss")});
        expect("openSUSE", "Factory_x64",
               {"installer", "opensuse.server/factory/repo/oss/boot/x86_64/loader/linux",
                "opensuse.server/factory/repo/oss/boot/x86_64/loader/initrd",
                "options splash=silent showopts", networknote("opensuse.server", "/factory/repo/oss")});
        expect("Ophcrack", "Vista-LiveCD-2.0",
               {"download", "ophcrack.server/ophcrack/ophcrack-vista-livecd-2.0.iso"});
        expect("Parted Magic", "2.1_Live",
               {"installer", "program.downloads/partedmagic-2.1-kernel",
                "program.downloads/partedmagic-2.1-initrd",
                "options noapic root=/dev/ram0 init=/linuxrc ramdisk_size=200000 keymap=us liveusb vga=791 "
                "quiet toram"});
        expect("Puppy Linux", "Latest_Live",
               {"search", "puppy.mirror.1/pub/linux/distributions/puppylinux/",
                "puppy.mirror.2/pub/linux/distributions/puppylinux/",
                "puppy.mirror.3/ftp/pub/os/Linux/distr/puppylinux/",
                "puppy.mirror.4/ftp/pub/os/Linux/distr/puppylinux/",
                R"(.iso$ ^puppy-\d{1,}\S{1,}.iso$ ^puppy-4\S{1,}.iso$)", "61440000 to 1048576000"});
        expect("Sabayon Linux", "5.2",
               {"search", "sabayon.mirror.1/iso/", "sabayon.mirror.2/pub/SabayonLinux/iso/",
                "sabayon.mirror.3/sabayonlinux/iso/",
                "sabayon.mirror.4/pub/linux/distributions/sabayonlinux/",
                "sabayon.mirror.5/pub/os/Linux/distr/sabayonlinux/iso/",
                "sabayon.mirror.6/pub/SabayonLinux/iso/", "sabayon.mirror.7/mirrors/sabayonlinux/iso/",
                "sabayon.mirror.8/pub/sabayon/iso/", "sabayon.mirror.9/pub/linux/distributions/sabayon/iso/",
                ".iso$", R"(^Sabayon\S{0,}Linux\S{0,}.iso$)", R"(^Sabayon\S{0,}Linux\S{0,}x86\S{0,}.iso$)",
                R"(^Sabayon\S{0,}Linux\S{0,}5.2\S{0,}.iso$)", R"(^Sabayon\S{0,}Linux\S{0,1}5.2\S{0,}.iso$)",
                R"(^Sabayon\S{0,}Linux\S{0,}5.2\S{0,}\S{0,}.iso$)",
                R"(^Sabayon\S{0,}Linux\S{0,}5.2\S{0,}x86\S{0,}.iso$)",
                R"(^Sabayon\S{0,}Linux\S{0,}5.2\S{0,}\S{0,}x86\S{0,}.iso$)", "61440000 to 2147483647"});
        expect("Salix", "Latest_Live_Xfce_x64", {"download", "salix.current/x86_64/salixlive64-xfce.iso"});
        expect("Salix", "Latest_HdMedia_KDE", {"download", "salix.current/i486/salix-kde.iso"});
        expect("Salix", "13.37_Live_Xfce",
               {"download", "salix.releases/salix/13.37/salixlive-xfce-13.37-32.iso"});
        expect("Salix", "13.37_HdMedia_Ratpoison_x64",
               {"download", "salix.releases/salix/13.37/salix64-ratpoison-13.37.iso"});
        expect("Salix", "13.1.2_HdMedia_Fluxbox",
               {"download", "salix.releases/salix/13.1/salix-fluxbox-13.1.2.iso"});
        expect("Salix", "13.0.2a_HdMedia_x64", {"download", "salix.releases/salix/13.0/salix64-13.0.2a.iso"});
        expect("Slax", "Latest_Live", {"download", "slax.server/get_slax.php?download=iso"});
        expect("SliTaz", "Cooking_Live",
               {"search", "slitaz.server/iso/cooking/", R"(^slitaz .iso$ ^slitaz-\S{1,}.iso$)",
                "3072000 to 1048576000"});
        expect("Smart Boot Manager", "3.7", {"memdisk", "program.downloads/sbm-3.7.img.gz"});
        expect("Super Grub Disk", "Latest", {"memdisk", "program.web/sgd-latest.img"});
        expect("Super OS", "Latest_Live", {"download", "superos.server/download/os"});
        expect("xPUD", "Stable_Live", {"download", "xpud.server/xpud-latest-iso.php"});
        expect("xPUD", "Unstable_Live", {"download", "xpud.server/xpud-latest-snapshot.php"});
        expect("Zenwalk", "5.2", {"download", "zenwalk.server/pub/linux/zenlive/zenwalk-live-5.2.iso"});
        expect("3CX", "pbx_debian_x64", {"download", "program.web/distros/3CX/pbx_debian_x64.php"});
        expect("Ubuntu", "Daily_Live",
               {"search", "ubuntu.cdimage/daily-live/current/",
                R"(.iso$ desktop\S{0,}.iso$ desktop-i386.iso$)", "61440000 to any"});
        expect("Kubuntu", "Daily_Live_x64",
               {"search", "ubuntu.cdimage/kubuntu/daily-live/current/",
                R"(.iso$ desktop\S{0,}.iso$ desktop-amd64.iso$)", "61440000 to any"});
        expect("Ubuntu", "16.04_Live",
               {"search", "ubuntu.mirror.1/16.04", "ubuntu.mirror.2/releases/16.04",
                "ubuntu.mirror.3/releases/.pool/", "ubuntu.mirror.4/ubuntu/16.04",
                "ubuntu.mirror.5/linux/ubuntu-releases/16.04", "ubuntu.mirror.6/pub/ubuntu-releases/16.04",
                "ubuntu.mirror.7/linux_distributions/ubuntu/16.04", "ubuntu.mirror.8/16.04",
                ".iso$ i386.iso$ desktop-i386.iso$ desktop-i386.iso$",
                R"(ubuntu\S{0,}16.04\S{0,}desktop\S{0,}i386\S{0,}.iso$)",
                R"(ubuntu-16.04\S{0,}-desktop-i386.iso$)", "524288000 to any"});
        expect("Xubuntu", "18.04_Live_x64",
               {"search", "ubuntu.cdimage/xubuntu/releases/18.04/release",
                ".iso$ amd64.iso$ desktop-amd64.iso$ desktop-amd64.iso$",
                R"(xubuntu\S{0,}18.04\S{0,}desktop\S{0,}amd64\S{0,}.iso$)",
                R"(xubuntu-18.04\S{0,}-desktop-amd64.iso$)", "524288000 to any"});
        expect("Ubuntu", "18.04_HdMedia",
               {"installer",
                "ubuntu.archive/ubuntu/dists/bionic/main/installer-i386/current/images/hd-media/vmlinuz",
                "ubuntu.archive/ubuntu/dists/bionic/main/installer-i386/current/images/hd-media/initrd.gz",
                isonote("an Ubuntu alternate (not desktop)", "ubuntu.cdimage")});
        expect(
            "Kubuntu", "17.10_HdMedia_x64",
            {"installer",
             "ubuntu.oldarchive/ubuntu/dists/artful/main/installer-amd64/current/images/hd-media/vmlinuz",
             "ubuntu.oldarchive/ubuntu/dists/artful/main/installer-amd64/current/images/hd-media/initrd.gz",
             isonote("an Ubuntu alternate (not desktop)", "ubuntu.cdimage")});
        expect("Lubuntu", "14.04_NetInstall_x64",
               {"installer",
                "ubuntu.archive/ubuntu/dists/trusty/main/installer-amd64/current/images/netboot/"
                "ubuntu-installer/amd64/linux",
                "ubuntu.archive/ubuntu/dists/trusty/main/installer-amd64/current/images/netboot/"
                "ubuntu-installer/amd64/initrd.gz"});
        expect("debian", "Stable_NetInstall", {});
        expect("Distro Name 1", "1.0", {});
    }

    void plans()
    {
        QFETCH(QString, distro);
        QFETCH(QString, label);
        QTEST(spell(distro, label), "plan");
    }

    void emptylineskeeptheirplace()
    {
        const servertable sparse("centos.mirror.1 =\ncentos.mirror.3 = ftp://three.test/top");
        QCOMPARE(addresses(plansfor(decodelabel("CentOS", "6_Live"), sparse).first().file),
                 QStringList({"", "", "ftp://three.test/top/pub/centos/6/isos/i386/", ""}));
    }

    void customplans_data()
    {
        QTest::addColumn<translations>("texts");
        QTest::addColumn<QString>("distro");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("plan");

        const QString address = "http://distro1.example/distro-release-%1/distro-architecture%2.iso";
        const QString first = "Distro Name 1";
        QTest::newRow("untranslated")
            << translations{} << first << "12.1_Live_x64"
            << "download distro1.example/distro-release-12.1/distro-architectureamd64.iso";
        QTest::newRow("disk image") << translations{{address, "http://ours/%2/%1.img"},
                                                    {"distro1format-iso", "an-img"},
                                                    {"amd64", "x86_64"}}
                                    << first << "Beta_x64"
                                    << "memdisk ours/x86_64/beta.img";
        QTest::newRow("format in capitals")
            << translations{{address, "http://ours/%1-%2"}, {"distro1format-iso", "IMG"}, {"i386", "x86"}}
            << first << "1"
            << "download ours/1-x86";
        QTest::newRow("one marker") << translations{{address, "http://ours/%2.iso"}} << first << "1"
                                    << "download ours/1.iso";
        QTest::newRow("no marker") << translations{{address, "http://ours/a.iso"}} << first << "1"
                                   << "download ours/a.iso";
        QTest::newRow("one name twice")
            << translations{{"Distro Name 9", "Debian"},
                            {"Distro Name 4", "Debian"},
                            {"distro9format-iso", "img"}}
            << "Debian"
            << "1"
            << "download distro4.example/distro-release-1/distro-architecturei386.iso, then memdisk "
               "distro9.example/distro-release-1/distro-architecturei386.iso";
        QTest::newRow("built-in name") << translations{} << "Debian"
                                       << "Stable_NetInstall"
                                       << "";
    }

    void customplans()
    {
        QFETCH(translations, texts);
        QFETCH(QString, distro);
        QFETCH(QString, label);
        texts.insert("iscustomver-no", "iscustomver-yes");
        const faketranslator build("customver", texts);
        QTest::failOnWarning(QRegularExpression("Argument missing"));
        QTEST(spell(distro, label), "plan");
    }
};

QTEST_GUILESS_MAIN(recipestest)
#include "recipes_test.moc"
