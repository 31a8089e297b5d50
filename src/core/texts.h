// For everything the user reads: translation, rich text and byte counts.
#pragma once

#include <QCoreApplication>
#include <QStringList>

inline constexpr auto productname = "Brinvale";

// Translates in the main window's context from code that does not see the window.
class uitext {
    Q_DECLARE_TR_FUNCTIONS(brinvale)
};

// Fills a rich-text pattern in one pass, so that neither markup nor a "%1" in a value takes effect.
template <typename... Values>
QString richtext(const QString &pattern, const Values &...values)
{
    return pattern.arg(QString(values).toHtmlEscaped()...);
}

QString sizetotext(quint64 bytes);

QString missingtool(const QString &name, const QString &mode, const QString &package);

// The start of a list that may be too long to show, with the number of the rest.
QStringList firstfew(const QStringList &items);
