#include "image/readers.h"

namespace {

const QRegularExpression includeline = anycase(R"(^(?:configfile|source)\s+(\S+.cfg)$)");
const QRegularExpression kernelline = anycase(R"(^linux\s+(\S+)\s*(.*))");

// One walk over the variables, in name order. A line that outgrows the bound reads as blank.
QString substitute(QString line, const menucontext &context)
{
    if (!line.contains("${"))
        return line;
    for (const auto &[name, value] : context.grubvars.asKeyValueRange()) {
        const QString reference = "${" + name + '}';
        if (line.size() + line.count(reference) * (value.size() - reference.size()) > longestline)
            return {};
        line.replace(reference, value);
    }
    return line;
}

void assign(menucontext &context, const QString &name, const QString &value)
{
    constexpr qsizetype mostvariables = 256;
    if (context.grubvars.size() < mostvariables || context.grubvars.contains(name))
        context.grubvars.insert(name, value);
}

// Stores the variable if the line is a "set" line.
bool takeassignment(const QString &line, menucontext &context)
{
    static const QRegularExpression quoted(R"re(^set\s+(\S+)\s*=\s*"(.+)")re");
    static const QRegularExpression unquoted(R"(^set\s+(\S+)\s*=\s*(\S+))");
    QRegularExpressionMatch match = quoted.match(line);
    if (!match.hasMatch())
        match = unquoted.match(line);
    if (match.hasMatch())
        assign(context, match.captured(1), match.captured(2));
    return match.hasMatch();
}

QString includedname(const QString &line, const menucontext &context)
{
    return context.files.isEmpty() ? QString() : includeline.match(line).captured(1);
}

QString kerneloptions(const QString &options, const menucontext &context)
{
    static const QRegularExpression initrdoption(R"(initrd=\S*)");
    return context.adaptoptions(options).remove(initrdoption).trimmed();
}

QString titleof(QString line)
{
    return line.remove("menuentry", Qt::CaseInsensitive).remove('"').remove('{').remove('}').trimmed();
}

} // namespace

bootentrylist grub2entries(const QString &text, menucontext &context, const QStringList &visitedcfgs)
{
    static const QRegularExpression titleline = anycase(R"(^menuentry\s+".+")");
    static const QRegularExpression initrdline = anycase(R"(^initrd\s+(\S+))");
    entrybuilder menu(context, "Grub");
    for (const QString &written : menulines(text)) {
        const QString line = substitute(written, context);
        if (takeassignment(line, context))
            continue;
        if (const QString cfgname = includedname(line, context); !cfgname.isEmpty()) {
            menu.include(findincludedentries(grub2entries, cfgname, context, visitedcfgs));
        } else if (line.contains(titleline)) {
            menu.title(titleof(line));
        } else if (const auto initrd = initrdline.match(line); initrd.hasMatch()) {
            menu.current().initrd = initrd.captured(1);
        } else if (const auto kernel = kernelline.match(line); kernel.hasMatch()) {
            menu.kernel(kernel.captured(1));
            menu.current().options = kerneloptions(kernel.captured(2), context);
        }
    }
    return menu.entries;
}

QString grub2options(const QString &text, menucontext &context, const QStringList &visitedcfgs)
{
    for (const QString &written : menulines(text)) {
        const QString line = substitute(written, context);
        if (takeassignment(line, context))
            continue;
        if (const QString cfgname = includedname(line, context); !cfgname.isEmpty()) {
            QString options = findincludedoptions(grub2options, cfgname, context, visitedcfgs);
            if (!options.isEmpty())
                return options;
        } else if (const QString options = kernelline.match(line).captured(2); !options.isEmpty()) {
            return kerneloptions(options, context);
        }
    }
    return {};
}

void readgrubvars(const QString &text, menucontext &context)
{
    for (const QString &written : menulines(text)) {
        const QString line = substitute(written, context);
        if (!takeassignment(line, context) && line.count('=') == 1)
            assign(context, line.section('=', 0, 0).trimmed(), line.section('=', 1).remove('"').trimmed());
    }
}
