// Chooses the language and installs its translations for as long as the object lives.
#pragma once

#include <QTranslator>

struct localeparts {
    QString language;
    QString country;

    bool operator==(const localeparts &) const = default;
};

// "pt_BR" has both parts; "de_DE.UTF-8" and "ast" have a language only.
localeparts splitlocale(const QString &name);

// Of the .qm files in the program's directory, the one that fits best; it need not fit at all.
QString choosetranslation(QStringList names, const localeparts &locale);

class translations {
public:
    // An empty name stands for the system's locale. Also sets the layout's direction.
    explicit translations(const QString &localename);

private:
    // In rising priority.
    QTranslator standardbuttons;
    QTranslator besideprogram; // how a custom build usually comes
    QTranslator forlocale;
};
