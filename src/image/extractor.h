// The extraction driver: turns a disk image into files on the target and records what it put there.
#pragma once

#include "core/frontend.h"
#include "core/outcome.h"
#include "core/runstate.h"

// Fills in the default entry's options and `found`, and may label the target. A member that cannot
// be written does not stop it: those are left in `found.unwritten`. `scratchdir` is the run's
// private directory.
outcome extractimage(frontend &ui, const toolpaths &tools, runflags &flags, targetinfo &target,
                     defaultentry &entry, imagefacts &found, const QString &scratchdir, const QString &image);
