// Finds the external programs at start-up, and tells the user which package holds a missing one.
#pragma once

#include "core/runstate.h"

toolpaths locatetools();

// The command's path. When it is missing: nothing for the package "silent", else its bare name,
// after a warning that names the install mode which needs it.
QString requirecommand(const QString &name, const QString &mode, const QString &package);
