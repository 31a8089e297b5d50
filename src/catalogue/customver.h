// Custom builds: a translation file that puts up to nine distributions of its own in place of the
// catalogue. docs/custom-build.md lists the texts.
#pragma once

#include "catalogue/catalogue.h"

#include <QObject>

// Exists only to name the translation context.
class customver : public QObject {
    Q_OBJECT
};

struct customslot {
    distroentry entry;        // holds every label, translated or not
    bool named = false;       // its name is translated
    bool isdiskimage = false; // otherwise a CD image
    QString address;          // %1 stands for the version and %2 for the architecture
};

bool iscustomver();

// Empty when the translation gives no title.
QString customtitle();

// The word that stands for the architecture in a slot's address.
QString customarch(bool want64bit);

// All nine, in order.
QList<customslot> customslots();

// The first slot and every other one that is named.
QList<distroentry> customcatalogue();
