// Makes the target bootable: syslinux on a USB drive, entries in the GRUB menus on the hard disk.
#pragma once

#include "core/frontend.h"
#include "core/outcome.h"
#include "core/runstate.h"

// Entries whose initrd is not on the target are written without one.
outcome installbootloader(frontend &ui, const toolpaths &tools, const targetinfo &target, defaultentry entry,
                          imagefacts found);

// Whether any of the entries has its kernel on the target.
bool haskernel(const targetinfo &target, const defaultentry &entry, const bootentrylist &extraentries);
