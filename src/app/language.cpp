#include "app/language.h"

#include <QDir>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPainter>
#include <QProxyStyle>
#include <QRegularExpression>
#include <QWidget>

namespace {

QString systemlocale()
{
    if (QLocale::system().language() != QLocale::C)
        return QLocale::system().name();
    // Qt takes a language that it does not know, such as nan, for "C".
    for (const char *variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (!qEnvironmentVariableIsEmpty(variable))
            return qEnvironmentVariable(variable).section('.', 0, 0);
    }
    return "C";
}

QStringList candidatefiles(const localeparts &locale)
{
    QStringList codes{locale.language};
    if (!locale.country.isEmpty())
        codes.prepend(locale.language + '_' + locale.country);
    QStringList files;
    for (const QString &code : codes) {
        for (const QString &place :
             {QCoreApplication::applicationDirPath(), QString(":"), QString("/usr/share/brinvale")})
            files << QString("%1/brinvale_%2.qm").arg(place, code);
    }
    return files;
}

// A painter takes its direction from the application, not from the widget.
class lefttorightstyle : public QProxyStyle {
public:
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        painter->setLayoutDirection(Qt::LeftToRight);
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

} // namespace

localeparts splitlocale(const QString &name)
{
    static const QRegularExpression threeletters("^[a-z]{3}(?![A-Za-z])");
    constexpr qsizetype countrypart = 3; // "_" and two letters
    const QString language = name.left(name.contains(threeletters) ? 3 : 2);
    const bool hascountry = name.contains('_') && name.size() == language.size() + countrypart;
    return {language, hascountry ? name.section('_', -1) : QString()};
}

QString choosetranslation(QStringList names, const localeparts &locale)
{
    for (const QString &wanted : {QString("brinvale"), locale.language, locale.country}) {
        const QStringList narrowed = names.filter(wanted);
        if (narrowed.isEmpty())
            break;
        names = narrowed;
    }
    return names.value(0);
}

void keeplefttoright(QWidget *list)
{
    if (list->isLeftToRight())
        return;
    auto *style = new lefttorightstyle;
    style->setParent(list);
    list->setStyle(style);
    list->setLayoutDirection(Qt::LeftToRight);
}

QString isolatingtranslator::translate(const char *context, const char *source, const char *comment,
                                       int n) const
{
    QString text = QTranslator::translate(context, source, comment, n);
    // A custom build's texts are addresses and options too.
    if (!QGuiApplication::isRightToLeft() || qstrcmp(context, "customver") == 0)
        return text;
    // Outside the tags: a placeholder or a path, with the Latin words around it.
    static const QRegularExpression value(
        R"(<[^>]*>(*SKIP)(*FAIL)|((?:[A-Za-z][\w ='-]*)?(?:%\d|/[a-z])(?:[\w /%]*\w)?'?))");
    return text.replace(value, u"\u2068\\1\u2069"_qs);
}

translations::translations(const QString &localename)
{
    const localeparts locale = splitlocale(localename.isEmpty() ? systemlocale() : localename);

    const QDir programdir(QCoreApplication::applicationDirPath());
    const QString beside =
        choosetranslation(programdir.entryList({"*.qm"}, QDir::Files, QDir::Name | QDir::IgnoreCase), locale);
    for (const QString &file : candidatefiles(locale)) {
        if (QFile::exists(file) && forlocale.load(file))
            break;
    }

    // Qt's own texts follow only where ours do, so that a dialog is never half in each language.
    if (!forlocale.isEmpty() &&
        standardbuttons.load(QString("qtbase_%1_%2").arg(locale.language, locale.country),
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&standardbuttons);
    if (!beside.isEmpty() && besideprogram.load(beside, programdir.path()))
        QCoreApplication::installTranslator(&besideprogram);
    QCoreApplication::installTranslator(&forlocale);

    //: Not shown. Translate as "RightToLeft" for a language that is written that way.
    if (QObject::tr("LeftToRight") == "RightToLeft")
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
}
