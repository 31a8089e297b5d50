/*
 * Checks the translations in three ways: the catalogue sources against each other, the texts that
 * the running program shows, and the choice of a catalogue for a locale name. textsof() reads a
 * source file, and the helpers below it reduce its texts to what can be compared across languages.
 * The tests load a language by constructing a `translations` object and then look at texts,
 * widgets or rendered images.
 */
#include "support.h"

#include "app/brinvale.h"
#include "app/language.h"

#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace {

struct sourcetext {
    QByteArray context;
    QString text;
    bool translated = false;
};

QList<sourcetext> textsof(const QString &code)
{
    QXmlStreamReader xml(contentsof(qEnvironmentVariable("BRINVALE_PROJECT") +
                                    "/resources/translations/brinvale_" + code + ".ts"));
    QList<sourcetext> texts;
    QByteArray context;
    // A context's name comes before its messages, and each source before its translation, so the
    // last entry is the one that a translation belongs to. A "type" attribute, such as
    // "unfinished", leaves it untranslated.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"name")
            context = xml.readElementText().toUtf8();
        else if (xml.name() == u"source")
            texts.append({context, xml.readElementText()});
        else if (xml.name() == u"translation")
            texts.last().translated = !xml.attributes().hasAttribute("type");
    }
    return texts;
}

// The placeholders, tags, line feeds and mnemonic marks of a text.
QStringList skeletonof(const QString &text)
{
    static const QRegularExpression part(R"(%\d|<[^>]*>|\n|&|\(\*\))");
    QStringList parts;
    for (const QRegularExpressionMatch &match : part.globalMatch(text))
        parts << match.captured();
    // Sorted, because a translation may change the order: "%1 on %2" and "%2: %1" both give %1,
    // %2. A part that is lost or doubled still shows.
    parts.sort();
    return parts;
}

QStringList translatedtexts(const QString &code)
{
    QStringList sources;
    for (const sourcetext &source : textsof(code)) {
        // Left out so that languages may differ in whether they translate this one without failing
        // the comparison with German.
        if (source.translated && source.text != "LeftToRight")
            sources << source.text;
    }
    return sources;
}

} // namespace

class languagetest : public QObject {
    Q_OBJECT

private slots:
    // Runs after each row, so a right-to-left language does not leave its direction to the next.
    void cleanup() { QGuiApplication::setLayoutDirection(Qt::LeftToRight); }

    void everylanguage_data()
    {
        QTest::addColumn<QString>("code");
        const QString codes =
            "am ar ast be bg bn ca cs da de el eo es et eu fa fi fo fr gl he hr hu id it ja lt lv "
            "ml ms nan nb nl nn pl pt pt_BR ro ru si sk sl sr sv sw tr uk ur vi zh_CN zh_TW";
        for (const QString &code : codes.split(' '))
            QTest::newRow(qPrintable(code)) << code;
    }

    void everylanguage()
    {
        QFETCH(QString, code);
        const translations language(code);
        QCOMPARE(QGuiApplication::isRightToLeft(), QStringList({"ar", "fa", "he", "ur"}).contains(code));
        QVERIFY(usbdrivetype() != harddisktype());
        // German is the yardstick: the same texts must be translated, in the same order, so one
        // missing or one too many fails.
        QCOMPARE(translatedtexts(code), translatedtexts("de"));

        for (const auto &[context, source, translated] : textsof(code)) {
            const QString text = QCoreApplication::translate(context, source.toUtf8());
            QVERIFY2(skeletonof(text) == skeletonof(source), qPrintable(text));
            // Only texts with a space must differ from the source, as a single word may well be
            // the same in both languages.
            QVERIFY2(!translated || text != source || !source.contains(' '),
                     qPrintable("still English: " + source));
            QVERIFY(context != "customver");
        }

        brinvale window;
        window.initmainwindow({{"showcustom", "yes"}});
        window.show();
        // Setting a button's text replaces its shortcut with the mnemonic in that text, if any, so
        // a translated label could take these keys away.
        QCOMPARE(window.findChild<QPushButton *>("okbutton")->shortcut(), QKeySequence(Qt::Key_Return));
        QCOMPARE(window.findChild<QPushButton *>("cancelbutton")->shortcut(), QKeySequence(Qt::Key_Escape));
        for (const QWidget *part : window.findChildren<QWidget *>()) {
            // Whatever is visible and carries text must be as wide as its hint asks, or a longer
            // translation is cut off. Parts named "...Selector" are exempt.
            if (part->isVisible() && (part->inherits("QLabel") || part->inherits("QAbstractButton") ||
                                      part->inherits("QComboBox")))
                QVERIFY2(part->objectName().endsWith("Selector") || part->width() >= part->sizeHint().width(),
                         qPrintable("clipped: " + part->objectName()));
        }
    }

    void choosingalanguage_data()
    {
        // The row's name is the locale name to be resolved, and the column holds the catalogue
        // expected for it.
        QTest::addColumn<QString>("file");
        QTest::newRow("pt_BR") << "pt_BR";
        QTest::newRow("pt_PT") << "pt";
        QTest::newRow("de_DE.UTF-8") << "de";
        QTest::newRow("deutsch") << "de";
        QTest::newRow("ast_ES") << "ast";
        QTest::newRow("nan_TW") << "nan";
    }

    void choosingalanguage()
    {
        QFETCH(QString, file);
        QTranslator wanted;
        // Loaded but not installed, so it gives the expected text without touching what the
        // program shows.
        QVERIFY(wanted.load(":/brinvale_" + file + ".qm"));
        const translations language(QTest::currentDataTag());
        const char *text =
            "Download of %1 %2 from %3 failed. Please try downloading the ISO file from the website "
            "directly and supply it via the diskimage option.";
        QCOMPARE(QCoreApplication::translate("brinvale", text), wanted.translate("brinvale", text));
    }

    void pathsreadlefttoright()
    {
        const auto drivelist = [] {
            brinvale window;
            auto *list = window.findChild<QComboBox *>("driveselect");
            list->addItem("/dev/sdb1");
            // A fixed size keeps the layout from changing the image, so only the direction of the
            // text can.
            list->setFixedSize(150, 30);
            return list->grab().toImage();
        };
        // Taken before Hebrew is loaded, as the reference.
        const QImage english = drivelist();
        const translations language("he");
        QCOMPARE(drivelist(), english);

        // In a box, a path must look as it does when embedded by hand, and not as it would without marks.
        const auto boxtext = [](const QString &text) {
            QMessageBox box(QMessageBox::NoIcon, {}, text);
            box.show();
            return box.findChild<QLabel *>("qt_msgbox_label")->grab().toImage();
        };
        const QString path = "/scratch/dir/image.iso";
        const QString text =
            QCoreApplication::translate("brinvale", "The specified diskimage file %1 does not exist.");
        // Takes out the isolate marks that the translation carries, so that the path can be
        // wrapped by hand in an embedding (U+202A to U+202C) instead.
        const QString plain = QString(text).remove(QRegularExpression(u"[\u2066-\u2069]"_qs));
        const QImage shown = boxtext(text.arg(path));
        QCOMPARE(shown, boxtext(plain.arg(u"\u202a"_qs + path + u"\u202c"_qs)));
        // Shows that the marks matter here; otherwise the comparison above could pass without
        // them.
        QVERIFY(shown != boxtext(plain.arg(path)));
    }

    void standardbuttonsfollow()
    {
        const translations language("de_AT");
        const QMessageBox box(QMessageBox::NoIcon, {}, {}, QMessageBox::Cancel);
        // The label is Qt's standard one, not set by the caller, so the language must reach those
        // texts too. The style may add a mnemonic mark, hence its removal.
        QCOMPARE(box.button(QMessageBox::Cancel)->text().remove('&'), "Abbrechen");
    }

    void afilebesidetheprogram()
    {
        const QStringList names{"a.qm", "brinvale_de.qm", "brinvale_pt.qm", "brinvale_pt_BR.qm"};
        // From the closest match down: language and country, then the language alone, then German
        // even though "a.qm" comes first, and last whatever file there is. A country that matches
        // without its language, as in fr and BR, counts for nothing.
        QCOMPARE(choosetranslation(names, {"pt", "BR"}), "brinvale_pt_BR.qm");
        QCOMPARE(choosetranslation(names, {"pt", "PT"}), "brinvale_pt.qm");
        QCOMPARE(choosetranslation(names, {"fr", "BR"}), "brinvale_de.qm");
        QCOMPARE(choosetranslation({"x.qm"}, {"fr", ""}), "x.qm");
    }
};

QTEST_MAIN(languagetest)
#include "language_test.moc"
