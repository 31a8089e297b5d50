#include "support.h"

#include "image/bootfiles.h"
#include "image/layout.h"
#include "image/unpacker.h"

namespace {

// "path:size" words; the size is a megabyte unless given, and a path that ends in "/" is a folder.
archivecontents listingof(const QString &words)
{
    archivecontents contents;
    for (const QString &word : words.split(' ')) {
        if (word.endsWith('/'))
            contents.folders << word.chopped(1);
        else
            contents.files.append(
                {word.section(':', 0, 0), word.contains(':') ? word.section(':', 1).toULongLong() : 1000000});
    }
    return contents;
}

} // namespace

class layouttest : public QObject {
    Q_OBJECT

private slots:
    void bootfiles_data()
    {
        QTest::addColumn<QString>("kernel");
        QTest::addColumn<QString>("initrd");
        QTest::newRow("boot/kernel.img casper/VMLINUZ casper/initrd.lz") << "casper/VMLINUZ"
                                                                         << "casper/initrd.lz";
        QTest::newRow("vmlinuz/a.dat initrd/b.dat") << ""
                                                    << "";
        QTest::newRow("vmlinuz.a:614400 vmlinuz.b:20971520 vmlinuz.c:4295967296 linux:614401") << "linux"
                                                                                               << "";
        QTest::newRow("initrd.a:127999 initrd.b:314572800 a.gz:128000 linux:20971519") << "linux"
                                                                                       << "a.gz";
        QTest::newRow("vmlinuz.txt linux-initrd.gz isolinux.bin bsd initrd.bzImage") << "initrd.bzImage"
                                                                                     << "linux-initrd.gz";
        QTest::newRow("vmlinuz.txt linux.deb") << "linux.deb"
                                               << "";
        QTest::newRow("kernel-firmware.rpm boot/efi.img efiboot.img intel-ucode.img") << ""
                                                                                      << "";
    }

    void bootfiles()
    {
        const archivefiles files = listingof(QTest::currentDataTag()).files;
        QTEST(findkernelfile(files, false), "kernel");
        QTEST(findinitrdfile(files), "initrd");
    }

    void pathsfrommenus()
    {
        const QStringList files{"old/boot/vmlinuz", "boot/vmlinuz", "boot/memtest86+", "boot/vmlinuzXefi",
                                "a(/b"};
        QCOMPARE(findinfilelist("/BOOT/Vmlinuz", files), "/boot/vmlinuz");
        QCOMPARE(findinfilelist("vmlinuz", files), "/old/boot/vmlinuz");
        QCOMPARE(findinfilelist("memtest86+", files), "/boot/memtest86+");
        QCOMPARE(findinfilelist("a(/b/", files), "/a(/b");
        QCOMPARE(findinfilelist("vmlinuz.efi", files), "");
        QCOMPARE(findinfilelist("linuz", files), "");
    }

    void thetopdirectory_data()
    {
        QTest::addColumn<QString>("placed");
        QTest::newRow("top/casper/ top/ top/casper/k top/x") << "casper : casper/k x";
        QTest::newRow("live/ livecd/ live/a livecd/b") << "live livecd : live/a livecd/b";
        QTest::newRow("live/ live/a livefile") << "live : live/a livefile";
        QTest::newRow("isolinux/ isolinux/a isolinux/b") << "isolinux : isolinux/a isolinux/b";
        QTest::newRow("no/folder/records ./x") << "no no/folder : no/folder/records x";
    }

    void thetopdirectory()
    {
        const targetlayout layout = layoutof(listingof(QTest::currentDataTag()));
        QTEST(layout.directories.join(' ') + " : " + layout.names.join(' '), "placed");
    }

    void fatspellings_data()
    {
        QTest::addColumn<QString>("paths");
        QTest::addColumn<QString>("spelling");
        QTest::newRow("case") << "README readme ReadMe"
                              << "readme";
        QTest::newRow("dots at the end") << "notes notes. NOTES..."
                                         << "notes";
        QTest::newRow("in a folder's name") << "Doc./a doc/A. ./doc//a"
                                            << "doc/a";
        QTest::newRow("beyond ASCII") << "Été/Ä été/ä"
                                      << "été/ä";
        QTest::newRow("inner dots stay") << "a.b.c"
                                         << "a.b.c";
        QTest::newRow("names of dots stay") << "... ./..."
                                            << "...";
    }

    void fatspellings()
    {
        QFETCH(QString, paths);
        QFETCH(QString, spelling);
        for (const QString &path : paths.split(' '))
            QCOMPARE(fatspelling(path), spelling);
    }

    void wrappers_data()
    {
        QTest::addColumn<QString>("inner");
        QTest::newRow("only.img:1") << "only.img";
        QTest::newRow("x a.ISO:751 y") << "a.ISO";
        QTest::newRow("a.iso:750 b.iso:900") << "";
        QTest::newRow("a.iso:900 1 2 3 4 5 6 7 8 9") << "";
        QTest::newRow("a.iso:900 RESCUE/krd.version") << "";
    }

    void wrappers()
    {
        QTEST(innerimage(listingof(QTest::currentDataTag()).files, 1000).value_or(archivemember{}).path,
              "inner");
    }
};

QTEST_GUILESS_MAIN(layouttest)
#include "layout_test.moc"
