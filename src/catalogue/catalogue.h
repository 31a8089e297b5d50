// The built-in catalogue: the distributions on offer, with their version labels and descriptions.
#pragma once

#include "catalogue/servers.h"

#include <QStringList>

struct distroentry {
    QString name; // the key of the recipe
    QString defaultversion;
    QString description; // rich text
    QStringList versions;
};

// The name of the first row, which stands for no distribution.
QString placeholdername();

// The placeholder row, then the distributions. Their names and labels are never translated.
QList<distroentry> builtincatalogue(const servertable &servers = builtinservers());
