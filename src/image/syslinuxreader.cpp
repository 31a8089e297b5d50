#include "image/readers.h"

namespace {

// The file that an include, config or submenu line names, or nothing.
QString includedname(const QString &line, const menucontext &context)
{
    static const QRegularExpression includeline =
        anycase(R"(^(?|(?:(?:menu\s+)?include|append)\s+(\S+.cfg)$|config\s+(\S+.cfg)(?!\S)))");
    return context.files.isEmpty() ? QString() : includeline.match(line).captured(1);
}

// Whether the line makes its entry start a module, another menu, a boot sector, a program or a floppy image.
// A "kernel" line is told by the file's extension, as the loader tells it; only a "linux" line always loads
// a kernel.
bool startsnokernel(const QString &keyword, const QString &file)
{
    static const QStringList keywords{"com32", "comboot", "config", "localboot",
                                      "boot",  "bss",     "pxe",    "fdimage"};
    static const QRegularExpression nolinux = anycase(R"(\.(c32|bin|bs|bss|com|cbt|0|img)$)");
    return keywords.contains(keyword) || (keyword == "kernel" && file.contains(nolinux));
}

// The modules whose arguments name the kernel that they start, or the labels of which they pick one by
// what they find on the PC.
enum class starter { none, linuxkernel, multiboot, chooser };

starter starterof(const QString &file)
{
    static const QRegularExpression linuxmodule = anycase(R"((^|/)linux(\.c32)?$)");
    static const QRegularExpression mbootmodule = anycase(R"((^|/)mboot(\.c32)?$)");
    static const QRegularExpression choosermodule = anycase(R"((^|/)if(mem|cpu64|cpu|plop)(\.c32)?$)");
    if (file.contains(linuxmodule))
        return starter::linuxkernel;
    if (file.contains(choosermodule))
        return starter::chooser;
    return file.contains(mbootmodule) ? starter::multiboot : starter::none;
}

// The label that ifmem's "SIZE LABEL ... FALLBACK" goes on to with this much memory, or nothing. The
// module reads a bare size in KiB.
QString memorychoice(const QStringList &words)
{
    constexpr quint64 todaysmemory = quint64(4) << 30; // what even a small PC of today has
    static const QRegularExpression size = anycase(R"(^(\d{1,9})([kmg]?)$)");
    qsizetype at = 0;
    for (; at + 1 < words.size(); at += 2) {
        const QRegularExpressionMatch match = size.match(words[at]);
        if (!match.hasMatch())
            break;
        const auto shift = 10 * std::max(1, int(QString(" kmg").indexOf(match.captured(2).toLower())));
        if (match.captured(1).toULongLong() << shift <= todaysmemory)
            return words[at + 1];
    }
    return at + 1 == words.size() ? words[at] : QString();
}

// The command that the module runs on a PC of today, a label and the options that go after its own, or
// nothing where that cannot be told: a PC of today runs 64-bit code, but its CPU's other features or a
// boot manager of its own are unknown.
QString choiceof(const QString &module, const QString &arguments)
{
    static const QRegularExpression memorymodule = anycase(R"((^|/)ifmem(\.c32)?$)");
    static const QRegularExpression cpu64module = anycase(R"((^|/)ifcpu64(\.c32)?$)");
    const QStringList words = arguments.simplified().split(' ', Qt::SkipEmptyParts);
    if (module.contains(memorymodule))
        return memorychoice(words);
    if (!module.contains(cpu64module))
        return {};
    const qsizetype end = words.indexOf("--");
    return words.first(end < 0 ? words.size() : end).join(' ');
}

// What the loader hands on: the words of the kernel line after its file, then those of the append line,
// where a lone "-" stands for none.
QString commandline(const QString &kernelargs, const QString &appended)
{
    const QString append = appended == "-" ? QString() : appended;
    const QString line =
        kernelargs.isEmpty() || append.isEmpty() ? kernelargs + append : kernelargs + ' ' + append;
    return line.isEmpty() ? appended : line;
}

// The label to which whichsys.c32 goes only after a start from the network, or nothing.
QString networklabel(const QString &arguments)
{
    const QStringList words = arguments.simplified().split(' ');
    const QString label = words.contains("-pxe-") ? words.value(words.indexOf("-pxe-") + 1) : QString();
    return words.count(label) == 1 ? label : QString();
}

void takeoptions(entrybuilder &menu, QString options)
{
    const bool nooptions = options == "-";
    if (const QStringList initrds = takeinitrdoptions(options); !initrds.isEmpty())
        menu.initrds(initrds);
    // A lone "-" says that there are no options.
    if (!nooptions)
        menu.options(options);
}

// The module's arguments are the kernel's name, its options and initrds, after the module's own options.
void takekernel(entrybuilder &menu, const QString &arguments)
{
    static const QRegularExpression kernelfirst(R"(^(?:--?\S*\s+)*(\S+)\s*(.*)$)");
    const QRegularExpressionMatch match = kernelfirst.match(arguments);
    if (!match.hasMatch())
        return;
    menu.kernel(match.captured(1));
    if (!match.captured(2).isEmpty())
        takeoptions(menu, match.captured(2));
}

void readlines(const QString &text, entrybuilder &menu)
{
    static const QRegularExpression keywordline = anycase(R"(^(menu\s+\w+|\w+)(?:\s+(.*))?$)");
    static const QRegularExpression afterfile(R"(^\S+\s+(.*)$)");
    QString unreached;
    bool skipping = false;
    bool insubmenuhead = false; // where a "menu label" is the submenu's
    bool inlabel = false;
    bool throughmodule = false; // the entry's append names its kernel
    QString chooser;            // the module that the entry runs to pick another
    QString appended;           // the entry's append line, which may come before its kernel line
    QString kernelargs;         // what the entry's kernel line gives after the file
    QString globalappend;       // for the entries that have no append line of their own
    bool ownappend = false;     // the entry has one
    bool kernelseen = false;    // a second kernel line begins another entry, which has neither yet
    QString initrdline;         // the file of the entry's initrd line
    // What the loader hands the entry's kernel: the kernel line's words after its file, the entry's own
    // append line or else the menu's, and the initrd line's file as one more initrd option at the end. The
    // entry's own "-" leaves none of the menu's options.
    const auto entryline = [&] {
        QString line = commandline(kernelargs, ownappend ? appended : globalappend);
        if (line == "-")
            line.clear();
        if (!initrdline.isEmpty())
            line += (line.isEmpty() ? "initrd=" : " initrd=") + initrdline;
        return line;
    };
    for (const QString &line : syslinuxlines(text, menu.context.budget)) {
        if (menu.finished())
            break;
        const QRegularExpressionMatch match = keywordline.match(line);
        const QString keyword = match.captured(1).simplified().toLower();
        const QString rest = match.captured(2);
        if (keyword == "label") {
            skipping = !unreached.isEmpty() && rest == unreached;
            inlabel = true;
            throughmodule = false;
            chooser.clear();
            appended.clear();
            kernelargs.clear();
            ownappend = false;
            initrdline.clear();
            kernelseen = false;
        }
        if (keyword == "kernel" || keyword == "linux") {
            if (std::exchange(kernelseen, true)) {
                ownappend = false;
                initrdline.clear();
            }
        }
        if (keyword == "append")
            (inlabel ? appended : globalappend) = rest;
        ownappend |= keyword == "append" && inlabel;
        if (keyword == "initrd" && inlabel)
            initrdline = firsttoken(rest);
        if (keyword == "label" || keyword == "menu begin")
            insubmenuhead = keyword != "label";
        if (keyword == "menu hide" && inlabel && !insubmenuhead && !skipping)
            menu.hide();
        if (skipping || rest.isEmpty())
            continue;

        const QString cfgname = includedname(line, menu.context);
        const bool startsmodule =
            keyword == "com32" || (keyword == "kernel" && startsnokernel(keyword, firsttoken(rest)));
        const starter module = startsmodule ? starterof(firsttoken(rest)) : starter::none;
        if (keyword == "kernel" || keyword == "linux" || keyword == "com32")
            kernelargs = afterfile.match(rest).captured(1);
        const QString command = commandline(kernelargs, keyword == "append" ? rest : appended);
        if (module == starter::linuxkernel) {
            throughmodule = true;
            if (!appended.isEmpty())
                takekernel(menu, command);
        } else if (module == starter::multiboot) {
            menu.multiboot(firsttoken(rest));
        } else if (module == starter::chooser) {
            chooser = firsttoken(rest);
            if (command.isEmpty())
                menu.nokernel();
            else
                menu.choose(chooser, choiceof(chooser, command));
        } else if (keyword == "append" && !chooser.isEmpty()) {
            menu.choose(chooser, choiceof(chooser, command));
        } else if (startsnokernel(keyword, firsttoken(rest))) {
            menu.nokernel();
        } else if (keyword == "append" && throughmodule) {
            takekernel(menu, command);
        } else if (keyword == "kernel" || keyword == "linux") {
            menu.kernel(firsttoken(rest));
            // The loader puts them before the append line's, or the menu's own where the entry has none.
            if (!kernelargs.isEmpty())
                takeoptions(menu, entryline());
        } else if (keyword == "label") {
            menu.title(rest);
        } else if (keyword == "menu label" && !insubmenuhead) {
            menu.rename(rest);
        } else if (keyword == "initrd" && inlabel && !throughmodule && (ownappend || !kernelargs.isEmpty())) {
            takeoptions(menu, entryline());
        } else if (keyword == "initrd" && !menu.hasinitrd()) {
            menu.initrds(firsttoken(rest).split(','));
        } else if (keyword == "append" && cfgname.isEmpty()) {
            takeoptions(menu, inlabel ? entryline() : command);
        }
        if (const QString label = networklabel(rest); !label.isEmpty())
            unreached = label;
        if (!cfgname.isEmpty())
            menu.include(cfgname);
    }
}

constexpr menuformat syslinux{"Syslinux", readlines};

} // namespace

bootentrylist syslinuxentries(const QString &text, menucontext &context, const QStringList &visitedcfgs)
{
    return readentries(syslinux, text, context, visitedcfgs);
}

bootentry syslinuxoptions(const QString &text, menucontext &context, const QStringList &visitedcfgs)
{
    return readoptions(syslinux, text, context, visitedcfgs);
}
