// The system-wide mark that a hard-disk installation exists, which start-up offers to remove.
#pragma once

#include "core/outcome.h"
#include "core/runstate.h"

bool markerexists();
outcome writemarker();
outcome clearmarker();

// A hard-disk run sets the mark before its first file, since afterwards the disk may be full. When it
// ends early, this takes the mark back if the run has left nothing behind.
outcome clearidlemarker(const targetinfo &target);
