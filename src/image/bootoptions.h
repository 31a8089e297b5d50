// Rewrites a kernel command line made for booting from the CD so that it finds the target instead.
#pragma once

#include "core/outcome.h"
#include "core/runstate.h"

// May read the partition's label, and label an unlabelled USB partition; it fails when the options
// need that label and it cannot be set. Until a target is known, root and label options stay as they are.
result<QString> adaptbootoptions(const toolpaths &tools, targetinfo &target, QString options);
