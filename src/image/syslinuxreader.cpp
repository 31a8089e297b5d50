#include "image/readers.h"

namespace {

const QRegularExpression includeline = anycase(R"(^(?:include|append)\s+(\S+.cfg)$)");
const QRegularExpression keywordline = anycase(R"(^(menu label|append|label|kernel|initrd)\s+(\S.*))");

// The file that an include line or a submenu line names, or nothing.
QString includedname(const QString &line, const menucontext &context)
{
    return context.files.isEmpty() ? QString() : includeline.match(line).captured(1);
}

void takeoptions(bootentry &entry, QString options, const menucontext &context)
{
    static const QRegularExpression uptoinitrd = anycase(".*initrd=");
    static const QRegularExpression initrdoption = anycase(R"(initrd=\S*)");
    if (options.contains(initrdoption)) {
        entry.initrd = firsttoken(QString(options).remove(uptoinitrd));
        options.remove(initrdoption);
    }
    entry.options = context.adaptoptions(options);
}

} // namespace

bootentrylist syslinuxentries(const QString &text, menucontext &context, const QStringList &visitedcfgs)
{
    entrybuilder menu(context, "Syslinux");
    for (const QString &line : menulines(text)) {
        const QRegularExpressionMatch match = keywordline.match(line);
        const QString keyword = match.captured(1).toLower();
        const QString rest = match.captured(2);
        if (const QString cfgname = includedname(line, context); !cfgname.isEmpty())
            menu.include(findincludedentries(syslinuxentries, cfgname, context, visitedcfgs));
        else if (keyword == "menu label")
            menu.current().label = rest;
        else if (keyword == "append")
            takeoptions(menu.current(), rest, context);
        else if (keyword == "label")
            menu.title(rest);
        else if (keyword == "kernel")
            menu.kernel(firsttoken(rest));
        else if (keyword == "initrd" && menu.current().initrd == context.initrdfile)
            menu.current().initrd = firsttoken(rest);
    }
    return menu.entries;
}

QString syslinuxoptions(const QString &text, menucontext &context, const QStringList &visitedcfgs)
{
    static const QRegularExpression appendline = anycase(R"(^append\s)");
    static const QRegularExpression appendword = anycase(R"(\s*append\s+)");
    static const QRegularExpression initrdoption = anycase(R"(\s?initrd=\S*)");
    for (QString &line : menulines(text)) {
        if (const QString cfgname = includedname(line, context); !cfgname.isEmpty()) {
            QString options = findincludedoptions(syslinuxoptions, cfgname, context, visitedcfgs);
            if (!options.isEmpty())
                return options;
        } else if (line.contains(appendline)) {
            return context.adaptoptions(line.remove(appendword).remove(initrdoption));
        }
    }
    return {};
}
