#include "install/grubtext.h"

#include "system/devices.h"

#include <QRegularExpression>

namespace {

int letterindex(QChar letter)
{
    return letter.toLower().unicode() - 'a';
}

QString drivename(const QString &device, int firstpartition)
{
    const int disk = devdiskindex(device);
    const int partition = devpartindex(device);
    if (disk < 0 || partition < 0)
        return {};
    return QString("(hd%1,%2)").arg(disk).arg(partition + firstpartition);
}

struct lineedit {
    QString pattern;
    const char *replacement;
    bool onlyfirst = false;
};

QStringList linesof(const QByteArray &text)
{
    return QString::fromLatin1(text.endsWith('\n') ? text.chopped(1) : text).split('\n');
}

// The lines as a text that ends with two empty lines, ready for entries to follow.
QByteArray joinlines(const QStringList &lines)
{
    return lines.join('\n').toLatin1() + "\n\n\n";
}

// Applies each edit to the lines that it matches as a whole.
QByteArray editlines(const QByteArray &old, std::initializer_list<lineedit> edits)
{
    QStringList lines = linesof(old);
    for (const lineedit &edit : edits) {
        const QRegularExpression pattern(QRegularExpression::anchoredPattern(edit.pattern),
                                         QRegularExpression::CaseInsensitiveOption);
        for (QString &line : lines) {
            if (!line.contains(pattern))
                continue;
            line.replace(pattern, edit.replacement);
            if (edit.onlyfirst)
                break;
        }
    }
    return joinlines(lines);
}

QByteArray preparegrub2(const QByteArray &old)
{
    // Which of the commands counts is decided at boot time, so each one that stands where a command may
    // stand is changed: Debian's first is the one for a failed boot. Comments stay as they are.
    static const QRegularExpression comment(R"((^|[\s;])#.*)");
    const auto setting = [](const char *assignment) {
        return QRegularExpression(
            QString(R"((^|[;{]|\b(?:then|else|do)\b)(\s*)set\s+%1(?=[\s;}]|$))").arg(assignment),
            QRegularExpression::CaseInsensitiveOption);
    };
    static const QRegularExpression timeout = setting(R"(timeout=(["']?)\d+\3)");
    static const QRegularExpression style = setting(R"(timeout_style=(["']?)(?:hidden|countdown)\3)");
    QStringList lines = linesof(old);
    for (QString &line : lines) {
        const qsizetype end = line.indexOf(comment);
        QString code = line.left(end);
        code.replace(timeout, R"(\1\2set timeout=15)").replace(style, R"(\1\2set timeout_style=menu)");
        line = code + (end < 0 ? QString() : line.mid(end));
    }
    return joinlines(lines);
}

QByteArray preparegrub1(const QByteArray &old)
{
    constexpr bool onlyfirst = true;
    return editlines(old, {{R"(\s*hiddenmenu.*)", "#hiddenmenu", onlyfirst},
                           {R"(\s*timeout\s+\d+.*)", "timeout\t\t15", onlyfirst}});
}

// Single quotes keep everything from GRUB 2's script language; an ordinary word needs none.
QString quoteword(QString word)
{
    static const QRegularExpression special(R"([\s"'\\$;{}&|<>]|^#|^\[\[$|^\]\]$)");
    return word.contains(special) ? '\'' + word.replace('\'', R"('\'')") + '\'' : word;
}

QString quoteoptions(const QString &options)
{
    // GRUB puts the double quotes back around a word with blanks, so name="a b" goes in as one
    // word without them; passed on as characters, they would reach the kernel with backslashes.
    static const QRegularExpression piece(R"re(([^\s"]*)"([^"]* [^"]*)"(?!\S)|( +)|[^ ]+)re");
    QString quoted;
    for (const QRegularExpressionMatch &match : piece.globalMatch(options)) {
        if (match.hasCaptured(2))
            quoted += quoteword(match.captured(1) + match.captured(2));
        else
            quoted += match.hasCaptured(3) ? match.captured() : quoteword(match.captured());
    }
    return quoted;
}

QString titleof(const bootentry &entry)
{
    return QString(entry.label).remove('^');
}

QString quotetitle(const QString &title)
{
    static const QRegularExpression special(R"(([\\"$]))");
    // A title that begins with "-" would be read as an option of the command.
    return (title.startsWith('-') ? "-- \"" : "\"") + QString(title).replace(special, R"(\\1)") + '"';
}

// memdisk needs the BIOS, which a kernel can reach only when the 16-bit commands have loaded it.
QString command(const QString &keyword, bool ismemdisk)
{
    return ismemdisk && !keyword.isEmpty() ? keyword + "16" : keyword;
}

QByteArray grub2text(const QString &rootname, const defaultentry &entry, const bootentrylist &extras)
{
    QString text =
        QString("menuentry \"Brinvale\" {\n\tset root=%1\n\t%2 %3 %4 %5\n\t%6 %7 %8\n}\n")
            .arg(rootname, command(QString(entry.kernelkw).replace("kernel", "linux"), entry.ismemdisk),
                 entry.kernelarg, quoteword(entry.kernelfile), quoteoptions(entry.bootoptions),
                 command(entry.initrdkw, entry.ismemdisk), quoteword(entry.initrdfile), entry.initrdarg);
    for (const bootentry &extra : extras) {
        text += QString("\nmenuentry %1 {\n\tset root=%2\n\t%3 %4 %5\n")
                    .arg(quotetitle(titleof(extra)), rootname, command("linux", extra.ismemdisk),
                         quoteword(extra.kernel), quoteoptions(extra.options));
        if (!extra.initrd.isEmpty())
            text += '\t' + command("initrd", extra.ismemdisk) + ' ' + quoteword(extra.initrd) + '\n';
        text += "}\n";
    }
    return text.toLocal8Bit() + '\n';
}

QByteArray grub1text(const QString &rootname, const defaultentry &entry, const bootentrylist &extras)
{
    QString text = QString("title Brinvale\nroot %1\n%2 %3 %4 %5\n%6 %7 %8\nboot\n")
                       .arg(rootname, entry.kernelkw, entry.kernelarg, entry.kernelfile, entry.bootoptions,
                            entry.initrdkw, entry.initrdfile, entry.initrdarg);
    for (const bootentry &extra : extras) {
        text += QString("\ntitle %1\nroot %2\nkernel %3 %4\n")
                    .arg(titleof(extra), rootname, extra.kernel, extra.options);
        if (!extra.initrd.isEmpty())
            text += "initrd " + extra.initrd + '\n';
        text += "boot\n";
    }
    return text.toLocal8Bit() + '\n';
}

// GRUB 2 rejects a block with no command in it.
qsizetype emptyblocks(const QByteArray &text)
{
    static const QRegularExpression block(R"((\{|\b(then|else|do))(\s|#.*)++(\}|(fi|else|elif|done)\b))");
    return QString::fromLatin1(text).count(block);
}

} // namespace

const grubformat grub2format{
    .path = "/boot/grub/grub.cfg",
    .rootname = grub2rootname,
    .prepare = preparegrub2,
    .entries = grub2text,
    .defaultpattern = R"(menuentry "Brinvale" \{\n(\t.*\n){3}\}\n)",
};

const grubformat grub1format{
    .path = "/boot/grub/menu.lst",
    .rootname = grub1rootname,
    .prepare = preparegrub1,
    .entries = grub1text,
    .defaultpattern = R"(title Brinvale\n(.*\n){3}boot\n)",
};

int devdiskindex(const QString &device)
{
    static const QRegularExpression lettered("/(?:sd|hd|vd|xvd)([a-z]{1,3})$");
    static const QRegularExpression numbered(R"(/(?:mmcblk(\d+)|nvme(\d+)n(\d+))$)");
    const QString disk = locatepartition(device).disk;

    if (const auto match = lettered.match(disk); match.hasMatch()) {
        // sda to sdz, then sdaa and on.
        constexpr int letters = 26;
        int number = 0;
        for (const QChar letter : match.captured(1))
            number = number * letters + letterindex(letter) + 1;
        return number - 1;
    }
    const auto match = numbered.match(disk);
    if (!match.hasMatch())
        return -1;
    // NVMe counts its controllers from 0 and the disks of each from 1.
    return match.hasCaptured(1) ? match.captured(1).toInt()
                                : match.captured(2).toInt() + match.captured(3).toInt() - 1;
}

int devpartindex(const QString &device)
{
    return locatepartition(device).number - 1;
}

QString grub2rootname(const QString &device)
{
    return drivename(device, 1);
}

QString grub1rootname(const QString &device)
{
    return drivename(device, 0);
}

QByteArray withoutentries(const grubformat &format, const QByteArray &text, const QByteArray &written)
{
    // Each goes with the empty lines that we put around it.
    const QRegularExpression ours(QString(R"(^\n{0,2}%1\n?)").arg(format.defaultpattern),
                                  QRegularExpression::MultilineOption);
    QString rest = '\n' + QString::fromLatin1(text).remove(ours);
    for (const QString &entry : QString::fromLatin1(written).split("\n\n", Qt::SkipEmptyParts))
        rest.replace('\n' + entry + "\n\n", "\n").replace('\n' + entry + '\n', "\n");

    const QByteArray without = rest.mid(1).toLatin1();
    return emptyblocks(without) > emptyblocks(text) ? text : without;
}

QByteArray withoutprepared(const grubformat &format, const QByteArray &text, const QByteArray &old)
{
    const QStringList before = linesof(old);
    const QStringList prepared = linesof(format.prepare(old));
    QStringList lines = QString::fromLatin1(text).split('\n');
    // A line goes back only where it is known for the one that was changed: the text holds that line as
    // often as the prepared one did, so the first there is the first that was written, and so on. Where
    // the user has taken one away or added one, which is which cannot be told, and they all stay.
    const auto places = [](const QStringList &among, const QString &line) {
        QList<qsizetype> found;
        for (qsizetype i = among.indexOf(line); i >= 0; i = among.indexOf(line, i + 1))
            found << i;
        return found;
    };
    QStringList done;
    for (qsizetype i = 0; i < before.size(); ++i) {
        if (before[i] == prepared[i] || done.contains(prepared[i]))
            continue;
        done << prepared[i];
        const QList<qsizetype> written = places(prepared, prepared[i]);
        const QList<qsizetype> standing = places(lines, prepared[i]);
        if (written.size() != standing.size())
            continue;
        for (qsizetype k = 0; k < written.size(); ++k) {
            if (written[k] < before.size())
                lines[standing[k]] = before[written[k]];
        }
    }
    return lines.join('\n').toLatin1();
}
