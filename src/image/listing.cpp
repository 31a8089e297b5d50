/*
 * Runs 7-Zip on a disk image and turns its technical listing into files and folders, or into a
 * failure. `archivelisting` cleans and checks the text, then hands it to `parselisting`, which
 * cuts it into records and resolves hard links against the files already kept. Records that are
 * passed over still count towards `tangled`, while one unsafe path among the kept ones fails the
 * whole image.
 */
#include "image/listing.h"

#include "core/texts.h"
#include "system/process.h"

#include <QDir>
#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <climits>

namespace {

// Parts the archive's own header from its members' records.
constexpr QStringView recordsmark = u"\n----------\n";

constexpr qsizetype longestdetail = 1000;

struct record {
    archivemember member;
    bool haspath = false;
    bool hassize = false;
    bool isfolder = false;

    // Fields may come in any order. The folder and link flags are only ever raised, as several
    // fields can tell of either, and one that does not must not undo one that does.
    void take(QStringView name, QStringView value)
    {
        if (name == u"Path") {
            member.path = value.toString();
            haspath = true;
        } else if (name == u"Size") {
            member.size = value.trimmed().toULongLong();
            hassize = true;
        } else if (name == u"Folder") {
            isfolder |= value == u"+" || value == u"1";
        } else if (name == u"Symbolic Link") {
            member.linktext = value.toString();
            member.islink |= !value.isEmpty();
        } else if (name == u"Hard Link") {
            member.twinof = value.toString();
        } else if (name == u"Mode" || name == u"Attributes") {
            // "lrwxrwxrwx", or DOS attributes with the Unix mode after them: "D drwxr-xr-x".
            constexpr qsizetype modelength = 10;
            // Without a space both cuts give the whole value, as -1 + 1 is 0 and `left(-1)` keeps
            // everything. "D drwxr-xr-x" splits into "D" and "drwxr-xr-x"; only a capital D marks
            // a folder.
            const QStringView mode = value.mid(value.lastIndexOf(' ') + 1);
            isfolder |= value.left(value.indexOf(' ')).contains('D');
            member.islink |= mode.size() == modelength && mode.startsWith('l');
        }
    }
};

// The slashes put around the path let one search find ".." as a whole step anywhere: "../a"
// becomes "/../a/" and matches, "a..b" does not.
bool isunsafe(const QString &path)
{
    constexpr qsizetype deepestpath = 100;
    return path.startsWith('/') || path.size() >= PATH_MAX || path.count('/') > deepestpath ||
           ('/' + path + '/').contains("/../");
}

// Whether another record has the name of a link, or lies below one.
bool meetsalink(const QStringList &paths, const QStringList &links)
{
    // Counts the records at or below each link's name. The link's own record makes that 1, so
    // `paths` must hold the links too. With a link "a", the path "a/b" is shortened to "a" and
    // brings the count to 2. Cleaning makes "./a" and "a" one name.
    QHash<QString, int> records;
    for (const QString &link : links)
        records.insert(QDir::cleanPath(link), 0);
    for (const QString &path : paths) {
        for (QString name = QDir::cleanPath(path); !name.isEmpty(); name.truncate(name.lastIndexOf('/'))) {
            if (const auto link = records.find(name); link != records.end() && ++*link > 1)
                return true;
        }
    }
    return false;
}

} // namespace

quint64 roomfor(const archivemember &member)
{
    return member.compressed ? member.size + member.plainsize : member.size;
}

QStringList pathsof(const archivefiles &files)
{
    QStringList paths;
    for (const archivemember &file : files)
        paths << file.path;
    return paths;
}

archivecontents parselisting(const QString &listing, const QString &streamname)
{
    const qsizetype start = listing.indexOf(recordsmark);
    if (start < 0)
        return {};

    archivecontents contents;
    QHash<QString, qsizetype> known; // each name's place among the files; negative for a folder
    QStringList paths;
    QStringList links;
    for (const QStringView text : QStringView(listing).mid(start).tokenize(u"\n\n")) {
        record fields;
        for (const QStringView line : text.tokenize(u'\n')) {
            constexpr QStringView equals = u" = ";
            if (const qsizetype at = line.indexOf(equals); at > 0)
                fields.take(line.left(at), line.mid(at + equals.size()));
        }
        if (!fields.haspath && fields.hassize && known.isEmpty()) {
            fields.member.path = streamname;
            contents.nameless = true;
        }
        archivemember &member = fields.member;
        if (!fields.haspath && member.path.isEmpty())
            continue;
        // Noted before the filter below, so that duplicates and boot images still count in the
        // checks for `tangled`.
        paths << member.path;
        if (member.islink || !member.twinof.isEmpty())
            links << member.path;
        contents.tangled |= member.path.isEmpty();
        // "[BOOT]" holds the CD's boot images, which are no files of its tree.
        if (member.path.isEmpty() || member.path.startsWith("[BOOT]") || known.contains(member.path))
            continue;

        if (!member.twinof.isEmpty()) {
            // One that names a link, or no earlier file, is passed over like a link that leads nowhere.
            const archivemember twin = contents.files.value(known.value(member.twinof, -1));
            // An unknown name and a folder both give the place -1, for which `value` returns an
            // empty member.
            member.islink |= twin.islink || twin.path.isEmpty();
            member.size = twin.size;
            // One step is enough for a chain, as the twin was resolved when it was added: if b
            // names a, then c, which names b, gets a.
            if (!twin.twinof.isEmpty())
                member.twinof = twin.twinof;
        }
        // Has to come before the append, while the size is still the place that the file will get.
        known.insert(member.path, fields.isfolder ? -1 : contents.files.size());
        if (fields.isfolder)
            contents.folders << member.path;
        else
            contents.files << member;
    }
    contents.tangled |= std::ranges::any_of(paths, isunsafe) || meetsalink(paths, links);
    return contents;
}

result<archivecontents> archivelisting(const QString &sevenzippath, const QString &image)
{
    const QFileInfo file(image);
    // `-spd` keeps a "*" in the image's name from being a wildcard, and the absolute path keeps a
    // leading "-" from being a switch.
    processresult listed = runexternapp(sevenzippath, {"-bd", "-slt", "-spd", "l", file.absoluteFilePath()});

    // A comment of several lines stands in braces, and may hold anything.
    static const QRegularExpression comment(R"(\n\{\n(?:.*\n)*?\}(?=\n))");
    // Has to precede the searches below, as a comment could hold the records mark or "Encrypted =
    // +".
    listed.output.remove(comment);

    // What is wrong with an archive that 7-Zip could open stands in its header.
    static const QRegularExpression remarks(R"(^(?:ERRORS|WARNINGS):\n(?:(?!.* = ).+\n)+)",
                                            QRegularExpression::MultilineOption);
    // The + 1 keeps the newline that the pattern needs after the last remark. Without a mark it
    // makes the header empty.
    const QString header = listed.output.left(listed.output.indexOf(recordsmark) + 1);
    QString said;
    for (const QRegularExpressionMatch &match : remarks.globalMatch(header))
        said += match.captured();
    constexpr int onlywarnings = 1;
    const bool opened = listed.end == processresult::state::exited && listed.exitcode <= onlywarnings;
    if (!opened || said.contains("Unexpected end"))
        return unreadableimage(image, said.isEmpty() ? listed.complaint() : said);

    archivecontents contents = parselisting(listed.output, file.completeBaseName());
    if (listed.output.contains("\nEncrypted = +\n"))
        return unreadableimage(image, "Encrypted = +");
    if (contents.files.isEmpty())
        return unreadableimage(image, listed.errors);
    // Every step of a path may be a directory to make. Some paths may be deep, but not most of them.
    constexpr qsizetype deepestmean = 16;
    constexpr qsizetype sparesteps = 10000;
    // All paths draw their slashes from one sum: 10 members may have 10000 + 16 * 10 = 10160
    // together, besides the limit for each in `isunsafe`.
    qsizetype stepsleft = sparesteps + deepestmean * (contents.folders.size() + contents.files.size());
    for (const QString &path : contents.folders + pathsof(contents.files)) {
        stepsleft -= path.count('/');
        if (isunsafe(path) || stepsleft < 0)
            return failure(uitext::tr("The disk image %1 holds an unsafe file name: %2")
                               .arg(image, path.left(longestdetail)));
    }
    return contents;
}

outcome unreadableimage(const QString &image, const QString &detail)
{
    return failure(uitext::tr("Could not read the disk image %1.").arg(image) + ' ' +
                       uitext::tr("The image may be incomplete, damaged or encrypted. Download it again, or "
                                  "choose another one."),
                   detail.right(longestdetail));
}
