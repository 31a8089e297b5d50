// Rewrites a kernel command line made for booting from the CD so that it finds the target instead.
#pragma once

#include "core/outcome.h"
#include "core/runstate.h"

// May read the partition's label. Where the options need a label that an unlabelled USB partition lacks,
// they hold a stand-in for it, and `labelasked` the label. Until a target is known, root and label options
// stay as they are.
result<QString> adaptbootoptions(const toolpaths &tools, targetinfo &target, QString options);

// Gives the partition the label that the options asked for, and puts what it carries in their place; it
// fails when the label cannot be set. Nothing is written for a run that stops before this.
outcome writeaskedlabel(const toolpaths &tools, targetinfo &target, defaultentry &entry,
                        bootentrylist &extras);
