#include "install/marker.h"

#include "core/texts.h"
#include "system/files.h"

#include <QSettings>

#include <algorithm>
#include <array>

namespace {

constexpr auto locationkey = "Location";

class systemsettings : public QSettings {
public:
    systemsettings() : QSettings(QSettings::SystemScope, productname) {}

    outcome save()
    {
        sync();
        return status() == QSettings::AccessError ? cannotwrite(fileName(), {}) : outcome{};
    }
};

bool holdsbootfiles()
{
    const auto exists = [](const char *name) { return pathexists(systemboot + name); };
    return std::ranges::any_of(std::array{kernelname, initrdname, pathlistname}, exists);
}

} // namespace

QString markerfile()
{
    return systemsettings().fileName();
}

bool markerexists()
{
    return systemsettings().contains(locationkey);
}

outcome writemarker()
{
    systemsettings settings;
    settings.setValue(locationkey, "/");
    if (auto done = settings.save(); !done)
        return done;
    return pathexists(systemboot + filelistname) ? outcome{} : replacefile(systemboot + filelistname, {});
}

outcome clearmarker()
{
    systemsettings settings;
    settings.clear();
    if (auto done = settings.save(); !done)
        return done;
    return removepath(settings.fileName());
}

outcome listownfile(const QString &path)
{
    const QString list = systemboot + filelistname;
    const auto listed = pathexists(list) ? readfile(list) : result(QByteArray());
    if (!listed)
        return listed;
    QByteArray text = listed.value;
    if (!text.isEmpty() && !text.endsWith('\n'))
        text += '\n';
    const QByteArray line = QFile::encodeName(path.mid(1)) + '\n';
    if (text.startsWith(line) || text.contains('\n' + line))
        return {};
    return replacefile(list, text + line);
}

bool bootholdsours()
{
    return holdsbootfiles() || pathexists(systemboot + filelistname);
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
