// The first sector of the target's disk: the active flag and the boot code that follows it.
#pragma once

#include "core/outcome.h"
#include "core/runstate.h"

bool usesgpt(const QString &disk);

// Makes the target the disk's active partition, with sfdisk or, without that, with fdisk.
outcome markactive(const toolpaths &tools, const targetinfo &target);

// Replaces the first 440 bytes; the disk's signature and partition table follow them and stay.
outcome writembrcode(const QString &disk);
