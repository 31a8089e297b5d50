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
        const auto row = [](const char *name, const QString &change, const QString &kernel) {
            QTest::newRow(name) << change << kernel;
        };
        row("as the entry says", "mkdir a; yes | head -c 700000 >a/vmlinuz", "k");
        row("by name for an empty file",
            "mv casper/vmlinuz casper/bzImage; touch casper/vmlinuz; yes | head -c 700000 >vmlinuz", "k");
        row("an empty kernel", ": >casper/vmlinuz", "Could not read casper/vmlinuz.");
        row("an empty initrd", ": >casper/initrd.lz", "Could not read casper/initrd.lz.");
        row("no room for the menu",
            "mount -t tmpfs -o size=8k full ../scratch; seq 9999 >>isolinux/isolinux.cfg",
            "Could not copy isolinux/isolinux.cfg to /tmp/.");
    }

    void thedefaultentrysfiles()
    {
        QFETCH(QString, change);
        const outcome done = extract("(cd tree; " + change + "); " + iso);
        QTEST(done ? QString(contentsof("drive/brvkern").left(1)) : done.message, "kernel");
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
