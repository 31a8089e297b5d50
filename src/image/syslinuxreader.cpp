#include "image/readers.h"

namespace {

// The file that an include, config or submenu line names, or nothing.
QString includedname(const QString &line, const menucontext &context)
{
    static const QRegularExpression includeline =
        anycase(R"(^(?|(?:(?:menu\s+)?include|append)\s+(\S+.cfg)$|config\s+(\S+.cfg)(?!\S)))");
    return context.files.isEmpty() ? QString() : includeline.match(line).captured(1);
}

// Whether the line makes its entry start a module, another menu or a boot sector.
bool startsnokernel(const QString &keyword, const QString &file)
{
    static const QStringList keywords{"com32", "comboot", "config", "localboot",
                                      "boot",  "bss",     "pxe",    "fdimage"};
    return keywords.contains(keyword) || (keyword == "kernel" && file.endsWith(".c32", Qt::CaseInsensitive));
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
    static const QRegularExpression initrdoption = anycase(R"(\s?initrd=(\S*))");
    for (const QRegularExpressionMatch &match : initrdoption.globalMatch(options))
        menu.initrds(match.captured(1).split(','));
    // A lone "-" says that there are no options.
    if (options != "-")
        menu.options(options.remove(initrdoption));
}

void readlines(const QString &text, entrybuilder &menu)
{
    static const QRegularExpression keywordline = anycase(R"(^(menu\s+\w+|\w+)(?:\s+(.*))?$)");
    QString unreached;
    bool skipping = false;
    bool insubmenuhead = false; // where a "menu label" is the submenu's
    for (const QString &line : syslinuxlines(text, menu.context.budget)) {
        if (menu.finished())
            break;
        const QRegularExpressionMatch match = keywordline.match(line);
        const QString keyword = match.captured(1).simplified().toLower();
        const QString rest = match.captured(2);
        if (keyword == "label")
            skipping = !unreached.isEmpty() && rest == unreached;
        if (keyword == "label" || keyword == "menu begin")
            insubmenuhead = keyword != "label";
        if (skipping || rest.isEmpty())
            continue;

        const QString cfgname = includedname(line, menu.context);
        if (startsnokernel(keyword, firsttoken(rest))) {
            menu.nokernel();
        } else if (keyword == "kernel" || keyword == "linux") {
            menu.kernel(firsttoken(rest));
        } else if (keyword == "label") {
            menu.title(rest);
        } else if (keyword == "menu label" && !insubmenuhead) {
            menu.rename(rest);
        } else if (keyword == "initrd" && !menu.hasinitrd()) {
            menu.initrds(firsttoken(rest).split(','));
        } else if (keyword == "append" && cfgname.isEmpty()) {
            takeoptions(menu, rest);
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
