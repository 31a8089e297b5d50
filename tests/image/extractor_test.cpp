#include "support.h"

#include "image/extractor.h"
#include "install/syslinux.h"

// The real 7-Zip on real images, which each case makes from the folder "tree".
class extractortest : public QObject {
    Q_OBJECT

    const QString iso = "xorriso -as mkisofs -quiet -R -o image tree";
    // Every file that gets smaller stored compressed.
    const QString zisofs = "xorriso -outdev image -map tree / -find / -type f -exec set_filter --zisofs -- "
                           "2>/dev/null";
    // The kernel's first block, past the header and the pointers to its 22 blocks, is spoilt.
    const QString spoilkernel = "; python3 -c \"d = bytearray(open('image', 'rb').read())\n"
                                "for at in range(0, len(d), 2048):\n"
                                "  if d[at:at + 12] == bytes.fromhex('37e45396c9dbd60760ae0a00'):\n"
                                "    d[at + 120:at + 130] = bytes(10)\n"
                                "open('image', 'wb').write(d)\"";
    const QStringList livefiles{"casper/initrd.lz", "casper/vmlinuz", "isolinux/isolinux.cfg"};
    // The image's one compressed file of this plain size: its record then gives another.
    static QString setrecord(const QString &size, const QString &newsize)
    {
        return "python3 $BRINVALE_PROJECT/tests/support/setrecord.py image " + size + ' ' + newsize;
    }
    // "seq 100000" stored compressed, 588895 bytes, whose record gives the size.
    static QString numbersrecorded(const QString &size)
    {
        return "seq 100000 >tree/pool/numbers; xorriso -outdev image -map tree / -find /pool -type f -exec "
               "set_filter --zisofs -- 2>/dev/null; " +
               setrecord("588895", size);
    }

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

    // Menus, each after a line "== path", and files that are named like a kernel or an initrd, each of
    // which holds its name in its first line.
    static void maketree(const QString &menus, const QString &files)
    {
        shell("rm -r tree; mkdir tree; cd tree; for f in " + files +
              "; do mkdir -p \"$(dirname $f)\"; { echo $f; head -c 700000 /dev/zero; } >$f; done");
        for (const QString &menu : menus.split(QRegularExpression("(^|\n)== "), Qt::SkipEmptyParts))
            put("tree/" + menu.section('\n', 0, 0), menu.section('\n', 1).toUtf8());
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
        target.filesdevice = target.targetdevice;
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
        QTest::newRow("compressed files") << zisofs;
        QTest::newRow("compressed files, wrapped") << zisofs + "; mv image in.iso; gzip -c in.iso >image";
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
        // The bar counts bytes, and each file one more: the kernel was passed over, the initrd came next.
        const int configuration = int(contentsof("tree/isolinux/isolinux.cfg").size());
        QCOMPARE(ui.maximum, 900003 + configuration);
        QVERIFY(ui.barvalues.contains(700001) && ui.barvalues.contains(900002));
        QCOMPARE(ui.barvalues.last(2), QList<int>({ui.maximum, 0}));
        QVERIFY(std::ranges::is_sorted(ui.barvalues.first(ui.barvalues.size() - 1)));
        QVERIFY(ui.lines.contains("<b>Source:</b> casper/initrd.lz (195 KB)"));
        QVERIFY(ui.lines.contains("<b>Extracted:</b> 2 of 3 files"));
    }

    // A large file moves the bar while it is being written, not only once it is there.
    void thebarmoveswithalargefile()
    {
        shell("head -c 4M /dev/urandom >tree/casper/filesystem.squashfs");
        // PPMd is slow to unpack, which leaves time to look.
        VERIFY_DONE(extract("cd tree; 7z a -ms=off -m0=PPMd:o=32:mem=64m ../in.7z .; mv ../in.7z ../image"));
        QCOMPARE(contentsof("drive/casper/filesystem.squashfs"),
                 contentsof("tree/casper/filesystem.squashfs"));
        QVERIFY(std::ranges::is_sorted(ui.barvalues.first(ui.barvalues.size() - 1)));
        // Four files and the zeros at the start and the end make five steps at most.
        QVERIFY2(QSet<int>(ui.barvalues.begin(), ui.barvalues.end()).size() > 5,
                 qPrintable(QString::number(ui.barvalues.size())));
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

    // Without its menu, the kernel found by name could be the wrong one, with the wrong options.
    void amenutoolargetoread()
    {
        shell(
            "rm tree/isolinux/isolinux.cfg; mkdir -p tree/boot/grub; { echo 'menuentry Live {'; "
            "echo 'linux /casper/vmlinuz boot=casper'; echo '}'; head -c 1100000 /dev/zero | tr '\\0' '#'; } "
            ">tree/boot/grub/grub.cfg");
        const outcome done = extract(iso);
        QCOMPARE(done.message, "The image's boot menu boot/grub/grub.cfg is larger than 1 MiB, so it was not "
                               "read, and what the image starts cannot be told. Choose another image.");
        QVERIFY(!QFile::exists("drive/brvkern"));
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
        row("boot/initrd.img-6 boot/initrd-6.img boot/initramfs-linux-fallback.img boot/config-6 "
            "boot/System.map-6 boot/.vmlinuz-6.hmac boot/symvers-6.gz initrd.img.old vmlinuz "
            "boot/memtest86+x64.bin boot/EFI/BOOT/x boot/loader/entries/x.conf boot/grub2/grub.cfg",
            "true");
        row("boot/xen.gz boot/xen-4.17-amd64.efi boot/xen-syms-4.17 boot/xenpolicy-4.17 "
            "boot/elf-memtest86+-5.31 boot/booster-linux.img",
            "true");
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
        const QStringList names{" blanks ", "\"quoted\"", "*",        "-aoa", "@list",
                                "!x",       "Clé ?",      "Path = x", "a\\b"};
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

    void oddplacesareonlyplaces_data()
    {
        QTest::addColumn<QString>("place");
        QTest::newRow("star") << "Stick*2";
        QTest::newRow("question mark") << "a?b";
        QTest::newRow("exclamation mark") << "!x";
        QTest::newRow("at") << "@x";
        QTest::newRow("dash") << "-x";
        QTest::newRow("blanks") << " my stick ";
        QTest::newRow("line feed") << "a\nb";
    }

    // The drive, the folder of temporary files and the image may be called anything, and nothing lands
    // beside them.
    void oddplacesareonlyplaces()
    {
        QFETCH(QString, place);
        const QString here = QDir::currentPath() + '/';
        target.targetmount = target.targetdir = mountdrive(here + place);
        QDir().mkdir(here + place + ".tmp");
        shell(iso);
        QVERIFY(QFile::rename("image", place + ".iso"));
        // A file that the image's name would match as a pattern.
        if (const QString other = QString(place).replace(QRegularExpression("[*?]"), "x"); other != place)
            put(other + ".iso", "not an image");
        const QStringList before = QDir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        VERIFY_DONE(extractimage(ui, realtools(), flags, target, entry, found, here + place + ".tmp/",
                                 here + place + ".iso"));
        QCOMPARE(treeof("./" + place).join(' '),
                 "brvfilel.txt brvinit brvkern brvpathl.txt casper/ casper/initrd.lz "
                 "casper/vmlinuz isolinux/ isolinux/isolinux.cfg");
        QCOMPARE(QDir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
        QCOMPARE(treeof("./" + place + ".tmp"), QStringList());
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
            "mount -t tmpfs -o size=12k full ../scratch; seq 9999 >>isolinux/isolinux.cfg",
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
        row("Ubuntu 22.04 and later, GRUB alone",
            "== boot/grub/grub.cfg\nset timeout=30\n\nloadfont unicode\n\nset menu_color_normal=white/black\n"
            "menuentry \"Try or Install Ubuntu\" {\n\tset gfxpayload=keep\n\tlinux\t/casper/vmlinuz  --- "
            "quiet "
            "splash\n\tinitrd\t/casper/initrd\n}\nmenuentry \"Ubuntu (safe graphics)\" {\n\tset "
            "gfxpayload=keep\n"
            "\tlinux\t/casper/vmlinuz  nomodeset  --- quiet "
            "splash\n\tinitrd\t/casper/initrd\n}\ngrub_platform\n"
            "if [ \"$grub_platform\" = \"efi\" ]; then\nmenuentry 'Boot from next volume' {\n\texit 1\n}\n"
            "menuentry 'UEFI Firmware Settings' {\n\tfwsetup\n}\nelse\nmenuentry 'Test memory' {\n"
            "\tlinux16 /boot/memtest86+x64.bin\n}\nfi\n"
            "== boot/grub/loopback.cfg\nmenuentry \"Try or Install Ubuntu\" {\n\tset gfxpayload=keep\n"
            "\tlinux\t/casper/vmlinuz  iso-scan/filename=${iso_path} --- quiet "
            "splash\n\tinitrd\t/casper/initrd\n}\n"
            "== boot/grub/x86_64-efi/grub.cfg\ninsmod part_acorn\ninsmod part_amiga\nsource "
            "/boot/grub/grub.cfg\n",
            "boot/memtest86+x64.bin casper/initrd casper/vmlinuz casper/hwe-initrd casper/hwe-vmlinuz",
            "casper/vmlinuz|casper/initrd|--- quiet splash");
        row("Linux Mint",
            "== isolinux/isolinux.cfg\n# Use the high-colour menu system.\nUI vesamenu.c32\nPROMPT "
            "0\nTIMEOUT 100\n"
            "MENU BACKGROUND splash.png\nMENU TITLE Welcome to Linux Mint 21 Cinnamon 64-bit\n"
            "LABEL live\n  menu label Start Linux Mint 21 Cinnamon 64-bit\n  kernel /casper/vmlinuz\n"
            "  append  file=/cdrom/preseed/linuxmint.seed boot=casper initrd=/casper/initrd.lz quiet splash "
            "--\n"
            "menu default\nLABEL xforcevesa\n  menu label Start in compatibility mode\n  kernel "
            "/casper/vmlinuz\n"
            "  append  file=/cdrom/preseed/linuxmint.seed boot=casper xforcevesa nomodeset "
            "initrd=/casper/initrd.lz ramdisk_size=1048576 root=/dev/ram rw noapic noacpi nosplash --\n"
            "LABEL memtest\n  menu label Test memory\n  kernel /casper/memtest\nLABEL local\n"
            "  menu label Boot from local drive\n  COM32 chain.c32\n  APPEND hd0\n"
            "== boot/grub/grub.cfg\nif loadfont /boot/grub/font.pf2 ; then\n\tset gfxmode=auto\n\tinsmod "
            "gfxterm\n\tterminal_output gfxterm\nfi\nmenuentry \"Start Linux Mint 21 Cinnamon 64-bit\" "
            "--class "
            "linuxmint {\n\tset gfxpayload=keep\n\tlinux\t/casper/vmlinuz  "
            "file=/cdrom/preseed/linuxmint.seed "
            "boot=casper iso-scan/filename=${iso_path} quiet splash --\n\tinitrd\t/casper/initrd.lz\n}\n"
            "menuentry \"OEM install (for manufacturers)\" --class linuxmint {\n\tset gfxpayload=keep\n"
            "\tlinux\t/casper/vmlinuz  file=/cdrom/preseed/linuxmint.seed oem-config/enable=true "
            "only-ubiquity "
            "boot=casper iso-scan/filename=${iso_path} quiet splash --\n\tinitrd\t/casper/initrd.lz\n}\n"
            "== boot/grub/loopback.cfg\nmenuentry \"Start Linux Mint 21 Cinnamon 64-bit\" {\n"
            "\tlinux\t/casper/vmlinuz  file=/cdrom/preseed/linuxmint.seed boot=casper "
            "iso-scan/filename=${iso_path} quiet splash --\n\tinitrd\t/casper/initrd.lz\n}\n",
            "casper/initrd.lz casper/memtest casper/vmlinuz",
            "casper/vmlinuz|casper/initrd.lz|file=/cdrom/preseed/linuxmint.seed boot=casper quiet splash --");
        row("Alpine",
            "== boot/syslinux/syslinux.cfg\nSERIAL 0 115200\nTIMEOUT 20\nPROMPT 1\nDEFAULT lts\n\nLABEL lts\n"
            "MENU LABEL Linux lts\nKERNEL /boot/vmlinuz-lts\nINITRD /boot/initramfs-lts\nFDTDIR "
            "/boot/dtbs-lts\n"
            "APPEND modules=loop,squashfs,sd-mod,usb-storage quiet console=tty0 console=ttyS0,115200\n"
            "== boot/grub/grub.cfg\nset timeout=1\n\nmenuentry \"Linux lts\" {\nlinux\t/boot/vmlinuz-lts "
            "modules=loop,squashfs,sd-mod,usb-storage quiet \ninitrd\t/boot/initramfs-lts\n}\n",
            "boot/initramfs-lts boot/modloop-lts boot/vmlinuz-lts",
            "boot/vmlinuz-lts|boot/initramfs-lts|modules=loop,squashfs,sd-mod,usb-storage quiet console=tty0 "
            "console=ttyS0,115200");
        row("Void",
            "== boot/isolinux/isolinux.cfg\nUI vesamenu.c32\nPROMPT 0\nTIMEOUT 100\nONTIMEOUT linux\n\n"
            "MENU TABMSG Press ENTER to boot or TAB to edit a menu entry\nMENU AUTOBOOT BIOS default device "
            "boot "
            "in # second{,s}...\n\nLABEL linux\nMENU LABEL Void Linux 6.1 x86_64\nKERNEL /boot/vmlinuz\n"
            "APPEND initrd=/boot/initrd root=live:CDLABEL=VOID_LIVE init=/sbin/init ro rd.luks=0 rd.md=0 "
            "rd.dm=0 loglevel=4 vconsole.unicode=1 vconsole.keymap=us locale.LANG=en_US.UTF-8\n"
            "LABEL linuxram\nMENU LABEL Void Linux 6.1 x86_64 (RAM)\nKERNEL /boot/vmlinuz\n"
            "APPEND initrd=/boot/initrd root=live:CDLABEL=VOID_LIVE init=/sbin/init ro rd.live.ram\n"
            "LABEL c\nMENU LABEL Boot first HD found by BIOS\nCOM32 chain.c32\nAPPEND hd0\n"
            "LABEL memtest\nMENU LABEL Run Memtest86+ (RAM test)\nLINUX /boot/memtest.bin\n"
            "LABEL reboot\nMENU LABEL Reboot\nCOM32 reboot.c32\n"
            "== boot/grub/grub.cfg\ninsmod usbms\ninsmod part_gpt\nset pager=\"1\"\n"
            "search --file --no-floppy --set=voidlive /boot/grub/grub.cfg\n"
            "menuentry \"Void Linux 6.1 x86_64 (EFI)\" --id \"linux\" {\n    set gfxpayload=\"keep\"\n"
            "    linux (${voidlive})/boot/vmlinuz \\\n        root=live:CDLABEL=VOID_LIVE ro init=/sbin/init "
            "\\\n"
            "        rd.luks=0 rd.md=0 rd.dm=0 loglevel=4 gpt add_efi_memmap \\\n"
            "        vconsole.unicode=1 vconsole.keymap=us locale.LANG=en_US.UTF-8\n"
            "    initrd (${voidlive})/boot/initrd\n}\n",
            "boot/initrd boot/memtest.bin boot/vmlinuz",
            "boot/vmlinuz|boot/initrd|root=live:UUID=1 init=/sbin/init ro rd.luks=0 rd.md=0 rd.dm=0 "
            "loglevel=4 "
            "vconsole.unicode=1 vconsole.keymap=us locale.LANG=en_US.UTF-8");
        row("Void's GRUB, whose lines go on after a backslash",
            "== boot/grub/grub.cfg\nsearch --file --no-floppy --set=voidlive /boot/grub/grub.cfg\n"
            "menuentry \"Void Linux 6.1 x86_64\" --id \"linux\" {\n    set gfxpayload=\"keep\"\n"
            "    linux (${voidlive})/boot/vmlinuz \\\n        root=live:CDLABEL=VOID_LIVE ro init=/sbin/init "
            "\\\n"
            "        rd.luks=0 loglevel=4 # a comment \\\n    initrd (${voidlive})/boot/initrd\n}\n",
            "boot/initrd boot/vmlinuz",
            "boot/vmlinuz|boot/initrd|root=live:UUID=1 ro init=/sbin/init rd.luks=0 loglevel=4");
        row("Gentoo",
            "== isolinux/isolinux.cfg\ndefault gentoo\ntimeout 150\nontimeout localhost\nprompt 1\ndisplay "
            "boot.msg\nF1 kernels.msg\nF2 F2.msg\n\nlabel gentoo\n  kernel gentoo\n  append root=/dev/ram0 "
            "init=/linuxrc  dokeymap looptype=squashfs loop=/image.squashfs  cdroot initrd=gentoo.igz "
            "vga=791\n\n"
            "label gentoo-nofb\n  kernel gentoo\n  append root=/dev/ram0 init=/linuxrc  dokeymap "
            "looptype=squashfs loop=/image.squashfs  cdroot initrd=gentoo.igz\n\nlabel memtest86\n"
            "  kernel memtest86\n\nlabel localhost\n  localboot -1\n  MENU HIDE\n",
            "image.squashfs isolinux/gentoo isolinux/gentoo.igz isolinux/memtest86",
            "isolinux/gentoo|isolinux/gentoo.igz|root=/dev/ram0 init=/linuxrc  dokeymap looptype=squashfs "
            "loop=/image.squashfs  cdroot vga=791");
        row("Rocky and CentOS",
            "== isolinux/isolinux.cfg\ndefault vesamenu.c32\ntimeout 600\n\ndisplay boot.msg\n"
            "menu title Rocky Linux 9.2\nlabel linux\n  menu label ^Install Rocky Linux 9.2\n  kernel "
            "vmlinuz\n"
            "  append initrd=initrd.img inst.stage2=hd:LABEL=Rocky-9-2-x86_64-dvd quiet\n\nlabel check\n"
            "  menu label Test this ^media & install Rocky Linux 9.2\n  menu default\n  kernel vmlinuz\n"
            "  append initrd=initrd.img inst.stage2=hd:LABEL=Rocky-9-2-x86_64-dvd rd.live.check quiet\n\n"
            "menu separator # insert an empty line\n\n# utilities submenu\nmenu begin ^Troubleshooting\n"
            "  menu title Troubleshooting Rocky Linux 9.2\n\nlabel basic\n  menu indent count 5\n"
            "  menu label Install using ^basic graphics mode\n  text help\n\tTry this option out if you're "
            "having "
            "trouble installing\n\tRocky Linux 9.2.\n  endtext\n  kernel vmlinuz\n  append initrd=initrd.img "
            "inst.stage2=hd:LABEL=Rocky-9-2-x86_64-dvd nomodeset quiet\n\nlabel memtest\n"
            "  menu label Run a ^memory test\n  text help\n\tIf your system is having issues, a problem with "
            "your\n"
            "\tsystem's memory may be the cause.\n  endtext\n  kernel memtest\n\nmenu separator\n\nlabel "
            "local\n"
            "  menu label Boot from ^local drive\n  localboot 0xffff\n\nlabel returntomain\n"
            "  menu label Return to ^main menu\n  menu exit\n\nmenu end\n"
            "== EFI/BOOT/grub.cfg\nset default=\"1\"\n\nfunction load_video {\n  insmod efi_gop\n  insmod "
            "all_video\n}\n\nload_video\nset gfxpayload=keep\ninsmod gzio\n\nset timeout=60\n"
            "search --no-floppy --set=root -l 'Rocky-9-2-x86_64-dvd'\n\n"
            "menuentry 'Install Rocky Linux 9.2' --class fedora --class gnu-linux --class gnu --class os {\n"
            "\tlinuxefi /images/pxeboot/vmlinuz inst.stage2=hd:LABEL=Rocky-9-2-x86_64-dvd quiet\n"
            "\tinitrdefi /images/pxeboot/initrd.img\n}\nsubmenu 'Troubleshooting -->' {\n"
            "\tmenuentry 'Rescue a Rocky Linux system' --class fedora --class os {\n"
            "\t\tlinux /images/pxeboot/vmlinuz inst.stage2=hd:LABEL=Rocky-9-2-x86_64-dvd inst.rescue quiet\n"
            "\t\tinitrd /images/pxeboot/initrd.img\n\t}\n}\n",
            "images/pxeboot/initrd.img images/pxeboot/vmlinuz isolinux/initrd.img isolinux/memtest "
            "isolinux/vmlinuz",
            "isolinux/vmlinuz|isolinux/initrd.img|inst.stage2=hd:LABEL=Rocky-9-2-x86_64-dvd quiet");
        row("Knoppix",
            "== boot/isolinux/isolinux.cfg\nDEFAULT linux\nAPPEND ramdisk_size=100000 init=/etc/init lang=en "
            "apm=power-off vga=791 initrd=minirt.gz nomce loglevel=1 tz=localtime\nTIMEOUT 300\nPROMPT 1\n"
            "DISPLAY boot.msg\nF1 boot.msg\nF2 f2\nLABEL knoppix\nKERNEL linux\nAPPEND ramdisk_size=100000 "
            "init=/etc/init lang=en apm=power-off vga=791 initrd=minirt.gz nomce loglevel=1 tz=localtime\n"
            "LABEL adriane\nKERNEL linux\nAPPEND ramdisk_size=100000 init=/etc/init lang=en apm=power-off "
            "vga=791 initrd=minirt.gz nomce loglevel=1 tz=localtime adriane\nLABEL knoppix64\nKERNEL "
            "linux64\n"
            "APPEND ramdisk_size=100000 init=/etc/init lang=en apm=power-off vga=791 initrd=minirt.gz nomce "
            "loglevel=1 tz=localtime\nLABEL memtest\nKERNEL memtest\nAPPEND -\n",
            "KNOPPIX/KNOPPIX boot/isolinux/linux boot/isolinux/linux64 boot/isolinux/memtest "
            "boot/isolinux/minirt.gz",
            "boot/isolinux/linux|boot/isolinux/minirt.gz|ramdisk_size=100000 init=/etc/init lang=en "
            "apm=power-off vga=791 nomce loglevel=1 tz=localtime");
        row("Clonezilla",
            "== syslinux/syslinux.cfg\n# Created by generate-pxe-menu! Do NOT edit unless you know what you "
            "are "
            "doing!\ndefault vesamenu.c32\ntimeout 300\nprompt 0\nnoescape 1\nMENU MARGIN 5\n MENU "
            "BACKGROUND "
            "ocswp.png\n MENU COLOR UNSEL 7;32;41 #c0000090 #00000000\nsay Clonezilla, the OpenSource Clone "
            "System.\nALLOWOPTIONS 1\nMENU TITLE clonezilla.org\n"
            "label Clonezilla live\n  MENU DEFAULT\n  # MENU HIDE\n  MENU LABEL Clonezilla live (VGA "
            "800x600)\n"
            "  kernel /live/vmlinuz\n  append initrd=/live/initrd.img boot=live union=overlay username=user "
            "config components quiet loglevel=0 noswap edd=on nomodeset locales= keyboard-layouts= "
            "ocs_live_run=\"ocs-live-general\" ocs_live_extra_param=\"\" ocs_live_batch=\"no\" vga=788 ip= "
            "net.ifnames=0 splash\n  TEXT HELP\n  * Boot menu for BIOS machine\n  * Disclaimer: Clonezilla "
            "comes "
            "with ABSOLUTELY NO WARRANTY\n  ENDTEXT\n\nMENU BEGIN Other modes of Clonezilla live\n"
            "label Clonezilla live (To RAM)\n  MENU LABEL Clonezilla live (To RAM)\n  kernel /live/vmlinuz\n"
            "  append initrd=/live/initrd.img boot=live union=overlay username=user config components quiet "
            "toram=live,syslinux,EFI\nMENU END\n"
            "label local\n  MENU LABEL Local operating system in harddrive (if available)\n  kernel "
            "chain.c32\n"
            "  append hd0\n\nlabel memtest\n  MENU LABEL Memory test using Memtest86+\n  kernel "
            "/live/memtest\n"
            "  TEXT HELP\n  Run memory test using Memtest86+\n  ENDTEXT\n\nlabel FreeDOS\n  MENU LABEL "
            "FreeDOS\n"
            "  kernel memdisk\n  append initrd=/live/freedos.img\n"
            "== isolinux/isolinux.cfg\ndefault vesamenu.c32\nlabel Clonezilla live\n  MENU LABEL Clonezilla "
            "live "
            "(VGA 800x600)\n  kernel /live/vmlinuz\n  append initrd=/live/initrd.img boot=live union=overlay "
            "username=user config components quiet\n"
            "== boot/grub/grub.cfg\nset pref=/boot/grub\nset default=\"0\"\ninsmod efi_gop\n"
            "if loadfont $pref/unicode.pf2; then\n  set gfxmode=auto\n  insmod gfxterm\nfi\n"
            "# Decide if the commands: linux/initrd (default) or linuxefi/initrdefi\nset linux_cmd=linux\n"
            "set initrd_cmd=initrd\nexport linux_cmd initrd_cmd\n"
            "if [ \"${grub_platform}\" = \"efi\" -a -e \"/amd64-release.txt\" ]; then\n  set "
            "linux_cmd=linuxefi\n"
            "  set initrd_cmd=initrdefi\nfi\nset timeout=\"30\"\n"
            "menuentry --hotkey=c \"Clonezilla live (VGA 800x600)\" --id live-default {\n"
            "  search --no-floppy --set=root -f /live/vmlinuz\n  $linux_cmd /live/vmlinuz boot=live "
            "union=overlay username=user config components quiet ocs_live_extra_param=\"\" vga=788\n"
            "  $initrd_cmd /live/initrd.img\n}\n"
            "menuentry \"Local operating system (if available)\" --id local-disk {\n"
            "  echo \"Booting first local disk...\"\n  set root=(hd0)\n  chainloader +1\n}\n",
            "live/freedos.img live/initrd.img live/memtest live/vmlinuz syslinux/memdisk",
            "live/vmlinuz|live/initrd.img|boot=live union=overlay username=user config components quiet "
            "loglevel=0 noswap edd=on nomodeset locales= keyboard-layouts= ocs_live_run=\"ocs-live-general\" "
            "ocs_live_extra_param=\"\" ocs_live_batch=\"no\" vga=788 ip= net.ifnames=0 splash");
        row("GParted live",
            "== syslinux/syslinux.cfg\ndefault vesamenu.c32\ntimeout 300\nprompt 0\nMENU TITLE gparted.org\n"
            "label GParted Live\n  MENU LABEL GParted Live (Default settings)\n  MENU DEFAULT\n"
            "  kernel /live/vmlinuz\n  append initrd=/live/initrd.img boot=live union=overlay username=user "
            "config components quiet noswap loglevel=3 noeject toram=filesystem.squashfs ip= net.ifnames=0 "
            "nosplash\n  TEXT HELP\n  GParted live version: 1.5.0-6-amd64\n  ENDTEXT\n"
            "label memtest\n  MENU LABEL Memory test using Memtest86+\n  kernel /live/memtest\n",
            "live/initrd.img live/memtest live/vmlinuz",
            "live/vmlinuz|live/initrd.img|boot=live union=overlay username=user config components quiet "
            "noswap "
            "loglevel=3 noeject toram=filesystem.squashfs ip= net.ifnames=0 nosplash");
        row("antiX and MX",
            "== boot/isolinux/isolinux.cfg\nUI gfxboot gfx-cpio readme.msg\nPROMPT 0\nTIMEOUT 600\n\n"
            "LABEL live\n  MENU LABEL MX-23 x64 (July 31, 2023)\n  KERNEL /antiX/vmlinuz\n"
            "  APPEND quiet splasht disable=lxF\n  INITRD /antiX/initrd.gz\n\nLABEL harddisk\n"
            "  MENU LABEL Boot from Hard Disk\n  COM32 chain.c32\n  APPEND hd0\n\nLABEL memtest\n"
            "  MENU LABEL Memory Test\n  KERNEL /boot/memtest\n"
            "== boot/grub/grub.cfg\nsearch --no-floppy --set=root --file /antiX/linuxfs\n"
            "source /boot/grub/theme/theme.cfg\nmenuentry \" MX-23 x64 (July 31, 2023) (UEFI)\" {\n"
            "linux /antiX/vmlinuz quiet splasht\ninitrd /antiX/initrd.gz\n}\n"
            "submenu \" Advanced Options\" {\nmenuentry \" Failsafe\" {\nlinux /antiX/vmlinuz nomodeset "
            "failsafe\ninitrd /antiX/initrd.gz\n}\n}\n"
            "== boot/grub/theme/theme.cfg\nset theme=/boot/grub/theme/mx.txt\n",
            "antiX/initrd.gz antiX/linuxfs antiX/vmlinuz boot/memtest",
            "antiX/vmlinuz|antiX/initrd.gz|quiet splasht disable=lxF");
        row("Manjaro, GRUB alone",
            "== boot/grub/grub.cfg\nset timeout=10\nset default=0\nsource /boot/grub/kbd.cfg\n"
            "menuentry \"Boot with open source drivers\" --class=manjaro --hotkey=f {\n    set "
            "gfxpayload=keep\n"
            "    search --no-floppy --set=root --label MANJARO_KDE_2301\n    linux /boot/vmlinuz-x86_64 "
            "driver=free tz=utc lang=en_US keytable=us misobasedir=manjaro misolabel=MANJARO_KDE_2301 quiet "
            "splash\n    initrd /boot/intel_ucode.img /boot/amd_ucode.img /boot/initramfs-x86_64.img\n}\n"
            "menuentry \"Boot with proprietary drivers\" --class=manjaro --hotkey=n {\n"
            "    linux /boot/vmlinuz-x86_64 driver=nonfree misobasedir=manjaro misolabel=MANJARO_KDE_2301 "
            "quiet\n"
            "    initrd /boot/intel_ucode.img /boot/amd_ucode.img /boot/initramfs-x86_64.img\n}\n"
            "menuentry \"Reboot\" --class=reboot --hotkey=r {\n    reboot\n}\n"
            "== boot/grub/kbd.cfg\nset kbd=us\n",
            "boot/amd_ucode.img boot/initramfs-x86_64.img boot/intel_ucode.img boot/vmlinuz-x86_64 "
            "manjaro/x86_64/rootfs.sfs",
            "boot/vmlinuz-x86_64|boot/initramfs-x86_64.img|driver=free tz=utc lang=en_US keytable=us "
            "misobasedir=manjaro misolabel=MANJARO_KDE_2301 quiet splash");
        row("Arch's GRUB",
            "== boot/grub/grub.cfg\ninsmod part_gpt\ninsmod iso9660\n"
            "if loadfont \"${prefix}/fonts/unicode.pf2\" ; then\n    insmod all_video\n    set "
            "gfxmode=\"auto\"\n"
            "fi\nif [ \"${grub_platform}\" == 'efi' ]; then\n    archiso_platform='UEFI'\n"
            "    if [ \"${grub_cpu}\" == 'x86_64' ]; then\n        archiso_platform=\"x64 "
            "${archiso_platform}\"\n"
            "    fi\nelif [ \"${grub_platform}\" == 'pc' ]; then\n    archiso_platform='BIOS'\nfi\n\n"
            "default=archlinux\ntimeout=15\n\nmenuentry \"Arch Linux install medium (x86_64, "
            "${archiso_platform})\" --class arch --class gnu-linux --class os --id 'archlinux' {\n"
            "    set gfxpayload=keep\n    linux /arch/boot/x86_64/vmlinuz-linux archisobasedir=arch "
            "archisosearchuuid=2024-01-01-00-00-00-00\n    initrd /arch/boot/intel-ucode.img "
            "/arch/boot/amd-ucode.img "
            "/arch/boot/x86_64/initramfs-linux.img\n}\n"
            "menuentry \"Arch Linux install medium with speakup screen reader (x86_64, "
            "${archiso_platform})\" "
            "--hotkey s --class arch --id 'archlinux-accessibility' {\n    set gfxpayload=keep\n"
            "    linux /arch/boot/x86_64/vmlinuz-linux archisobasedir=arch "
            "archisosearchuuid=2024-01-01-00-00-00-00 "
            "accessibility=on\n    initrd /arch/boot/intel-ucode.img /arch/boot/amd-ucode.img "
            "/arch/boot/x86_64/initramfs-linux.img\n}\n"
            "if [ \"${grub_platform}\" == 'pc' -a -f '/boot/memtest86+/memtest' ]; then\n"
            "    menuentry 'Run Memtest86+ (RAM test)' --class memtest86 --class tool {\n"
            "        set gfxpayload=800x600,1024x768\n        linux /boot/memtest86+/memtest\n    }\nfi\n"
            "if [ \"${grub_platform}\" == 'efi' ]; then\n    menuentry 'UEFI Shell' --class efi {\n"
            "        chainloader /shellx64.efi\n    }\n    menuentry 'UEFI Firmware Settings' --id "
            "'uefi-firmware' {\n        fwsetup\n    }\nfi\n"
            "menuentry 'System shutdown' --class shutdown --class poweroff {\n    echo 'System shutting "
            "down...'\n    halt\n}\n",
            "arch/boot/amd-ucode.img arch/boot/intel-ucode.img arch/boot/x86_64/initramfs-linux.img "
            "arch/boot/x86_64/vmlinuz-linux boot/memtest86+/memtest",
            "arch/boot/x86_64/vmlinuz-linux|arch/boot/x86_64/initramfs-linux.img|archisobasedir=arch "
            "archisosearchuuid=2024-01-01-00-00-00-00");
        row("GRUB with a stub that finds the real menu",
            "== EFI/boot/grub.cfg\nsearch --no-floppy --set=root --file /.disk/info\n"
            "set prefix=($root)/boot/grub\nconfigfile $prefix/menu.cfg\n"
            "== boot/grub/menu.cfg\nset kopts=\"boot=live components quiet\"\n"
            "submenu 'Live systems' {\n  if [ \"$grub_platform\" = efi ]; then\n"
            "    menuentry 'Live system' {\n      linux ($root)/live/vmlinuz $kopts splash\n"
            "      initrd (loop)/live/initrd.img\n    }\n  fi\n}\n"
            "menuentry 'Live system, fail-safe' {\n  linux /live/vmlinuz ${kopts} nomodeset\n"
            "  initrd /live/initrd.img\n}\nsource ($root)/boot/grub/install.cfg\n"
            "== boot/grub/install.cfg\nmenuentry 'Install' {\n  linux /install/vmlinuz vga=788 --- quiet\n"
            "  initrd /install/initrd.gz\n}\n",
            "install/initrd.gz install/vmlinuz live/initrd.img live/vmlinuz",
            "live/vmlinuz|live/initrd.img|boot=live components quiet nomodeset");
        row("Fedora 40, GRUB alone",
            "== boot/grub2/grub.cfg\nset default=\"1\"\nfunction load_video {\n  insmod "
            "all_video\n}\nload_video\n"
            "set timeout=60\nsearch --no-floppy --set=root -l 'Fedora-WS-Live-40-1-14'\n"
            "menuentry 'Start Fedora-Workstation-Live 40' --class fedora --class os {\n"
            "\tlinux /images/pxeboot/vmlinuz root=live:CDLABEL=Fedora-WS-Live-40-1-14  rd.live.image quiet "
            "rhgb\n"
            "\tinitrd /images/pxeboot/initrd.img\n}\nsubmenu 'Troubleshooting -->' {\n"
            "\tmenuentry 'Boot first drive' --class fedora {\n\t\tchainloader (hd0)+1\n\t}\n}\n",
            "images/pxeboot/initrd.img images/pxeboot/vmlinuz",
            "images/pxeboot/vmlinuz|images/pxeboot/initrd.img|root=live:UUID=1 rd.live.image quiet rhgb");
        row("GRUB entries on one line",
            "== boot/grub/grub.cfg\nmenuentry 'Firmware' { fwsetup }\n"
            "menuentry \"Live\" { linux /live/vmlinuz boot=live quiet; initrd /live/initrd.img; }\n",
            "install/initrd.gz install/vmlinuz live/initrd.img live/vmlinuz",
            "live/vmlinuz|live/initrd.img|boot=live quiet");
        row("syslinux in upper case, with tabs, CRLF and a BOM",
            "== isolinux/isolinux.cfg\n\xEF\xBB\xBF"
            "APPEND\tboot=live components quiet\r\nDEFAULT live\r\n"
            "LABEL\tlive\r\n\tMENU\tLABEL\t^Live system\r\n\tLINUX\t/live/vmlinuz\r\n"
            "\tINITRD\t/live/initrd.img\r\nINCLUDE\tinstall.cfg\r\n"
            "== isolinux/install.cfg\n\xEF\xBB\xBF"
            "LABEL\tinstall\r\n\tMENU LABEL ^Install\r\n"
            "\tKERNEL\t/install/vmlinuz\r\n\tAPPEND\tvga=788 INITRD=/install/initrd.gz --- quiet\r\n",
            "install/initrd.gz install/vmlinuz live/initrd.img live/vmlinuz",
            "live/vmlinuz|live/initrd.img|boot=live components quiet");
    }

    void thedistributionsdefaultentry()
    {
        QFETCH(QString, menus);
        QFETCH(QString, files);
        maketree(menus, files);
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

    // The drive's menu starts what GRUB or syslinux would start from the image on a PC: its default entry
    // as kernel|initrd|options, then the others as label|kernel line|append; or the run fails.
    void thedrivesmenu_data()
    {
        QTest::addColumn<QString>("menus");
        QTest::addColumn<QString>("files");
        QTest::addColumn<QString>("expected");
        const auto row = [](const char *name, const QString &menus, const char *files, const char *expected) {
            QTest::newRow(name) << menus << files << expected;
        };
        const QString kiwi = "set linux=linux\nset initrd=initrd\n"
                             "if [ \"${grub_platform}\" = \"efi\" ]; then\n  set linux=linuxefi\n"
                             "  set initrd=initrdefi\nfi\n";
        row("commands set for the platform",
            "== boot/grub2/grub.cfg\n" + kiwi +
                "menuentry \"Live\" --class os {\n  set gfxpayload=keep\n"
                "  $linux ($root)/boot/x86_64/loader/linux root=live:CDLABEL=Live rd.live.image\n"
                "  $initrd ($root)/boot/x86_64/loader/initrd\n}\n",
            "boot/x86_64/loader/initrd boot/x86_64/loader/linux",
            "boot/x86_64/loader/linux|boot/x86_64/loader/initrd|root=live:UUID=1 rd.live.image // "
            "Live|linux /boot/x86_64/loader/linux|initrd=/boot/x86_64/loader/initrd root=live:UUID=1 "
            "rd.live.image");
        row("branches that the platform decides, and those it does not",
            "== boot/grub/grub.cfg\n"
            "set opts=pc\nif [ x$grub_platform != 'xpc' ]; then set opts=efi; fi\n"
            "if [ \"${grub_platform}\" == efi -a -e /efi.img ]; then\n  set opts=efi2\n"
            "elif [ -e /cpu64 ]; then\n  set cpu=64\nelif test \"$grub_platform\" = pc; then\n"
            "  set cpu=maybe\nelse\n  set cpu=none\nfi\n"
            "if ! [ $grub_platform = pc -o $grub_cpu = x86_64 ]; then\n"
            "  menuentry 'Firmware' {\n    linux /k/vmlinuz firmware\n  }\nfi\n"
            "if [ \"$grub_cpu\" = x86_64 ]; then\n"
            "  if [ \"$grub_platform\" = pc ]; then\n"
            "    menuentry \"Live ${opts} ${cpu}\" {\n      linux /k/vmlinuz $opts\n"
            "      initrd /k/initrd.img\n    }\n  fi\nfi\n",
            "k/initrd.img k/vmlinuz",
            "k/vmlinuz|k/initrd.img|pc // Live pc maybe|linux /k/vmlinuz|initrd=/k/initrd.img pc");
        row("tests on variables that the menu set",
            "== boot/grub/grub.cfg\nset efi=0\nif [ \"$grub_platform\" = \"efi\" ]; then set efi=1; fi\n"
            "if [ \"$efi\" = 0 ]; then set opts=pc; else set opts=efi; fi\n"
            "if [ '${grub_platform}' = pc ]; then set opts=quoted; fi\n"
            "set shim=no\nif [ -e /efi.img ]; then set shim=yes; fi\n"
            "if [ \"$shim\" = no ]; then set extra=noshim; fi\nset mode=bios\n"
            "if [ \"${mode}\" = uefi ]; then\n  menuentry 'UEFI' {\n    linux /live/vmlinuz efi\n"
            "    initrd /live/initrd.img\n  }\nelse\n  menuentry \"BIOS\" {\n"
            "    linux /live/vmlinuz $opts $extra\n    initrd /live/initrd.img\n  }\nfi\n",
            "live/initrd.img live/vmlinuz",
            "live/vmlinuz|live/initrd.img|pc noshim // BIOS|linux /live/vmlinuz|initrd=/live/initrd.img pc "
            "noshim");
        row("a test on a variable that only an entry sets",
            "== boot/grub/grub.cfg\nmenuentry 'Text' {\n  set mode=text\n  linux /live/vmlinuz text\n}\n"
            "if [ \"$mode\" != text ]; then\n  menuentry 'Graphics' { linux /live/vmlinuz splash; }\nfi\n",
            "live/initrd.img live/vmlinuz",
            "live/vmlinuz|live/initrd.img|text // Text|linux /live/vmlinuz|initrd=/brvinit text // "
            "Graphics|linux /live/vmlinuz|initrd=/brvinit splash");
        row("a kernel for each processor in one entry",
            "== boot/grub/grub.cfg\nmenuentry 'Live' {\n  if cpuid -l; then\n    linux /live/vmlinuz64 "
            "quiet\n"
            "    initrd /live/initrd64\n  elif [ -e /live/vmlinuz32 ]; then\n    linux /live/vmlinuz32 "
            "quiet\n"
            "  else\n    linux /live/vmlinuz quiet\n    initrd /live/initrd.img\n  fi\n}\n",
            "live/initrd.img live/initrd64 live/vmlinuz live/vmlinuz32 live/vmlinuz64",
            "live/vmlinuz64|live/initrd64|quiet // Live|linux /live/vmlinuz64|initrd=/live/initrd64 quiet");
        row("the arguments of an entry",
            "== boot/grub/grub.cfg\nset opts=\"boot=live components\"\n"
            "menuentry \"Live\" --class linux --id=live \"$opts\" 6.1 --hotkey l {\n"
            "  linux /live/vmlinuz-$3 $2 quiet\n  initrd /live/initrd.img-$3\n}\n"
            "menuentry \"Live, text\" --unrestricted -- \"$opts\" systemd.unit=multi-user.target {\n"
            "  shift\n  linux /live/vmlinuz-6.1 $@\n  initrd /live/initrd.img-6.1\n}\n"
            "menuentry memtest86+x64.bin --class memtest {\n  linux16 /boot/$1\n}\n",
            "boot/memtest86+x64.bin live/initrd.img-6.1 live/vmlinuz-6.1",
            "live/vmlinuz-6.1|live/initrd.img-6.1|boot=live components quiet // Live|linux "
            "/live/vmlinuz-6.1|initrd=/live/initrd.img-6.1 boot=live components quiet // Live, text|linux "
            "/live/vmlinuz-6.1|initrd=/live/initrd.img-6.1 boot=live components "
            "systemd.unit=multi-user.target "
            "// memtest86+x64.bin|linux /boot/memtest86+x64.bin|initrd=/brvinit");
        row("a function that defines entries",
            "== boot/grub/grub.cfg\nfunction live_entry {\n  menuentry \"$1\" \"$2\" {\n"
            "    linux /live/vmlinuz boot=live $2\n    initrd /live/initrd.img\n  }\n}\n"
            "tools() { menuentry \"Tools ($1)\" \"$1\" { linux /tools/vmlinuz $2 ; } }\n"
            "live_entry \"Live\" quiet\nlive_entry \"Live, safe graphics\" nomodeset\ntools rescue\n",
            "live/initrd.img live/vmlinuz tools/vmlinuz",
            "live/vmlinuz|live/initrd.img|boot=live quiet // Live|linux "
            "/live/vmlinuz|initrd=/live/initrd.img "
            "boot=live quiet // Live, safe graphics|linux /live/vmlinuz|initrd=/live/initrd.img boot=live "
            "nomodeset // Tools (rescue)|linux /tools/vmlinuz|initrd=/brvinit rescue");
        row("a loop over words",
            "== boot/grub/grub.cfg\nfor mode in \"\" nomodeset 'toram nopersistence' ; do\n"
            "  menuentry \"Live $mode\" \"$mode\" { linux /live/vmlinuz boot=live $2 ; initrd "
            "/live/initrd.img ; }\n"
            "done\n",
            "live/initrd.img live/vmlinuz",
            "live/vmlinuz|live/initrd.img|boot=live // Live|linux /live/vmlinuz|initrd=/live/initrd.img "
            "boot=live // Live nomodeset|linux /live/vmlinuz|initrd=/live/initrd.img boot=live nomodeset // "
            "Live toram nopersistence|linux /live/vmlinuz|initrd=/live/initrd.img boot=live toram "
            "nopersistence");
        row("a loop over the files that a pattern names, each sourced",
            "== boot/grub/grub.cfg\ninsmod regexp\nfor config in \"${prefix}\"/*_default.cfg ; do\n"
            "  source \"$config\"\ndone\nsource \"${prefix}/ssh.cfg\"\n"
            "== boot/grub/ssh.cfg\nmenuentry 'Live with SSH' {\n  linux /live/vmlinuz boot=live ssh=on\n"
            "  initrd /live/initrd.img\n}\n"
            "== boot/grub/2_toram_default.cfg\nmenuentry 'Live to RAM' {\n  linux /live/vmlinuz boot=live "
            "toram\n"
            "  initrd /live/initrd.img\n}\n"
            "== boot/grub/1_live_default.cfg\nregexp --set=1:name '/([^/]*)_default.cfg$' \"$config\"\n"
            "menuentry \"Live ($name)\" {\n  linux /live/vmlinuz boot=live\n  initrd /live/initrd.img\n}\n",
            "live/initrd.img live/vmlinuz",
            "live/vmlinuz|live/initrd.img|boot=live // Live (1_live)|linux "
            "/live/vmlinuz|initrd=/live/initrd.img "
            "boot=live // Live to RAM|linux /live/vmlinuz|initrd=/live/initrd.img boot=live toram // Live "
            "with "
            "SSH|linux /live/vmlinuz|initrd=/live/initrd.img boot=live ssh=on");
        row("a loop over a pattern, in the order in which GRUB finds the files",
            "== boot/grub/grub.cfg\ninsmod regexp\nfor menu in /boot/grub/menus/*.cfg; do source $menu; "
            "done\n"
            "== boot/grub/menus/Live.cfg\nmenuentry 'Live' { linux /live/vmlinuz boot=live ; initrd "
            "/live/initrd.img ; }\n"
            "== boot/grub/menus/advanced.cfg\nmenuentry 'Live with SSH' { linux /live/vmlinuz boot=live "
            "ssh=on ; "
            "initrd /live/initrd.img ; }\n",
            "live/initrd.img live/vmlinuz",
            "live/vmlinuz|live/initrd.img|boot=live // Live|linux /live/vmlinuz|initrd=/live/initrd.img "
            "boot=live // Live with SSH|linux /live/vmlinuz|initrd=/live/initrd.img boot=live ssh=on");
        row("entries that GRUB runs when they are chosen",
            "== boot/grub/grub.cfg\nmenuentry 'Live' { linux /live/vmlinuz boot=live ; initrd "
            "/live/initrd.img ; }\n"
            "menuentry 'Memory test' {\n  if [ \"${grub_platform}\" = \"pc\" ] -a [ -e /live/memtest ]; "
            "then\n"
            "    linux16 /live/memtest\n  elif [ \"${grub_platform}\" = \"pc\" ] -a [ -e /live/memtest.bin "
            "]; then\n"
            "    linux16 /live/memtest.bin\n  fi\n}\n"
            "menuentry 'Text' { if ! cpuid -l; then linux /live/vmlinuz32 $mode; else linux /live/vmlinuz "
            "$mode; fi; }\n"
            "set mode=text\n",
            "live/initrd.img live/memtest.bin live/vmlinuz live/vmlinuz32",
            "live/vmlinuz|live/initrd.img|boot=live // Live|linux /live/vmlinuz|initrd=/live/initrd.img "
            "boot=live // "
            "Memory test|linux /live/memtest.bin|initrd=/brvinit // Text|linux /live/vmlinuz|initrd=/brvinit "
            "text");
        row("tests on the image's files",
            "== boot/grub/grub.cfg\nif [ -f /live/filesystem.squashfs ]; then set media=boot=live\n"
            "else set media=boot=casper; fi\nif [ -f /live/missing.img ]; then set extra=toram; fi\n"
            "if test -d /live -a -s ($root)/live/vmlinuz -a ! -e /casper ; then set dir=found; fi\n"
            "menuentry \"Live\" { linux /live/vmlinuz $media $extra $dir ; initrd /live/initrd.img ; }\n",
            "live/filesystem.squashfs live/initrd.img live/vmlinuz",
            "live/vmlinuz|live/initrd.img|boot=live found // Live|linux "
            "/live/vmlinuz|initrd=/live/initrd.img "
            "boot=live found");
        row("tests on variables that nothing sets",
            "== boot/grub/grub.cfg\nif [ -n \"$iso_path\" ]; then\n"
            "  set isoscan=\"iso-scan/filename=${iso_path}\"\nfi\n"
            "if [ ${iso_path} ] ; then set loopback=\"findiso=${iso_path}\"; fi\n"
            "if [ \"x${iso_path}\" = \"x\" ]; then set media=live-media=removable; fi\n"
            "menuentry \"Live\" {\n  linux /live/vmlinuz boot=live $isoscan $loopback $media\n"
            "  initrd /live/initrd.img\n}\n",
            "live/initrd.img live/vmlinuz",
            "live/vmlinuz|live/initrd.img|boot=live findiso= live-media=removable // Live|linux "
            "/live/vmlinuz|initrd=/live/initrd.img boot=live findiso= live-media=removable");
        row("the other names of GRUB's kernel and initrd commands",
            "== EFI/BOOT/grub.cfg\nmenuentry 'Start' {\n\tlinuxefi /images/vmlinuz root=live:CDLABEL=L "
            "quiet\n"
            "\tinitrdefi /images/initrd.img\n}\nmenuentry 'Sixteen' {\n\tlinux16 /images/vmlinuz text\n"
            "\tinitrd16 /images/initrd.img\n}\n",
            "images/initrd.img images/vmlinuz",
            "images/vmlinuz|images/initrd.img|root=live:UUID=1 quiet // "
            "Start|linux /images/vmlinuz|initrd=/images/initrd.img root=live:UUID=1 quiet // "
            "Sixteen|linux /images/vmlinuz|initrd=/images/initrd.img text");
        // dracut mounts a root by label as the root file system, unless "live:" says it holds the image.
        row("live roots by label",
            "== EFI/BOOT/grub.cfg\nmenuentry 'Start Fedora-Live-WS-x86_64-21-5' {\n\tlinuxefi "
            "/isolinux/vmlinuz0 "
            "root=live:LABEL=Fedora-Live-WS-x86_64-21-5 ro rd.live.image quiet rhgb\n"
            "\tinitrdefi /isolinux/initrd0.img\n}\nmenuentry 'Troubleshoot' {\n\tlinuxefi /isolinux/vmlinuz0 "
            "root=CDLABEL=Fedora-Live-WS-x86_64-21-5 root=live:LABEL=x nomodeset\n}\n",
            "isolinux/initrd0.img isolinux/vmlinuz0",
            "isolinux/vmlinuz0|isolinux/initrd0.img|root=live:UUID=1 ro rd.live.image quiet rhgb // "
            "Start Fedora-Live-WS-x86_64-21-5|linux /isolinux/vmlinuz0|initrd=/isolinux/initrd0.img "
            "root=live:UUID=1 ro rd.live.image quiet rhgb // Troubleshoot|linux "
            "/isolinux/vmlinuz0|initrd=/brvinit root=UUID=1 root=live:UUID=1 nomodeset");
        row("entries brought in by source",
            "== boot/grub/grub.cfg\nset default=0\nsource \"${prefix}/live.cfg\"\n"
            "source '/boot/grub/tools.cfg'\n"
            "== boot/grub/live.cfg\nmenuentry 'Live' {\n  linux /live/vmlinuz boot=live\n"
            "  initrd /live/initrd.img\n}\nmenuentry 'Live, to RAM' {\n  linux /live/vmlinuz boot=live "
            "toram\n"
            "  initrd /live/initrd.img\n}\n"
            "== boot/grub/tools.cfg\nmenuentry 'Tools' {\n  linux /tools/vmlinuz\n}\n",
            "live/initrd.img live/vmlinuz tools/vmlinuz",
            "live/vmlinuz|live/initrd.img|boot=live // Live|linux /live/vmlinuz|initrd=/live/initrd.img "
            "boot=live // Live, to RAM|linux /live/vmlinuz|initrd=/live/initrd.img boot=live toram // "
            "Tools|linux /tools/vmlinuz|initrd=/brvinit");
        row("a menu in GRUB's prefix, and its namesake elsewhere",
            "== boot/grub/grub.cfg\nsource ${prefix}/live.cfg\n"
            "== a/live.cfg\nlabel live\n  linux /live/vmlinuz\n  initrd /live/initrd.img\n  append syslinux\n"
            "== boot/grub/live.cfg\nmenuentry 'Live' {\n  linux /live/vmlinuz boot=live\n"
            "  initrd /live/initrd.img\n}\n",
            "live/initrd.img live/vmlinuz",
            "live/vmlinuz|live/initrd.img|boot=live // Live|linux /live/vmlinuz|initrd=/live/initrd.img "
            "boot=live");
        row("memory tests whose names end in .bin",
            "== isolinux/isolinux.cfg\nlabel live\n  linux /live/vmlinuz\n  append initrd=/live/initrd.img "
            "quiet\nlabel memtest\n  menu label Memory test\n  LINUX /boot/memtest.bin\n"
            "== boot/grub/menu.lst\ntitle Memory test (legacy)\nkernel /boot/memtest86+.bin\n",
            "boot/memtest.bin boot/memtest86+.bin live/initrd.img live/vmlinuz",
            "live/vmlinuz|live/initrd.img|quiet // Memory test (legacy)|linux "
            "/boot/memtest86+.bin|initrd=/brvinit // "
            "live|linux /live/vmlinuz|initrd=/live/initrd.img quiet // Memory test|linux "
            "/boot/memtest.bin|initrd=/brvinit");
        row("entries that cannot start from a drive",
            "== isolinux/isolinux.cfg\nlabel live\n  kernel /live/vmlinuz\n  append initrd=/live/initrd.img "
            "quiet\nlabel safe\n  menu hide\n  kernel /live/vmlinuz\n  append initrd=/live/initrd.img "
            "nomodeset\nlabel cd\n  menu label Boot the CD again\n  kernel isolinux.bin\n"
            "label dos\n  kernel /tools/dos.bss\nlabel pxe\n  kernel /tools/boot.0\nlabel menu\n"
            "  kernel /tools/menu.com\n  append x\nlabel floppy\n  kernel /tools/fdos.img\n"
            "label hd\n  MENU HIDE\n  localboot 0x80\nlabel spare\n"
            "  menu hide\nlabel last\n  kernel /live/vmlinuz\n  append initrd=/live/initrd.img last\n"
            "== boot/grub/grub.cfg\nhiddenentry 'Shell' --hotkey s {\n  linux /live/vmlinuz init=/bin/sh\n}\n"
            "menuentry 'GRUB' {\n  linux /live/vmlinuz grub\n}\n",
            "isolinux/isolinux.bin live/initrd.img live/vmlinuz tools/boot.0 tools/dos.bss tools/fdos.img "
            "tools/menu.com",
            "live/vmlinuz|live/initrd.img|quiet // live|linux /live/vmlinuz|initrd=/live/initrd.img quiet // "
            "last|linux /live/vmlinuz|initrd=/live/initrd.img last // GRUB|linux "
            "/live/vmlinuz|initrd=/brvinit "
            "grub");
        row("a hidden entry first",
            "== isolinux/isolinux.cfg\nlabel hidden\n  menu hide\n  kernel /live/vmlinuz\n"
            "  append initrd=/live/initrd.img debug\nlabel live\n  kernel /live/vmlinuz\n"
            "  append initrd=/live/initrd.img quiet\n",
            "live/initrd.img live/vmlinuz",
            "live/vmlinuz|live/initrd.img|quiet // live|linux /live/vmlinuz|initrd=/live/initrd.img quiet");
        row("a hidden default, and no other entry with options",
            "== isolinux/isolinux.cfg\ndefault live\nprompt 0\ntimeout 10\nlabel live\n  menu hide\n"
            "  kernel /live/vmlinuz\n  append initrd=/live/initrd.img boot=live\nlabel safe\n  menu hide\n"
            "  kernel /live/vmlinuz\n  append initrd=/live/initrd.img nomodeset\nlabel memtest\n"
            "  kernel /live/memtest\n",
            "live/initrd.img live/memtest live/vmlinuz",
            "live/vmlinuz|live/initrd.img|boot=live // memtest|linux /live/memtest|initrd=/brvinit");
        row("a kernel that a module starts",
            "== isolinux/isolinux.cfg\nlabel live\n  kernel linux.c32\n  append /live/vmlinuz "
            "initrd=/live/initrd.img boot=live quiet\nlabel text\n  com32 /isolinux/linux.c32\n"
            "  append --dhcpinfo /live/vmlinuz boot=live text\nlabel first\n"
            "  append /live/vmlinuz initrd=/live/initrd.img boot=live first\n  kernel linux.c32\n",
            "live/initrd.img live/vmlinuz",
            "live/vmlinuz|live/initrd.img|boot=live quiet // live|linux "
            "/live/vmlinuz|initrd=/live/initrd.img "
            "boot=live quiet // text|linux /live/vmlinuz|initrd=/brvinit boot=live text // first|linux "
            "/live/vmlinuz|initrd=/live/initrd.img boot=live first");
        const char *multiboot = "The image's default entry starts a multiboot kernel, such as Xen, through a "
                                "module of its own boot loader, and that cannot start from the drive. Choose "
                                "another image.";
        row("a default entry that starts Xen through syslinux's module",
            "== isolinux/isolinux.cfg\ndefault xen\nlabel xen\n  kernel mboot.c32\n"
            "  append /boot/xen.gz dom0_mem=1G --- /boot/vmlinuz console=hvc0 quiet --- /boot/initrd.img\n",
            "boot/initrd.img boot/vmlinuz boot/xen.gz", multiboot);
        row("a default entry that starts Xen through GRUB",
            "== boot/grub/grub.cfg\nmenuentry 'Xen' {\n  multiboot2 /boot/xen.gz dom0_mem=1G\n"
            "  module2 /boot/vmlinuz console=hvc0\n  module2 /boot/initrd.img\n}\n",
            "boot/initrd.img boot/vmlinuz boot/xen.gz", multiboot);
        row("a default entry that starts Xen through GRUB legacy",
            "== boot/grub/menu.lst\ntitle Xen\n  kernel /boot/xen.gz dom0_mem=1G\n"
            "  module /boot/vmlinuz console=hvc0\n  module /boot/initrd.img\n",
            "boot/initrd.img boot/vmlinuz boot/xen.gz", multiboot);
        row("Xen after the default entry",
            "== isolinux/isolinux.cfg\nlabel live\n  kernel /boot/vmlinuz\n  append initrd=/boot/initrd.img "
            "quiet\nlabel xen\n  kernel mboot.c32\n  append /boot/xen.gz --- /boot/vmlinuz --- "
            "/boot/initrd.img\n"
            "== boot/grub/menu.lst\ntitle Xen\nkernel /boot/xen.gz\nmodule /boot/vmlinuz quiet\n"
            "title Live\nkernel /boot/vmlinuz quiet\ninitrd /boot/initrd.img\n",
            "boot/initrd.img boot/vmlinuz boot/xen.gz",
            "boot/vmlinuz|boot/initrd.img|quiet // Live|linux /boot/vmlinuz|initrd=/boot/initrd.img quiet // "
            "live|linux /boot/vmlinuz|initrd=/boot/initrd.img quiet");
        row("Xen, hidden or after a default entry without options",
            "== isolinux/isolinux.cfg\nlabel hidden\n  menu hide\n  kernel mboot.c32\n"
            "  append /boot/xen.gz --- /boot/vmlinuz debug --- /boot/initrd.img\nlabel live\n"
            "  kernel /boot/vmlinuz\nlabel xen\n  kernel mboot.c32\n"
            "  append /boot/xen.gz --- /boot/vmlinuz --- /boot/initrd.img\n",
            "boot/initrd.img boot/vmlinuz boot/xen.gz",
            "boot/vmlinuz|boot/initrd.img| // live|linux /boot/vmlinuz|initrd=/brvinit");
        row("Xen in a menu read after one whose default has no options",
            "== isolinux/isolinux.cfg\nlabel live\n  kernel /boot/vmlinuz\n  append initrd=/boot/initrd.img\n"
            "== boot/grub/grub.cfg\nmenuentry 'Xen' {\n  multiboot2 /boot/xen.gz\n  module2 /boot/vmlinuz "
            "quiet\n}\n",
            "boot/initrd.img boot/vmlinuz boot/xen.gz",
            "boot/vmlinuz|boot/initrd.img| // live|linux /boot/vmlinuz|initrd=/boot/initrd.img");
        const QString layered =
            "label noram\n  kernel /boot/bzImage\n  append initrd=/boot/rootfs1.gz rw "
            "mode=noram\nlabel core\n  kernel /boot/bzImage\n  append "
            "initrd=/boot/rootfs4.gz,/boot/rootfs3.gz,/boot/rootfs2.gz,/boot/rootfs1.gz rw\n";
        const char *layers = "boot/bzImage boot/rootfs1.gz boot/rootfs2.gz boot/rootfs3.gz boot/rootfs4.gz";
        row("a default that ifmem picks, with layered initrds",
            "== boot/isolinux/isolinux.cfg\ndefault slitaz\nlabel slitaz\n  kernel /boot/isolinux/IFMEM.C32\n"
            "  append 160M core 96M gtkonly 48M justx 32M base noram\n" +
                layered,
            layers,
            "boot/bzImage|boot/rootfs4.gz|rw // noram|linux /boot/bzImage|initrd=/boot/rootfs1.gz rw "
            "mode=noram // core|linux /boot/bzImage|initrd=/boot/rootfs4.gz rw");
        row("ifmem's fallback, where no size is met",
            "== boot/isolinux/isolinux.cfg\nlabel slitaz\n  append 900G core noram\n  com32 ifmem\n" +
                layered,
            layers,
            "boot/bzImage|boot/rootfs1.gz|rw mode=noram // noram|linux /boot/bzImage|initrd=/boot/rootfs1.gz "
            "rw mode=noram // core|linux /boot/bzImage|initrd=/boot/rootfs4.gz rw");
        const char *choice =
            "The image's default entry runs a module of its own boot loader that picks another "
            "entry by what it finds on the PC, and which entry it picks cannot be told "
            "beforehand. Choose another image.";
        row("a default that ifcpu picks",
            "== isolinux/isolinux.cfg\nlabel pick\n  com32 ifcpu.c32\n  append pae -- core -- noram\n" +
                layered,
            layers, choice);
        row("a default that ifplop picks",
            "== isolinux/isolinux.cfg\nlabel pick\n  kernel /isolinux/ifplop.c32\n  append core -- noram\n" +
                layered,
            layers, choice);
        row("a label that ifcpu64 picks in a menu that the first includes",
            "== isolinux/isolinux.cfg\nlabel pick\n  kernel ifcpu64.c32\n  append core -- noram\n"
            "include layers.cfg\n== isolinux/layers.cfg\n" +
                layered,
            layers,
            "boot/bzImage|boot/rootfs4.gz|rw // noram|linux /boot/bzImage|initrd=/boot/rootfs1.gz rw "
            "mode=noram // core|linux /boot/bzImage|initrd=/boot/rootfs4.gz rw");
        row("a label that ifcpu64 picks in a menu that another includes, with options after it",
            "== isolinux/isolinux.cfg\ninclude pick.cfg\ninclude layers.cfg\n== isolinux/pick.cfg\n"
            "label pick\n  kernel ifcpu64.c32\n  append core extra=64 -- noram\n== isolinux/layers.cfg\n" +
                layered,
            layers,
            "boot/bzImage|boot/rootfs4.gz|rw extra=64 // noram|linux /boot/bzImage|initrd=/boot/rootfs1.gz "
            "rw "
            "mode=noram // core|linux /boot/bzImage|initrd=/boot/rootfs4.gz rw");
        // The module reads a bare size in KiB: 6000000 is more than a PC of 4 GiB has.
        row("ifmem's sizes in KiB",
            "== boot/isolinux/isolinux.cfg\nlabel slitaz\n  kernel ifmem.c32\n  append 6000000 core noram\n" +
                layered,
            layers,
            "boot/bzImage|boot/rootfs1.gz|rw mode=noram // noram|linux /boot/bzImage|initrd=/boot/rootfs1.gz "
            "rw mode=noram // core|linux /boot/bzImage|initrd=/boot/rootfs4.gz rw");
        row("a label that ifmem picks and no menu holds",
            "== isolinux/isolinux.cfg\nlabel pick\n  kernel ifmem.c32\n  append 64M gone noram\n" + layered,
            layers, choice);
        row("a hidden entry with options before a shown one without",
            "== boot/grub/grub.cfg\nhiddenentry 'Debug' {\n  linux /boot/vmlinuz debug\n"
            "  initrd /boot/initrd.img\n}\nmenuentry 'Live' {\n  linux /boot/vmlinuz\n  initrd "
            "/boot/initrd.img\n}\n",
            "boot/initrd.img boot/vmlinuz",
            "boot/vmlinuz|boot/initrd.img| // Live|linux /boot/vmlinuz|initrd=/boot/initrd.img");
    }

    void thedrivesmenu()
    {
        QFETCH(QString, menus);
        QFETCH(QString, files);
        maketree(menus, files);
        put("drive/syslinux.cfg", "from an earlier installation");
        flags.skipextraction = true;
        if (const outcome done = extract(iso); !done) {
            QTEST(done.message, "expected");
            QCOMPARE(treeof("drive"), QStringList("syslinux.cfg"));
            return;
        }
        const auto firstline = [](const char *path) { return QString(contentsof(path)).section('\n', 0, 0); };
        QStringList shown{
            QStringList({firstline("drive/brvkern"), firstline("drive/brvinit"), entry.bootoptions})
                .join('|')};
        const QString menu = syslinuxmenu(entry, found.extraentries);
        for (const QString &block : menu.split("\nlabel brventry").mid(1)) {
            const QStringList lines = block.split('\n');
            shown << QStringList({lines[1].section(' ', 2), lines[2], lines[3].section(' ', 1).trimmed()})
                         .join('|');
        }
        QTEST(shown.join(" // "), "expected");
    }

    // The default entry's initrds, past microcode, as a loader loads them: each from a 4-byte boundary.
    void severalinitrdsbecomeone_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<bool>("harddisk");
        const QString syslinux = "== isolinux/isolinux.cfg\nlabel live\n  kernel /casper/vmlinuz\n"
                                 "  append initrd=/boot/ucode.img,/boot/a,/boot/b,/boot/c quiet\n";
        const QString grub = "== boot/grub/grub.cfg\nmenuentry 'Live' {\n  linux /casper/vmlinuz quiet\n"
                             "  initrd /boot/ucode.img /boot/a /boot/b /boot/c\n}\n";
        QTest::newRow("syslinux") << syslinux << false;
        QTest::newRow("GRUB") << grub << false;
        QTest::newRow("syslinux, hard disk") << syslinux << true;
    }

    void severalinitrdsbecomeone()
    {
        QFETCH(QString, menu);
        maketree(menu, "casper/vmlinuz");
        put("tree/boot/ucode.img", "microcode");
        put("tree/boot/a", "first");
        put("tree/boot/b", "second!!");
        put("tree/boot/c", "3rd");
        QFETCH(bool, harddisk);
        if (harddisk)
            useharddisk();
        flags.skipextraction = true;
        VERIFY_DONE(extract(iso));
        QCOMPARE(contentsof(target.targetdir + initrdname), QByteArrayLiteral("first\0\0\0second!!3rd"));
        QCOMPARE(entry.bootoptions, "quiet");
        QCOMPARE(treeof(target.targetdir).filter("tmp"), QStringList());
    }

    // Menus are read as they are, not as they are stored; data that does not unpack is not placed.
    void compressedmenusanddamage()
    {
        const QByteArray menu = "label Live\nkernel /casper/vmlinuz\nappend initrd=initrd.lz quiet " +
                                QByteArray(3000, 'x') + '\n';
        put("tree/isolinux/isolinux.cfg", menu);
        put("tree/pool/it's < odd", shell("seq 20000").toUtf8());
        VERIFY_DONE(extract(zisofs + spoilkernel));
        QCOMPARE(entry.bootoptions.section(" ", 0, 0), "quiet");
        QCOMPARE(contentsof("drive/isolinux/isolinux.cfg"), menu);
        QCOMPARE(contentsof("drive/pool/it's < odd"), contentsof("tree/pool/it's < odd"));
        QCOMPARE(found.unwritten, QStringList({"brvkern", "casper/vmlinuz"}));
        QVERIFY(
            found.complaints.join(' ').contains("casper/vmlinuz is stored compressed in the image, and its "
                                                "data is damaged."));
        QCOMPARE(treeof("drive").filter("tmp"), QStringList());
    }

    // The kernel gives as much of a compressed file as its record says, and an error where that is more
    // than the data holds.
    void acompressedfileasthekernelreadsit_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<int>("read");
        QTest::newRow("as the data says") << "588895" << 588895;
        QTest::newRow("less than the data says") << "294447" << 294447;
        QTest::newRow("more than the data holds") << "1177790" << -1;
        // The size, then the power of two that gives the size of the blocks.
        QTest::newRow("blocks of another size") << "588895 16" << -1;
    }

    void acompressedfileasthekernelreadsit()
    {
        QFETCH(QString, record);
        QFETCH(int, read);
        shell("mkdir tree/pool");
        VERIFY_DONE(extract(numbersrecorded(record)));
        if (read >= 0) {
            QCOMPARE(contentsof("drive/pool/numbers"), contentsof("tree/pool/numbers").first(read));
            QCOMPARE(found.unwritten, QStringList());
            return;
        }
        QVERIFY(!QFile::exists("drive/pool/numbers"));
        QCOMPARE(found.unwritten, QStringList("pool/numbers"));
        QVERIFY(found.complaints.join(' ').contains("pool/numbers is stored compressed in the image, and its "
                                                    "data is damaged."));
    }

    // Its 128 KiB of pointers to empty blocks stand for 4 GiB of zeros, far more than any menu.
    void acompressedmenuthatclaimsmuch_data()
    {
        QTest::addColumn<QString>("record");
        QTest::newRow("as the data says") << "";
        QTest::newRow("less than the data says") << "100000";
    }

    void acompressedmenuthatclaimsmuch()
    {
        QFETCH(QString, record);
        shell(
            "mount -t tmpfs -o size=4M none scratch; python3 -c \"import struct\n"
            "blocks = (2**32 - 1 + 2**17 - 1) // 2**17\n"
            "table = struct.pack('<I', 16 + 4 * (blocks + 1)) * (blocks + 1)\n"
            "head = bytes.fromhex('37e45396c9dbd607') + struct.pack('<I', 2**32 - 1) + bytes([4, 17, 0, 0])\n"
            "open('tree/isolinux/big.cfg', 'wb').write(head + table)\"; "
            "xorriso -outdev image -zisofs by_magic=on -map tree / 2>/dev/null");
        if (!record.isEmpty())
            shell(setrecord("4294967295", record));
        flags.skipextraction = true;
        VERIFY_DONE(extractimage(ui, realtools(), flags, target, entry, found,
                                 QDir::currentPath() + "/scratch/", "image"));
        QCOMPARE(entry.bootoptions, "root=UUID=1");
        QCOMPARE(treeof("scratch"), QStringList());
    }

    // A drive that fills while a file is unpacked is full, not the file damaged.
    void adrivethatfillswhileafileisunpacked()
    {
        put("tree/pool/zeros", QByteArray(9 << 20, '\0'));
        VERIFY_DONE(extract(zisofs));
        QCOMPARE(found.unwritten, QStringList("pool/zeros"));
        const QString said = found.complaints.join(' ');
        QVERIFY2(said.contains("Could not write pool/zeros.") && said.contains(qt_error_string(ENOSPC)),
                 qPrintable(said));
        QVERIFY2(!said.contains("damaged"), qPrintable(said));
        QCOMPARE(treeof("drive").filter(QRegularExpression("zeros|tmp|brinvale-")), QStringList());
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

    // Thousands of names for the copies, all drawn before the first copy exists, must not meet.
    void manyhardlinkseachgetacopy()
    {
        shell("mount -o remount,size=64M drive");
        VERIFY_DONE(extract("mkdir tree/pool; echo x >tree/pool/0; for i in $(seq 3000); do ln tree/pool/0 "
                            "tree/pool/$i; done; tar -C tree -cf image ."));
        QCOMPARE(found.unwritten, QStringList());
        QCOMPARE(shell("cat drive/pool/* | uniq -c").simplified(), "3001 x");
    }

    void afulldrive()
    {
        put("tree/a/huge", QByteArray(9 << 20, 'h'));
        put("tree/b/huge", QByteArray(9 << 20, 'h'));
        VERIFY_DONE(extract(iso));
        QCOMPARE(found.unwritten, QStringList({"a/huge", "b/huge"}));
        QCOMPARE(listed("drive/brvfilel.txt"), livefiles);
        // Once before anything changes, and once when the drive is full.
        QCOMPARE(ui.questions, QStringList(2, "space " + target.targetmount));

        flags.overwriteall = true;
        ui.space = {spaceanswer::goon, spaceanswer::abandon};
        QCOMPARE(extract(iso).kind, ending::abandoned);
        QCOMPARE(treeof("drive").filter(QRegularExpression("huge|brinvale-")), QStringList());
    }

    // On the drive of 8 MB, with an earlier installation's menu, the question comes before that goes when
    // the files plainly cannot fit: in whole blocks, less what they replace, and without what is not written.
    void theroomisweighedfirst_data()
    {
        QTest::addColumn<QString>("makeimage");
        QTest::addColumn<bool>("skip");
        QTest::addColumn<bool>("fits");
        QTest::newRow("too large") << "head -c 7M /dev/zero >tree/huge; " + iso << false << false;
        QTest::newRow("too many blocks")
            << "for i in $(seq 1700); do echo $i >tree/$i; done; " + iso << false << false;
        QTest::newRow("in place of files of the same names")
            << "head -c 5M /dev/zero | tee tree/huge >drive/huge; " + iso << false << true;
        QTest::newRow("refused by the rule")
            << "head -c 7M /dev/zero >tree/ldlinux.sys; " + iso << false << true;
        QTest::newRow("not extracted") << "head -c 7M /dev/zero >tree/huge; " + iso << true << true;
        QTest::newRow("hard links become copies")
            << "head -c 4M /dev/zero >tree/a; ln tree/a tree/b; tar -C tree -cf image ." << false << false;
        QTest::newRow("compressed, as unpacked")
            << "head -c 7M /dev/zero >tree/huge; " + zisofs << false << false;
        QTest::newRow("names that differ in case")
            << "head -c 4M /dev/urandom | tee tree/pool >tree/POOL; " + iso << false << false;
    }

    void theroomisweighedfirst()
    {
        QFETCH(QString, makeimage);
        QFETCH(bool, skip);
        QFETCH(bool, fits);
        put("drive/syslinux.cfg", "old");
        flags.overwriteall = true;
        flags.skipextraction = skip;
        ui.space = {spaceanswer::abandon};
        const QStringList before = treeof("drive");
        const outcome done = extract(makeimage);
        QCOMPARE(ui.questions, fits ? QStringList() : QStringList("space " + target.targetmount));
        if (fits) {
            QVERIFY2(done.written(), qPrintable(done.fulltext()));
            return;
        }
        QCOMPARE(done.kind, ending::abandoned);
        QVERIFY2(done.detail.startsWith("The files of this installation need "), qPrintable(done.detail));
        QCOMPARE(treeof("drive"), before);
    }

    // Without anyone to answer, the run ends there; after "No to All" it goes on without asking.
    void nobodyisasked()
    {
        put("drive/syslinux.cfg", "old");
        flags.ignoreoutofspace = flags.unattended = true;
        const outcome refused = extract("head -c 9M /dev/zero >tree/huge; " + iso);
        QCOMPARE(refused.kind, ending::failed);
        QCOMPARE(refused.message, "The files of this installation need 11 MB on " + target.targetmount +
                                      ", which has 8188 KB free.");
        QCOMPARE(treeof("drive"), QStringList("syslinux.cfg"));

        flags.unattended = false;
        VERIFY_DONE(extract(iso));
        QCOMPARE(found.unwritten, QStringList("huge"));
        QCOMPARE(ui.questions, QStringList());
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
        // 7-Zip lists the Joliet names, which are cut at 64 characters.
        QTest::newRow("a compressed file that 7-Zip lists by another name")
            << "mkdir tree/pool; seq 9999 >tree/pool/" + QString(70, 'n') + "; " +
                   QString(zisofs).replace("-outdev image", "-outdev image -joliet on");
        // Found by the image's records before the old files go, as 7-Zip's own test cannot see it.
        QTest::newRow("compressed data that is damaged") << zisofs + spoilkernel;
        QTest::newRow("a compressed file whose record says more than its data holds")
            << "mkdir tree/pool; " + numbersrecorded("1177790");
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
