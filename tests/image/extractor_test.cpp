#include "support.h"

#include "image/extractor.h"

// The real 7-Zip on real images, which each case makes from the folder "tree".
class extractortest : public QObject {
    Q_OBJECT

    const QString iso = "xorriso -as mkisofs -quiet -R -o image tree";
    const QStringList livefiles{"casper/initrd.lz", "casper/vmlinuz", "isolinux/isolinux.cfg"};

    recorder ui;
    runflags flags;
    targetinfo target;
    defaultentry entry;
    imagefacts found;

    outcome extract(const QString &makeimage)
    {
        shell(makeimage);
        return extractimage(ui, realtools(), flags, target, entry, found, QDir::currentPath() + "/scratch/",
                            "image");
    }

    static QStringList listed(const QString &path)
    {
        return QString::fromUtf8(contentsof(path)).split('\n', Qt::SkipEmptyParts);
    }

    void useharddisk()
    {
        target.targettype = harddisktype();
        target.targetdir = mountdrive("drive/boot");
    }

private slots:
    void init()
    {
        enterfreshdir();
        const QString drive = mountdrive("drive", "8M");
        ui = {};
        flags = {};
        target = {usbdrivetype(), drive, drive, "/dev/sdb1", "/dev/sdb", "UUID=1"};
        entry = {"kernel", "", "/brvkern", "", "initrd", "/brvinit", "", "initrd="};
        found = {};
        put("tree/casper/vmlinuz", QByteArray(700000, 'k'));
        put("tree/casper/initrd.lz", QByteArray(200000, 'i'));
        put("tree/isolinux/isolinux.cfg",
            "label Live\nkernel /casper/vmlinuz\nappend initrd=initrd.lz root=CDLABEL=x");
        put("outside/victim", "precious");
        QDir().mkdir("scratch");
    }

    void cleanup() { QCOMPARE(shell("cd outside; grep -r . ."), "./victim:precious"); }

    void everywrappinggivesthesamedrive_data()
    {
        QTest::addColumn<QString>("makeimage");
        const QString inner = iso + "; mv image in.iso; ";
        QTest::newRow("plain") << iso;
        QTest::newRow("top directory") << "mkdir top; mv tree top/distro; mv top tree; " + iso;
        QTest::newRow("gzip") << inner + "gzip -c in.iso >image";
        QTest::newRow("xz") << inner + "xz -c in.iso >image";
        QTest::newRow("bzip2") << inner + "bzip2 -c in.iso >image";
        QTest::newRow("7z") << inner + "7z a in.7z in.iso; mv in.7z image";
        QTest::newRow("wrapped") << inner + "touch notes; tar -cf image notes in.iso";
        QTest::newRow("7z of the tree") << "cd tree; 7z a ../in.7z .; mv ../in.7z ../image";
        QTest::newRow("zip whose comment looks like a listing")
            << "(cd tree; 7z a ../in.zip .); python3 -c \"import zipfile\n"
               "with zipfile.ZipFile('in.zip', 'a') as z: z.comment = b'a\\n----------\\nSize = 1\\n\\nb'\"; "
               "mv in.zip image";
        QTest::newRow("tar.xz of the tree") << "tar -C tree --sort=name -cJf image .";
    }

    void everywrappinggivesthesamedrive()
    {
        QFETCH(QString, makeimage);
        VERIFY_DONE(extract(makeimage));
        QCOMPARE(treeof("drive").join(' '),
                 "brvfilel.txt brvinit brvkern brvpathl.txt casper/ casper/initrd.lz "
                 "casper/vmlinuz isolinux/ isolinux/isolinux.cfg");
        QCOMPARE(contentsof("drive/brvkern"), QByteArray(700000, 'k'));
        QCOMPARE(contentsof("drive/brvinit"), QByteArray(200000, 'i'));
        QCOMPARE(listed("drive/brvfilel.txt"), livefiles);
        QCOMPARE(listed("drive/brvpathl.txt"), QStringList({"isolinux", "casper"}));
        QCOMPARE(entry.bootoptions, "root=UUID=1");
        QCOMPARE(found.extraentries,
                 bootentrylist({{"/casper/vmlinuz", "/casper/initrd.lz", "Live", "root=UUID=1"}}));
        QCOMPARE(ui.steps, QStringList({"end 1", "start 2"}));
    }

    void thepagefollowsandquestionscount()
    {
        put("drive/casper/vmlinuz", "mine");
        ui.overwrite = overwriteanswer::no;
        VERIFY_DONE(extract(iso));
        QCOMPARE(ui.questions, QStringList(target.targetmount + "casper/vmlinuz"));
        QCOMPARE(contentsof("drive/casper/vmlinuz"), "mine");
        QCOMPARE(listed("drive/brvfilel.txt"), QStringList({livefiles[0], livefiles[2]}));
        QCOMPARE(found.unwritten, QStringList());
        QCOMPARE(ui.barvalues.last(4), QList<int>({0, 1, 2, 0}));
        QVERIFY(ui.lines.contains("<b>Source:</b> casper/initrd.lz (195 KB)"));
        QVERIFY(ui.lines.contains("<b>Extracted:</b> 2 of 3 files"));
    }

    void skippingtheextraction()
    {
        flags.skipextraction = true;
        VERIFY_DONE(extract(iso));
        QCOMPARE(treeof("drive").join(' '), "brvfilel.txt brvinit brvkern brvpathl.txt casper/ isolinux/");
        QCOMPARE(contentsof("drive/brvfilel.txt"), "");
    }

    // Folders of the program's names would be in the way of its lists at this run and every later one.
    void theprogramsnamesarenevertheimages()
    {
        for (const char *name : {"brvpathl.txt/x", "BRVFILEL.TXT./x", "brvkern/x", "brvinit"})
            put(QString("tree/") + name, "theirs");
        VERIFY_DONE(extract(iso));
        QCOMPARE(shell("grep -rl theirs drive || :"), "");
        for (const char *name : {"brvpathl.txt", "brvfilel.txt", "brvkern", "brvinit"})
            QVERIFY2(QFileInfo(QString("drive/") + name).isFile(), name);
    }

    void anownconfiguration()
    {
        put("tree/syslinux/syslinux.cfg", "own");
        shell("mkdir drive/syslinux; touch drive/syslinux.cfg drive/syslinux/extlinux.conf");
        VERIFY_DONE(extract(iso));
        QCOMPARE(found.imagecfgfiles, QStringList{"syslinux/syslinux.cfg"});
        QCOMPARE(treeof("drive").filter(QRegularExpression("syslinux.|brvkern")),
                 QStringList({"syslinux/", "syslinux/syslinux.cfg"}));
    }

    // mlabel asks what to do when a folder has the label's name already.
    void alabelthatcannotbeset()
    {
        put("tree/isolinux/isolinux.cfg", "append archisolabel=ARCH");
        const outcome done = extract("mkfs.vfat -C /dev/sdb1 1024; mmd -i /dev/sdb1 ::ARCH; " + iso);
        QCOMPARE(done.message, "Could not write /dev/sdb1.");
        QVERIFY(done.detail.startsWith("LABEL=ARCH: "));
    }

    void asaltimage()
    {
        put("tree/boot/grub2-linux.img", "loader");
        put("tree/boot/grub/salt.env", {});
        put("tree/live/modules/01.salt", {});
        VERIFY_DONE(extract(iso));
        QVERIFY(found.saltimage && !QFile::exists("drive/brvinit"));
        QCOMPARE(contentsof("drive/brvkern"), "loader");
        QCOMPARE(QStringList({found.saltdir, entry.kernelkw, entry.bootoptions, entry.initrdfile}).join('|'),
                 "live|linux||");
    }

    void arescuedisk()
    {
        put("tree/rescue/KRD.VERSION", "10");
        put("tree/isolinux/isolinux.cfg",
            "label a\nkernel vmlinuz\nappend quiet\nlabel bare\nkernel vmlinuz");
        VERIFY_DONE(extract("mv tree/casper tree/boot; " + iso));
        QCOMPARE(listed("drive/brvfilel.txt"),
                 QStringList({"boot/initrd.lz", "boot/vmlinuz", target.targetmount + "liveusb",
                              target.targetmount + "rescue/rescue.iso"}));
        QCOMPARE(contentsof("drive/rescue/rescue.iso"), contentsof("image"));
        QCOMPARE(entry.kernelfile, "/boot/vmlinuz");
        QCOMPARE(found.extraentries, bootentrylist({{"/boot/vmlinuz", "/boot/initrd.lz", "a", "quiet"}}));
    }

    void theharddiskkeepsitsown_data()
    {
        QTest::addColumn<QString>("system");
        const auto row = [](const char *members, const char *system) { QTest::newRow(members) << system; };
        row("boot/grub/grub.cfg boot/grub/fonts/f g/grub.cfg", "mkdir boot/grub; ln -s boot/grub g");
        row("boot/vmlinuz boot/efi/loader", "mkdir boot/efi; touch boot/vmlinuz boot/efi/loader");
        row("lib etc/fstab etc/new/file srv/absent",
            "mkdir -p usr/lib etc; ln -s usr/lib lib; touch etc/fstab");
        row("www/new/index", "mkdir -p var/www; ln -s var/www www");
        row("data/users/u/.bashrc", "mkdir -p data/users; ln -s data/users home");
        row("data/home/new", "mkdir -p data/home home; mount --bind data/home home");
        row("data/.bashrc", "mkdir -p data home/u; touch home/u/.bashrc; mount --bind home/u data");
        row("vmlinuz initrd.img", "touch boot/k; ln -s boot/k vmlinuz; ln -s nowhere initrd.img");
        row("gone/new/file", "mkdir etc; ln -s etc/gone gone");
        row("boot/vmlinuz-lts vmlinux-1 boot/kernel-genkernel self/kernel-2", "ln -s . self");
        row("boot/intel-ucode.img boot/amd-uc.img early_ucode.cpio boot/microcode.cpio", "true");
        row("boot/brvpathl.txt/x boot/brvfilel.txt boot/brvkern boot/BRVINIT/x syslinux.cfg/x", "true");
    }

    void theharddiskkeepsitsown()
    {
        QFETCH(QString, system);
        useharddisk();
        shell("cd drive; " + system);
        const QStringList before = treeof("drive");
        for (const QString &path : QString("boot/note %1").arg(QTest::currentDataTag()).split(' '))
            put("tree/" + path, "theirs");
        VERIFY_DONE(extract(iso));

        QStringList added = treeof("drive");
        added.removeIf([&](const QString &name) { return before.contains(name); });
        QCOMPARE(added.join(' '), "boot/brvfilel.txt boot/brvinit boot/brvkern boot/brvpathl.txt boot/note "
                                  "casper/ casper/initrd.lz casper/vmlinuz isolinux/ isolinux/isolinux.cfg");
        QCOMPARE(listed("drive/boot/brvfilel.txt").join(' '), "boot/note " + livefiles.join(' '));
        QCOMPARE(shell("grep -rl theirs drive"), "drive/boot/note");
        QCOMPARE(ui.questions + found.unwritten, QStringList());
    }

    void whatispassedoverisstillread()
    {
        useharddisk();
        put("drive/store/file", "mine");
        put("tree/data/file", "theirs");
        shell("cd drive; mkdir data; mount --bind store data");
        put("tree/boot/grub/grub.cfg", "menuentry \"Lost\" {\nlinux /boot/vmlinuz-lts one\n}\n"
                                       "menuentry \"Kept\" {\nlinux /casper/vmlinuz two\n}");
        VERIFY_DONE(extract("rm -r tree/isolinux; yes | head -c 700000 >tree/boot/vmlinuz-lts; " + iso));
        QCOMPARE(entry.bootoptions, "one");
        QCOMPARE(contentsof("drive/boot/brvkern"), contentsof("tree/boot/vmlinuz-lts"));
        QCOMPARE(found.extraentries, bootentrylist({{"/casper/vmlinuz", "/brvinit", "Kept", "two"}}));
        QCOMPARE(ui.questions, QStringList(target.targetmount + "data/file"));
        QCOMPARE(contentsof("drive/store/file"), "theirs");
    }

    void oddnamesareonlynames()
    {
        const QStringList names{" blanks ", "\"quoted\"", "*", "-aoa", "@list", "Clé ?", "Path = x", "a\\b"};
        for (const QString &name : names)
            put("tree/" + name, name.toUtf8());
        put("drive/casper/vmlinuz", "mine");
        ui.overwrite = overwriteanswer::no;
        VERIFY_DONE(extract("ln -s casper tree/$'caf\\xe9'; tar -C tree --no-unquote -cf image ."));
        QCOMPARE(treeof("drive").filter("brinvale-"), QStringList());
        for (const QString &name : names)
            QCOMPARE(contentsof("drive/" + name), name.toUtf8());
        QCOMPARE(contentsof("drive/casper/vmlinuz"), "mine");
        QCOMPARE(found.unwritten, QStringList());
    }

    void linksstayinside_data()
    {
        QTest::addColumn<QString>("makeimage");
        QTest::newRow("iso") << iso;
        QTest::newRow("7z") << "cd tree; 7z a -snl ../in.7z .; mv ../in.7z ../image";
    }

    void linksstayinside()
    {
        QFETCH(QString, makeimage);
        shell(
            "cd tree; ln -s . debian; ln -s ../isolinux casper/up; ln -s ../outside out; ln -s /etc absolute;"
            "ln -s debian/.. sneaky; ln -s ../.. casper/above; ln -s away/victim through; ln -s ../outside "
            "../drive/away");
        VERIFY_DONE(extract(makeimage));
        QCOMPARE(treeof("drive").filter("@"), QStringList({"away@", "casper/up@", "debian@"}));
        QCOMPARE(found.unwritten, QStringList());
    }

    void nothingiswrittenthroughalinkmember_data()
    {
        QTest::addColumn<QString>("link");
        QTest::newRow("plain") << "link";
        QTest::newRow("no name that 7-Zip could be told") << "$'a\\nb'";
    }

    void nothingiswrittenthroughalinkmember()
    {
        QFETCH(QString, link);
        flags.overwriteall = true;
        VERIFY_DONE(extract("l=" + link +
                            R"(; ln -s $PWD/outside "$l"; tar -cf image "$l" tree; rm "$l"; mkdir "$l";)"
                            R"(echo theirs >"$l/victim"; tar -rf image "$l/victim")"));
        QCOMPARE(treeof("drive").filter("@"), QStringList());
    }

    void thedefaultentrysfiles_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("kernel"); // its first byte, or the failure
        QTest::addColumn<QString>("makeimage");
        const auto row = [this](const char *name, const QString &change, const QString &kernel,
                                const QString &makeimage = {}) {
            QTest::newRow(name) << change << kernel << (makeimage.isEmpty() ? iso : makeimage);
        };
        // Joliet has no links, so that 7-Zip lists these as empty files.
        const QString joliet = "genisoimage -quiet -R -J -o image tree";
        row("as the entry says", "mkdir a; yes | head -c 700000 >a/vmlinuz", "k");
        row("by name for an empty file",
            "mv casper/vmlinuz casper/bzImage; touch casper/vmlinuz; yes | head -c 700000 >vmlinuz", "k");
        row("an empty kernel", ": >casper/vmlinuz", "Could not read casper/vmlinuz.");
        row("an empty initrd", ": >casper/initrd.lz", "Could not read casper/initrd.lz.");
        row("a link beside its kernel", "mv casper/vmlinuz casper/vmlinuz-6; ln -s vmlinuz-6 casper/vmlinuz",
            "k", joliet);
        row("a link to a kernel off the image", "rm casper/vmlinuz; ln -s /boot/vmlinuz casper/vmlinuz",
            "Could not read casper/vmlinuz.", joliet);
        row("no room for the menu",
            "mount -t tmpfs -o size=8k full ../scratch; seq 9999 >>isolinux/isolinux.cfg",
            "Could not copy isolinux/isolinux.cfg to /tmp/.");
    }

    void thedefaultentrysfiles()
    {
        QFETCH(QString, change);
        QFETCH(QString, makeimage);
        const outcome done = extract("(cd tree; " + change + "); " + makeimage);
        QTEST(done ? QString(contentsof("drive/brvkern").left(1)) : done.message, "kernel");
    }

    // The default entry of each distribution's own menus: kernel|initrd|options, the files by their first
    // line. Every file named in "files" is large enough for the search by name.
    void thedistributionsdefaultentry_data()
    {
        QTest::addColumn<QString>("menus");
        QTest::addColumn<QString>("files");
        QTest::addColumn<QString>("expected");
        const auto row = [](const char *name, const QString &menus, const char *files, const char *expected) {
            QTest::newRow(name) << menus << files << expected;
        };
        row("Debian live",
            "== isolinux/isolinux.cfg\npath \ninclude menu.cfg\ndefault vesamenu.c32\nprompt 0\ntimeout 0\n"
            "== isolinux/menu.cfg\nmenu hshift 0\nmenu title Boot menu\ninclude stdmenu.cfg\ninclude "
            "live.cfg\n"
            "menu begin install\n\tmenu label ^Installer\n\tmenu title Installer\n\tinclude stdmenu.cfg\n"
            "\tlabel mainmenu\n\t\tmenu label ^Back..\n\t\tmenu exit\n\tinclude install.cfg\nmenu end\n"
            "label hdt\n\tmenu label ^Hardware Detection Tool (HDT)\n\tcom32 hdt.c32\n"
            "label memtest\n\tmenu label ^Memory Diagnostic Tool (memtest86+)\n\tlinux /live/memtest\n"
            "== isolinux/stdmenu.cfg\nmenu background splash.png\nmenu color title * #FFFFFFFF *\n"
            "== isolinux/live.cfg\nlabel live-amd64\n\tmenu label ^Live system (amd64)\n\tmenu default\n"
            "\tlinux /live/vmlinuz\n\tinitrd /live/initrd.img\n\tappend boot=live components quiet splash\n"
            "label live-amd64-failsafe\n\tmenu label Live system (amd64 fail-safe mode)\n\tlinux "
            "/live/vmlinuz\n"
            "\tinitrd /live/initrd.img\n\tappend boot=live components memtest noapic noapm nodma nomce\n"
            "== isolinux/install.cfg\nlabel installstart\n\tmenu label Start ^installer\n"
            "\tlinux /install/vmlinuz\n\tinitrd /install/gtk/initrd.gz\n\tappend vga=788 --- quiet\n"
            "== boot/grub/grub.cfg\nsource /boot/grub/config.cfg\n\n# Live boot\n"
            "menuentry \"Live system (amd64)\" --hotkey=l {\n\tlinux\t/live/vmlinuz boot=live components "
            "quiet "
            "splash findiso=${iso_path}\n\tinitrd\t/live/initrd.img\n}\n"
            "source\t/boot/grub/install_start.cfg\n"
            "== boot/grub/install_start.cfg\nmenuentry --hotkey=i 'Start installer' {\n\tlinux "
            "/install/vmlinuz "
            "vga=788 --- quiet\n\tinitrd /install/gtk/initrd.gz\n}\n"
            "== boot/grub/config.cfg\nset menu_color_normal=cyan/blue\ninsmod play\n",
            "install/gtk/initrd.gz install/vmlinuz live/initrd.img live/memtest live/vmlinuz",
            "live/vmlinuz|live/initrd.img|boot=live components quiet splash");
        row("Kali, whose GRUB menu comes first",
            "== boot/grub/grub.cfg\nsource /boot/grub/config.cfg\n"
            "menuentry \"Live system (amd64)\" --hotkey=l --class kali {\n\tlinux /live/vmlinuz boot=live "
            "components quiet splash noeject findiso=${iso_path}\n\tinitrd /live/initrd.img\n}\n"
            "menuentry --hotkey=g 'Graphical install' --class kali {\n\tlinux /install/vmlinuz vga=788 --- "
            "quiet\n"
            "\tinitrd /install/gtk/initrd.gz\n}\n"
            "== isolinux/isolinux.cfg\ninclude menu.cfg\nui vesamenu.c32\ndefault live-amd64\n"
            "== isolinux/menu.cfg\nmenu begin utilities\nmenu label ^Utilities\nlabel hdt\ncom32 hdt.c32\n"
            "menu end\n",
            "install/gtk/initrd.gz install/vmlinuz live/initrd.img live/vmlinuz",
            "live/vmlinuz|live/initrd.img|boot=live components quiet splash noeject findiso=");
        row("openSUSE",
            "== boot/x86_64/loader/isolinux.cfg\ndefault harddisk\n\n# hard disk\nlabel harddisk\n"
            "  com32 chain.c32\n  append hd0 exit\n\n# install\nlabel linux\n  kernel linux\n"
            "  append initrd=initrd splash=silent showopts\n\nlabel rescue\n  kernel linux\n"
            "  append initrd=initrd splash=silent rescue=1 "
            "showopts\n\nui\t\tgfxboot.c32\ngfxboot\t\tbootlogo\n"
            "== EFI/BOOT/grub.cfg\nmenuentry 'Installation' --class opensuse --class gnu-linux --class os {\n"
            "  set gfxpayload=keep\n  echo 'Loading kernel ...'\n  linux /boot/x86_64/loader/linux "
            "splash=silent\n  echo 'Loading initial ramdisk ...'\n  initrd /boot/x86_64/loader/initrd\n}\n",
            "boot/x86_64/efi boot/x86_64/grub2-efi/kernel.exec boot/x86_64/loader/initrd "
            "boot/x86_64/loader/linux x86_64/kernel-firmware-20230724-1.1.noarch.rpm "
            "x86_64/kernel-default-6.4.rpm",
            "boot/x86_64/loader/linux|boot/x86_64/loader/initrd|splash=silent showopts");
        row("Tails",
            "== isolinux/isolinux.cfg\ninclude menu.cfg\ndefault vesamenu.c32\nprompt 0\ntimeout 40\n"
            "== isolinux/menu.cfg\nlabel default\n  com32 ifcpu64.c32\n  append menu_64 -- menu_32 -- "
            "menu_32\n"
            "label menu_64\n  config live64.cfg\nlabel menu_32\n  config live.cfg\n"
            "== isolinux/live64.cfg\nlabel live\n  menu label Tails\n  kernel /live/vmlinuz\n"
            "  append initrd=/live/initrd.img boot=live config live-media=removable nopersistence quiet\n",
            "live/initrd.img live/vmlinuz",
            "live/vmlinuz|live/initrd.img|boot=live config live-media=removable nopersistence quiet");
        row("Arch",
            "== arch/boot/syslinux/syslinux.cfg\nDEFAULT loadconfig\n\nLABEL loadconfig\n  CONFIG "
            "archiso.cfg\n"
            "  APPEND ../../\n"
            "== arch/boot/syslinux/archiso.cfg\nDEFAULT select\n\nLABEL select\nCOM32 "
            "boot/syslinux/whichsys.c32\n"
            "APPEND -pxe- pxe -sys- sys -iso- sys\n\nLABEL pxe\nCONFIG archiso_pxe.cfg\n\nLABEL sys\n"
            "CONFIG archiso_sys.cfg\n"
            "== arch/boot/syslinux/archiso_pxe.cfg\nLABEL arch64_nbd\nLINUX /arch/boot/x86_64/vmlinuz-linux\n"
            "APPEND archisobasedir=arch archiso_nbd_srv=${pxeserver}\n"
            "== arch/boot/syslinux/archiso_sys.cfg\nINCLUDE archiso_head.cfg\nDEFAULT arch64\nTIMEOUT 150\n"
            "INCLUDE archiso_sys64.cfg\nINCLUDE archiso_tail.cfg\n"
            "== arch/boot/syslinux/archiso_head.cfg\nSERIAL 0 115200\nUI vesamenu.c32\nMENU TITLE Arch "
            "Linux\n"
            "== arch/boot/syslinux/archiso_sys64.cfg\nLABEL arch64\nTEXT HELP\nBoot the Arch Linux (x86_64) "
            "live "
            "medium.\nIt allows you to install Arch Linux or perform system maintenance.\nENDTEXT\n"
            "MENU LABEL Boot Arch Linux (x86_64)\nLINUX /arch/boot/x86_64/vmlinuz-linux\n"
            "INITRD "
            "/arch/boot/intel-ucode.img,/arch/boot/amd-ucode.img,/arch/boot/x86_64/initramfs-linux.img\n"
            "APPEND archisobasedir=arch cow_spacesize=1G\n"
            "== arch/boot/syslinux/archiso_tail.cfg\nLABEL existing\nTEXT HELP\nBoot an existing operating "
            "system.\nENDTEXT\nMENU LABEL Boot existing OS\nCOM32 chain.c32\nAPPEND hd0 0\n"
            "LABEL reboot\nMENU LABEL Reboot\nCOM32 reboot.c32\n",
            "arch/boot/amd-ucode.img arch/boot/intel-ucode.img arch/boot/x86_64/initramfs-linux.img "
            "arch/boot/x86_64/vmlinuz-linux",
            "arch/boot/x86_64/vmlinuz-linux|arch/boot/x86_64/initramfs-linux.img|archisobasedir=arch "
            "cow_spacesize=1G");
        row("SystemRescue",
            "== isolinux/isolinux.cfg\nDEFAULT loadconfig\n\nLABEL loadconfig\n  CONFIG "
            "/sysresccd/boot/syslinux/sysresccd.cfg\n  APPEND /sysresccd/\n"
            "== sysresccd/boot/syslinux/sysresccd.cfg\nINCLUDE sysresccd_head.cfg\nDEFAULT sysresccd\n"
            "LABEL sysresccd\nTEXT HELP\nBoot the SystemRescue live medium.\nENDTEXT\nMENU LABEL Boot "
            "SystemRescue using default options\nLINUX /sysresccd/boot/x86_64/vmlinuz\nINITRD "
            "/sysresccd/boot/intel_ucode.img,/sysresccd/boot/amd_ucode.img,/sysresccd/boot/x86_64/"
            "sysresccd.img\n"
            "APPEND archisobasedir=sysresccd iomem=relaxed\n"
            "== sysresccd/boot/syslinux/sysresccd_head.cfg\nUI boot/syslinux/vesamenu.c32\n",
            "sysresccd/boot/amd_ucode.img sysresccd/boot/intel_ucode.img sysresccd/boot/x86_64/sysresccd.img "
            "sysresccd/boot/x86_64/vmlinuz",
            "sysresccd/boot/x86_64/vmlinuz|sysresccd/boot/x86_64/sysresccd.img|archisobasedir=sysresccd "
            "iomem=relaxed");
        row("Puppy",
            "== isolinux.cfg\ndefault grub4dos\ndisplay boot.msg\nlabel grub4dos\n  kernel chain.c32\n"
            "  append ntldr=/boot/grub/grldr\nlabel puppy\n  kernel /vmlinuz\n"
            "  append initrd=/ucode.cpio,/initrd.gz pmedia=cd\n"
            "== boot/grub/grub.cfg\nmenuentry \"Start fossapup64 9.5\" {\n  linux /vmlinuz pmedia=cd\n"
            "  initrd /ucode.cpio /initrd.gz\n}\n"
            "== boot/grub/menu.lst\ntitle Start fossapup64\n  kernel /vmlinuz pmedia=cd\n"
            "  initrd /ucode.cpio /initrd.gz\n",
            "initrd.gz ucode.cpio vmlinuz", "vmlinuz|initrd.gz|pmedia=usbflash");
        row("Ubuntu",
            "== boot/grub/grub.cfg\nset timeout=30\nloadfont unicode\nmenuentry \"Try or Install Ubuntu\" {\n"
            "\tset gfxpayload=keep\n\tlinux\t/casper/vmlinuz  quiet splash ---\n\tinitrd\t/casper/initrd\n}\n"
            "grub_platform\nif [ \"$grub_platform\" = \"efi\" ]; then\nmenuentry 'Boot from next volume' {\n"
            "\texit 1\n}\nmenuentry 'UEFI Firmware Settings' {\n\tfwsetup\n}\nfi\n",
            "casper/initrd casper/vmlinuz", "casper/vmlinuz|casper/initrd|quiet splash ---");
        row("Fedora live",
            "== isolinux/isolinux.cfg\ndefault vesamenu.c32\ntimeout 600\nmenu title Fedora-Workstation-Live "
            "35\n"
            "label linux\n  menu label ^Start Fedora-Workstation-Live 35\n  kernel vmlinuz\n"
            "  append initrd=initrd.img root=live:CDLABEL=Fedora-WS-Live-35 rd.live.image quiet rhgb\n"
            "  menu default\nmenu begin ^Troubleshooting\n  menu title Troubleshooting\nlabel local\n"
            "  menu label Boot from ^local drive\n  localboot 0xffff\nlabel returntomain\n"
            "  menu label Return to ^main menu.\n  menu exit\nmenu end\n"
            "== EFI/BOOT/grub.cfg\nmenuentry 'Start Fedora-Workstation-Live 35' --class fedora --class "
            "gnu-linux "
            "{\n\tlinuxefi /images/pxeboot/vmlinuz root=live:CDLABEL=Fedora-WS-Live-35 rd.live.image quiet\n"
            "\tinitrdefi /images/pxeboot/initrd.img\n}\n",
            "images/pxeboot/initrd.img images/pxeboot/vmlinuz isolinux/initrd.img isolinux/vmlinuz",
            "isolinux/vmlinuz|isolinux/initrd.img|root=live:UUID=1 rd.live.image quiet rhgb");
        row("Debian's installer",
            "== isolinux/isolinux.cfg\npath \ninclude menu.cfg\ndefault vesamenu.c32\nprompt 0\ntimeout 0\n"
            "== isolinux/menu.cfg\nmenu hshift 4\ninclude stdmenu.cfg\ninclude gtk.cfg\ninclude txt.cfg\n"
            "menu begin advanced\n    menu label ^Advanced options\n\tlabel mainmenu\n\t\tmenu label "
            "^Back..\n"
            "\t\tmenu exit\n\tinclude adtxt.cfg\nmenu end\nlabel help\n\tmenu label ^Help\n\ttext help\n"
            "   Display help screens; type 'menu' at boot prompt to return to this menu\n\tendtext\n"
            "\tconfig prompt.cfg\n"
            "== isolinux/gtk.cfg\ndefault installgui\nlabel installgui\n\tmenu label ^Graphical install\n"
            "\tmenu default\n\tkernel /install.amd/vmlinuz\n"
            "\tappend vga=788 initrd=/install.amd/gtk/initrd.gz --- quiet \n"
            "== isolinux/txt.cfg\nlabel install\n\tmenu label ^Install\n\tkernel /install.amd/vmlinuz\n"
            "\tappend vga=788 initrd=/install.amd/initrd.gz --- quiet \n"
            "== isolinux/adtxt.cfg\nlabel expert\n\tmenu label E^xpert install\n\tkernel "
            "/install.amd/vmlinuz\n"
            "\tappend priority=low vga=788 initrd=/install.amd/initrd.gz --- \n"
            "== isolinux/prompt.cfg\nprompt 1\ntimeout 0\n"
            "== boot/grub/grub.cfg\nmenuentry --hotkey=g 'Graphical install' {\n    set "
            "background_color=black\n"
            "    linux    /install.amd/vmlinuz vga=788 --- quiet\n    initrd   "
            "/install.amd/gtk/initrd.gz\n}\n",
            "install.amd/gtk/initrd.gz install.amd/initrd.gz install.amd/vmlinuz",
            "install.amd/vmlinuz|install.amd/gtk/initrd.gz|vga=788 --- quiet");
        row("Tiny Core",
            "== boot/isolinux/isolinux.cfg\ndisplay boot.msg\ndefault microcore\nlabel microcore\n"
            "\tkernel /boot/vmlinuz\n\tinitrd /boot/core.gz\n\tappend loglevel=3\n\nlabel mc\n"
            "\tkernel /boot/vmlinuz\n\tappend initrd=/boot/core.gz loglevel=3\n"
            "F1 boot.msg\nF2 f2\n",
            "boot/core.gz boot/vmlinuz", "boot/vmlinuz|boot/core.gz|loglevel=3");
        row("Slax",
            "== slax/boot/isolinux.cfg\nUI /slax/boot/vesamenu.c32\nTIMEOUT 140\nMENU ROWS 4\n"
            "LABEL default\nMENU LABEL Run Slax (Persistent changes)\nKERNEL /slax/boot/vmlinuz\n"
            "APPEND vga=normal initrd=/slax/boot/initrfs.img load_ramdisk=1 prompt_ramdisk=0 rw "
            "slax.flags=perch,automount\n"
            "LABEL fresh\nMENU LABEL Run Slax (Fresh start)\nKERNEL /slax/boot/vmlinuz\n"
            "APPEND vga=normal initrd=/slax/boot/initrfs.img load_ramdisk=1 prompt_ramdisk=0 rw "
            "slax.flags=toram\n",
            "slax/boot/initrfs.img slax/boot/vmlinuz",
            "slax/boot/vmlinuz|slax/boot/initrfs.img|vga=normal load_ramdisk=1 prompt_ramdisk=0 rw "
            "slax.flags=perch,automount");
    }

    void thedistributionsdefaultentry()
    {
        QFETCH(QString, menus);
        QFETCH(QString, files);
        shell("rm -r tree; mkdir tree; cd tree; for f in " + files +
              "; do mkdir -p \"$(dirname $f)\"; { echo $f; head -c 700000 /dev/zero; } >$f; done");
        for (const QString &menu : menus.split("== ", Qt::SkipEmptyParts))
            put("tree/" + menu.section('\n', 0, 0), menu.section('\n', 1).toUtf8());
        // On a USB drive, Arch's and Puppy's own syslinux configurations would serve instead.
        useharddisk();
        flags.skipextraction = true;
        VERIFY_DONE(extract(iso));
        const auto firstline = [](const char *path) { return QString(contentsof(path)).section('\n', 0, 0); };
        QTEST(
            QStringList({firstline("drive/boot/brvkern"), firstline("drive/boot/brvinit"), entry.bootoptions})
                .join('|'),
            "expected");
        // Every entry of these menus that starts a kernel names one of its own, and has a title.
        QStringList strays;
        for (const bootentry &extra : std::as_const(found.extraentries)) {
            if (extra.kernel == entry.kernelfile || extra.label.contains("Untitled Entry"))
                strays << extra.label;
        }
        QCOMPARE(strays, QStringList());
    }

    void thedefaultentryalwayshasakernel()
    {
        put("tree/isolinux/isolinux.cfg", "label test\nkernel memtest\nappend x");
        VERIFY_DONE(extract("rm -r tree/casper; echo small >tree/memtest; " + iso));
        QCOMPARE(entry.kernelfile + ' ' + entry.bootoptions, "/memtest x");
    }

    void anewtreecomeswhole()
    {
        shell("mkdir -p tree/pool/{plain,empty,linked,twins}; cd tree/pool; echo x | tee "
              "{plain,linked,twins}/a;"
              "ln -s a linked/b; ln twins/a twins/b; chmod 777 plain");
        VERIFY_DONE(extract("tar -C tree -cf image ."));
        QCOMPARE(treeof("drive/pool"), treeof("tree/pool"));
        QCOMPARE(shell("stat -c %a drive/pool/* | uniq"), shell("stat -c %a drive/pool"));
        QCOMPARE(listed("drive/brvpathl.txt").filter("pool").size(), 5);
    }

    void hardlinksbecomecopies()
    {
        VERIFY_DONE(
            extract("ln tree/casper/initrd.lz tree/a.dat; ln -s /etc tree/link; ln -P tree/link tree/twin;"
                    "tar -C tree --sort=name -cf image ."));
        QCOMPARE(found.unwritten + treeof("drive").filter("twin"), QStringList());
        for (const char *copy : {"drive/a.dat", "drive/casper/initrd.lz", "drive/brvinit"})
            QCOMPARE(contentsof(copy), QByteArray(200000, 'i'));
    }

    void afulldrive()
    {
        put("tree/a/huge", QByteArray(9 << 20, 'h'));
        put("tree/b/huge", QByteArray(9 << 20, 'h'));
        VERIFY_DONE(extract(iso));
        QCOMPARE(found.unwritten, QStringList({"a/huge", "b/huge"}));
        QCOMPARE(listed("drive/brvfilel.txt"), livefiles);
        QCOMPARE(ui.questions.size(), 1);

        flags.overwriteall = true;
        ui.space = spaceanswer::abandon;
        QCOMPARE(extract(iso).kind, ending::abandoned);
        QCOMPARE(treeof("drive").filter(QRegularExpression("huge|brinvale-")), QStringList());
    }

    void adamagedmemberisnotplaced()
    {
        VERIFY_DONE(extract("cd tree; 7z a -mx0 ../in.zip .; sed '0,/iiii/s//oops/' ../in.zip >../image"));
        QCOMPARE(found.unwritten, QStringList({"brvinit", "casper/initrd.lz"}));
        QVERIFY(found.complaints.join(' ').contains("CRC"));
        QVERIFY(!QFile::exists("drive/casper/initrd.lz") && QFile::exists("drive/casper/vmlinuz"));
    }

    void abadimagechangesnothing_data()
    {
        QTest::addColumn<QString>("makeimage");
        QTest::newRow("missing") << "true";
        QTest::newRow("no image") << "yes | head -c 9999 >image";
        QTest::newRow("cut short") << iso + "; truncate -s 500K image";
        QTest::newRow("asks for a password") << "7z a -px -mhe in.7z tree; mv in.7z image";
        QTest::newRow("wrapped too often")
            << iso + "; for i in 1 2 3 4 5; do gzip -n image; mv image.gz image; done";
        QTest::newRow("climbs out")
            << "tar -cPf image tree --transform 's|tree/casper/vmlinuz|a/../../outside/victim|'";
    }

    void abadimagechangesnothing()
    {
        QFETCH(QString, makeimage);
        put("drive/syslinux.cfg", "old");
        QCOMPARE(extract(makeimage).kind, ending::failed);
        QCOMPARE(treeof("drive"), QStringList{"syslinux.cfg"});
    }
};

QTEST_GUILESS_MAIN(extractortest)
#include "extractor_test.moc"
