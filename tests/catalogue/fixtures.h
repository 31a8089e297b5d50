// Stand-ins for the server table and for a translation file.
#pragma once

#include "catalogue/servers.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTranslator>

inline QStringList serverkeys()
{
    QFile file(":/servers.txt");
    if (!file.open(QIODevice::ReadOnly))
        qFatal("the server table is not compiled in");
    QStringList keys;
    const QRegularExpression keyline(R"(^([^#\s]+) =)", QRegularExpression::MultilineOption);
    for (const QRegularExpressionMatch &match : keyline.globalMatch(QString::fromUtf8(file.readAll())))
        keys << match.captured(1);
    return keys;
}

// True for the few lines that hold a plain word rather than an address.
inline bool isword(const QString &key)
{
    return key.endsWith(".directory") || key.endsWith(".password");
}

// The shipped keys, each with a value made of its own name. No line is empty here, so an empty address
// means that the code asked for a key that the table lacks.
inline servertable madeupservers()
{
    QString text;
    for (const QString &key : serverkeys())
        text += QString(isword(key) ? "%1 = %1.test\n" : "%1 = http://%1.test\n").arg(key);
    return servertable(text);
}

using translations = QHash<QString, QString>;

// Translates the given texts of one context for as long as it lives.
class faketranslator : public QTranslator {
public:
    faketranslator(QByteArray context, translations texts)
        : context(std::move(context)), texts(std::move(texts))
    {
        QCoreApplication::installTranslator(this);
    }

    bool isEmpty() const override { return false; }

    QString translate(const char *asked, const char *source, const char *, int) const override
    {
        return context == asked ? texts.value(source) : QString();
    }

private:
    QByteArray context;
    translations texts;
};
