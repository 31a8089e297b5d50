#include "app/startup.h"

#include "app/messagebox.h"
#include "core/texts.h"
#include "image/placerule.h"
#include "install/marker.h"
#include "install/uninstaller.h"
#include "system/process.h"

#include <QProcess>

namespace {

bool isroot()
{
    constexpr int patiencems = 30000;
    QProcess whoami;
    whoami.start("whoami", {});
    whoami.waitForFinished(patiencems);
    return QString(whoami.readAllStandardOutput().constData()).remove('\r').remove('\n') == "root";
}

QString shellquote(QString word)
{
    return '\'' + word.replace('\'', R"('\'')") + '\'';
}

// Quoted twice: the su tool's shell takes off one layer, and bash the other.
QString relaunchcommand()
{
    QString script = "QT_X11_NO_MITSHM=1 " + shellquote(QCoreApplication::applicationFilePath());
    for (const QString &argument : QCoreApplication::arguments().mid(1))
        script += ' ' + shellquote(argument);
    return "bash -c " + shellquote(script + " rootcheck=no");
}

} // namespace

bool relaunchasroot()
{
    if (isroot())
        return false;
    for (const char *name : {"gksu", "kdesu", "gnomesu", "kdesudo"}) {
        if (const QString sutool = locatecommand(name); sutool != commandnotfound) {
            QProcess::startDetached(sutool, {relaunchcommand()});
            return true;
        }
    }
    showbox(QMessageBox::Warning, uninstaller::tr("Must run as root"),
            richtext(
                uninstaller::tr("%2 must be run as root. Close it, and re-run using either:<br/><b>sudo "
                                "QT_X11_NO_MITSHM=1 %1</b><br/>or:<br/><b>su -c 'QT_X11_NO_MITSHM=1 %1'</b>"),
                QCoreApplication::applicationFilePath(), productname),
            QMessageBox::Ok, Qt::RichText);
    return false;
}

bool offeruninstall()
{
    if (!markerexists())
        return false;
    const QString title = uninstaller::tr("%1 Uninstaller").arg(productname);
    const QString question =
        uninstaller::tr("%1 is currently installed. Remove the existing version?").arg(productname);
    if (showbox(QMessageBox::Information, title, question, QMessageBox::Ok | QMessageBox::Cancel) !=
        QMessageBox::Ok)
        return true;

    // What an installation may not write, it cannot have listed either.
    placerule rule = placerule::forremoval({harddisktype(), "/", systemboot});
    const removalguard guard{[&](const QString &path) { return rule.refusesfile(path); },
                             [&](const QString &path) { return rule.refusesfolder(path); }};
    if (const outcome removed = rununinstaller(guard); !removed) {
        showbox(QMessageBox::Warning, title, removed.fulltext());
    } else {
        showbox(QMessageBox::Information, uninstaller::tr("Uninstallation Complete"),
                uninstaller::tr("%1 has been uninstalled.").arg(productname));
    }
    return true;
}
