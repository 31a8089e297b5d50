// Removes a hard-disk installation again.
#pragma once

#include "core/outcome.h"

#include <QObject>

#include <functional>

// Never instantiated: it names the translation context of the start-up and uninstall messages.
class uninstaller : public QObject {
    Q_OBJECT
};

// Whether a listed path, relative to "/", lies where no run may write, so that it cannot be ours. A list
// may have been damaged or edited by hand.
struct removalguard {
    std::function<bool(const QString &)> refusesfile;
    std::function<bool(const QString &)> refusesfolder;
};

// Removes all that it can. If anything is left, the failure names it, and the marker and the
// lists stay for another try.
outcome rununinstaller(const removalguard &guard);
