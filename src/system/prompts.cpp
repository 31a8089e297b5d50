/*
 * Asks the user before a file is overwritten or when a disk is short of room, tallies what a run
 * will need on each file system, and writes embedded resources. The caller fills a roomneed
 * through add(), addfolder(), addownfiles() and drop(), which find the right tally by device
 * number; makeroom() then runs check() and removes the given-up files only if it passes. Answers
 * meant to last are kept in the shared runflags, where later calls look before they ask.
 */
#include "system/prompts.h"

#include "core/texts.h"
#include "system/fat.h"
#include "system/files.h"
#include "system/mounts.h"
#include "system/tempfiles.h"

#include <QDir>

#include <algorithm>

#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>

bool mayoverwrite(frontend &ui, runflags &flags, const QString &path)
{
    if (flags.overwriteall)
        return true;
    const overwriteanswer answer = ui.askoverwrite(path);
    // Still false at this point, so the answer can only turn it on, and then for the later files
    // as well.
    flags.overwriteall = answer == overwriteanswer::yestoall;
    return answer != overwriteanswer::no;
}

outcome confirmoverwrite(frontend &ui, runflags &flags, const QString &path)
{
    // A free path raises no question. removepathsync() runs for it all the same, and its outcome
    // tells the caller whether to write.
    if (pathexists(path) && !mayoverwrite(ui, flags, path))
        return {ending::skipped};
    return removepathsync(path);
}

outcome askoutofspace(frontend &ui, runflags &flags, const QString &directory)
{
    const spaceanswer answer = ui.askspace(directory);
    if (answer == spaceanswer::abandon) {
        return {ending::abandoned,
                uitext::tr("The installation was aborted because %1 is out of space.").arg(directory)};
    }
    // Any other answer lets the run go on this once, and the next shortage asks again.
    if (answer == spaceanswer::neverask)
        flags.ignoreoutofspace = true;
    return {};
}

outcome checkfreespace(frontend &ui, runflags &flags, const QString &directory)
{
    // File systems refuse writes while a few blocks still count as free.
    constexpr quint64 crumbs = 65536;
    struct statfs space {};
    if (flags.ignoreoutofspace || ::statfs(QFile::encodeName(directory + "/."), &space) != 0)
        return {};
    // f_bavail leaves out the blocks reserved for root. With blocks of 4096 bytes, 15 free ones
    // (61440 bytes) raise the question and 16 (65536) do not.
    return space.f_bavail * space.f_bsize < crumbs ? askoutofspace(ui, flags, directory) : outcome{};
}

namespace {

constexpr qint64 fatentry = 32;
constexpr qsizetype fatnamepart = 13; // characters in each further entry of a long name
// The loader, its menu modules, the menus, the lists, and the run's private folder with its stamp, as
// the installer and the run write them, with room to spare.
constexpr qint64 ownbytes = 512 << 10;
constexpr int ownfiles = 16;
// The length of a private folder's name: "brinvale-" and six letters.
constexpr qsizetype ownname = 15;
// What ext4 keeps in the inode itself, and in each 12-byte record of its extent tree; ext2 and ext3 map
// more blocks in each.
constexpr quint64 inodeextents = 4;
constexpr quint64 extentrecord = 12;

} // namespace

// The file system of the nearest folder on the way to `path` that exists.
roomneed::filesystem *roomneed::holding(const QString &path)
{
    QString directory = folderof(QDir::cleanPath(path));
    struct stat status {};
    // The folders of a destination may not be made yet, so this climbs until one answers: for
    // /a/b/c with only /a there, /a/b/ fails and /a/ is taken.
    while (::stat(QFile::encodeName(directory), &status) != 0) {
        if (directory.size() <= 1)
            return nullptr;
        directory = folderof(directory.chopped(1));
    }
    // Makes the tally on first use; an empty directory marks one not filled in yet. The pointer
    // returned holds only until a later call adds another file system, as the hash may then move
    // its values.
    filesystem &found = systems[status.st_dev];
    if (found.directory.isEmpty()) {
        const QString top = mounttop(directory);
        // Ends in "/", because addentry() compares it with a parent folder written that way.
        found.directory = top.isEmpty() ? directory : top.endsWith('/') ? top : top + '/';
        found.largest = largestfilein(directory);
        struct statfs space {};
        if (::statfs(QFile::encodeName(directory), &space) == 0) {
            found.block = quint64(space.f_bsize);
            found.fat = space.f_type == MSDOS_SUPER_MAGIC;
            // A total of zero means that the file system keeps no count, as on btrfs; check() then
            // skips the inode test.
            found.freeinodes = space.f_files > 0 ? qint64(space.f_ffree) : -1;
        }
        if (found.fat)
            found.topentries = fixedtopentries(deviceholding(found.directory));
    }
    return &found;
}

// A name in its folder: on FAT one entry, and one more for each 13 characters of its long name; elsewhere
// a record of the name's bytes.
void roomneed::addentry(filesystem &place, const QString &path)
{
    const QString name = path.mid(path.lastIndexOf('/') + 1);
    const QString parent = folderof(path);
    constexpr qint64 recordhead = 8;
    constexpr qint64 recordalign = 4;
    // On FAT a name of 20 characters takes 1 + 2 entries, 96 bytes. Elsewhere a name of 9 bytes
    // takes 8 + 9, rounded up to 20.
    const qint64 bytes = place.fat ? fatentry * (1 + (name.size() + fatnamepart - 1) / fatnamepart)
                                   : (recordhead + QFile::encodeName(name).size() + recordalign - 1) /
                                         recordalign * recordalign;
    if (place.topentries >= 0 && parent == place.directory)
        place.topneeded += bytes / fatentry;
    place.folders[parent].entrybytes += bytes;
}

void roomneed::add(const QString &destination, quint64 size, quint64 staged)
{
    const QString path = QDir::cleanPath(destination);
    filesystem *place = holding(path);
    if (!place)
        return;
    if (std::max(size, staged) > quint64(place->largest)) {
        // The first such file is the one reported. It is left out of the sums, since check() fails
        // on it before it reads them.
        if (place->toolarge.isEmpty())
            place->toolarge = path;
        return;
    }
    // In whole blocks, with those that map them.
    const auto taken = [place](quint64 bytes) {
        const qint64 blocks = place->blocks(qint64(bytes));
        qint64 mapping = 0;
        // With blocks of 4096 bytes a block maps 341 extents. In the worst case each block of a
        // file is an extent of its own: 1 MiB is 256 blocks, plus 1 leaf, 1 index block and 1
        // more, so 259 are counted.
        if (!place->fat && quint64(blocks) > inodeextents) {
            const qint64 records = qint64(place->block / extentrecord);
            const qint64 leaves = (blocks + records - 1) / records;
            mapping = leaves + (leaves + records - 1) / records + 1;
        }
        return (blocks + mapping) * qint64(place->block);
    };
    place->needed += taken(size);
    ++place->inodes;
    addentry(*place, path);
    if (staged > 0) {
        place->needed += taken(staged);
        ++place->inodes;
        addentry(*place, folderof(path) + QString(ownname, 'x'));
    }
    // This and drop() may add a file system through holding(), so `place` must not be used from
    // here on.
    addfolder(folderof(path));
    drop(path);
}

void roomneed::addfolder(const QString &path)
{
    const QString folder = QDir::cleanPath(path);
    if (folder.isEmpty() || pathexists(folder))
        return;
    filesystem *place = holding(folder);
    if (!place)
        return;
    // The same key that addentry() uses for the parent of a file, so a new folder and its entries
    // share one record.
    folderneed &need = place->folders[folder + '/'];
    // A folder counted before had its parents counted then, so the climb can end here as it does
    // at a folder that exists.
    if (std::exchange(need.made, true))
        return;
    // Made where it goes and where the run stages its files.
    place->inodes += 2;
    if (place->fat)
        need.entrybytes += 2 * fatentry; // "." and ".."
    // This may insert into the same hash and move its values, so `need` must not be used after it.
    addentry(*place, folder);
    addfolder(folderof(folder));
}

void roomneed::addownfiles(const QString &directory)
{
    filesystem *place = holding(directory + QString(ownname, 'x'));
    if (!place)
        return;
    place->needed += ownbytes + ownfiles * qint64(place->block);
    place->inodes += ownfiles;
    for (int file = 0; file < ownfiles; ++file)
        addentry(*place, directory + QString(ownname, 'x'));
}

// A folder takes whole blocks for its entries, twice: where it goes and where the run stages its files.
// On ext, the blocks of a large folder may be half full, with one more that indexes them.
qint64 roomneed::filesystem::total() const
{
    qint64 bytes = needed;
    for (const folderneed &folder : folders) {
        // An ext folder with 3000 bytes of entries, in blocks of 4096, counts as 6000 bytes: 2
        // blocks and 1 for the index, 6 in both places. On FAT it is 1 block, 2 in both places.
        const qint64 filled = blocks(fat ? folder.entrybytes : 2 * folder.entrybytes);
        const qint64 taken = std::max(folder.made ? qint64(1) : qint64(0), filled) + (!fat && filled > 1);
        bytes += 2 * taken * qint64(block);
    }
    return bytes;
}

void roomneed::drop(const QString &path)
{
    struct stat status {};
    // lstat() looks at a link itself, not its target. Folders and files with further names free
    // nothing that can be counted on.
    if (::lstat(QFile::encodeName(path), &status) != 0 || S_ISDIR(status.st_mode) || status.st_nlink > 1)
        return;
    if (!heldopen)
        heldopen = filesheldopen();
    if (heldopen->contains({status.st_dev, status.st_ino}))
        return;
    constexpr qint64 statblock = 512;
    // The same file may be both replaced and given up; its blocks are credited the first time
    // only. No inode is credited, which keeps the sum an upper bound.
    if (!gone.contains({status.st_dev, status.st_ino})) {
        gone.insert({status.st_dev, status.st_ino});
        if (filesystem *place = holding(path))
            place->needed -= qint64(status.st_blocks) * statblock;
    }
}

outcome roomneed::check(frontend &ui, runflags &flags) const
{
    // Goes over all file systems before the first question, so that nobody is asked about space
    // for a run that must fail anyway.
    for (const filesystem &place : systems) {
        if (!place.toolarge.isEmpty()) {
            return failure(
                uitext::tr("%1 is too large for the file system on %2, which holds files of up to %3.")
                    .arg(place.toolarge, place.directory, sizetotext(quint64(place.largest))),
                qt_error_string(EFBIG));
        }
    }
    for (const filesystem &place : systems) {
        const qint64 room = roomin(place.directory);
        const qint64 needed = place.total();
        QString shortage;
        // The sum may be below zero where more goes than comes, which passes.
        if (needed > room) {
            shortage = uitext::tr("The files of this installation need %1 on %2, which has %3 free.")
                           .arg(sizetotext(needed), place.directory, sizetotext(room));
        } else if (place.freeinodes >= 0 && place.inodes > place.freeinodes) {
            shortage =
                uitext::tr("The files of this installation need %1 new files and folders on %2, which "
                           "has room for %3.")
                    .arg(QString::number(place.inodes), place.directory, QString::number(place.freeinodes));
        } else if (place.topentries >= 0 && place.topneeded > place.topentries) {
            shortage = uitext::tr("The files of this installation need %1 entries in the top folder of %2, "
                                  "which has %3 free.")
                           .arg(QString::number(place.topneeded), place.directory,
                                QString::number(place.topentries));
        }
        if (shortage.isEmpty())
            continue;
        // Comes before the flag below, so an unattended run fails on a shortage even when that
        // flag is set.
        if (flags.unattended)
            return failure(shortage);
        if (flags.ignoreoutofspace)
            continue;
        // A "never ask" answer sets the flag just tested, which silences the remaining file
        // systems too.
        outcome answer = askoutofspace(ui, flags, place.directory);
        if (!answer) {
            answer.detail = shortage;
            return answer;
        }
    }
    return {};
}

outcome makeroom(frontend &ui, runflags &flags, roomneed need, QStringList &givenup)
{
    // `need` is a copy, so these credits stay out of the caller's tally. They come before the
    // check, which then counts the room that the files will free.
    for (const QString &path : std::as_const(givenup))
        need.drop(path);
    if (auto done = need.check(ui, flags); !done)
        return done;
    // Only here is the caller's list emptied; after a failed check it still names the files, and
    // they are still there.
    return removeallsync(std::exchange(givenup, {}));
}

outcome saveresource(frontend &ui, runflags &flags, const QString &name, const QString &destination)
{
    // Read before the question, so that a missing resource never costs the user the file at the
    // destination.
    const auto contents = readfile(":/" + name);
    if (!contents)
        return {ending::skipped};
    if (auto freed = confirmoverwrite(ui, flags, destination); !freed.written())
        return freed;
    return replacefile(destination, contents.value);
}

result<QString> saveresourcetemp(frontend &ui, runflags &flags, const QString &name, const QString &directory,
                                 const QString &extension)
{
    const QString path = randtmpname(directory, extension);
    // A skipped outcome, as for a missing resource, goes back too, so the caller gets a path only
    // when the file was written.
    if (auto done = saveresource(ui, flags, name, path); !done.written())
        return done;
    return path;
}
