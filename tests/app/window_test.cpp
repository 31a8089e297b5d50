/*
 * Drives the real main window through its widgets and checks what it shows, which message boxes it
 * opens and what a run writes to a drive. start() builds a window from a comma-separated option
 * string, click() and pick() act on it, and shown() reads widgets back by object name. A modal
 * dialog blocks the code that opened it, so a repeating timer answers it from inside its event
 * loop and records message boxes in boxes for the cases to compare. The devices and the mounted
 * drive from initTestCase() are shared by the cases, while the window and boxes are dropped after
 * each one.
 */
#include "support.h"

#include "app/brinvale.h"
#include "app/tools.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QTimer>

#include <memory>

// Qt Test runs the private slots in the order of declaration. awholerun() leaves files on the
// shared drive, which afailureendsonthefinalpanel() removes before its own run.
class windowtest : public QObject {
    Q_OBJECT

    std::unique_ptr<brinvale> window;
    // What initmainwindow() returned at the latest start().
    bool unattended = false;
    QTimer user;       // answers every dialog that opens
    QStringList boxes; // the title and text of each message box
    // Full path for the next file dialog. While it is empty, answerdialog() rejects the dialog, as
    // a user who cancels would.
    QString filetopick;

    template <typename Widget>
    Widget *widget(const char *name) const
    {
        // findChild() gives null when no child has both this name and this type, and callers use
        // the result unchecked, so both must match.
        return window->findChild<Widget *>(name);
    }

    // What the widget shows, or the name of the radio button that is on for "source".
    QString shown(const QString &name) const
    {
        // "source" is not looked up as a widget: the answer is the object name of the checked
        // button, such as radioFloppy.
        for (const QRadioButton *radio : window->findChildren<QRadioButton *>()) {
            if (name == "source" && radio->isChecked())
                return radio->objectName();
        }
        const QObject *object = window->findChild<QObject *>(name);
        // The first property that the object has wins, even if its value is empty, since only a
        // missing property gives an invalid QVariant. plainText comes without markup, while text
        // keeps its tags, as in "<b>Copied:</b> 1 B of 10 B".
        for (const char *property : {"plainText", "currentText", "text"}) {
            if (object->property(property).isValid())
                return object->property(property).toString();
        }
        return {};
    }

    // An option value cannot contain a comma here. The new window is constructed before the old
    // one is destroyed, and boxes keeps what earlier starts in the same case added.
    void start(const QString &arguments)
    {
        window = std::make_unique<brinvale>();
        unattended = window->initmainwindow(parsestartoptions(arguments.split(',')));
        window->show();
    }

    // click() emits its signal synchronously, so a directly connected slot and the dialogs it runs
    // are over when this returns. A disabled button does nothing.
    void click(const char *name) { widget<QPushButton>(name)->click(); }

    void answerdialog()
    {
        // On most ticks no dialog is open: the pointer is null, both casts give null and nothing
        // happens.
        QWidget *dialog = QApplication::activeModalWidget();
        if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
            boxes << box->windowTitle() + " | " + box->text();
            // Closing counts as the escape button, so a question is answered without consent: in
            // awholerun() the existing brvkern still holds "mine" afterwards.
            box->close();
        } else if (auto *picker = qobject_cast<QFileDialog *>(dialog); picker && filetopick.isEmpty()) {
            picker->reject();
        } else if (picker) {
            // This child exists only in Qt's own file dialog, not in a native one of the platform.
            picker->findChild<QLineEdit *>("fileNameEdit")->setText(filetopick);
            // accept() is protected in QFileDialog, so it is called by name through the
            // meta-object.
            QMetaObject::invokeMethod(picker, "accept");
        }
    }

    void pick(const char *button, const QString &name)
    {
        // Must be set before the click, which returns only after the dialog has been answered.
        filetopick = name.isEmpty() ? QString() : QDir::current().filePath(name);
        click(button);
    }

private slots:
    void initTestCase()
    {
        enterfreshdir();
        // The devices are plain files: mkfs.vfat -C creates /dev/sdb1 as a FAT image of 4096 KiB,
        // and /dev/sdb gets a partition table with one entry. The by-id folder starts empty, so no
        // USB drive is found until a case adds a link.
        shell("touch kernel a.ISO a.iso.img a.tar.gz; mkfs.vfat -C /dev/sdb1 4096; truncate -s 8M /dev/sdb;"
              "echo type=c | sfdisk -q /dev/sdb; mkdir -p /dev/disk/by-id");
        put("menu.lst", "kernel /k from legacy");
        // The blank, the accent and the angle brackets go through every path on this drive,
        // including those shown in boxes.
        mountdrive("Clé <USB>", "8M", "/dev/sdb1");
        connect(&user, &QTimer::timeout, this, &windowtest::answerdialog);
        user.start(10);
    }

    // Runs after each case and each data row. filetopick is not reset, so a case that opens a file
    // dialog has to go through pick().
    void cleanup()
    {
        window.reset();
        boxes.clear();
    }

    void thefirststate()
    {
        start("");
        QCOMPARE(window->windowTitle(), "Brinvale");
        QCOMPARE(shown("source") + shown("typeselect") + shown("dverselect"),
                 "radioDistroUSB Drive== Select Version ==");
        QVERIFY(shown("intromessage").startsWith("Welcome to Brinvale, the Live Drive Maker."));
        QVERIFY(widget<QWidget>("FloppyPath")->isEnabled() && !widget<QWidget>("secondlayer")->isVisible());
        QVERIFY(!widget<QWidget>("KernelPath")->isVisible() && !unattended);
        // Counts the signals, slots and invokable methods that the window class itself declares,
        // without inherited ones. Adding or removing one means changing the 15.
        QCOMPARE(window->metaObject()->methodCount() - window->metaObject()->methodOffset(), 15);
    }

    void options_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        // The option string doubles as the row's name, and options() reads it back with
        // currentDataTag().
        const auto row = [](const char *arguments, const char *name, const char *expected) {
            QTest::newRow(arguments) << name << expected;
        };
        // The value must be a whole name, though in any case: fedora selects Fedora and shows its
        // default label, while Fedor in the next row leaves the heading.
        row("myDistribution=fedora", "dverselect", "26_Live_x64");
        row("distribution=Fedor", "distroselect", "== Select Distribution ==");
        // Part of a label is enough, in any case. Order counts: in the next row the version comes
        // before its distribution, and selecting Fedora then shows the default 26_Live_x64.
        row("distribution=Fedora,version=X64", "dverselect", "24_NetInstall_x64");
        row("version=24,distribution=Fedora", "dverselect", "26_Live_x64");
        row("distribution=Fedora,version=", "dverselect", "24_NetInstall");
        row("method=custom,distribution=Debian", "source", "radioDistro");
        row("distribution=Debian,methodversion=DiskImage", "source", "radioFloppy");
        row("kernelfile=k", "source", "radioDistro");
        row("isofile=a", "source", "radioFloppy");
        row("isofile=a,imgfile=b", "diskimagetypeselect", "Floppy");
        // Only the first "=" separates name from value, so the one in the address survives.
        row("imgfile=http://h/get?id=1", "FloppyPath", "http://h/get?id=1");
        row(" kernelopts = root=/dev/sda1   quiet ", "OptionEnter", "root=/dev/sda1 quiet");
        row("kernelopts=x,cfgfile=menu.lst", "OptionEnter", "from legacy");
        row("targetdrive=/dev/a=b", "driveselect", "");
        row("installtype=usb,targetdrive=/dev/sdz1", "driveselect", "/dev/sdz1");
        // A drive chosen before installtype=hdd is replaced by "/", whereas in the row above the
        // drive comes last and stays.
        row("targetdrive=/dev/sdz1,installtype=hdd", "driveselect", "/");
        row("distribution=Debian,message=<b>Hi</b>", "intromessage", "Hi");
        // 20000 is cut to 9999, and the later value, which is not a number, does not change that.
        row("persistentspace=20000,persistentspace=abc", "persistencevalue", "9999");
        row("autoinstall=no,initrdfile=i", "InitrdPath", "i");
        row("autoinstall=yes,initrdfile=i", "InitrdPath", "");
    }

    void options()
    {
        QFETCH(QString, name);
        const QString arguments = QTest::currentDataTag();
        start(arguments);
        QTEST(shown(name), "expected");
        QCOMPARE(unattended, arguments.contains("autoinstall=yes"));
    }

    // On a screen the box is seen, and the run waits for the user instead of taking a guess.
    void anunknownvaluestopsanunattendedstart()
    {
        start("installtype=hd,targetdrive=/dev/sdz1");
        QVERIFY(boxes.isEmpty());
        start("installtype=hd,targetdrive=/dev/sdz1,autoinstall=yes");
        // The first start added nothing, so the whole list comes from the second.
        QCOMPARE(boxes,
                 QStringList{"Unknown start option value | The start option installtype does not take the "
                             "value \"hd\". Give one of these: usb, hdd."});
        QVERIFY(!unattended && shown("driveselect") != "/dev/sdz1");
    }

    void optionsthatchangethepage()
    {
        // Only "yes" switches the option on; "true" leaves the custom source hidden.
        start("showcustom=true");
        QVERIFY(!widget<QWidget>("radioManual")->isVisible() && widget<QWidget>("distroselect")->isVisible());
        // Copied as a value, because the next start() destroys this widget. Without the
        // distribution lists the message must move up by at least 20 pixels.
        const QRect before = widget<QWidget>("intromessage")->geometry();
        start("nodistro=yes");
        QVERIFY(!widget<QWidget>("distroselect")->isVisible());
        QVERIFY(widget<QWidget>("intromessage")->y() <= before.y() - 20);
        // A later "no" does not take back an earlier "yes".
        start("showcustom=yes,showcustom=no");
        QVERIFY(widget<QWidget>("radioManual")->isVisible());
    }

    void listschoosethesource()
    {
        start("");
        widget<QComboBox>("diskimagetypeselect")->setCurrentIndex(1);
        QCOMPARE(shown("source"), "radioFloppy");
        widget<QComboBox>("distroselect")->setCurrentText("NTPasswd");
        QCOMPARE(shown("source") + shown("dverselect"), "radioDistro2011.05.11");
        QVERIFY(shown("intromessage").contains("NTPasswd is booted"));
        // Moves the source away again, so that the version list has something to switch back.
        widget<QRadioButton>("radioFloppy")->click();
        widget<QComboBox>("dverselect")->setCurrentIndex(0);
        QCOMPARE(shown("source"), "radioDistro");
        // Clearing leaves no current distribution, and the version list must then become empty
        // too.
        widget<QComboBox>("distroselect")->clear();
        QCOMPARE(widget<QComboBox>("dverselect")->count(), 0);
    }

    void filedialogs()
    {
        start("showcustom=yes");
        QStringList types;
        // The last extension decides, in any case: a.iso.img is Floppy and a.ISO is ISO. a.tar.gz
        // is neither and still shows Floppy.
        for (const char *name : {"a.iso.img", "a.tar.gz", "a.ISO"}) {
            pick("FloppyFileSelector", name);
            QCOMPARE(shown("FloppyPath"), filetopick);
            types << shown("diskimagetypeselect");
        }
        QCOMPARE(types, QStringList({"Floppy", "Floppy", "ISO"}));
        pick("KernelFileSelector", "kernel");
        pick("InitrdFileSelector", "kernel");
        QCOMPARE(shown("source") + shown("KernelPath") + shown("InitrdPath"),
                 "radioManual" + filetopick + filetopick);
        // A cancelled dialog empties the path, so the joined text is the button's name alone, and
        // the source still changes.
        pick("FloppyFileSelector", "");
        QCOMPARE(shown("source") + shown("FloppyPath"), "radioFloppy");
        pick("CfgFileSelector", "menu.lst");
        QCOMPARE(shown("source") + shown("OptionEnter"), "radioManualfrom legacy");
    }

    void checks_data()
    {
        QTest::addColumn<QString>("box");
        QTest::newRow("isofile=") << "Insert a USB flash drive | No USB flash drives were found. If you have "
                                     "already inserted a USB drive, try reformatting it as FAT32.";
        // One arg() call fills both places of %1.
        const QString mustmount =
            "%1 not mounted | You must first mount the USB drive %1 to a mountpoint. Most "
            "distributions will do this automatically after you remove and reinsert the USB drive.";
        QTest::newRow("targetdrive=/dev/sdz1") << mustmount.arg("/dev/sdz1");
        QTest::newRow("testingdownload=yes") << mustmount.arg("");
        QTest::newRow("installtype=hdd") << "Select a distro | You must select a distribution to load.";
        QTest::newRow("targetdrive=/dev/sdb1,isofile=")
            << "Select a disk image file | You must select a disk image file to load.";
        QTest::newRow("installtype=hdd,method=custom,initrdfile=x")
            << "Select a kernel and/or initrd file | You must select a kernel and/or initrd file to load.";
        // The upper-case HTTP is not taken for an address but looked up as a file, and the %1 in
        // the name must reach the box unchanged.
        QTest::newRow("installtype=hdd,isofile=HTTP://h/%1")
            << "Diskimage file not found | The specified diskimage file HTTP://h/%1 does not exist.";
        // Neither file exists, but the checks stop at the first failure. In the next row the
        // kernel is an address, so the initrd is the first file found missing.
        QTest::newRow("installtype=hdd,method=custom,kernelfile=k,initrdfile=i")
            << "Kernel file not found | The specified kernel file k does not exist.";
        QTest::newRow("installtype=hdd,method=custom,kernelfile=https://h/k,initrdfile=i")
            << "Initrd file not found | The specified initrd file i does not exist.";
    }

    void checks()
    {
        start(QTest::currentDataTag());
        click("okbutton");
        // Joined, so that a second box would fail the comparison as well.
        QTEST(boxes.join('\n'), "box");
        QVERIFY(widget<QWidget>("firstlayer")->isVisible());
    }

    void adriveinsertedlateisfound()
    {
        start("");
        // The target is relative to the link's folder and so names /dev/sdb1. It appears only
        // after the window has started.
        shell("ln -s ../../sdb1 /dev/disk/by-id/usb-Stick-part1");
        click("okbutton");
        shell("rm /dev/disk/by-id/*");
        // The link is gone by now, so this press relies on the drive that the first one found.
        click("okbutton");
        QCOMPARE(shown("driveselect"), "/dev/sdb1");
        QVERIFY(boxes.value(1).startsWith("Select a distro"));
    }

    void awholerun()
    {
        put("Clé <USB>/brvkern", "mine");
        start("targetdrive=/dev/sdb1,method=custom,kernelfile=kernel,kernelopts=quiet,persistentspace=1");
        // Blanks alone count as no initrd, so the run does not stop over a missing file.
        widget<QLineEdit>("InitrdPath")->setText("  ");
        QTimer::singleShot(0, window.get(), &brinvale::on_okbutton_clicked); // arrives during the checks
        click("okbutton");

        // The press that arrived during the checks must not start a second run, which would show
        // here as a further box.
        QCOMPARE(boxes.size(), 1);
        QVERIFY(boxes.first().contains("Clé <USB>/brvkern exists, overwrite? | The file "));
        QCOMPARE(contentsof("Clé <USB>/brvkern"), "mine");
        QVERIFY(contentsof("Clé <USB>/syslinux.cfg").endsWith("\nappend  quiet persistent\n\n"));
        QCOMPARE(shown("rebootmsgtext"),
                 "After rebooting, select the USB boot option in the BIOS boot menu.");
        QCOMPARE(
            QStringList({shown("sdesc1"), shown("sdesc2"), shown("sdesc3"), shown("sdesc4")}),
            QStringList({"1. Downloading Files (Done)", "2. Extracting and Copying Files (Done)",
                         "3. Installing Bootloader (Done)", "<b>4. Installation Complete (Current)</b>"}));
        QVERIFY(!widget<QWidget>("progresslayer")->isVisible());
        click("fexitbutton");
        QVERIFY(!window->isVisible());
    }

    void afailureendsonthefinalpanel()
    {
        // A brvkern left by awholerun() would bring up the overwrite question.
        shell("rm -f Clé*/brv*");
        start("targetdrive=/dev/sdb1,distribution=Debian,version=Testing_HdMedia");
        click("okbutton");
        QVERIFY(widget<QWidget>("fexitbutton")->isVisible());
        QVERIFY(shown("rebootmsgtext").startsWith("Download of Debian Testing from https://"));
        // Neither bold nor marked as current, unlike after the successful run.
        QCOMPARE(shown("sdesc4"), "4. Installation Complete");
    }

    void thebar()
    {
        start("");
        const auto *bar = widget<QProgressBar>("tprogress");
        // 5000 of 20000 is 25%. Sizes are rounded down: 20000 / 1024 is 19.5 and shows as 19 KB.
        window->dlprogressupdate(5000, 20000);
        QCOMPARE(bar->text() + shown("pdesc1"), "25%<b>Downloaded:</b> 5000 B of 19 KB");
        // Both numbers exceed 32 bits: 9 << 29 bytes are 4608 MB and 6 << 30 are 6144 MB, which
        // makes 75%.
        window->dlprogressupdate64(9LL << 29, 6LL << 30);
        QCOMPARE(bar->text() + shown("pdesc1"), "75%<b>Downloaded:</b> 4608 MB of 6144 MB");

        // At most one of two updates in a row can fall into a new second.
        window->cpprogressupdate64(1, 10);
        QCOMPARE(shown("pdesc1"), "<b>Copied:</b> 1 B of 10 B");
        window->cpprogressupdate64(2, 10);
        window->cpprogressupdate64(3, 10);
        window->cpprogressupdate64(4, 10);
        QVERIFY(bar->value() != 4);
    }

    void missingtools()
    {
        shell("cd /usr; mv sbin/blkid sbin/sfdisk bin/7z /tmp");
        const toolpaths bare = locatetools();
        QCOMPARE(bare.blkidpath + '|' + bare.sfdiskpath + '|' + bare.sevenzippath, "blkid||7z");
        QCOMPARE(boxes.size(), 2);
        QCOMPARE(boxes.last(), "7z not found | 7z not found. This is required for either install mode.\n"
                               "Install the \"p7zip-full\" package or your distribution's equivalent.");

        // An empty file without execute permission is enough for vol_id to be found.
        shell("mv /tmp/7z /usr/bin; touch /lib/udev/vol_id");
        const toolpaths withvolid = locatetools();
        // The tools go back before the comparison, because a failing QCOMPARE leaves the function
        // at once and later runs would lack them.
        shell("mv /tmp/blkid /tmp/sfdisk /usr/sbin; rm /lib/udev/vol_id");
        QCOMPARE(withvolid.volidpath + '|' + withvolid.blkidpath, "/lib/udev/vol_id|/sbin/blkid");
        // sfdisk was still away during the second search, yet no box was added: its absence is not
        // reported, and vol_id makes up for blkid.
        QCOMPARE(boxes.size(), 2);
    }
};

// Widgets need the QApplication that this macro creates. The class is defined in a .cpp file, so
// moc's output is included after it.
QTEST_MAIN(windowtest)
#include "window_test.moc"
