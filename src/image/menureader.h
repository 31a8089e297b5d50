// What the three boot-menu readers share: their surroundings, lines, includes and entries.
#pragma once

#include "core/bootentry.h"
#include "image/bootfiles.h"
#include "image/budget.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringList>

#include <functional>
#include <optional>

inline constexpr qsizetype longestline = 8192;

// Stands in for the default options of an image whose default entry starts a multiboot kernel: that needs
// its loader's own module, which a drive of ours does not have.
inline constexpr auto multibootmarker = "*multiboot*";
// Stands in for them where the default entry runs a module that picks another entry by what it finds on
// the PC, which cannot be told beforehand.
inline constexpr auto choicemarker = "*choice*";

// Whether the options stand in for an entry that no drive of ours can start.
bool isstandin(const QString &options);

struct menucontext {
    QStringList files; // the image's menus; includes are followed only when there are some
    fileindex index;   // all of its files
    QString topdir;    // the directory that the extraction strips, if any
    std::function<QString(const QString &member)> readmember; // empty when it cannot be read
    std::function<QString(const QString &options)> adaptoptions;
    QString kernelfile; // what an entry holds until the menu names its own
    QString initrdfile;
    QString volumelabel; // of the image, as GRUB's search sees it; empty where it is not known
    QString volumeuuid;
    QHash<QString, QString> grubvars;
    readbudget budget;
};

// Trimmed and cut at a "#". Blank and overlong lines are left out.
QStringList menulines(const QString &text, readbudget &budget);
// The same, without the help texts.
QStringList syslinuxlines(const QString &text, readbudget &budget);

// The first whitespace-separated word.
QString firsttoken(const QString &text);

// A pattern that ignores case.
QRegularExpression anycase(const QString &pattern);
// Takes the initrd options out of a syslinux command line, and gives the files of the first, which are
// those that the loader loads.
QStringList takeinitrdoptions(QString &options);

// What a relative name in the menu stands for first: the file beside that menu.
QString besidemenu(const QString &menu, const QString &name);

class entrybuilder;

struct menuformat {
    const char *family; // for the titles of entries that have none
    void (*readlines)(const QString &text, entrybuilder &menu);
};

// `visitedcfgs` is the chain of files being read, the one that `text` came from included.
bootentrylist readentries(const menuformat &format, const QString &text, menucontext &context,
                          const QStringList &visitedcfgs);
// Reads only as far as the first entry with a line of options, or, where a module picks a label, as far
// as that label's. Without one, the options are empty.
bootentry readoptions(const menuformat &format, const QString &text, menucontext &context,
                      const QStringList &visitedcfgs);

// Collects entries from title and kernel lines: either one, after a kernel, begins the next entry.
class entrybuilder {
public:
    entrybuilder(const menuformat &format, menucontext &context, const QStringList &visitedcfgs,
                 bool firstonly, const QString &chosen = {});

    void title(const QString &label);
    void rename(const QString &label) { current().label = label; }
    void kernel(const QString &path);
    // The entry starts something that is no kernel, so it takes no initrd and no options either.
    void nokernel();
    // The entry starts a multiboot kernel through its loader's module: no entry that a drive can start,
    // and, as the first, the image's default.
    void multiboot(const QString &module) { standin(module, multibootmarker); }
    // The entry runs a module that goes on to the entry with this label, as the default, with the options
    // after the label put after that entry's own; or, with no label, to one that cannot be told beforehand.
    void choose(const QString &module, const QString &command);
    // The menu does not show the entry, so neither does a drive's.
    void hide() { seen.hidden = true; }
    // Takes all that are not microcode, in their order.
    void initrds(const QStringList &paths);
    bool hasinitrd() const { return entries[position].initrd != context.initrdfile; }
    bool haskernel() const { return seen.kernel; }
    void options(const QString &text);
    // Appends at the end; later lines still go to the current entry.
    void include(const QString &cfgname);

    // True once further lines can change nothing.
    bool finished() const { return first.has_value(); }
    bootentry firstwithoptions() const;
    // The menu that the loader reads first, of those on the chain being read.
    QString topmenu() const { return visitedcfgs.value(0); }
    // Ends the last entry.
    void close();
    // A builder that reads the same menu for all of its entries, whose results go nowhere.
    entrybuilder aside() const { return {format, context, visitedcfgs, false}; }

    menucontext &context;
    bootentrylist entries;

private:
    bootentry &current() { return entries[position]; }
    void open();
    void clear();
    void standin(const QString &module, const char *marker);
    void leaveout();
    bool istool() const;
    bool givesoptions() const;
    bool startskernel() const;
    bool startshidden() const;
    bootentry picked(bootentry entry) const;

    const menuformat &format;
    const QStringList &visitedcfgs;
    const bool firstonly;
    std::optional<bootentry> first;
    std::optional<bootentry> firsthidden;
    bool kernelshown = false;        // by an entry before the current one
    std::optional<bootentry> common; // options that stand before the first title
    QString chosen;                  // the label that the default goes on to, and its options, until it comes
    QString pickedoptions;           // those options, once it has come
    qsizetype position = 0;
    struct {
        bool title = false;
        bool kernel = false;
        bool nokernel = false;
        bool options = false;
        bool hidden = false;
        bool picked = false; // the label that the module goes on to
    } seen;                  // of the current entry
};
