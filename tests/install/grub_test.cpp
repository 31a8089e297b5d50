#include "support.h"

#include "image/placerule.h"
#include "install/grub.h"
#include "install/grubtext.h"
#include "install/marker.h"
#include "install/uninstaller.h"

namespace {

const QString grubcfg = "/boot/grub/grub.cfg";
const QString menulst = "/boot/grub/menu.lst";
const targetinfo target{harddisktype(), "/", "/boot/", "/dev/sda2"};
const defaultentry entry{"kernel", "", "/boot/brvkern", "quiet", "initrd", "/boot/brvinit"};
const bootentrylist extras{{"/live/vmlinuz", "/live/initrd", "^Try %1", "a=b"}, {"/boot/mt", "", "Test", ""}};

const QByteArray legacyentries =
    "title Brinvale\nroot (hd0,1)\nkernel  /boot/brvkern quiet\ninitrd /boot/brvinit \nboot\n"
    "\ntitle Try %1\nroot (hd0,1)\nkernel /live/vmlinuz a=b\ninitrd /live/initrd\nboot\n"
    "\ntitle Test\nroot (hd0,1)\nkernel /boot/mt \nboot\n\n";

outcome install()
{
    recorder ui;
    if (auto done = writemarker(); !done)
        return done;
    return installgrubentry(ui, target, entry, extras);
}

// As the program does it.
outcome uninstall()
{
    placerule rule = placerule::forremoval(target);
    return rununinstaller({[&](const QString &path) { return rule.refusesfile(path); },
                           [&](const QString &path) { return rule.refusesfolder(path); }});
}

} // namespace

// Works on the sandbox's own /boot and /etc/xdg.
class grubtest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        enterfreshdir();
        shell("umount -R /boot || :; rm -rf /boot/* /etc/xdg/Brinvale.conf; mkdir /boot/grub");
    }

    void drivenames_data()
    {
        QTest::addColumn<QString>("names");
        QTest::newRow("/dev/sda1") << "(hd0,1) (hd0,0)";
        QTest::newRow("/dev/hdb3") << "(hd1,3) (hd1,2)";
        QTest::newRow("/dev/sdab12") << "(hd27,12) (hd27,11)";
        QTest::newRow("/dev/vdb1") << "(hd1,1) (hd1,0)";
        QTest::newRow("/dev/nvme0n1p2") << "(hd0,2) (hd0,1)";
        QTest::newRow("/dev/mmcblk1p10") << "(hd1,10) (hd1,9)";
        for (const char *nameless : {"/dev/dm-0", "/dev/md0", "/dev/md127p1", "/dev/sda", "NOT FOUND"})
            QTest::newRow(nameless) << " ";
    }

    void drivenames()
    {
        const QString device = QTest::currentDataTag();
        QTEST(grub2rootname(device) + ' ' + grub1rootname(device), "names");
    }

    void grub2entries()
    {
        put(grubcfg, "set timeout=-1\n  SET timeout=10 # ten; x\nif x; then set timeout=0; fi\n set "
                     "timeout_style=hidden\n"
                     "set timeout_style=\"countdown\"\n");
        VERIFY_DONE(install());
        QCOMPARE(contentsof(grubcfg),
                 "set timeout=-1\n  set timeout=15 # ten; x\nif x; then set timeout=15; fi\n"
                 " set timeout_style=menu\nset timeout_style=menu\n\n\n"
                 "menuentry \"Brinvale\" {\n\tset root=(hd0,2)\n\tlinux  /boot/brvkern "
                 "quiet\n\tinitrd /boot/brvinit \n}\n"
                 "\nmenuentry \"Try %1\" {\n\tset root=(hd0,2)\n\tlinux /live/vmlinuz "
                 "a=b\n\tinitrd /live/initrd\n}\n"
                 "\nmenuentry \"Test\" {\n\tset root=(hd0,2)\n\tlinux /boot/mt \n}\n\n");
        QCOMPARE(treeof("/boot/grub"), QStringList({"grub.cfg", "grub.cfg.brv", "grub.cfg.brvbak"}));
    }

    // Debian and Ubuntu write the failed boot's timeout first, and hide the menu in the other branch.
    void everytimeoutshowsthemenu_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("edited");
        QTest::newRow("failed-boot block")
            << QByteArray("if [ \"${recordfail}\" = 1 ] ; then\n  set timeout=30\nelse\n"
                          "  if [ x$feature_timeout_style = xy ] ; then\n    set timeout_style=hidden\n"
                          "    set timeout=0\n  # Fallback\n  elif sleep --interruptible 0 ; then\n"
                          "    set timeout=0\n  fi\nfi\n")
            << QByteArray("if [ \"${recordfail}\" = 1 ] ; then\n  set timeout=15\nelse\n"
                          "  if [ x$feature_timeout_style = xy ] ; then\n    set timeout_style=menu\n"
                          "    set timeout=15\n  # Fallback\n  elif sleep --interruptible 0 ; then\n"
                          "    set timeout=15\n  fi\nfi\n");
        QTest::newRow("one line")
            << QByteArray(
                   "if [ \"${recordfail}\" = 1 ] ; then set timeout=30; else set timeout_style=countdown; "
                   "set timeout=0; fi # set timeout=2\n")
            << QByteArray("if [ \"${recordfail}\" = 1 ] ; then set timeout=15; else set timeout_style=menu; "
                          "set timeout=15; fi # set timeout=2\n");
        QTest::newRow("os-prober's")
            << QByteArray("set timeout_style=menu\nif [ \"${timeout}\" = 0 ]; then\n  set timeout=10\nfi\n")
            << QByteArray("set timeout_style=menu\nif [ \"${timeout}\" = 0 ]; then\n  set timeout=15\nfi\n");
    }

    void everytimeoutshowsthemenu()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, edited);
        QCOMPARE(grub2format.prepare(before), edited + "\n\n");
        put("grub.cfg", grub2format.prepare(before));
        shell("grub-script-check grub.cfg");
    }

    void hostiletextisquoted()
    {
        const bootentry hostile{"/a b/k$", "/it's", "x\" { halt } $y \\", "a;b  ${c} it's d=\"e f\" \"open"};
        const QByteArray text = grub2format.entries("(hd0,1)", entry, {hostile});
        QCOMPARE(text.split('\n').mid(6, 4).join('\n'),
                 "menuentry \"x\\\" { halt } \\$y \\\\\" {\n"
                 "\tset root=(hd0,1)\n"
                 "\tlinux '/a b/k$' 'a;b'  '${c}' 'it'\\''s' 'd=e f' '\"open'\n"
                 "\tinitrd '/it'\\''s'");
        put("grub.cfg", text + grub2format.entries("(hd0,1)", entry, {{"/k", "", "-x", "[[ ]] #"}}));
        shell("grub-script-check grub.cfg");
    }

    void legacyfiles_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("edited");
        const auto row = [](const char *name, const QByteArray &before, const QByteArray &edited) {
            QTest::newRow(name) << before << edited;
        };
        row("first of each", " HiddenMenu\ntimeout 3 s\nhiddenmenu\ntimeout 4\n",
            "#hiddenmenu\ntimeout\t\t15\nhiddenmenu\ntimeout 4\n");
        row("commented out", "#hiddenmenu\n# timeout 10\n", "#hiddenmenu\n# timeout 10\n");
        row("odd bytes", QByteArray("title caf\xe9\r\n\0\n\n", 15),
            QByteArray("title caf\xe9\r\n\0\n\n", 15));
        row("no last line end", "title x", "title x\n");
        row("empty", "", "\n");
    }

    void legacyfiles()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, edited);
        put(menulst, before);
        put(menulst + ".bak", "the user's own");
        VERIFY_DONE(install());
        QCOMPARE(contentsof(menulst), edited + "\n\n" + legacyentries);
        VERIFY_DONE(uninstall());
        QCOMPARE(contentsof(menulst), before);
        QCOMPARE(treeof("/boot/grub"), QStringList({"menu.lst", "menu.lst.bak"}));
        QCOMPARE(contentsof(menulst + ".bak"), "the user's own");
    }

    void nomenutoaddto()
    {
        put(menulst + ".bak", "the user's own");
        QCOMPARE(install().kind, ending::failed);
        QCOMPARE(treeof("/boot/grub"), QStringList{"menu.lst.bak"});
    }

    // Earlier versions kept their backup as ".bak", and made a menu.lst where there was none. GRUB's users
    // keep theirs by that name too, so it stays, and the entries go all the same.
    void anearlierinstallationisremoved_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::newRow("edited") << QByteArray("timeout 3\ntitle The system\n");
        QTest::newRow("of its own making") << QByteArray();
    }

    void anearlierinstallationisremoved()
    {
        QFETCH(QByteArray, before);
        if (!before.isEmpty())
            put(menulst + ".bak", before);
        put(menulst, grub1format.prepare(before) + legacyentries);
        put(recordof(menulst), legacyentries);
        VERIFY_DONE(writemarker());
        VERIFY_DONE(uninstall());
        const QStringList kept{"menu.lst", "menu.lst.bak"};
        QCOMPARE(treeof("/boot/grub"), before.isEmpty() ? QStringList() : kept);
        if (!before.isEmpty()) {
            QCOMPARE(contentsof(menulst), "timeout\t\t15\ntitle The system\n");
            QCOMPARE(contentsof(menulst + ".bak"), before);
        }
    }

    // The lines that showed a hidden menu return where they still stand as the installation wrote them.
    // FILE stands for the installed file, changed since as the last two columns say.
    void ahiddenmenuishiddenagain_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("since");
        QTest::addColumn<QByteArray>("from");
        QTest::addColumn<QByteArray>("to");
        QTest::addColumn<QByteArray>("left");
        const QByteArray hidden = "set timeout_style=hidden\nset timeout=0\nmenuentry \"The system\" {\n}\n";
        QTest::newRow("with a line added") << grubcfg << hidden << QByteArray("FILE# mine\n") << QByteArray()
                                           << QByteArray() << hidden + "# mine\n";
        QTest::newRow("with lines before") << grubcfg << hidden << QByteArray("# mine\nFILE") << QByteArray()
                                           << QByteArray() << "# mine\n" + hidden;
        QTest::newRow("with one of them changed")
            << grubcfg << hidden << QByteArray("FILE") << QByteArray("timeout=15") << QByteArray("timeout=5")
            << QByteArray("set timeout_style=hidden\nset timeout=5\nmenuentry \"The system\" {\n}\n");
        // Where the user's own line reads as one that was written, only their number tells them apart.
        const QByteArray twice = "set timeout=0\nmenuentry \"The system\" {\n}\nset timeout=15\n";
        QTest::newRow("beside the same line of the user's")
            << grubcfg << twice << QByteArray("FILE") << QByteArray() << QByteArray() << twice;
        QTest::newRow("the written one taken away")
            << grubcfg << twice << QByteArray("FILE") << QByteArray("set timeout=15\nmenuentry")
            << QByteArray("menuentry") << QByteArray("menuentry \"The system\" {\n}\nset timeout=15\n");
        const QByteArray legacy = "hiddenmenu\ntimeout 3\ntitle The system\n";
        QTest::newRow("legacy") << menulst << legacy << QByteArray("FILEtitle Mine\n") << QByteArray()
                                << QByteArray() << legacy + "title Mine\n";
    }

    void ahiddenmenuishiddenagain()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, since);
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        QFETCH(QByteArray, left);
        put(path, before);
        VERIFY_DONE(install());
        since.replace("FILE", contentsof(path));
        if (!from.isEmpty())
            since.replace(from, to);
        put(path, since);
        VERIFY_DONE(uninstall());
        QCOMPARE(contentsof(path), left);
        QCOMPARE(treeof("/boot/grub").size(), 1);
    }

    // A mark that is left alone, from a run or an uninstall that was cut short, is taken away.
    void amarkaloneisremoved()
    {
        VERIFY_DONE(writemarker());
        shell("rm /boot/brvfilel.txt");
        VERIFY_DONE(uninstall());
        QVERIFY(!markerexists());
    }

    void aseparatebootpartition()
    {
        mountdrive("/boot", "1M", "/dev/sda2");
        put(menulst, {});
        VERIFY_DONE(install());
        QCOMPARE(shell("grep ^kernel " + menulst),
                 "kernel  /brvkern quiet\nkernel (hd0,1)/live/vmlinuz a=b\nkernel /mt");
    }

    void bothfileschangeorneither_data()
    {
        QTest::addColumn<QString>("obstacle");
        QTest::newRow("no room for a backup") << "mount -o remount,size=8k /boot";
        QTest::newRow("the second file cannot be replaced") << "mount --bind " + menulst + ' ' + menulst;
    }

    void bothfileschangeorneither()
    {
        QFETCH(QString, obstacle);
        mountdrive("/boot");
        put(grubcfg, "set timeout=1\n");
        put(menulst, "timeout 1\n");
        shell(obstacle);
        QCOMPARE(install().kind, ending::failed);
        QCOMPARE(contentsof(grubcfg) + contentsof(menulst), "set timeout=1\ntimeout 1\n");
        // What it has written goes with the next uninstall.
        VERIFY_DONE(uninstall());
        QCOMPARE(treeof("/boot/grub"), QStringList({"grub.cfg", "menu.lst"}));
    }

    // In the rows, ALL stands for our entries and FIRST for the default one alone.
    void whatwaswrittensincestays_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("since");
        QTest::addColumn<QString>("left");
        const auto row = [](const char *name, const QString &path, const QString &since,
                            const QString &left) { QTest::newRow(name) << path << since << left; };
        const QString mine = "menuentry \"Mine\" {\n\tset root=(hd0,2)\n\tlinux /mine \n}\n\n";
        row("written anew", grubcfg, "new kernel\n", "new kernel\n");
        row("updated around ours", menulst, "new kernel\n\n\nALLtitle Later\n", "new kernel\ntitle Later\n");
        row("with a copy of ours", grubcfg, "new kernel\n# custom\nFIRST# end\n",
            "new kernel\n# custom\n# end\n");
        row("with one of the same shape", grubcfg, "old kernel\n\n\nALL" + mine, "old kernel\n" + mine);
        const QString custom = "### BEGIN /etc/grub.d/40_custom ###\n# Type the entries after this.\n";
        row("regenerated with a copy of all", grubcfg,
            "new kernel\n" + custom + "ALL### END /etc/grub.d/40_custom ###\n",
            "new kernel\n" + custom + "### END /etc/grub.d/40_custom ###\n");
        row("edited by hand", grubcfg, "old kernel\nset timeout=5\n\n\nALL" + mine + "# mine\n",
            "old kernel\nset timeout=5\n" + mine + "# mine\n");
        for (const char *kept :
             {"new\nmenuentry \"Brinvale\" {\n  linux /boot/brvkern\n}\n", "new\nsubmenu x {\nFIRST}\n"})
            row(kept, grubcfg, kept, kept);
    }

    void whatwaswrittensincestays()
    {
        QFETCH(QString, path);
        QFETCH(QString, since);
        QFETCH(QString, left);
        put(path, "old kernel\n");
        VERIFY_DONE(install());
        const QString all = contentsof(recordof(path));
        for (QString *text : {&since, &left})
            text->replace("ALL", all).replace("FIRST", all.section("\n\n", 0, 0) + '\n');
        put(path, since.toLatin1());
        VERIFY_DONE(uninstall());
        QCOMPARE(contentsof(path), left);
        QCOMPARE(treeof("/boot/grub").size(), 1);
    }

    // Files by the names of our backup and record that no installation wrote stay as they are, and so does
    // the menu that they would have been taken to edit. A second installation over a first, which the
    // program uninstalls before, meets its files too.
    void ournamesarenoproof_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::newRow("a backup") << QStringList{backupof(grubcfg)};
        QTest::newRow("a record") << QStringList{recordof(grubcfg)};
        QTest::newRow("both, of the legacy menu") << QStringList{backupof(menulst), recordof(menulst)};
        QTest::newRow("a second installation") << QStringList();
    }

    void ournamesarenoproof()
    {
        QFETCH(QStringList, names);
        const QByteArray menu = "set timeout=0\nmenuentry \"Other\" {\n}\n";
        put(grubcfg, menu);
        put(menulst, "timeout 3\n");
        for (const QString &name : names)
            put(name, "menuentry \"Other\" {\n}\n");
        if (names.isEmpty())
            VERIFY_DONE(install());
        const QStringList before = treeof("/boot/grub");
        const QString contents = shell("cat /boot/grub/*");
        const outcome done = install();
        QCOMPARE(done.kind, ending::failed);
        QVERIFY2(done.message.contains(" exists already"), qPrintable(done.message));
        QCOMPARE(treeof("/boot/grub"), before);
        QCOMPARE(shell("cat /boot/grub/*"), contents);
        if (names.isEmpty()) {
            VERIFY_DONE(uninstall());
            QCOMPARE(contentsof(grubcfg), menu);
        }
    }

    void anunmountedbootisnotcalledremoved()
    {
        mountdrive("/boot", "1M", "/dev/sda2");
        put(grubcfg, "mine\n");
        VERIFY_DONE(install());
        shell("mkdir away; mount --bind /boot away; umount /boot");
        const outcome first = uninstall();
        QVERIFY(!first && markerexists());
        QVERIFY(first.fulltext().contains("/etc/xdg/Brinvale.conf"));

        shell("mount --bind away /boot");
        VERIFY_DONE(uninstall());
        QCOMPARE(contentsof(grubcfg), "mine\n");
    }

    void onlywhatislistedisremoved()
    {
        mountdrive("/m");
        shell("cd /m; mkdir -p a/b used empty; touch a/b/f absolute used/f used/mine mine cut /boot/brvkern");
        put("/boot/brvfilel.txt",
            QByteArray("m/a/b/f\n/m/absolute\nm/used/f\n\nm/gone\nm/a/../mine\nm/empty\nm/mine") + '\0' +
                "x\nm/cut");
        put("/boot/brvpathl.txt", "m/a/b\n\n/\nm/used\nm/a\n");
        VERIFY_DONE(writemarker());
        VERIFY_DONE(uninstall());
        QCOMPARE(treeof("/m"), QStringList({"cut", "empty/", "mine", "used/", "used/mine"}));
        QCOMPARE(treeof("/boot"), QStringList{"grub/"});
        QVERIFY(!markerexists());
    }

    // A list damaged or edited by hand names places that no image may write to.
    void thesystemsownplacesstay()
    {
        put(grubcfg, "mine\n");
        VERIFY_DONE(install());
        shell("mkdir -p /m/new /boot/grub/themes; ln -s /etc /m/through; touch /boot/vmlinuz-1 "
              "/boot/amd-ucode.img /m/new/f");
        const QString places = "/bin /lib64 /etc /etc/hostname /usr/bin/env /usr/bin/ls /usr/share /boot "
                               "/boot/grub /boot/grub/themes /boot/vmlinuz-1 /boot/amd-ucode.img /tmp";
        const QString before = shell("stat -c '%n %F %i' " + places);
        put("/boot/brvfilel.txt", "/bin\nlib64\netc/hostname\n/usr/bin/env\nusr//bin/ls\nm/through/hostname\n"
                                  "boot/vmlinuz-1\n/boot/amd-ucode.img\nboot/grub/grub.cfg\nm/new/f\n");
        put("/boot/brvpathl.txt", "etc\n/usr/share\nboot/grub/themes\nboot/grub\n/boot\ntmp\nm/new\n");
        VERIFY_DONE(uninstall());
        QCOMPARE(shell("stat -c '%n %F %i' " + places), before);
        QCOMPARE(contentsof(grubcfg), "mine\n");
        QVERIFY(!QFile::exists("/m/new") && QFileInfo("/m/through").isSymLink());
        QVERIFY(!markerexists());
    }

    void afailedremovalcanbetriedagain()
    {
        put(grubcfg, "mine\n");
        VERIFY_DONE(install());
        shell("mkdir /live; touch /live/free /live/busy; for f in /live/busy " + grubcfg +
              "; do mount --bind $f $f; done");
        put("/boot/brvfilel.txt", "live/free\nlive/busy\n");
        put("/boot/brvpathl.txt", "live\n");

        const outcome first = uninstall();
        QCOMPARE(first.kind, ending::failed);
        QVERIFY2(first.detail.contains(grubcfg) && first.detail.contains("/live/busy"),
                 qPrintable(first.detail));
        QCOMPARE(contentsof("/boot/brvfilel.txt"), "live/busy\n");
        QVERIFY(markerexists());

        shell("umount /live/busy " + grubcfg);
        VERIFY_DONE(uninstall());
        QCOMPARE(contentsof(grubcfg), "mine\n");
        QVERIFY(!QFile::exists("/live") && !markerexists());
    }
};

QTEST_GUILESS_MAIN(grubtest)
#include "grub_test.moc"
