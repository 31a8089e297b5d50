#include "image/grubscript.h"
#include "image/readers.h"

#include "system/files.h"

#include <QDir>
#include <QSet>

#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include <regex.h>

namespace {

// What a test finds as GRUB runs the menu on a PC: what depends on the machine, a key or a search stays
// unknown, and so does what follows from it.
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

truth truthof(bool value)
{
    return value ? truth::yes : truth::no;
}

// One argument of a command after expansion and word splitting. It is unknown where a value in it is.
struct field {
    QString text;
    bool known = true;
    QString pattern; // of the path, where the text has wildcards outside quotes; "\\" makes the next plain
    bool wild = false;
};

using fieldlist = QList<field>;

// "$name", "${name}", "$1" or "${1}", and "$#", "$?", "$@" and "$*": the name is the first group.
const QString referencepattern = R"(\$(?|\{([A-Za-z_]\w*|\d+|[?#@*])\}|([A-Za-z_]\w*|\d+|[?#@*])))";

QStringList textsof(const fieldlist &fields)
{
    QStringList texts;
    for (const field &each : fields)
        texts << each.text;
    return texts;
}

// Puts together the fields of one word, piece by piece.
class fieldmaker {
public:
    void append(QStringView text, bool quoted, bool known = true)
    {
        part.text += text;
        part.known &= known;
        for (const QChar character : text) {
            const bool special = character == '*' || character == '?' || character == '\\';
            part.wild |= special && !quoted && character != '\\';
            if (special && (quoted || character == '\\'))
                part.pattern += '\\';
            part.pattern += character;
        }
        begun = true;
    }

    // A quote begins the field, even one around nothing.
    void begin() { begun = true; }

    // Ends the field and begins another.
    void next()
    {
        fields << std::exchange(part, {});
        begun = true;
    }

    // An unquoted value parts into fields at its blanks; one that cannot be known still stands for one.
    void split(const QString &value, bool known)
    {
        static const QRegularExpression blanks(R"([ \t\n]+)");
        const QStringList pieces = value.split(blanks);
        for (qsizetype i = 0; i < pieces.size(); ++i) {
            if (i > 0 && begun) {
                fields << std::exchange(part, {});
                begun = false;
            }
            if (!pieces[i].isEmpty())
                append(pieces[i], false, known);
        }
        if (!known)
            append({}, false, false);
    }

    qsizetype length() const { return part.text.size(); }

    fieldlist finished()
    {
        if (begun)
            fields << part;
        return fields;
    }

private:
    fieldlist fields;
    field part;
    bool begun = false;
};

// The groups of the match, the whole one first, as GRUB's POSIX matcher finds them: the leftmost match,
// and of those the longest. None where the expression is none or does not match.
std::optional<QStringList> posixmatch(const QString &expression, const QString &text)
{
    regex_t compiled;
    if (regcomp(&compiled, expression.toUtf8().constData(), REG_EXTENDED) != 0)
        return std::nullopt;
    const QByteArray subject = text.toUtf8();
    std::vector<regmatch_t> groups(compiled.re_nsub + 1);
    const int status = regexec(&compiled, subject.constData(), groups.size(), groups.data(), 0);
    regfree(&compiled);
    if (status != 0)
        return std::nullopt;
    QStringList found;
    for (const regmatch_t &group : groups)
        found << (group.rm_so < 0 ? QString()
                                  : QString::fromUtf8(subject.mid(group.rm_so, group.rm_eo - group.rm_so)));
    return found;
}

// Whether the name matches one level of a path's pattern, in which "*" and "?" stand for any characters
// and any one, and a backslash makes the next character plain. It compares each character of the name at
// most once for each character of the pattern, and adds the comparisons to `steps`.
bool wildmatch(QStringView pattern, QStringView name, qint64 &steps)
{
    qsizetype at = 0;
    qsizetype in = 0;
    qsizetype star = -1; // where the pattern goes on after the last "*"
    qsizetype from = 0;  // the first character of the name that the "*" has not taken yet
    while (in < name.size()) {
        ++steps;
        if (at < pattern.size() && pattern[at] == '*') {
            star = ++at;
            from = in;
            continue;
        }
        if (at < pattern.size()) {
            const bool plain = pattern[at] == '\\' && at + 1 < pattern.size();
            const QChar wanted = pattern[plain ? at + 1 : at];
            if ((!plain && wanted == '?') || wanted == name[in]) {
                at += plain ? 2 : 1;
                ++in;
                continue;
            }
        }
        if (star < 0)
            return false;
        at = star;
        in = ++from;
    }
    while (at < pattern.size() && pattern[at] == '*')
        ++at;
    return at == pattern.size();
}

// Paths in the menu against the image's own files, as GRUB finds them on the medium it started from.
class imagefiles {
public:
    explicit imagefiles(menucontext &context) : context(context) {}

    // The path without its device, or nothing when the device may be another than the image.
    static std::optional<QString> onimage(const QString &path)
    {
        static const QRegularExpression device(R"(^\(([^)]*)\))");
        const QRegularExpressionMatch match = device.match(path);
        if (!match.captured(1).isEmpty())
            return std::nullopt;
        const QString rest = path.mid(match.capturedLength());
        if (!rest.startsWith('/'))
            return std::nullopt;
        return QDir::cleanPath(rest).mid(1);
    }

    truth test(QChar kind, const field &operand) const
    {
        const std::optional<QString> path = operand.known ? onimage(operand.text) : std::nullopt;
        if (!path)
            return truth::unknown;
        if (!climbsthroughfolders(operand.text))
            return truth::no;
        const QString member = memberof(*path);
        const bool file = !path->isEmpty() && context.index.namesakes(member).contains(member);
        if (kind == 'f')
            return truthof(file);
        if (kind == 's')
            return truthof(file && context.index.dataof(member).size > 0);
        const bool folder = !file && (path->isEmpty() || holdsfolder(member));
        if (kind == 'd')
            return truthof(folder);
        return truthof(file || folder);
    }

    // What a word with wildcards names, in the order in which GRUB finds them in the image's directories,
    // which is the byte order of their names, capitals before small letters; nothing when it names no file.
    // The comparisons cost the budget.
    QStringList glob(const field &word) const
    {
        constexpr qint64 stepsperlookup = 64;
        const std::optional<QString> path = onimage(word.text);
        const qsizetype cut = word.pattern.indexOf('/');
        if (!path || path->isEmpty() || cut < 0)
            return {};
        const QStringList levels = word.pattern.mid(cut + 1).split('/');
        const QString top = context.topdir.isEmpty() ? QString() : context.topdir + '/';
        QSet<QString> found;
        qint64 steps = 0;
        for (const archivemember &member : context.index.members()) {
            ++steps;
            if (steps >= stepsperlookup &&
                !context.budget.allowslookups(std::exchange(steps, 0) / stepsperlookup))
                return {};
            if (!member.path.startsWith(top))
                continue;
            const QStringList names = member.path.mid(top.size()).split('/');
            bool matches = names.size() >= levels.size();
            for (qsizetype i = 0; matches && i < levels.size(); ++i)
                matches = wildmatch(levels[i], names[i], steps);
            if (matches)
                found.insert('/' + names.first(levels.size()).join('/'));
        }
        QStringList names(found.begin(), found.end());
        std::ranges::sort(names);
        return names;
    }

private:
    // GRUB goes through a path a name at a time, so a ".." names the folder above only where the name
    // before it is a folder of the image.
    bool climbsthroughfolders(const QString &path) const
    {
        QStringList folders;
        for (const QString &name :
             path.section(')', path.startsWith('(') ? 1 : 0).split('/', Qt::SkipEmptyParts)) {
            if (name == "..") {
                if (!folders.isEmpty() && !holdsfolder(memberof(folders.join('/'))))
                    return false;
                if (!folders.isEmpty())
                    folders.removeLast();
            } else if (name != ".") {
                folders << name;
            }
        }
        return true;
    }

    QString memberof(const QString &path) const
    {
        return context.topdir.isEmpty() ? path : context.topdir + '/' + path;
    }

    bool holdsfolder(const QString &member) const
    {
        const QString inside = member + '/';
        return std::ranges::any_of(members(),
                                   [&](const archivemember &each) { return each.path.startsWith(inside); });
    }

    // Each look through all of the image's files costs the budget, as the include resolver's does.
    const archivefiles &members() const
    {
        constexpr qsizetype namesperlookup = 8;
        static const archivefiles none;
        const archivefiles &all = context.index.members();
        return context.budget.allowslookups(1 + all.size() / namesperlookup) ? all : none;
    }

    menucontext &context;
};

// The arguments of a "[" or "test" command, read as GRUB's "test" reads them: tests side by side hold
// together, as with "-a", "-o" joins such runs, "!" turns the next test, and a word that is no test holds
// when it is not empty, so that no words at all hold.
class condition {
public:
    condition(fieldlist words, const imagefiles &image) : words(std::move(words)), image(image) {}

    truth value()
    {
        qsizetype at = 0;
        return expression(at, 0);
    }

private:
    static constexpr int deepestgroup = 32;

    truth expression(qsizetype &at, int depth)
    {
        static const QStringList comparisons{"=",   "==",  "!=",  "<",   "<=",  ">",   ">=",   "-eq", "-ne",
                                             "-lt", "-le", "-gt", "-ge", "-nt", "-ot", "-pgt", "-plt"};
        if (depth > deepestgroup)
            return truth::unknown;
        truth all = truth::yes;
        truth any = truth::no;
        bool invert = false;
        const auto add = [&](truth test) {
            all = both(all, invert ? negated(test) : test);
            invert = false;
        };
        while (at < words.size()) {
            const QString &word = words[at].text;
            if (at + 2 < words.size() && comparisons.contains(words[at + 1].text)) {
                add(compare(words[at], words[at + 1].text, words[at + 2]));
                at += 3;
            } else if (at + 1 < words.size() && QStringList{"-e", "-f", "-d", "-s"}.contains(word)) {
                add(image.test(word[1], words[at + 1]));
                at += 2;
            } else if (at + 1 < words.size() && (word == "-n" || word == "-z")) {
                const field &operand = words[at + 1];
                add(operand.known ? truthof(operand.text.isEmpty() == (word == "-z")) : truth::unknown);
                at += 2;
            } else if (word == ")") {
                ++at;
                return either(any, all);
            } else if (word == "(") {
                ++at;
                add(expression(at, depth + 1));
            } else if (word == "!") {
                invert = !invert;
                ++at;
            } else if (word == "-o") {
                any = either(any, all);
                all = truth::yes;
                ++at;
            } else if (word == "-a") {
                ++at;
            } else {
                add(words[at].known ? truthof(!word.isEmpty()) : truth::unknown);
                ++at;
            }
        }
        return either(any, all);
    }

    static truth compare(const field &left, const QString &how, const field &right)
    {
        if (!left.known || !right.known || QStringList{"-nt", "-ot", "-pgt", "-plt"}.contains(how))
            return truth::unknown;
        if (how.startsWith('-')) {
            const qlonglong one = number(left.text);
            const qlonglong other = number(right.text);
            return ordered(one < other ? -1 : one > other ? 1 : 0, how.mid(1));
        }
        return ordered(left.text.compare(right.text), how);
    }

    // A number as GRUB reads one: after blanks and a "-", the digits that it begins with, octal after a
    // "0" and hexadecimal after "0x"; a word that begins with none is 0.
    static qlonglong number(const QString &text)
    {
        constexpr qlonglong largest = std::numeric_limits<qlonglong>::max() / 16;
        qsizetype at = 0;
        while (at < text.size() && QStringView(u" \t\n\r\f\v").contains(text[at]))
            ++at;
        const bool minus = at < text.size() && text[at] == '-';
        at += minus;
        int base = 10;
        if (text.mid(at, 2) == u"0x") {
            base = 16;
            at += 2;
        } else if (at + 1 < text.size() && text[at] == '0' && text[at + 1] >= '0' && text[at + 1] <= '7') {
            base = 8;
        }
        qlonglong value = 0;
        for (; at < text.size() && value < largest; ++at) {
            const int digit = QString(text[at]).toInt(nullptr, 16);
            if (digit >= base || (digit == 0 && text[at] != '0'))
                break;
            value = value * base + digit;
        }
        return minus ? -value : value;
    }

    // Whether the order of two values is what the comparison asks for.
    static truth ordered(int order, const QString &how)
    {
        if (how == "=" || how == "==" || how == "eq")
            return truthof(order == 0);
        if (how == "!=" || how == "ne")
            return truthof(order != 0);
        if (how == "<" || how == "lt")
            return truthof(order < 0);
        if (how == "<=" || how == "le")
            return truthof(order <= 0);
        if (how == ">" || how == "gt")
            return truthof(order > 0);
        return truthof(order >= 0);
    }

    fieldlist words;
    const imagefiles &image;
};

// A script being run keeps its text, which its functions' words point into.
struct script {
    QString text;
    grubblock commands;
};

struct function {
    std::shared_ptr<const script> from;
    const grubblock *body = nullptr;
};

// Runs a menu as GRUB on a PC runs it before it shows the menu, and hands the entries' kernels, initrds
// and options to the builder. Entries and submenus run where they stand, in a scope of their own.
class interpreter {
public:
    explicit interpreter(entrybuilder &menu) : menu(&menu), context(menu.context), image(context)
    {
        // Variables that earlier menus set may have been set otherwise on this run.
        for (auto each = context.grubvars.cbegin(); each != context.grubvars.cend(); ++each)
            state.variables.insert(each.key(), {each.value(), false});
        for (const char *name : builtins)
            state.exported.insert(name);
        state.variables.insert("grub_platform", {"pc", true});
        state.variables.insert("grub_cpu", {{}, false});
        state.variables.insert("cmdpath", {{}, false});
        // Unless the menus set it, GRUB's prefix is the folder in which it found the first of them.
        // The image's top directory, which the drive does not keep, is no folder of GRUB's.
        const QString top = context.topdir + '/';
        const QString folder = folderof(menu.topmenu());
        ownprefix =
            ('/' + (top.size() > 1 && folder.startsWith(top) ? folder.mid(top.size()) : folder)).chopped(1);
        if (!menu.topmenu().isEmpty() && !context.grubvars.contains("prefix"))
            state.variables.insert("prefix", {ownprefix, true});
    }

    // Hands the variables on to the menus read later.
    void handon()
    {
        QHash<QString, QString> values;
        for (auto each = state.variables.cbegin(); each != state.variables.cend(); ++each) {
            const bool own = each.key() == "prefix" && each->value == ownprefix;
            if (!own && !QStringList{"grub_platform", "grub_cpu", "cmdpath"}.contains(each.key()))
                values.insert(each.key(), each->value);
        }
        context.grubvars = values;
    }

    // A menu that this one includes runs in the same state, with the builder that reads its entries. The
    // first menu, and each that "configfile" reads, is a menu of its own, whose entries run in the state
    // that it leaves: it is run once without them to find that state, then once more.
    void run(const QString &text, entrybuilder &into)
    {
        auto file = std::make_shared<script>(script{text, {}});
        file->commands = parsegrubscript(file->text, context.budget);
        entrybuilder *const outer = std::exchange(menu, &into);
        const std::shared_ptr<const script> before = std::exchange(current, file);
        const bool fresh = std::exchange(newcontext, false);
        const bool own = (fresh || !begun) && !rehearsing;
        begun = true;
        std::optional<scope> saved;
        if (fresh) { // "configfile" sees only exported variables, and what it sets stays in it
            saved = state;
            keepexported();
        }
        const std::optional<menustate> outerleft = left;
        const int outerchosen = std::exchange(chosen, 0);
        if (own)
            rehearse(file->commands, into);
        runblock(file->commands);
        left = outerleft;
        chosen = outerchosen;
        if (saved) {
            saved->functions = state.functions;
            state = *saved;
        }
        newcontext = fresh;
        current = before;
        menu = outer;
    }

private:
    struct variable {
        QString value;
        bool known = true;
    };

    struct scope {
        QHash<QString, variable> variables;
        QSet<QString> exported;
        QHash<QString, function> functions;
    };

    struct menustate {
        scope state;
        bool loadedenv = false;
    };

    // Runs the commands without their entries, and keeps the state that they leave in `left`.
    void rehearse(const grubblock &commands, entrybuilder &into)
    {
        const menustate first{state, loadedenv};
        entrybuilder aside = into.aside();
        menu = &aside;
        rehearsing = true;
        runblock(commands);
        rehearsing = false;
        menu = &into;
        left = menustate{state, loadedenv};
        state = first.state;
        loadedenv = first.loadedenv;
        stopped = false;
        way = leaving::none;
    }

    static constexpr const char *builtins[] = {"root", "prefix", "grub_platform", "grub_cpu", "cmdpath"};
    static constexpr int deepestcall = 32;

    enum class leaving { none, iteration, loop, function };

    truth runblock(const grubblock &commands)
    {
        truth status = truth::yes;
        for (const grubcommand &command : commands) {
            if (stopped || way != leaving::none)
                break;
            status = runcommand(command);
        }
        return status;
    }

    truth runcommand(const grubcommand &command)
    {
        if (menu->finished() || !context.budget.allowsline(0)) {
            stopped = true;
            return truth::unknown;
        }
        truth status = truth::yes;
        switch (command.what) {
        case grubcommand::kind::simple:
            status = simple(command.words);
            break;
        case grubcommand::kind::branches:
            status = branches(command);
            break;
        case grubcommand::kind::loop:
            status = loop(command);
            break;
        case grubcommand::kind::repeat:
            status = repeat(command);
            break;
        case grubcommand::kind::function:
            if (!command.words.empty())
                state.functions.insert(raw(command.words[0]).toString(), {current, &command.blocks[0]});
            break;
        case grubcommand::kind::entry:
            status = entry(command);
            break;
        }
        return command.negated ? negated(status) : status;
    }

    // What GRUB on a PC does with the branches: a branch whose test cannot be known is read, and so is
    // every later one until a test that holds. What those set is unknown after them.
    truth branches(const grubcommand &command)
    {
        const size_t tests = command.blocks.size() / 2;
        bool taken = false;
        bool guessed = false;
        for (size_t branch = 0; branch < tests && !taken && !stopped; ++branch) {
            doubt += guessed;
            const truth test = runblock(command.blocks[2 * branch]);
            doubt -= guessed;
            if (test != truth::no)
                runbranch(command.blocks[2 * branch + 1], test == truth::yes && !guessed, guessed);
            guessed |= test == truth::unknown;
            taken |= test == truth::yes;
        }
        if (command.blocks.size() % 2 == 1 && !taken)
            runbranch(command.blocks.back(), !guessed, guessed);
        return truth::yes;
    }

    void runbranch(const grubblock &body, bool sure, bool alternative)
    {
        doubt += !sure;
        alternatives += alternative;
        runblock(body);
        doubt -= !sure;
        alternatives -= alternative;
    }

    truth loop(const grubcommand &command)
    {
        if (command.words.empty())
            return truth::yes;
        const QString name = raw(command.words[0]).toString();
        const fieldlist values = expand({command.words.begin() + 1, command.words.end()});
        for (const field &value : values) {
            if (stopped || !context.budget.allowslookups(1))
                break;
            assign(name, value.text, value.known);
            runblock(command.blocks[0]);
            if (way == leaving::loop || way == leaving::iteration) {
                const bool ended = way == leaving::loop;
                way = leaving::none;
                if (ended)
                    break;
            }
        }
        return truth::yes;
    }

    // Runs again while its test holds, as long as the budget lasts. A test that cannot be known lets the
    // body be read once more, as a branch that GRUB may not run, and ends the loop; so does a "break" that
    // GRUB may take, as in a loop that waits for a key.
    truth repeat(const grubcommand &command)
    {
        const bool until = raw(command.words[0]) == u"until";
        while (!stopped && context.budget.allowslookups(1)) {
            const bool outer = std::exchange(doubtfulleaving, false);
            const truth test = runblock(command.blocks[0]);
            const truth goes = until ? negated(test) : test;
            if (goes != truth::no)
                runbranch(command.blocks[1], goes == truth::yes, false);
            const bool ended =
                goes != truth::yes || doubtfulleaving || way == leaving::loop || way == leaving::function;
            doubtfulleaving |= outer;
            if (way == leaving::loop || way == leaving::iteration)
                way = leaving::none;
            if (ended)
                break;
        }
        return truth::yes;
    }

    // A menu entry's title is $1 and its other arguments $2, $3 and so on; the options of the command
    // are none of them.
    truth entry(const grubcommand &command)
    {
        static const QStringList withvalue{"--class", "--users", "--hotkey", "--id", "--source"};
        const QString keyword = raw(command.words[0]).toString().toLower();
        const bool isentry = keyword == "menuentry" || keyword == "hiddenentry";
        if (!isentry && keyword != "submenu") {
            runblock(command.blocks[0]);
            return truth::yes;
        }
        const fieldlist words = expand({command.words.begin() + 1, command.words.end()}, false);
        fieldlist positional;
        bool options = true;
        for (qsizetype i = 0; i < words.size(); ++i) {
            const QString &text = words[i].text;
            if (options && text == "--")
                options = false;
            else if (options && withvalue.contains(text))
                ++i;
            else if (!options || !text.startsWith("--"))
                positional << words[i];
        }
        const QString title = positional.isEmpty() ? QString() : positional[0].text.trimmed();
        if (rehearsing)
            return truth::yes;
        if (isentry && !title.isEmpty()) {
            menu->title(title);
            if (keyword == "hiddenentry")
                menu->hide();
        }
        const scope saved = state;
        const fieldlist outer = std::exchange(arguments, positional);
        const bool before = loadedenv;
        // GRUB runs the body when the entry is chosen, in the state that the whole menu left; an entry
        // of a submenu, in the state that the submenu's body left.
        if (left && chosen == 0) {
            state = left->state;
            loadedenv = left->loadedenv;
        }
        if (!isentry) // a submenu opens a context of its own, which has only exported variables
            keepexported();
        ++chosen;
        runblock(command.blocks[0]);
        --chosen;
        state = saved;
        loadedenv = before;
        arguments = outer;
        if (way != leaving::function)
            way = leaving::none;
        return truth::yes;
    }

    truth simple(const std::vector<grubword> &words)
    {
        static const QRegularExpression assignment(R"(^[A-Za-z_]\w*=)");
        fieldlist fields = expand(words);
        if (stopped || fields.isEmpty())
            return truth::yes;
        if (raw(words[0]).contains(assignment)) {
            const field &first = fields[0];
            assign(first.text.section('=', 0, 0), first.text.section('=', 1), first.known);
            return truth::yes;
        }
        const QString name = fields[0].text;
        const QString command = name.toLower();
        if (name == "set")
            return set(fields.mid(1));
        if (name == "unset") {
            for (const field &each : fields.mid(1))
                state.variables.remove(each.text);
        } else if (name == "export") {
            for (const field &each : fields.mid(1))
                state.exported.insert(each.text);
        } else if (name == "true" || name == "false") {
            return truthof(name == "true");
        } else if (name == "[" || name == "test") {
            // GRUB drops a closing bracket, for either name, and does without one.
            return condition(fields.mid(1, fields.size() - (fields.last().text == "]" ? 2 : 1)), image)
                .value();
        } else if (name == "cpuid") {
            return cpuid(fields.mid(1));
        } else if (name == "search" || name.startsWith("search.")) {
            return search(fields);
        } else if (name == "regexp") {
            return regexp(fields.mid(1));
        } else if (name == "setparams") {
            arguments = fields.mid(1);
        } else if (name == "shift") {
            if (!arguments.isEmpty())
                arguments.removeFirst();
        } else if (name == "break" || name == "continue" || name == "return") {
            doubtfulleaving |= doubt > 0;
            if (doubt == 0 && (name != "return" || calls > 0))
                way = name == "break"      ? leaving::loop
                      : name == "continue" ? leaving::iteration
                                           : leaving::function;
        } else if (command == "source" || command == "configfile") {
            include(fields, command == "configfile");
        } else if (alternatives > 0 && menu->haskernel() && isbootfile(command)) {
            // an entry starts one kernel: "if cpuid -l; then linux /k64; else linux /k32; fi"
        } else if (command == "linux" || command == "linuxefi" || command == "linux16") {
            kernel(fields);
        } else if (command == "initrd" || command == "initrdefi" || command == "initrd16") {
            menu->initrds(textsof(fields.mid(1)).filter(QRegularExpression(".")));
        } else if ((command == "multiboot" || command == "multiboot2") && fields.size() > 1) {
            menu->multiboot(fields[1].text);
        } else if (state.functions.contains(name)) {
            return call(state.functions.value(name), fields.mid(1));
        } else {
            return unknowncommand(fields);
        }
        return truth::yes;
    }

    static bool isbootfile(const QString &command)
    {
        return command.startsWith("linux") || command.startsWith("initrd");
    }

    // GRUB's "set" takes "name=value"; "name = value" is read so too.
    truth set(const fieldlist &words)
    {
        if (words.isEmpty())
            return truth::yes;
        const field &first = words[0];
        if (first.text.contains('=')) {
            assign(first.text.section('=', 0, 0).trimmed(), first.text.section('=', 1), first.known);
        } else if (words.size() > 1 && words[1].text.startsWith('=')) {
            const field value =
                words[1].text.size() > 1 ? field{words[1].text.mid(1), words[1].known} : words.value(2);
            assign(first.text, value.text, value.known && first.known);
        }
        return truth::yes;
    }

    // A PC of today has both long mode and PAE; without an option, the command tests long mode.
    static truth cpuid(const fieldlist &words)
    {
        static const QStringList features{"-l", "--long-mode", "-p", "--pae"};
        return truthof(words.isEmpty() || std::ranges::any_of(words, [](const field &each) {
                           return features.contains(each.text);
                       }));
    }

    // "search" by a file, a label or a UUID finds what the image has, as it does on the CD; other disks of
    // the PC may have more. Where it finds something, the variable that it sets names a disk.
    truth search(const fieldlist &words)
    {
        static const QStringList withvalue{"--hint",           "--hint-bios",     "--hint-efi",
                                           "--hint-baremetal", "--hint-ieee1275", "--hint-arc",
                                           "--hint-uboot",     "--hint-coreboot"};
        static const QHash<QString, QChar> kinds{{"-f", 'f'}, {"--file", 'f'},    {"search.file", 'f'},
                                                 {"-l", 'l'}, {"--label", 'l'},   {"search.fs_label", 'l'},
                                                 {"-u", 'u'}, {"--fs-uuid", 'u'}, {"search.fs_uuid", 'u'}};
        QChar kind = kinds.value(words[0].text);
        QString variable;
        fieldlist names;
        for (qsizetype i = 1; i < words.size(); ++i) {
            const QString &word = words[i].text;
            if (kinds.contains(word))
                kind = kinds.value(word);
            else if (word == "--set" || word == "-s") // the name may follow as a word of its own
                variable =
                    i + 1 < words.size() && !words[i + 1].text.startsWith('-') ? words[++i].text : "root";
            else if (word.startsWith("--set="))
                variable = word.mid(6);
            else if (withvalue.contains(word))
                ++i;
            else if (!word.startsWith('-'))
                names << words[i];
        }
        truth found = truth::unknown;
        if (names.size() == 1 && names[0].known) {
            const QString &name = names[0].text;
            const QString &label = context.volumelabel;
            const QString &uuid = context.volumeuuid;
            if (kind == 'f')
                found = image.test('f', names[0]);
            else if (kind == 'l' && !label.isEmpty())
                found = truthof(name == label);
            else if (kind == 'u' && !uuid.isEmpty())
                found = truthof(name.compare(uuid, Qt::CaseInsensitive) == 0);
        } else if (names.isEmpty()) {
            found = truth::no;
        }
        if (found != truth::no && !variable.isEmpty())
            assign(variable, state.variables.value(variable).value, false);
        return found;
    }

    // "regexp [--set [number:]name]... expression text", or "-s" for "--set", stores the numbered group of
    // the match.
    truth regexp(const fieldlist &words)
    {
        QList<std::pair<int, QString>> stores;
        fieldlist operands;
        for (qsizetype i = 0; i < words.size(); ++i) {
            QString spec = words[i].text;
            if ((spec == "--set" || spec == "-s") && i + 1 < words.size())
                spec = words[++i].text;
            else if (spec.startsWith("--set="))
                spec = spec.mid(6);
            else {
                operands << words[i];
                continue;
            }
            const qsizetype colon = spec.indexOf(':');
            stores.append({colon < 0 ? -1 : spec.left(colon).toInt(), spec.mid(colon + 1)});
        }
        // A back-reference can make the matcher's work grow without bound.
        static const QRegularExpression backreference(R"(\\[1-9])");
        if (operands.size() != 2 || !operands[0].known || !operands[1].known ||
            operands[0].text.contains(backreference) ||
            !context.budget.allowsline(operands[0].text.size() + operands[1].text.size())) {
            for (const auto &[number, name] : std::as_const(stores))
                assign(name, {}, false);
            return truth::unknown;
        }
        const std::optional<QStringList> groups = posixmatch(operands[0].text, operands[1].text);
        if (!groups)
            return truth::no;
        // A name without a number takes the first group; a group that took no part leaves it empty.
        for (const auto &[number, name] : std::as_const(stores))
            assign(name, groups->value(number >= 0 ? number : 1), true);
        return truth::yes;
    }

    void include(const fieldlist &fields, bool configfile)
    {
        static const QRegularExpression menuname = anycase(R"(.cfg$)");
        if (fields.size() != 2 || !fields[1].text.contains(menuname))
            return;
        newcontext = configfile;
        menu->include(fields[1].text);
        newcontext = false;
    }

    // The kernel's options are the fields that follow its path, as GRUB hands them over.
    void kernel(const fieldlist &fields)
    {
        static const QRegularExpression unwanted(R"(initrd=\S*)");
        if (fields.size() < 2 || fields[1].text.isEmpty())
            return;
        menu->kernel(fields[1].text);
        QStringList options;
        for (const field &each : fields.mid(2))
            options << handedover(each.text);
        if (const QString joined = options.join(' '); !joined.trimmed().isEmpty())
            menu->options(QString(joined).remove(unwanted));
    }

    // GRUB puts a field with a blank in double quotes, and a backslash before each quote and backslash.
    static QString handedover(const QString &text)
    {
        QString made;
        for (const QChar character : text) {
            if (character == '\\' || character == '\'' || character == '"')
                made += '\\';
            made += character;
        }
        return text.contains(' ') ? '"' + made + '"' : made;
    }

    truth call(const function &called, const fieldlist &given)
    {
        if (calls >= deepestcall)
            return truth::unknown;
        const fieldlist outer = std::exchange(arguments, given);
        std::shared_ptr<const script> caller = std::exchange(current, called.from);
        ++calls;
        const truth status = runblock(*called.body);
        --calls;
        current = caller;
        arguments = outer;
        if (way == leaving::function)
            way = leaving::none;
        return status;
    }

    // Another command may set variables in a way of its own: "search --set=root", "load_env".
    truth unknowncommand(const fieldlist &fields)
    {
        if (fields[0].text == "load_env") {
            loadedenv = true;
            for (variable &each : state.variables)
                each.known = false;
        }
        for (const field &each : fields) {
            if (each.text == "--set")
                assign("root", state.variables.value("root").value, false);
            else if (each.text.startsWith("--set="))
                assign(each.text.mid(6), state.variables.value(each.text.mid(6)).value, false);
        }
        return truth::unknown;
    }

    void assign(const QString &name, const QString &value, bool known)
    {
        if (!name.isEmpty())
            state.variables.insert(name, {value, known && doubt == 0});
    }

    void keepexported()
    {
        state.variables.removeIf([this](const auto &each) { return !state.exported.contains(each.key()); });
    }

    QStringView raw(const grubword &word) const
    {
        return QStringView(current->text).sliced(word.start, word.end - word.start);
    }

    // The value of a variable, of a positional parameter ($1, $#, $@ and $*) or of the last status ($?).
    variable valueof(const QString &name)
    {
        variable found;
        if (name == "@" || name == "*") {
            found = {textsof(arguments).join(' '),
                     std::ranges::all_of(arguments, [](const field &each) { return each.known; })};
        } else if (name == "#") {
            found = {QString::number(arguments.size())};
        } else if (name == "?") {
            found.known = false;
        } else if (name.front().isDigit()) {
            const field argument = arguments.value(name.toInt() - 1);
            found = {name == "0" ? QString() : argument.text, argument.known};
        } else {
            found = state.variables.value(name, {{}, !loadedenv});
        }
        if (!context.budget.allowstext(found.value.size()))
            stopped = true;
        return found;
    }

    // A "$" reference at the place, and its name; nothing when there is none.
    static QString reference(QStringView word, qsizetype at, qsizetype &length)
    {
        static const QRegularExpression name("^" + referencepattern);
        const QRegularExpressionMatch match = name.match(word.sliced(at).toString());
        length = match.capturedLength();
        return match.captured(1);
    }

    // The fields of the words, as GRUB splits them: an unquoted value parts at blanks, and a word with
    // wildcards outside quotes stands for the image's files that it names, where there are some.
    fieldlist expand(const std::vector<grubword> &words, bool globbing = true)
    {
        fieldlist fields;
        for (const grubword &word : words) {
            fieldlist parts = expandword(raw(word));
            if (stopped)
                return {};
            for (field &part : parts) {
                const QStringList names =
                    globbing && part.wild && part.known ? image.glob(part) : QStringList();
                if (names.isEmpty())
                    fields << part;
                for (const QString &each : names)
                    fields << field{each};
            }
        }
        return fields;
    }

    fieldlist expandword(QStringView word)
    {
        fieldmaker made;
        QChar quote;
        qsizetype at = 0;
        while (at < word.size()) {
            const QChar here = word[at];
            qsizetype length = 0;
            if (here == '\\' && at + 1 < word.size()) {
                at += escaped(word.sliced(at), quote, made);
            } else if ((here == '\'' || here == '"') && (quote.isNull() || quote == here)) {
                quote = quote.isNull() ? here : QChar();
                made.begin();
                ++at;
            } else if (const QString name =
                           here == '$' && quote != '\'' ? reference(word, at, length) : QString();
                       !name.isEmpty()) {
                const variable value = valueof(name);
                at += length;
                if (quote.isNull()) {
                    made.split(value.value, value.known);
                } else if (name == "@") { // each argument a field of its own
                    for (qsizetype i = 0; i < arguments.size(); ++i) {
                        if (i > 0)
                            made.next();
                        made.append(arguments[i].text, true, arguments[i].known);
                    }
                } else {
                    made.append(value.value, true, value.known);
                }
            } else {
                made.append(word.sliced(at++, 1), !quote.isNull());
            }
            if (made.length() > longestline) {
                stopped = !context.budget.allowstext(made.length());
                return {};
            }
        }
        return made.finished();
    }

    // A backslash and what follows it, and how many characters they take. Outside quotes it escapes
    // anything, in double quotes only what they would take otherwise, and in single ones nothing; before a
    // line's end, it lets the line go on.
    static qsizetype escaped(QStringView text, QChar quote, fieldmaker &made)
    {
        const QChar next = text[1];
        if (next == '\n' || next == '\r')
            return next == '\r' ? 3 : 2;
        if (quote == '\'') {
            made.append(text.first(1), true);
            return 1;
        }
        if (!quote.isNull() && !QString("\\\"$").contains(next))
            made.append(text.first(1), true);
        made.append(text.sliced(1, 1), true);
        return 2;
    }

    entrybuilder *menu;
    menucontext &context;
    imagefiles image;
    scope state;
    fieldlist arguments;
    std::shared_ptr<const script> current;
    QString ownprefix;
    int doubt = 0;        // branches being read that GRUB may not run
    int alternatives = 0; // branches being read in place of one read before
    int calls = 0;
    leaving way = leaving::none;
    bool doubtfulleaving = false; // a "break", "continue" or "return" in a branch that GRUB may not run
    bool stopped = false;
    bool loadedenv = false;
    bool newcontext = false;
    bool begun = false;
    bool rehearsing = false;       // the run that only finds the state that the menu leaves
    std::optional<menustate> left; // that state
    int chosen = 0;                // entries of this menu whose bodies are running
};

// The interpreter of the menu whose includes are being read, if any.
interpreter *running = nullptr;

void readlines(const QString &text, entrybuilder &menu)
{
    if (running) {
        running->run(text, menu);
        return;
    }
    interpreter script(menu);
    running = &script;
    script.run(text, menu);
    script.handon();
    running = nullptr;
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
    for (QString line : menulines(text, context.budget)) {
        if (line.startsWith("set "))
            line = line.mid(4);
        if (line.contains('='))
            context.grubvars.insert(line.section('=', 0, 0).trimmed(),
                                    line.section('=', 1).remove('"').trimmed());
    }
}
