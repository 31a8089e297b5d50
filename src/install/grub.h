// Hard-disk mode: adds entries to the running system's own GRUB menus.
#pragma once

#include "core/frontend.h"
#include "core/outcome.h"
#include "core/runstate.h"
#include "install/grubtext.h"

// Fails when entries could not work on this machine; to be asked before anything is written.
outcome checkgrubtarget(const targetinfo &target);

// Edits both menu files or neither.
outcome installgrubentry(frontend &ui, const targetinfo &target, const defaultentry &entry,
                         const bootentrylist &extraentries);

// Beside each edited file lie its old text and the entries that were added, for the uninstaller.
QString backupof(const QString &path);
QString recordof(const QString &path);

// Takes our entries out of the file again, and removes those two.
outcome restoremenu(const grubformat &format);
