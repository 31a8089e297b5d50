#include "install/marker.h"

#include "core/texts.h"
#include "system/files.h"
#include "system/mounts.h"
#include "system/tempfiles.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>
#include <array>

namespace {

constexpr auto locationkey = "Location";
// The file system that held /boot at the time, by its device number: where it still does, /boot is the one
// that the installation wrote to, even when nothing of it is left there.
constexpr auto bootkey = "Boot";

constexpr auto markerfolder = "/etc/xdg";

// The settings' system scope follows XDG_CONFIG_DIRS, which a desktop session sets and sudo may pass on,
// so the mark has a place of its own, the first here. Earlier versions left it in the first folder of that
// list, which a desktop session puts in /etc/xdg, and a later start may well have another list or none.
QStringList markerplaces()
{
    QStringList folders = QStringList(markerfolder) + qEnvironmentVariable("XDG_CONFIG_DIRS").split(':');
    for (const QString &session : QDir(markerfolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        folders << QString(markerfolder) + '/' + session;
    QStringList places;
    for (const QString &folder : folders) {
        const QString place = QDir::cleanPath(folder + '/' + productname + ".conf");
        if (QDir::isAbsolutePath(folder) && !places.contains(place))
            places << place;
    }
    return places;
}

class systemsettings : public QSettings {
public:
    explicit systemsettings(const QString &place) : QSettings(place, QSettings::IniFormat) {}

    outcome save()
    {
        sync();
        return status() == QSettings::AccessError ? cannotwrite(fileName(), {}) : outcome{};
    }
};

// Those of the places that hold the mark.
QStringList markedplaces()
{
    QStringList marked = markerplaces();
    marked.removeIf([](const QString &place) {
        return !QFile::exists(place) || !systemsettings(place).contains(locationkey);
    });
    return marked;
}

// Sets the mark in a file of its own. QSettings writes through a link, and what that leads to is not
// ours, so it works on a draft beside, which holds what a plain file there held before.
outcome replacesettings(const QString &place)
{
    const QFileInfo file(place);
    const bool plain = file.isFile() && !file.isSymLink();
    const auto before = plain ? readfile(place) : result(QByteArray());
    if (!before)
        return before;
    const privatedir drafts(draftparent(place));
    if (auto made = drafts.made(); !made)
        return cannotwrite(place, made.detail);
    const QString draft = drafts.path() + QFileInfo(place).fileName();
    outcome done = before.value.isEmpty() ? outcome{} : replacefile(draft, before.value);
    if (done) {
        systemsettings settings(draft);
        settings.setValue(locationkey, "/");
        settings.setValue(bootkey, QString::fromLatin1(filesystemof(systemboot)));
        done = settings.save() ? outcome{} : cannotwrite(place, {});
    }
    // QSettings may not notice that the disk is full: only what it reads back counts.
    if (done && !systemsettings(draft).contains(locationkey))
        done = cannotwrite(place, qt_error_string(EIO));
    const auto marked = done ? readfile(draft) : result<QByteArray>(done);
    return marked ? replacefile(place, marked.value, plain ? modeof(place) : std::nullopt) : outcome(marked);
}

bool markedboot()
{
    const QStringList marked = markedplaces();
    const QString held =
        marked.isEmpty() ? QString() : systemsettings(marked.first()).value(bootkey).toString();
    return !held.isEmpty() && held == QString::fromLatin1(filesystemof(systemboot));
}

bool holdsbootfiles()
{
    const auto exists = [](const char *name) { return pathexists(systemboot + name); };
    return std::ranges::any_of(std::array{kernelname, initrdname, pathlistname}, exists);
}

} // namespace

QString markerfile()
{
    const QStringList marked = markedplaces();
    return marked.isEmpty() ? markerplaces().first() : marked.join(", ");
}

bool markerexists()
{
    return !markedplaces().isEmpty();
}

outcome writemarker()
{
    if (auto done = replacesettings(markerplaces().first()); !done)
        return done;
    return pathexists(systemboot + filelistname) ? outcome{} : replacefile(systemboot + filelistname, {});
}

outcome clearmarker()
{
    // Only the name goes: a link's target stays as it is.
    for (const QString &place : markedplaces()) {
        if (auto done = removepath(place); !done)
            return done;
    }
    return {};
}

namespace {

// Adds the path, relative to "/", to a list in /boot: at its end, or at its beginning, where the folders
// that were made last stand.
outcome addtolist(const QString &name, const QString &path, bool atbeginning)
{
    const QString list = systemboot + name;
    const auto listed = pathexists(list) ? readfile(list) : result(QByteArray());
    if (!listed)
        return listed;
    QByteArray text = listed.value;
    if (!text.isEmpty() && !text.endsWith('\n'))
        text += '\n';
    const QByteArray line = QFile::encodeName(path.mid(1)) + '\n';
    if (text.startsWith(line) || text.contains('\n' + line))
        return {};
    return replacefile(list, atbeginning ? line + text : text + line);
}

} // namespace

outcome listownfile(const QString &path)
{
    return addtolist(filelistname, path, false);
}

outcome makeownfolders(const QString &path)
{
    QStringList missing;
    for (QString folder = QDir::cleanPath(path); !pathexists(folder); folder = QFileInfo(folder).path())
        missing.prepend(folder);
    for (const QString &folder : std::as_const(missing)) {
        if (auto listed = addtolist(pathlistname, folder, true); !listed)
            return listed;
    }
    return QDir().mkpath(path) ? outcome{} : cannotwrite(path);
}

QStringList stagingplaces()
{
    QStringList places{"/", systemboot};
    // A menu that is a link is replaced where it leads.
    const QStringList files{markerplaces().first(), systemboot + "grub/grub.cfg",
                            systemboot + "grub/menu.lst"};
    for (const QString &file : files) {
        const QString real = QFileInfo(file).canonicalFilePath();
        for (const QString &place : {draftparent(file), real.isEmpty() ? QString() : draftparent(real)}) {
            if (!place.isEmpty() && !places.contains(place))
                places << place;
        }
    }
    return places;
}

bool bootholdsours()
{
    return holdsbootfiles() || pathexists(systemboot + filelistname) || markedboot();
}

outcome checkunmarked()
{
    if (!bootholdsours() || markerexists())
        return {};
    const QString place = markerplaces().first();
    return failure(uitext::tr("/boot holds the files of an earlier installation of %1, but the file %2 that "
                              "marks it is missing. To remove that installation first, write the two lines "
                              "\"[General]\" and \"Location=/\" into %2, and start %1 again.")
                       .arg(productname, place));
}

outcome clearidlemarker(const targetinfo &target)
{
    const QString list = systemboot + filelistname;
    if (!target.isharddisk() || !markerexists() || holdsbootfiles() || QFile(list).size() > 0)
        return {};
    if (auto done = clearmarker(); !done)
        return done;
    return removepath(list);
}
