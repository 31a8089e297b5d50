// The last step of an installation: everything onto the disk, and the persistence file.
#pragma once

#include "core/frontend.h"
#include "core/outcome.h"
#include "core/runstate.h"

// Fails when a hard-disk installation would have to replace a persistence file that is already there.
outcome checkpersistence(const targetinfo &target, const imagefacts &found);

outcome finishinstall(frontend &ui, const toolpaths &tools, runflags &flags, const targetinfo &target,
                      const imagefacts &found);

// What the final page says after a good installation.
QString rebootmessage(const targetinfo &target, const QString &rebootnote);
