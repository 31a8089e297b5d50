#include "image/zisofs.h"

#include "core/texts.h"
#include "system/files.h"
#include "system/process.h"
#include "system/tempfiles.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QtEndian>

#include <limits>

#include <zlib.h>

namespace {

constexpr QByteArrayView zisofsmagic("\x37\xE4\x53\x96\xC9\xDB\xD6\x07", 8);
constexpr qsizetype headerbytes = 16;
constexpr qsizetype pointerbytes = 4;
constexpr int smallestblock = 15; // as powers of two, the block sizes that the format allows
constexpr int largestblock = 17;

// One block: either nothing, which stands for zeros, or one zlib stream of the block's plain size.
bool inflateblock(const QByteArray &packed, QByteArray &plain)
{
    if (packed.isEmpty()) {
        plain.fill('\0');
        return true;
    }
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return false;
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(packed.constData()));
    stream.avail_in = uInt(packed.size());
    stream.next_out = reinterpret_cast<Bytef *>(plain.data());
    stream.avail_out = uInt(plain.size());
    const int status = inflate(&stream, Z_FINISH);
    const bool whole = status == Z_STREAM_END && stream.avail_out == 0 && stream.avail_in == 0;
    inflateEnd(&stream);
    return whole;
}

// Writes the member's plain contents to `plain`; false for data that does not hold together, or that a
// write failed, which `plain` then tells. The stored bytes begin at `base`. The kernel reads the data in
// blocks of the size that the file's record gives, and as many bytes as the record says, which must not
// be more than the data holds; it reads no block past them.
bool inflateall(QFile &stored, QFile &plain, qint64 base, const archivemember &member)
{
    const qint64 recordsize = member.recordsize;
    const QByteArray header = stored.seek(base) ? stored.read(headerbytes) : QByteArray();
    if (header.size() != headerbytes || !header.startsWith(zisofsmagic))
        return false;
    const quint32 size = qFromLittleEndian<quint32>(header.constData() + zisofsmagic.size());
    const int tablestart = 4 * int(quint8(header[12]));
    const int blockpower = quint8(header[13]);
    const qint64 blocksize = qint64(1) << blockpower;
    if (tablestart < headerbytes || blockpower < smallestblock || blockpower > largestblock ||
        recordsize > qint64(size) || (member.recordblock != 0 && member.recordblock != blocksize))
        return false;
    const qint64 wanted = recordsize < 0 ? qint64(size) : recordsize;
    const qint64 blocks = (wanted + blocksize - 1) / blocksize;
    if (!stored.seek(base + tablestart))
        return false;
    const QByteArray table = stored.read((blocks + 1) * pointerbytes);
    if (table.size() != (blocks + 1) * pointerbytes)
        return false;
    for (qint64 block = 0; block < blocks; ++block) {
        const quint32 from = qFromLittleEndian<quint32>(table.constData() + block * pointerbytes);
        const quint32 to = qFromLittleEndian<quint32>(table.constData() + (block + 1) * pointerbytes);
        // A block's data is never larger than the block, with zlib's few bytes of its own.
        if (to < from || to - from > 2 * blocksize || !stored.seek(base + from))
            return false;
        QByteArray plainblock(std::min(blocksize, qint64(size) - block * blocksize), '\0');
        if (!inflateblock(stored.read(to - from), plainblock) ||
            !writeall(plain,
                      QByteArrayView(plainblock).first(std::min(blocksize, wanted - block * blocksize))))
            return false;
    }
    return true;
}

// xorriso quotes each path in "'", and a "'" in it as '"'"'.
QString unquoted(QString path)
{
    return path.replace(R"('"'"')", "'");
}

} // namespace

outcome markcompressed(const QString &xorrisopath, const QString &image, archivecontents &contents)
{
    // Only zisofs decoding is ever attached to a file that was read from an image.
    const processresult run =
        runexternapp(xorrisopath, {"-no_rc",      "-abort_on",   "FAILURE",        "-return_with", "FAILURE",
                                   "32",          "-indev",      "stdio:" + image, "-find",        "/",
                                   "-has_filter", "-exec",       "show_stream",    "--",           "-find",
                                   "/",           "-has_filter", "-exec",          "report_lba",   "--"});
    if (!run.succeeded())
        return unreadableimage(image, run.complaint());
    static const QRegularExpression filtered(R"(^'((?:[^']|'"'"')*)' < ([^ \n]*) < )",
                                             QRegularExpression::MultilineOption);
    static const QRegularExpression blockoption(R"(^--zisofs-decode:pz:(\d+)k$)");
    QHash<QString, qsizetype> bypath;
    for (qsizetype i = 0; i < contents.files.size(); ++i)
        bypath.insert(contents.files[i].path, i);
    for (const QRegularExpressionMatch &match : filtered.globalMatch(run.output)) {
        const QString path = unquoted(match.captured(1)).mid(1);
        const qsizetype member = bypath.value(path, -1);
        if (!match.captured(2).startsWith("--zisofs-decode:pz:") || member < 0) {
            return failure(uitext::tr("%1 is stored compressed in the image in a way that cannot be "
                                      "unpacked here. Choose another image.")
                               .arg(path),
                           match.captured(0));
        }
        contents.files[member].compressed = true;
        contents.files[member].recordblock = blockoption.match(match.captured(2)).captured(1).toLongLong()
                                             << 10;
    }
    // A file of one extent: its first block, in the image's blocks of 2 KiB, and its size as its record
    // gives it, which is the plain size for a compressed one.
    static const QRegularExpression extent(
        R"(^File data lba: +0 , +(\d+) , +\d+ , +(\d+) , '((?:[^']|'"'"')*)'$)",
        QRegularExpression::MultilineOption);
    constexpr qint64 isoblock = 2048;
    for (const QRegularExpressionMatch &match : extent.globalMatch(run.output)) {
        const qsizetype member = bypath.value(unquoted(match.captured(3)).mid(1), -1);
        if (member >= 0) {
            contents.files[member].storedat = match.captured(1).toLongLong() * isoblock;
            contents.files[member].recordsize = match.captured(2).toLongLong();
        }
    }
    return {};
}

outcome checkcompressed(const QString &image, const archivefiles &files)
{
    QFile stored(image);
    QFile nowhere("/dev/null");
    if (!stored.open(QIODevice::ReadOnly) || !nowhere.open(QIODevice::WriteOnly))
        return cannotread(image, stored.errorString());
    for (const archivemember &file : files) {
        if (file.compressed && file.storedat >= 0 && !inflateall(stored, nowhere, file.storedat, file)) {
            return failure(
                uitext::tr("%1 is stored compressed in the image, and its data is damaged.").arg(file.path));
        }
    }
    return {};
}

quint64 plainsizeof(const archivemember &member)
{
    if (!member.compressed)
        return member.size;
    return member.recordsize < 0 ? std::numeric_limits<quint32>::max() : quint64(member.recordsize);
}

quint64 stagedbeside(const archivemember &member)
{
    return member.compressed ? member.size : 0;
}

outcome unpackzisofs(const QString &path, const archivemember &member)
{
    QFile stored(path);
    if (!stored.open(QIODevice::ReadOnly))
        return cannotread(path, stored.errorString());
    QFile plain(randtmpname(folderof(path), "tmp"));
    if (!plain.open(QIODevice::WriteOnly | QIODevice::NewOnly) || !plain.setPermissions(stored.permissions()))
        return cannotwrite(member.path, plain.errorString());
    const bool inflated = inflateall(stored, plain, 0, member);
    plain.close();
    if (!inflated || plain.error() != QFileDevice::NoError) {
        QFile::remove(plain.fileName());
        // A full drive is no fault of the data.
        if (plain.error() != QFileDevice::NoError)
            return cannotwrite(member.path, plain.errorString());
        return failure(
            uitext::tr("%1 is stored compressed in the image, and its data is damaged.").arg(member.path));
    }
    return renamepath(plain.fileName(), path);
}
