// A catalogue choice, with the version label taken apart into a version and its tags.
#pragma once

#include <QString>

struct distrochoice {
    QString chosendistro;
    QString chosenversion; // the label without its tags
    bool wantlive = false;
    bool wantnetinstall = false;
    bool wanthdmedia = false;
    bool want64bit = false;

    // The version as most servers spell it.
    QString versiontag() const { return chosenversion.toLower(); }
};

// The tags "_Live", "_NetInstall", "_HdMedia" and "_x64" count anywhere in the label, in exactly this case.
distrochoice decodelabel(const QString &distro, const QString &label);
