// Finds the file that best matches a list of patterns across a list of mirrors.
#pragma once

#include "core/frontend.h"
#include "core/mirrorquery.h"

// The first file that matches every pattern, else the one that matches most, else nothing. A
// file for another processor than a PC's is never chosen, nor a server, network-install, OEM or
// source edition that no pattern names.
QString searchmirrorlist(frontend &ui, const mirrorquery &query);

struct filematch {
    QString name;
    qsizetype count = 0; // of the patterns found in its base name
};

// A tie goes to the later name, which is usually the newer release.
filematch bestfilematch(const QStringList &names, const QStringList &patterns);
