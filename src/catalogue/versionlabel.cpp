/*
 * Strips the known tags from a label one after another, each setting its flag, until the version
 * is left: "12_Live_x64" gives "12" with `wantlive` and `want64bit` set.
 */
#include "catalogue/versionlabel.h"

namespace {

bool taketag(QString &label, const QString &tag)
{
    const bool found = label.contains(tag);
    label.remove(tag);
    return found;
}

} // namespace

distrochoice decodelabel(const QString &distro, const QString &label)
{
    distrochoice choice{distro, label};
    choice.wantlive = taketag(choice.chosenversion, "_Live");
    choice.wantnetinstall = taketag(choice.chosenversion, "_NetInstall");
    choice.wanthdmedia = taketag(choice.chosenversion, "_HdMedia");
    choice.want64bit = taketag(choice.chosenversion, "_x64");
    return choice;
}
