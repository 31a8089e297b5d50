#include "support.h"

#include "install/bootloader.h"
#include "install/finish.h"
#include "install/syslinux.h"
#include "system/prompts.h"

class syslinuxtest : public QObject {
    Q_OBJECT

    const toolpaths tools = realtools();
    const defaultentry entry{.kernelfile = "/brvkern",
                             .bootoptions = "quiet",
                             .initrdfile = "/brvinit",
                             .initrdappend = "initrd="};
    recorder ui;
    runflags flags;
    targetinfo target;

private slots:
    void init()
    {
        const QString here = enterfreshdir();
        ui = {};
        flags = {};
        shell("mkfs.vfat -C fat 4096");
        const QString drive = mountdrive("drive", "8M");
        target = {usbdrivetype(), drive, drive, here + "fat", here + "fat"};
    }

    void themenunamesonlyinitrdsthatexist()
    {
        put("drive/a/initrd", "data");
        put("drive/brvinit", {});
        put("drive/extlinux.conf", "from an earlier installation");
        const imagefacts found{.extraentries = {{"/a/kernel", "/a/initrd", "^Try %1 %2", "x=%3"},
                                                {"/b/kernel", "/brvinit", "Bare", ""}}};
        VERIFY_DONE(installbootloader(ui, tools, target, entry, found));
        QCOMPARE(contentsof("drive/syslinux.cfg"),
                 "default menu.c32\nprompt 0\nmenu title Brinvale\ntimeout 100\n"
                 "\nlabel brinvaledefault\nmenu label Default\nlinux /brvkern\nappend  quiet\n"
                 "\nlabel brventry0\nmenu label ^Try %1 %2\nlinux /a/kernel\nappend initrd=/a/initrd x=%3\n"
                 "\nlabel brventry1\nmenu label Bare\nlinux /b/kernel\nappend  \n\n");
        QCOMPARE(contentsof("drive/extlinux.conf"), contentsof("drive/syslinux.cfg"));
        QVERIFY(shell("mdir -a -i fat").contains("ldlinux"));
    }

    void theloaderreadstheadaptedcfg_data()
    {
        QTest::addColumn<QString>("cfgfile");
        QTest::addColumn<bool>("useextlinux");
        QTest::addColumn<QString>("adapted");
        QTest::newRow("CD name on FAT") << "isolinux.cfg" << false << "syslinux.cfg";
        QTest::newRow("CD name on ext") << "isolinux.cfg" << true << "extlinux.conf syslinux.cfg";
        QTest::newRow("ext name on FAT") << "extlinux.conf" << false << "extlinux.conf syslinux.cfg";
        QTest::newRow("in a folder on ext") << "boot/syslinux/syslinux.cfg" << true
                                            << "boot/syslinux/extlinux.conf boot/syslinux/syslinux.cfg";
    }

    void theloaderreadstheadaptedcfg()
    {
        QFETCH(QString, cfgfile);
        QFETCH(bool, useextlinux);
        put("drive/" + cfgfile, "ui /isolinux/vesamenu.c32\n");
        VERIFY_DONE(adaptimagecfg(target.targetdir, cfgfile, useextlinux));

        const QString folder = cfgfile.left(cfgfile.lastIndexOf('/') + 1);
        QTEST(shell("cd drive; grep -rlx 'ui /" + folder + "menu.c32' * | sort | xargs"), "adapted");
        QCOMPARE(contentsof("drive/" + folder + "libutil.c32"), contentsof(":/libutil.c32"));
        QCOMPARE(QFile::exists("drive/boot/extlinux/menu.c32"), !folder.isEmpty());
    }

    void resources()
    {
        QCOMPARE(contentsof(saveresourcetemp(ui, flags, "mbr.bin", "./", "bin").value).size(), 440);
        put("kept", "mine");
        QCOMPARE(saveresource(ui, flags, "no-such-resource", "kept").kind, ending::skipped);
        ui.overwrite = overwriteanswer::no;
        QCOMPARE(saveresource(ui, flags, "memdisk", "kept").kind, ending::skipped);
        QCOMPARE(contentsof("kept"), "mine");
    }

    void savedfilesarereplacedonlyafterasking()
    {
        target.persistmb = 2;
        put("drive/casper-rw", "saved files");
        ui.overwrite = overwriteanswer::no;
        VERIFY_DONE(finishinstall(ui, tools, flags, target, {}));
        QCOMPARE(contentsof("drive/casper-rw"), "saved files");

        ui.overwrite = overwriteanswer::yes;
        VERIFY_DONE(finishinstall(ui, tools, flags, target, {}));
        QCOMPARE(shell("stat -c %s drive/casper-rw; blkid -p -o value -s TYPE drive/casper-rw"),
                 "2097152\next2");
        QCOMPARE(ui.barvalues.last(3), QList<int>({0, 1, 2}));
    }

    void saltkeepsitspersistenceelsewhere()
    {
        target.persistmb = 100;
        VERIFY_DONE(finishinstall(ui, tools, flags, target, {.saltimage = true, .saltdir = "live"}));
        QCOMPARE(QFileInfo("drive/live/persistence/live.save").size(), 8 << 20);
    }
};

QTEST_GUILESS_MAIN(syslinuxtest)
#include "syslinux_test.moc"
