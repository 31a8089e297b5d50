#include "image/grubscript.h"

#include "image/menureader.h"

#include <initializer_list>

namespace {

enum class token { word, end, open, close, none };

// Cuts the text into words, command ends (";" or a new line) and braces, past blanks, comments and
// lines that go on after a backslash.
class lexer {
public:
    explicit lexer(const QString &text) : text(text) {}

    token next(grubword &word)
    {
        skipblanks();
        if (at >= text.size())
            return token::none;
        const QChar here = text[at];
        if (here == '#') { // a comment begins only where a word could
            at = text.indexOf('\n', at);
            if (at < 0)
                at = text.size();
            return next(word);
        }
        if (here == '\n' || here == ';' || here == '{' || here == '}') {
            ++at;
            return here == '{' ? token::open : here == '}' ? token::close : token::end;
        }
        word.start = at;
        readword();
        word.end = at;
        return token::word;
    }

    qsizetype position() const { return at; }
    void rewind(qsizetype to) { at = to; }

private:
    bool continuation(qsizetype from) const
    {
        return from + 1 < text.size() && text[from] == '\\' &&
               (text[from + 1] == '\n' || (text[from + 1] == '\r' && text.mid(from + 2, 1) == "\n"));
    }

    qsizetype continuationlength(qsizetype from) const { return text[from + 1] == '\r' ? 3 : 2; }

    void skipblanks()
    {
        while (at < text.size()) {
            if (isgrubblank(text[at]))
                ++at;
            else if (continuation(at))
                at += continuationlength(at);
            else
                break;
        }
    }

    static bool endsword(QChar character)
    {
        return isgrubblank(character) || character == '\n' || character == ';' || character == '{' ||
               character == '}';
    }

    void readword()
    {
        while (at < text.size() && !endsword(text[at])) {
            const QChar here = text[at];
            if (continuation(at)) {
                // A word goes on over the line's end only where the next line does not begin with a blank.
                const qsizetype after = at + continuationlength(at);
                if (after >= text.size() || endsword(text[after]))
                    return;
                at = after;
            } else if (here == '\\') {
                at += 2;
            } else if (here == '\'') {
                const qsizetype close = text.indexOf('\'', at + 1);
                at = close < 0 ? text.size() : close + 1;
            } else if (here == '"') {
                for (++at; at < text.size() && text[at] != '"'; ++at) {
                    if (text[at] == '\\')
                        ++at;
                }
                ++at;
            } else if (here == '$' && text.mid(at + 1, 1) == "{") {
                const qsizetype close = text.indexOf('}', at);
                at = close < 0 ? text.size() : close + 1;
            } else {
                ++at;
            }
        }
        at = std::min(at, text.size());
    }

    const QString &text;
    qsizetype at = 0;
};

class parser {
public:
    parser(const QString &text, readbudget &budget) : text(text), lex(text), budget(budget) { advance(); }

    grubblock script()
    {
        grubblock commands;
        while (!broken && kind != token::none) {
            std::ranges::move(list({}), std::back_inserter(commands));
            advance(); // a closing brace that closes nothing
        }
        return commands;
    }

private:
    static constexpr int deepestblock = 64;

    void advance() { kind = lex.next(word); }

    QStringView raw(const grubword &each) const
    {
        return QStringView(text).sliced(each.start, each.end - each.start);
    }

    bool at(const char *keyword) const
    {
        return kind == token::word && raw(word) == QLatin1StringView(keyword);
    }

    bool atany(std::initializer_list<const char *> keywords) const
    {
        return std::ranges::any_of(keywords, [this](const char *keyword) { return at(keyword); });
    }

    void skipends()
    {
        while (kind == token::end)
            advance();
    }

    // Takes the keyword if it is there; a script that lacks it ends the block all the same.
    void expect(const char *keyword)
    {
        skipends();
        if (at(keyword))
            advance();
    }

    void expectclose()
    {
        skipends();
        if (kind == token::close)
            advance();
    }

    // Commands up to one of the keywords, a closing brace or the end.
    grubblock list(std::initializer_list<const char *> ends, int depth = 0)
    {
        grubblock commands;
        while (!broken) {
            skipends();
            if (kind == token::none || kind == token::close || atany(ends))
                break;
            if (kind == token::open) { // braces around commands only group them
                advance();
                grubblock inner = list({}, depth + 1);
                expectclose();
                std::ranges::move(inner, std::back_inserter(commands));
                continue;
            }
            grubcommand command = parsecommand(depth);
            if (broken)
                break;
            // "!" alone is a command too, which fails.
            if (!command.words.empty() || !command.blocks.empty() || command.negated)
                commands.push_back(std::move(command));
        }
        return commands;
    }

    grubblock body(std::initializer_list<const char *> ends, int depth)
    {
        if (depth >= deepestblock)
            broken = true;
        return broken ? grubblock() : list(ends, depth + 1);
    }

    grubcommand parsecommand(int depth)
    {
        grubcommand command;
        if (at("!")) {
            advance();
            command = parsecommand(depth);
            command.negated = !command.negated;
            return command;
        }
        if (at("if"))
            return branches(depth);
        if (at("for") || at("while") || at("until"))
            return loop(depth);
        if (at("function")) {
            advance();
            command.what = grubcommand::kind::function;
            if (kind == token::word)
                command.words.push_back(word);
            advance();
            return block(std::move(command), depth);
        }
        while (kind == token::word) {
            command.words.push_back(word);
            advance();
        }
        if (command.words.empty()) // a "!" before nothing
            return command;
        if (!affordable(command)) { // and so does its block
            if (kind == token::open)
                block({}, depth);
            return {};
        }
        const bool function = command.words.size() <= 2 && raw(command.words.back()).endsWith(u"()");
        if (kind != token::open && !((function || isentry(command)) && bracefollows()))
            return command;
        // "name() {" and "name () {" define a function, as in a shell.
        if (function) {
            command.what = grubcommand::kind::function;
            grubword &name = command.words.front();
            if (raw(name).endsWith(u"()"))
                name.end -= 2;
            command.words.resize(1);
        } else {
            command.what = grubcommand::kind::entry; // or a block that GRUB would refuse, read all the same
        }
        return block(std::move(command), depth);
    }

    bool isentry(const grubcommand &command) const
    {
        static const QStringList keywords{"menuentry", "hiddenentry", "submenu"};
        return keywords.contains(raw(command.words.front()).toString(), Qt::CaseInsensitive);
    }

    // Whether a block's brace stands on one of the next lines; if not, nothing is taken.
    bool bracefollows()
    {
        const qsizetype before = lex.position();
        skipends();
        if (kind == token::open)
            return true;
        lex.rewind(before);
        kind = token::end;
        return false;
    }

    grubcommand block(grubcommand command, int depth)
    {
        skipends();
        if (kind != token::open)
            return command;
        advance();
        command.blocks.push_back(body({}, depth));
        expectclose();
        return command;
    }

    grubcommand branches(int depth)
    {
        grubcommand command{.what = grubcommand::kind::branches};
        advance();
        while (!broken) {
            command.blocks.push_back(body({"then"}, depth));
            expect("then");
            command.blocks.push_back(body({"elif", "else", "fi"}, depth));
            if (!at("elif"))
                break;
            advance();
        }
        if (at("else")) {
            advance();
            command.blocks.push_back(body({"fi"}, depth));
        }
        expect("fi");
        return command;
    }

    grubcommand loop(int depth)
    {
        grubcommand command{.what = at("for") ? grubcommand::kind::loop : grubcommand::kind::repeat};
        if (command.what == grubcommand::kind::repeat) {
            command.words.push_back(word);
            advance();
            command.blocks.push_back(body({"do"}, depth));
        } else {
            advance();
            if (kind == token::word)
                command.words.push_back(word);
            advance();
            if (at("in"))
                advance();
            while (kind == token::word) {
                command.words.push_back(word);
                advance();
            }
            if (!affordable(command))
                command.words.resize(std::min<size_t>(command.words.size(), 1));
        }
        expect("do");
        command.blocks.push_back(body({"done"}, depth));
        expect("done");
        return command;
    }

    bool affordable(const grubcommand &command)
    {
        if (command.words.empty())
            return true;
        const qsizetype length = command.words.back().end - command.words.front().start;
        if (!budget.allowsline(length))
            broken = true;
        return !broken && length <= longestline;
    }

    const QString &text;
    lexer lex;
    readbudget &budget;
    token kind = token::none;
    grubword word;
    bool broken = false;
};

} // namespace

bool isgrubblank(QChar character)
{
    return character == ' ' || character == '\t' || character == '\r' || character == QChar::ByteOrderMark;
}

grubblock parsegrubscript(const QString &text, readbudget &budget)
{
    if (!budget.allowstext(text.size()))
        return {};
    return parser(text, budget).script();
}
