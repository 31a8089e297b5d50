#include "support.h"

#include "image/bootfiles.h"
#include "image/bootoptions.h"
#include "image/extractor.h"

#include <QDir>
#include <QRegularExpression>

namespace {

// One image of tests/image/loaders: its files, and what its own loader started from it when
// tests/support/bootloaders booted it.
struct loadercase {
    QString loader;
    QString label;
    QStringList kernels;
    QStringList initrds;
    QString files; // "== path" lines, each followed by the file's contents
    QString cmdline;
    QStringList loaded;
};

QString casesdir()
{
    return qEnvironmentVariable("BRINVALE_PROJECT") + "/tests/image/loaders/";
}

loadercase readcase(const QString &name)
{
    loadercase read;
    const QString text = contentsof(casesdir() + name + ".case");
    const qsizetype body = text.startsWith("== ") ? 0 : text.indexOf("\n== ") + 1;
    for (const QString &line : text.left(body).split('\n', Qt::SkipEmptyParts)) {
        const QString head = line.section(' ', 0, 0);
        const QStringList words = line.section(' ', 1).split(' ', Qt::SkipEmptyParts);
        if (head == "loader")
            read.loader = words.value(0);
        else if (head == "label")
            read.label = line.section(' ', 1);
        else if (head == "kernels")
            read.kernels = words;
        else if (head == "initrds")
            read.initrds = words;
    }
    read.files = text.mid(body);
    for (const QString &line : QString(contentsof(casesdir() + name + ".booted")).split('\n')) {
        if (line.startsWith("cmdline: "))
            read.cmdline = line.mid(9);
        else if (line.startsWith("initrd: "))
            read.loaded << line.mid(8);
    }
    return read;
}

// The image's path of the kernel that the loader named on the command line, as given in the menu:
// with GRUB's device, or relative to the folder of isolinux's menus.
QString bootedkernel(const loadercase &booted, const QString &named)
{
    static const QRegularExpression device(R"(^\([^)]*\))");
    const QString path = QDir::cleanPath(QString(named).remove(device)).remove(QRegularExpression("^/+"));
    if (booted.kernels.contains(path) || named.startsWith('/') || named.startsWith('('))
        return path;
    for (const QRegularExpressionMatch &menu :
         QRegularExpression(R"((?:^|\n)== (\S*/)isolinux\.cfg\n)").globalMatch(booted.files)) {
        if (booted.kernels.contains(menu.captured(1) + path))
            return menu.captured(1) + path;
    }
    return named;
}

// The words of a command line as the kernel parts it: at blanks outside double quotes.
QStringList kernelwords(const QString &line)
{
    static const QRegularExpression word(R"((?:"[^"]*"?|[^\s"])+)");
    QStringList words;
    for (const QRegularExpressionMatch &match : word.globalMatch(line))
        words << match.captured();
    return words;
}

// The names that the joined initrd's parts begin with: each fixture file is its name and zeros.
QStringList partsof(const QByteArray &joined)
{
    QStringList names;
    for (const QByteArray &part : joined.split('\0')) {
        if (!part.trimmed().isEmpty())
            names << QString(part.trimmed());
    }
    return names;
}

} // namespace

// Each image's default entry on the drive starts what the image's own loader started from it: the same
// kernel, initrds and options, less the drive's own rewrites.
class loaderstest : public QObject {
    Q_OBJECT

    recorder ui;
    runflags flags;
    targetinfo target;
    defaultentry entry;
    imagefacts found;

private slots:
    void thedrivestartswhattheloaderstarted_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("harddisk");
        const QStringList names = QDir(casesdir()).entryList({"*.case"}, QDir::Files, QDir::Name);
        QVERIFY(!names.isEmpty());
        // A USB drive keeps an image's own syslinux menu of one of these names, which that loader reads.
        static const QRegularExpression owncfg(
            R"((^|\n)== ((boot/)?syslinux/syslinux\.cfg|syslinux\.cfg|isolinux\.cfg|extlinux\.conf)\n)");
        for (const QString &file : names) {
            const QString name = file.chopped(5);
            if (!readcase(name).files.contains(owncfg))
                QTest::newRow(qPrintable(name + ", USB")) << name << false;
            QTest::newRow(qPrintable(name + ", hard disk")) << name << true;
        }
    }

    void thedrivestartswhattheloaderstarted()
    {
        QFETCH(QString, name);
        QFETCH(bool, harddisk);
        const loadercase booted = readcase(name);
        QVERIFY2(!booted.cmdline.isEmpty(), "no record: run tests/support/bootloaders");

        enterfreshdir();
        shell("mkdir tree scratch; cd tree; for f in " + (booted.kernels + booted.initrds).join(' ') +
              "; do mkdir -p \"$(dirname $f)\"; { echo $f; head -c 700000 /dev/zero; } >$f; done");
        for (const QString &file : booted.files.split(QRegularExpression("(^|\n)== "), Qt::SkipEmptyParts))
            put("tree/" + file.section('\n', 0, 0), file.section('\n', 1).toUtf8());
        const QString drive = mountdrive("drive", "16M");
        ui = {};
        flags = {};
        flags.skipextraction = true;
        target = {usbdrivetype(), drive, drive, "/dev/sdb1", "/dev/sdb", "UUID=1"};
        target.filesdevice = target.targetdevice;
        if (harddisk) {
            target.targettype = harddisktype();
            target.targetdir = mountdrive("drive/boot");
        }
        entry = {"kernel", "", "/brvkern", "", "initrd", "/brvinit", "", "initrd="};
        found = {};
        targetinfo rewrites = target;
        shell(QString("xorriso -as mkisofs -quiet -R -V '%1' -o image tree")
                  .arg(booted.label.isEmpty() ? "CASE" : booted.label));
        VERIFY_DONE(extractimage(ui, realtools(), flags, target, entry, found,
                                 QDir::currentPath() + "/scratch/", "image"));

        QString kernel;
        QStringList options;
        for (const QString &word : kernelwords(booted.cmdline)) {
            if (word.startsWith("BOOT_IMAGE="))
                kernel = bootedkernel(booted, word.mid(11));
            else if (!word.startsWith("initrd=")) // the drive names its initrd itself
                options << word;
        }
        const QString expected = adaptbootoptions(realtools(), rewrites, options.join(' ')).value;
        const QString firstline = QString(contentsof(target.targetdir + "brvkern")).section('\n', 0, 0);
        QCOMPARE(firstline, kernel);
        QCOMPARE(kernelwords(entry.bootoptions), kernelwords(expected));
        // The drive leaves microcode to the system it starts.
        QStringList loaded = booted.loaded;
        loaded.removeIf(ismicrocode);
        QCOMPARE(partsof(contentsof(target.targetdir + "brvinit")), loaded);
    }
};

QTEST_GUILESS_MAIN(loaderstest)
#include "loaders_test.moc"
