/*
 * Checks the server table, the decoding of version labels, the built-in catalogue and the
 * catalogue of custom builds, without a window. Most catalogue cases use madeupservers(), where
 * each value is made from its own key, so an expected text shows which key the code asked for.
 * Translations are faked by a faketranslator that works from its construction to the end of its
 * scope, so its position in a case decides which calls see it.
 */
#include "catalogue/catalogue.h"
#include "catalogue/customver.h"
#include "catalogue/versionlabel.h"

#include "fixtures.h"

#include <QTest>

namespace {

QStringList names(const QList<distroentry> &entries)
{
    QStringList all;
    for (const distroentry &entry : entries)
        all << entry.name;
    return all;
}

// For an unknown name indexOf() gives -1 and value() then returns an empty entry, so a misspelt
// name fails in the caller's comparison instead of crashing.
distroentry entrynamed(const QString &name, const servertable &servers = madeupservers())
{
    const QList<distroentry> entries = builtincatalogue(servers);
    return entries.value(names(entries).indexOf(name));
}

} // namespace

class cataloguetest : public QObject {
    Q_OBJECT

private slots:
    void readsservertable()
    {
        // The text mixes a comment, an empty line, blanks around names and values, a Windows line
        // end and a key without a value.
        const servertable table(
            "# old = http://old.test\n\n  a  =  https://a.test:8443/pub/ \r\nb =\nc = http://c.test/?x=1#y");
        // The slash that ends the address and the one that starts the path become one.
        QCOMPARE(table.address("a", "/x.iso"), "https://a.test:8443/pub/x.iso");
        QCOMPARE(table.hostname("a"), "a.test");
        // Only the first "=" separates, and "#" starts a comment only at the beginning of a line.
        QCOMPARE(table.value("c"), "http://c.test/?x=1#y");
        // An empty or unknown key gives an empty address, not the bare path "/x.iso".
        for (const char *key : {"b", "old", "# old"})
            QCOMPARE(table.address(key, "/x.iso"), "");
    }

    void shippedtableissound()
    {
        QStringList keys = serverkeys();
        QCOMPARE(keys.removeDuplicates(), 0);
        // The outer group is optional, so an empty value passes. Only program.home, checked below,
        // has to have one.
        const QRegularExpression address(R"(^((https?|ftp)://[a-z0-9.-]+(:\d+)?(/\S*)?)?$)");
        for (const QString &key : keys)
            QVERIFY2(isword(key) || builtinservers().value(key).contains(address), qPrintable(key));
        QVERIFY(!builtinservers().value("program.home").isEmpty());
    }

    void decodeslabels_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("flags");
        QTest::newRow("18.04_Live_x64") << "18.04"
                                        << "l--x";
        QTest::newRow("Stable_NetInstall") << "Stable"
                                           << "-n--";
        // The tags are taken out wherever they stand, and the rest is joined again: 13.37 and Xfce
        // remain.
        QTest::newRow("13.37_HdMedia_Xfce_x64") << "13.37_Xfce"
                                                << "--hx";
        // Tags must match as whole parts and in case, so LiveCD, live and X64 all stay in the
        // version.
        QTest::newRow("XP-LiveCD_live_X64") << "XP-LiveCD_live_X64"
                                            << "----";
    }

    void decodeslabels()
    {
        const distrochoice choice = decodelabel("Any", QTest::currentDataTag());
        QTEST(choice.chosenversion, "version");
        // One letter for each flag, in the order live, net install, hd media, 64-bit, with "-"
        // where it is off.
        QTEST(QString(choice.wantlive ? "l" : "-") + (choice.wantnetinstall ? 'n' : '-') +
                  (choice.wanthdmedia ? 'h' : '-') + (choice.want64bit ? 'x' : '-'),
              "flags");
    }

    void everyrowiscomplete()
    {
        const QList<distroentry> entries = builtincatalogue(madeupservers());
        // The count includes the heading "== Select Distribution ==", so it changes with each
        // distribution added or removed.
        QCOMPARE(entries.size(), 44);
        QCOMPARE(entries.first().name, "== Select Distribution ==");
        QCOMPARE(entries.last().name, "3CX");
        QCOMPARE(names(entries).removeDuplicates(), 0);
        // A copy, because removeDuplicates() changes the list it checks.
        for (distroentry entry : entries) {
            const QByteArray name = entry.name.toUtf8();
            QVERIFY2(entry.versions.contains(entry.defaultversion), name);
            QVERIFY2(entry.versions.removeDuplicates() == 0, name);
            // Holds only if the homepage link was built from a key that ends in ".home", since
            // madeupservers() turns such a key into an address ending in ".home.test".
            QVERIFY2(entry.description.contains(".home.test\">"), name);
            // A "%" left over would be a placeholder that was never filled.
            QVERIFY2(!entry.description.contains('%'), name);
        }
    }

    void labelsareinorder_data()
    {
        QTest::addColumn<int>("count");
        // The index pins the order of the labels too: a label added before the default moves it
        // even if the default stays the same.
        QTest::addColumn<int>("defaultindex");
        QTest::newRow("CentOS") << 8 << 6;
        QTest::newRow("Debian") << 12 << 0;
        QTest::newRow("Fedora") << 11 << 9;
        QTest::newRow("FreeNAS") << 2 << 0;
        QTest::newRow("Salix") << 42 << 20;
        QTest::newRow("Ubuntu") << 24 << 21;
    }

    void labelsareinorder()
    {
        const distroentry entry = entrynamed(QTest::currentDataTag());
        QTEST(int(entry.versions.size()), "count");
        QTEST(int(entry.versions.indexOf(entry.defaultversion)), "defaultindex");
    }

    void descriptions_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::newRow("GeeXboX")
            << "<b>Homepage:</b> <a "
               "href=\"http://geexbox.home.test\">http://geexbox.home.test</a><br/><b>Description:</b> "
               "GeeXboX is an Embedded Linux Media Center Distribution.<br/>";
        QTest::newRow("FreeDOS")
            << "<br/><b>Install Notes:</b> See the <a href=\"http://freedos.manual.test\">manual</a> for "
               "installation details.";
        QTest::newRow("Mandriva")
            << "<a href=\"http://mandriva.downloadpage.test\">\"Free\" iso image files</a>.";
        QTest::newRow("Salix")
            << "launched.<br/>The default root password of the live system is <b>salix.password.test</b>.";
    }

    void descriptions()
    {
        QFETCH(QString, ending);
        // Only the end is compared, so a row gives just as much of the text as it is about.
        QCOMPARE(entrynamed(QTest::currentDataTag()).description.right(ending.size()), ending);
    }

    void tablevaluesarenotmarkup()
    {
        // The values contain place markers and markup. They must come out literally: "%2" is not
        // filled by a later argument, and "&" and "<" are escaped for HTML.
        const servertable odd("salix.home = http://s.test/%2?a&b\nsalix.password = <i>%1");
        const QString description = entrynamed("Salix", odd).description;
        QVERIFY(description.contains("href=\"http://s.test/%2?a&amp;b\""));
        QVERIFY(description.contains("<b>&lt;i&gt;%1</b>"));
    }

    void translatestextsbutnotnames()
    {
        // The name NimbleX has a translation on offer as well, but entrynamed() must still find
        // the entry under its original name.
        const faketranslator german("brinvale", {{"== Select Distribution ==", "== Distribution wählen =="},
                                                 {"NimbleX boots in Live mode.", "NimbleX startet live."},
                                                 {"NimbleX", "Flink"}});
        QCOMPARE(builtincatalogue().first().name, "== Distribution wählen ==");
        QVERIFY(entrynamed("NimbleX").description.endsWith("NimbleX startet live."));
    }

    void recognisescustombuilds()
    {
        QVERIFY(!iscustomver());
        for (const QString answer : {"iscustomver-yes", "iscustomver-YES", "iscustomver-yes "}) {
            // Destroyed at the end of each round, which uninstalls it before the next answer is
            // tried. Only the exact text counts, not upper case or a trailing blank.
            const faketranslator build("customver", {{"iscustomver-no", answer}});
            QCOMPARE(iscustomver(), answer == "iscustomver-yes");
        }
    }

    void barecustombuild()
    {
        // The empty text is not null, so Qt takes it as a valid translation, while a text missing
        // from the table falls back to its source. Slot 2 thus has an empty name and is left out,
        // as are the slots that keep their default name, except the first.
        const faketranslator build("customver",
                                   {{"iscustomver-no", "iscustomver-yes"}, {"Distro Name 2", ""}});
        QCOMPARE(customtitle(), "");
        QCOMPARE(names(customcatalogue()), QStringList{"Distro Name 1"});
        const distroentry entry = customcatalogue().first();
        QCOMPARE(entry.defaultversion, "default-distro1version-1.0");
        // One plain version and nine others in four forms each: 1 + 9 * 4 = 37. The forms are
        // bare, _x64, _Live and _Live_x64.
        QCOMPARE(entry.versions.size(), 37);
        QCOMPARE(entry.versions.first(6).join(' '),
                 "distro1version-1.0 someotherversion1-1 someotherversion1-1_x64 someotherversion1-1_Live "
                 "someotherversion1-1_Live_x64 someotherversion1-2");
    }

    void namedslotsarelisted()
    {
        // The whole default description is the key of its translation, so it must match the
        // program's text character for character.
        const QString description =
            "<b>Homepage:</b> <a "
            "href=\"http://distro9.example\">http://distro9.example</a><br/><b>Description:</b> This distro "
            "9 is unique and great in these ways.<br/><b>Install Notes:</b> You will have to do this to "
            "install this distribution 9.";
        const faketranslator build("customver", {{"Custom Brinvale Build", "Our Maker"},
                                                 {"Distro Name 9", "Nine"},
                                                 {"Distro Name 3", "Three"},
                                                 {"default-distro9version-1.0", "2_x64"},
                                                 {"someotherversion9-9_Live_x64", "2_x64"},
                                                 {description, "Ours."}});
        QCOMPARE(customtitle(), "Our Maker");
        // The order is that of the slots, not of the translations above, and slot 1 is listed
        // although its name is untranslated.
        QCOMPARE(names(customcatalogue()), QStringList({"Distro Name 1", "Three", "Nine"}));
        const distroentry nine = customcatalogue().last();
        QCOMPARE(nine.defaultversion, "2_x64");
        // The last of the 37 versions is someotherversion9-9_Live_x64, translated here to the same
        // label as the default.
        QCOMPARE(nine.versions.last(), "2_x64");
        QCOMPARE(nine.description, "Ours.");
    }
};

// A QCoreApplication is enough here, and it has to exist before a translator can be installed.
QTEST_GUILESS_MAIN(cataloguetest)
#include "catalogue_test.moc"
