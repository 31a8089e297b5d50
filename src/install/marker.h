// The system-wide mark that a hard-disk installation exists, which start-up offers to remove.
#pragma once

#include "core/outcome.h"
#include "core/runstate.h"

bool markerexists();
outcome writemarker();
outcome clearmarker();

// For a hard-disk run that ends early: sets the mark if it has put anything on the disk.
outcome markleftovers(const targetinfo &target);
