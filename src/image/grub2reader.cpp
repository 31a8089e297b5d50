#include "image/readers.h"

namespace {

constexpr bool quoting = true;

// Puts in the variables; one that is not set gives nothing. A line that outgrows the bounds reads as blank.
QString substitute(const QString &line, menucontext &context)
{
    // What is escaped or in single quotes stays, unless those quotes stand between double ones.
    static const QRegularExpression piece(R"re(\\.|["']|\$(?|\{(\w+)\}|([A-Za-z_]\w*)))re");
    if (!line.contains('$'))
        return line;
    QString filled;
    QString quote;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch &match : piece.globalMatch(line)) {
        if (match.hasCaptured(1) && quote != "'") {
            const QString value = context.grubvars.value(match.captured(1));
            if (filled.size() + value.size() > longestline || !context.budget.allowstext(value.size()))
                return {};
            filled += line.mid(copied, match.capturedStart() - copied) + value;
            copied = match.capturedEnd();
        } else if (match.captured() == quote) {
            quote.clear();
        } else if (match.capturedLength() == 1 && quote.isEmpty()) {
            quote = match.captured();
        }
    }
    filled = (filled + line.mid(copied)).trimmed();
    return filled.size() <= longestline && context.budget.allowsline(filled.size()) ? filled : QString();
}

// The words of a command as GRUB parts them, without their quotes.
QStringList wordsof(const QString &text)
{
    static const QRegularExpression piece(R"re('([^']*+)'|\$?"((?:\\.|[^"\\])*+)"|\\(.)|([\s;{]++)|.)re");
    static const QRegularExpression escaped(R"re(\\([\\"$]))re");
    QStringList words{QString()};
    for (const QRegularExpressionMatch &match : piece.globalMatch(text)) {
        if (match.hasCaptured(4))
            words << QString();
        else if (match.hasCaptured(2))
            words.last() += match.captured(2).replace(escaped, "\\1");
        else
            words.last() += match.captured(match.lastCapturedIndex());
    }
    return words;
}

// Stores the variable if the line sets one.
bool takeassignment(const QString &line, menucontext &context)
{
    static const QRegularExpression assignment(R"(^(?|set\s+([^\s=]+)\s*=\s*|(\w+)=)(.*))");
    const QRegularExpressionMatch match = assignment.match(line);
    if (match.hasMatch())
        context.grubvars.insert(match.captured(1), wordsof(match.captured(2)).first());
    return match.hasMatch();
}

// The first word that is neither one of the command's options nor the value of one.
QString titleof(const QString &arguments)
{
    static const QStringList withvalue{"--class", "--hotkey", "--users", "--id", "--source"};
    const QStringList words = wordsof(arguments);
    for (qsizetype i = 0; i < words.size(); ++i) {
        static const QRegularExpression option(R"(^--(\w+(=.*)?)?$)");
        if (withvalue.contains(words[i]))
            ++i;
        else if (!words[i].contains(option))
            return words[i].trimmed();
    }
    return {};
}

void readlines(const QString &text, entrybuilder &menu)
{
    static const QRegularExpression includeline = anycase(R"(^(?:configfile|source)\s+(\S+.cfg)$)");
    static const QRegularExpression titleline = anycase(R"(^menuentry\s+(.+))");
    static const QRegularExpression initrdline = anycase(R"(^initrd\s+(\S.*))");
    static const QRegularExpression kernelline = anycase(R"(^linux\s+(\S+)\s*(.+)?)");
    static const QRegularExpression unwanted(R"(initrd=\S*|"")"); // or the quotes around nothing
    for (const QString &written : menulines(text, menu.context.budget, quoting)) {
        if (menu.finished())
            break;
        const QString line = substitute(written, menu.context);
        if (takeassignment(line, menu.context))
            continue;
        if (const auto include = includeline.match(line); include.hasMatch()) {
            menu.include(include.captured(1));
        } else if (const QString title = titleof(titleline.match(line).captured(1)); !title.isEmpty()) {
            menu.title(title);
        } else if (const auto initrd = initrdline.match(line); initrd.hasMatch()) {
            menu.initrds(wordsof(initrd.captured(1)));
        } else if (const auto kernel = kernelline.match(line); kernel.hasMatch()) {
            menu.kernel(wordsof(kernel.captured(1)).first());
            if (kernel.hasCaptured(2))
                menu.options(kernel.captured(2).remove(unwanted));
        }
    }
}

constexpr menuformat grub2{"Grub", readlines};

} // namespace

bootentrylist grub2entries(const QString &text, menucontext &context, const QStringList &visitedcfgs)
{
    return readentries(grub2, text, context, visitedcfgs);
}

bootentry grub2options(const QString &text, menucontext &context, const QStringList &visitedcfgs)
{
    return readoptions(grub2, text, context, visitedcfgs);
}

void readgrubvars(const QString &text, menucontext &context)
{
    // Not a script: a value runs to the end of its line.
    for (const QString &written : menulines(text, context.budget)) {
        const QString line = substitute(written, context);
        if (line.startsWith("set "))
            takeassignment(line, context);
        else if (line.contains('='))
            context.grubvars.insert(line.section('=', 0, 0).trimmed(),
                                    line.section('=', 1).remove('"').trimmed());
    }
}
