#include "install/marker.h"

#include "core/texts.h"
#include "system/files.h"

#include <QSettings>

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

} // namespace

bool markerexists()
{
    return systemsettings().contains(locationkey);
}

outcome writemarker()
{
    systemsettings settings;
    settings.setValue(locationkey, "/");
    return settings.save();
}

outcome clearmarker()
{
    systemsettings settings;
    settings.clear();
    if (auto done = settings.save(); !done)
        return done;
    return removepath(settings.fileName());
}

outcome clearidlemarker(const targetinfo &target)
{
    if (!target.isharddisk() || !markerexists())
        return {};
    for (const char *name : {kernelname, initrdname, filelistname, pathlistname}) {
        if (pathexists(target.targetdir + name))
            return {};
    }
    return clearmarker();
}
