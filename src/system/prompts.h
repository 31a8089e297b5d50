// The overwrite and out-of-space questions, and the writing of embedded resources that asks them.
#pragma once

#include "core/frontend.h"
#include "core/outcome.h"
#include "core/runstate.h"

// Asks only; the caller replaces the file.
bool mayoverwrite(frontend &ui, runflags &flags, const QString &path);

// Written when the path is free now, skipped when the user keeps the file that lies there.
outcome confirmoverwrite(frontend &ui, runflags &flags, const QString &path);

// Abandoned when the user gives up.
outcome askoutofspace(frontend &ui, runflags &flags, const QString &directory);
outcome checkfreespace(frontend &ui, runflags &flags, const QString &directory);

// Skipped when there is no such resource, or the user keeps the file at the destination.
outcome saveresource(frontend &ui, runflags &flags, const QString &name, const QString &destination);
result<QString> saveresourcetemp(frontend &ui, runflags &flags, const QString &name, const QString &directory,
                                 const QString &extension);
