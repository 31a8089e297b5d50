// Works out, from the chosen type and drive, where a run writes and how its files are named.
#pragma once

#include "core/outcome.h"
#include "core/runstate.h"
#include "run/choices.h"

// Writes nothing. Fails for a target that no installation could succeed on.
outcome workouttarget(const toolpaths &tools, const userchoices &choices, targetinfo &target,
                      defaultentry &entry);
