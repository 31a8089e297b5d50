/*
 * Checks device listing, mount lookup, identifier reading and the parsing of FAT layouts against
 * small file system images. initTestCase runs once: it puts the images and their by-id links into
 * /dev and makes a fresh folder current. The tests share all of that, and since nothing is
 * unmounted between them, mounts from one test are still there in the next. A new test therefore
 * needs to mind which devices and folders are already taken. The two data-driven tests need no
 * devices, just names and a boot sector built in memory.
 */
#include "support.h"

#include "system/devices.h"
#include "system/fat.h"
#include "system/mounts.h"

// The devices are plain files in the sandbox's /dev, with real file systems in them.
class devicestest : public QObject {
    Q_OBJECT

    toolpaths tools = realtools();

private slots:
    void initTestCase()
    {
        enterfreshdir();
        // sdc1 gets neither a UUID nor a label, for the case where there is nothing to identify it
        // by. The label of mmcblk0p1 holds an equals sign, a blank and a letter beyond ASCII,
        // which a careless split of the tool's output would damage.
        shell(R"(cd /dev
            mkfs.vfat -C -i 1234abcd sdb1 1024
            mkfs.ext4 -q -L 'a=b Clé' mmcblk0p1 2M
            mkfs.ext2 -q -U clear sdc1 2M
            mkfs.vfat -C sda1 1024
            truncate -s 1M sdb
            mkdir -p disk/by-id; cd disk/by-id
            ln -s ../../sda1 usb-System-part1; ln -s ../../sdb usb-Stick; ln -s ../../sdb1 usb-Stick-part1
            ln -s ../../mmcblk0p1 mmc-Card-part1; ln -s ../../sdc1 ata-Disk-part1)");
    }

    void targetsarelisted()
    {
        // Three linked devices must stay out: sda1 has a usb- link but shares the disk of
        // /dev/sda2, which holds "/"; sdb is a whole disk; and sdc1 is linked as ata-. Sorting
        // frees the comparison from the order of the listing.
        QStringList usb = listtargetdevs(tools, usbdrivetype());
        usb.sort();
        QCOMPARE(usb, QStringList({"/dev/mmcblk0p1", "/dev/sdb1"}));
        QCOMPARE(listtargetdevs(tools, harddisktype()), QStringList{"/"});
    }

    void mountsarefound()
    {
        // The name contains " on ", " type " and brackets, which the mount command's own output
        // uses as separators. The closing slash goes because mount points are reported without
        // one.
        const QString folder = mountdrive("Clé USB on a type x (2)", "1M", "/dev/sdb1").chopped(1);
        QCOMPARE(mountpointof("/dev/sdb1"), folder);
        QCOMPARE(deviceofmount(folder), "/dev/sdb1");
        // "/dev/sdb" is the beginning of the mounted "/dev/sdb1", and the empty name the beginning
        // of any, so a prefix match would give a wrong answer here.
        QCOMPARE(mountpointof("/dev/sdb"), notmounted);
        QCOMPARE(mountpointof(""), notmounted);
        QCOMPARE(deviceofmount("/"), "/dev/sda2");
        // A plain folder gives notfound, not the device of the file system it lies on.
        QCOMPARE(deviceofmount("/boot"), notfound);
        QVERIFY(listdiskdevs(tools).contains("/dev/sdb1"));
        QVERIFY(onsystemdisk("/dev/sda5") && !onsystemdisk("/dev/sdb1"));
    }

    void amountcountswhereitisfound()
    {
        const QString first = mountdrive("media/first", "1M", "/dev/sdc1").chopped(1);
        // "part" shows just a subfolder of sdc1. Once the next mount covers media/first, the root
        // of sdc1 can no longer be reached, and a subfolder does not count as its mount point.
        shell("mkdir media/first/part part whole; mount --bind media/first/part part");
        mountdrive(first, "1M", "/dev/mmcblk0p1");
        QCOMPARE(mountpointof("/dev/sdc1"), notmounted);
        QCOMPARE(mountpointof("/dev/mmcblk0p1"), first);
        QCOMPARE(deviceofmount(first), "/dev/mmcblk0p1");

        // The tmpfs hides the mount on media/first, and the new folder there merely has the same
        // path. The bind on "whole" still shows the whole device, so that is the answer.
        shell("mount --bind media/first whole; mount -t tmpfs cover media; mkdir media/first");
        QCOMPARE(mountpointof("/dev/mmcblk0p1"), QDir::currentPath() + "/whole");
    }

    void identifiersareread()
    {
        QCOMPARE(getdevid(tools, "/dev/sdb1"), "UUID=1234-ABCD");
        QCOMPARE(getdevid(tools, "/dev/sdc1"), "LABEL=None");
        QCOMPARE(readdevlabel(tools, "/dev/mmcblk0p1"), "a=b Clé");
        QVERIFY(isunlabelled(tools, "/dev/sdb1"));
        // A device that cannot be read must not pass for one without a label.
        QVERIFY(!isunlabelled(tools, "/dev/missing"));
    }

    void volidispreferred()
    {
        put("vol_id", "#!/bin/sh\ncase $1 in -t) echo ext3;; -u) echo;; -l) printf 'on %s\\r\\n' $2;; esac",
            true);
        const toolpaths withvolid{.volidpath = "./vol_id", .blkidpath = "/no/blkid"};
        QVERIFY(holdsext(withvolid, "/dev/sdb1"));
        QCOMPARE(getdevid(withvolid, "/dev/sdb1"), "LABEL=on /dev/sdb1");
    }

    void partitionsbyname_data()
    {
        QTest::addColumn<QString>("disk");
        QTest::addColumn<int>("number");
        // The row's name is itself the input, read back through currentDataTag. Digits after an sd
        // name are the partition, but names that end in a digit themselves need a "p" before it:
        // sdp1 is partition 1 of sdp, while nvme0n1 is a whole disk.
        QTest::newRow("/dev/sdb10") << "/dev/sdb" << 10;
        QTest::newRow("/dev/sdp1") << "/dev/sdp" << 1;
        QTest::newRow("/dev/sdc") << "/dev/sdc" << 0;
        QTest::newRow("/dev/mmcblk0") << "/dev/mmcblk0" << 0;
        QTest::newRow("/dev/mmcblk0p1") << "/dev/mmcblk0" << 1;
        QTest::newRow("/dev/nvme0n1") << "/dev/nvme0n1" << 0;
        QTest::newRow("/dev/nvme0n1p12") << "/dev/nvme0n1" << 12;
        QTest::newRow("/dev/loop7") << "/dev/loop7" << 0;
    }

    void partitionsbyname()
    {
        const partitionplace place = locatepartition(QTest::currentDataTag());
        QTEST(place.disk, "disk");
        QTEST(place.number, "number");
    }

    // Boot sectors with 512-byte sectors: the total in its 16- or 32-bit field, the FAT's size in its
    // 16- or 32-bit field, then the reserved sectors, the copies of the FAT, the fixed top directory's
    // entries and the sectors of a cluster.
    void fatlayoutsareread_data()
    {
        QTest::addColumn<QList<quint32>>("counts");
        QTest::addColumn<qint64>("clusters");
        QTest::addColumn<bool>("fat32");
        // 32 reserved sectors and 2 x 489 for the FATs make 1010, and 63488 - 1010 leaves 62478
        // clusters of one sector. The empty 16-bit FAT size goes with FAT32 here, even with fewer
        // clusters than in the next row.
        QTest::newRow("small FAT32, 16-bit total")
            << QList<quint32>{63488, 0, 0, 489, 32, 2, 0, 1} << 62478LL << true;
        QTest::newRow("FAT32, 32-bit total")
            << QList<quint32>{0, 67584, 0, 520, 32, 2, 0, 1} << 66512LL << true;
        // 4 + 2 x 192 + 32 sectors for 512 entries of 32 bytes make 420; (196608 - 420) / 4 =
        // 49047.
        QTest::newRow("FAT16") << QList<quint32>{0, 196608, 192, 0, 4, 2, 512, 4} << 49047LL << false;
        // 100 sectors are fewer than the 1010 before the data, so the count must be 0 and not wrap
        // round. The row after it would divide by zero.
        QTest::newRow("total below the data") << QList<quint32>{100, 0, 0, 489, 32, 2, 0, 1} << 0LL << true;
        QTest::newRow("no sectors in a cluster")
            << QList<quint32>{63488, 0, 0, 489, 32, 2, 0, 0} << 0LL << true;
    }

    void fatlayoutsareread()
    {
        QFETCH(QList<quint32>, counts);
        QByteArray boot(512, '\0');
        // Stores the lowest byte first, as FAT does: 512 at offset 11 becomes the bytes 0 and 2.
        const auto place = [&boot](qsizetype at, qsizetype size, quint32 number) {
            for (qsizetype byte = 0; byte < size; ++byte)
                boot[at + byte] = char(number >> (8 * byte));
        };
        place(11, 2, 512);
        // Offset and size of each field, in the order of the numbers in a row of "counts"; the two
        // lists are matched by index.
        const QList<std::pair<qsizetype, qsizetype>> fields{{19, 2}, {32, 4}, {22, 2}, {36, 4},
                                                            {14, 2}, {16, 1}, {17, 2}, {13, 1}};
        for (qsizetype field = 0; field < fields.size(); ++field)
            place(fields[field].first, fields[field].second, counts[field]);
        const fatlayout layout = readfatlayout(boot);
        QTEST(layout.clusters, "clusters");
        QTEST(layout.fat32, "fat32");
    }

    // Only a top directory that cannot grow has a number, and only the entries after its last one in use
    // count: a long name takes entries side by side.
    void fixedtopentriesarecounted()
    {
        shell("mkfs.vfat -C -F 16 -s 1 -r 64 sixteen 4096; mkfs.vfat -C -F 32 -s 1 thirtytwo 40960");
        QCOMPARE(fixedtopentries("sixteen"), 64);
        QCOMPARE(fixedtopentries("thirtytwo"), -1);
        QCOMPARE(fixedtopentries("missing"), -1);
        shell("touch a-name-of-twenty-six-letters short; MTOOLS_SKIP_CHECK=1 mcopy -i sixteen "
              "a-name-of-twenty-six-letters short ::/; MTOOLS_SKIP_CHECK=1 mdel -i sixteen "
              "::/a-name-of-twenty-six-letters");
        // 3 entries for the long name, freed but not at the end, and 2 for "short".
        QCOMPARE(fixedtopentries("sixteen"), 64 - 3 - 2);
    }
};

QTEST_GUILESS_MAIN(devicestest)
#include "devices_test.moc"
