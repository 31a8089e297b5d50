// Chooses the language and installs its translations for as long as the object lives.
#pragma once

#include <QTranslator>

class QWidget;

struct localeparts {
    QString language;
    QString country;

    bool operator==(const localeparts &) const = default;
};

// "pt_BR" has both parts; "de_DE.UTF-8" and "ast" have a language only.
localeparts splitlocale(const QString &name);

// Of the .qm files in the program's directory, the one that fits best; it need not fit at all.
QString choosetranslation(QStringList names, const localeparts &locale);

// For a list of names or paths, which read left to right in every language.
void keeplefttoright(QWidget *list);

// In a right-to-left language, keeps the paths and names that go into a text in their own direction.
class isolatingtranslator : public QTranslator {
public:
    QString translate(const char *context, const char *source, const char *comment = nullptr,
                      int n = -1) const override;
};

class translations {
public:
    // An empty name stands for the system's locale. Also sets the layout's direction.
    explicit translations(const QString &localename);

private:
    // In rising priority.
    QTranslator standardbuttons;
    isolatingtranslator besideprogram; // how a custom build usually comes
    isolatingtranslator forlocale;
};
