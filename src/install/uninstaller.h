// Removes a hard-disk installation again.
#pragma once

#include "core/outcome.h"

#include <QObject>

// Never instantiated: it names the translation context of the start-up and uninstall messages.
class uninstaller : public QObject {
    Q_OBJECT
};

// Removes all that it can. If anything is left, the failure names it, and the marker and the
// lists stay for another try.
outcome rununinstaller();
