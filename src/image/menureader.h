// What the three boot-menu readers share: their surroundings, lines, includes and entries.
#pragma once

#include "core/bootentry.h"

#include <QMap>
#include <QRegularExpression>
#include <QStringList>

#include <functional>

// Bounds on what a hostile image can make the readers do; real menus stay far below them.
inline constexpr qsizetype largestmenu = 1 << 20;
inline constexpr qsizetype longestline = 8192;

struct menucontext {
    QStringList files; // of the image; includes are followed only when there are some
    std::function<QString(const QString &member)> readmember; // empty when it cannot be read
    std::function<QString(const QString &options)> adaptoptions;
    QString kernelfile; // what an entry holds until the menu names its own
    QString initrdfile;
    QMap<QString, QString> grubvars;

    int readsleft = 1000;
    qsizetype textleft = 8 * largestmenu;

    // The member's text, or nothing once the bounds are used up.
    QString read(const QString &member);
};

// Trimmed and cut at "#"; blank and overlong lines are left out.
QStringList menulines(const QString &text);

// The first whitespace-separated word.
QString firsttoken(const QString &text);

// A pattern that ignores case.
QRegularExpression anycase(const QString &pattern);

// `visitedcfgs` is the chain of files being read, the one that `text` came from included.
using entryreader = bootentrylist (*)(const QString &text, menucontext &, const QStringList &visitedcfgs);
using optionreader = QString (*)(const QString &text, menucontext &, const QStringList &visitedcfgs);

// The entries of the first file that `cfgname` can mean.
bootentrylist findincludedentries(entryreader reader, const QString &cfgname, menucontext &context,
                                  const QStringList &visitedcfgs);
// The first options found in the files that `cfgname` can mean.
QString findincludedoptions(optionreader reader, const QString &cfgname, menucontext &context,
                            const QStringList &visitedcfgs);

inline constexpr auto placeholderlabel = "Untitled Entry";

// Collects entries from title and kernel lines: either one, after a kernel, begins the next entry.
class entrybuilder {
public:
    entrybuilder(const menucontext &context, const QString &family);

    void title(const QString &label);
    void kernel(const QString &path);
    // Appends at the end; later lines still go to the current entry.
    void include(const bootentrylist &included) { entries += included; }
    bootentry &current() { return entries[position]; }

    bootentrylist entries;

private:
    void open();

    const bootentry blank;
    qsizetype position = 0;
    bool kernelseen = false;
};
