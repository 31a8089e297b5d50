#include "image/readers.h"

#include "system/files.h"

namespace {

constexpr bool quoting = true;

// Puts in the variables of `values`; one that is not there gives `unset`. A line that outgrows the bounds
// reads as blank.
QString substitute(const QString &line, const QHash<QString, QString> &values, readbudget &budget,
                   const QString &unset = {})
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
            const QString value = values.value(match.captured(1), unset);
            if (filled.size() + value.size() > longestline || !budget.allowstext(value.size()))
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
    return filled.size() <= longestline && budget.allowsline(filled.size()) ? filled : QString();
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

// A test as GRUB on a PC finds it, in three values: there `grub_platform` is "pc", a variable that the menu
// has surely set holds that value, and nothing else can be known before the start.
enum class truth { no, yes, unknown };

truth negated(truth value)
{
    return value == truth::unknown ? value : value == truth::yes ? truth::no : truth::yes;
}

truth both(truth one, truth other)
{
    if (one == truth::no || other == truth::no)
        return truth::no;
    return one == truth::yes && other == truth::yes ? truth::yes : truth::unknown;
}

truth either(truth one, truth other)
{
    return negated(both(negated(one), negated(other)));
}

// Stands in a test's word for a variable whose value cannot be known; no line holds it.
const QChar unknownvalue = QChar::Null;

// The arguments of a "[" or "test" command, with the variables in place, as far as they can be known.
class condition {
public:
    explicit condition(QStringList words) : words(std::move(words)) {}

    truth value()
    {
        const truth result = alternatives();
        return at == words.size() ? result : truth::unknown;
    }

private:
    truth alternatives()
    {
        truth result = conditions();
        while (take("-o"))
            result = either(result, conditions());
        return result;
    }

    truth conditions()
    {
        truth result = single();
        while (take("-a"))
            result = both(result, single());
        return result;
    }

    truth single()
    {
        static const QStringList comparisons{"=", "==", "!="};
        static const QStringList others{"-eq", "-ne", "-lt", "-le", "-gt",  "-ge",  "<",    "<=",
                                        ">",   ">=",  "-nt", "-ot", "-pgt", "-plt", "-pnt", "-pot"};
        if (at >= words.size())
            return truth::unknown;
        if (take("!"))
            return negated(single());
        if (take("(")) {
            const truth inner = alternatives();
            return take(")") ? inner : truth::unknown;
        }
        if (comparisons.contains(words.value(at + 1)) || others.contains(words.value(at + 1))) {
            const std::optional<QString> left = known(words[at]);
            const QString how = words[at + 1];
            const std::optional<QString> right = known(words.value(at + 2));
            at += 3;
            if (!left || !right || !comparisons.contains(how) || at > words.size())
                return truth::unknown;
            return (*left == *right) == (how != "!=") ? truth::yes : truth::no;
        }
        if (words[at] == "-n" || words[at] == "-z") {
            const bool empty = words[at] == "-z";
            const std::optional<QString> operand = known(words.value(at + 1));
            at += 2;
            if (!operand || at > words.size())
                return truth::unknown;
            return operand->isEmpty() == empty ? truth::yes : truth::no;
        }
        if (words[at].startsWith('-') && words[at].size() == 2) { // of a file, say
            at += 2;
            return truth::unknown;
        }
        const std::optional<QString> word = known(words[at++]);
        return !word ? truth::unknown : word->isEmpty() ? truth::no : truth::yes;
    }

    bool take(const char *word)
    {
        if (words.value(at) != word)
            return false;
        ++at;
        return true;
    }

    // The word, or nothing when a value in it cannot be known, such as that of a function's argument.
    static std::optional<QString> known(const QString &word)
    {
        static const QRegularExpression argument(R"(\$[\d?#@*])");
        return word.contains(unknownvalue) || word.contains(argument) ? std::nullopt : std::optional(word);
    }

    QStringList words;
    qsizetype at = 0;
};

// What GRUB on a PC does with the branches of "if" commands, as far as their tests can be known there.
// A branch whose test cannot be known is read, and so is every later one until a test that holds.
class branches {
public:
    explicit branches(readbudget &budget) : budget(budget) {}

    // Follows the command if it is one of an "if" or ends a block, and tells whether it is used up.
    bool follow(const QString &command)
    {
        if (command.endsWith('{'))
            ++depth;
        if (command == "}") {
            depth = std::max(depth - 1, 0);
            return true;
        }
        const QString keyword = firsttoken(command);
        if (keyword == "if")
            open.append(block{});
        if (open.isEmpty())
            return false;
        block &innermost = open.last();
        if (keyword == "if" || keyword == "elif") {
            innermost.testing = true;
            innermost.test = testof(command.mid(keyword.size()));
        } else if (keyword == "then" || keyword == "else") {
            enter(innermost, keyword == "else" ? truth::yes : innermost.test);
        } else if (keyword == "fi") {
            open.removeLast();
        } else if (innermost.testing) {
            innermost.test = testof(command); // the last command of the list decides
        } else {
            return false;
        }
        return true;
    }

    bool skipping() const
    {
        return std::ranges::any_of(open, [](const block &each) { return !each.reading; });
    }

    // Takes note of the value that a variable was given, which later tests know only if GRUB surely gave it:
    // not in an entry, a submenu or a function, which run only when chosen or called.
    void assigned(const QString &name, const QString &value)
    {
        if (depth > 0 || std::ranges::any_of(open, [](const block &each) { return !each.sure; }))
            known.remove(name);
        else
            known.insert(name, value);
    }

    // Whether a branch being read is an alternative to one read before, which GRUB may have run instead.
    bool alternative() const
    {
        return std::ranges::any_of(open, [](const block &each) { return each.alternative; });
    }

    // After a command that sets variables in a way of its own, such as "search --set=root".
    void forget() { known = {{"grub_platform", "pc"}}; }

private:
    struct block {
        bool testing = false;
        truth test = truth::unknown;
        bool taken = false;   // by the time the next branch is reached, for sure
        bool guessed = false; // some branch was read on a test that could not be known
        bool reading = true;
        bool sure = true; // GRUB runs the branch being read
        bool alternative = false;
    };

    static void enter(block &branch, truth test)
    {
        branch.testing = false;
        branch.reading = !branch.taken && test != truth::no;
        branch.sure = branch.reading && test == truth::yes && !branch.guessed;
        branch.alternative = branch.reading && branch.guessed;
        branch.guessed |= branch.reading && test == truth::unknown;
        branch.taken |= test == truth::yes;
    }

    truth testof(const QString &command)
    {
        QStringList words = wordsof(substitute(command.trimmed(), known, budget, unknownvalue));
        bool negative = false;
        while (words.value(0) == "!") {
            negative = !negative;
            words.removeFirst();
        }
        if (words.value(0) == "[" && words.last() == "]")
            words = words.mid(1, words.size() - 2);
        else if (words.value(0) == "test")
            words.removeFirst();
        else
            return truth::unknown;
        const truth value = condition(words).value();
        return negative ? negated(value) : value;
    }

    QList<block> open;
    int depth = 0; // of braces
    readbudget &budget;
    QHash<QString, QString> known{{"grub_platform", "pc"}};
};

// Stores the variable if the line sets one, and gives its name.
QString takeassignment(const QString &line, menucontext &context)
{
    static const QRegularExpression assignment(R"(^(?|set\s+([^\s=]+)\s*=\s*|(\w+)=)(.*))");
    const QRegularExpressionMatch match = assignment.match(line);
    if (match.hasMatch())
        context.grubvars.insert(match.captured(1), wordsof(match.captured(2)).first());
    return match.captured(1);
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
    static const QRegularExpression includeline = anycase(R"(^(?:configfile|source)\s+(\S.*))");
    static const QRegularExpression titleline = anycase(R"(^menuentry\s+(.+))");
    static const QRegularExpression hiddenline = anycase(R"(^hiddenentry\s+(.+))");
    static const QRegularExpression initrdline = anycase(R"(^initrd(?:efi|16)?\s+(\S.*))");
    static const QRegularExpression kernelline = anycase(R"(^linux(?:efi|16)?\s+(\S+)\s*(.+)?)");
    static const QRegularExpression multibootline = anycase(R"(^multiboot2?\s+(\S+))");
    static const QRegularExpression menuname = anycase(R"(.cfg$)");
    static const QRegularExpression unwanted(R"(initrd=\S*|"")"); // or the quotes around nothing
    static const QRegularExpression setsvariables(R"(--set\b|^load_env\b)");
    branches platform(menu.context.budget);
    // Unless the menus set it, GRUB's prefix is the folder in which it found the first of them.
    QHash<QString, QString> &variables = menu.context.grubvars;
    const QString ownprefix = ('/' + folderof(menu.topmenu())).chopped(1);
    const bool givesprefix = !menu.topmenu().isEmpty() && !variables.contains("prefix");
    if (givesprefix)
        variables.insert("prefix", ownprefix);
    for (const QString &written : menulines(text, menu.context.budget, quoting)) {
        if (menu.finished())
            break;
        if (platform.follow(written) || platform.skipping())
            continue;
        const QString line = substitute(written, variables, menu.context.budget);
        if (const QString name = takeassignment(line, menu.context); !name.isEmpty()) {
            platform.assigned(name, variables.value(name));
            continue;
        }
        if (line.contains(setsvariables))
            platform.forget();
        const QStringList included = wordsof(includeline.match(line).captured(1));
        if (included.size() == 1 && included[0].contains(menuname)) {
            menu.include(included[0]);
        } else if (const auto multiboot = multibootline.match(line); multiboot.hasMatch()) {
            menu.multiboot(wordsof(multiboot.captured(1)).first());
        } else if (const QString title = titleof(titleline.match(line).captured(1)); !title.isEmpty()) {
            menu.title(title);
        } else if (const QString hidden = titleof(hiddenline.match(line).captured(1)); !hidden.isEmpty()) {
            menu.title(hidden);
            menu.hide();
        } else if (platform.alternative() && menu.haskernel()) {
            continue; // an entry starts one kernel: "if cpuid -l; then linux /k64; else linux /k32; fi"
        } else if (const auto initrd = initrdline.match(line); initrd.hasMatch()) {
            menu.initrds(wordsof(initrd.captured(1)));
        } else if (const auto kernel = kernelline.match(line); kernel.hasMatch()) {
            menu.kernel(wordsof(kernel.captured(1)).first());
            if (kernel.hasCaptured(2))
                menu.options(kernel.captured(2).remove(unwanted));
        }
    }
    if (givesprefix && variables.value("prefix") == ownprefix)
        variables.remove("prefix");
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
        const QString line = substitute(written, context.grubvars, context.budget);
        if (line.startsWith("set "))
            takeassignment(line, context);
        else if (line.contains('='))
            context.grubvars.insert(line.section('=', 0, 0).trimmed(),
                                    line.section('=', 1).remove('"').trimmed());
    }
}
