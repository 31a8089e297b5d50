// Installs syslinux or extlinux on a USB partition, with the menu that it reads.
#pragma once

#include "core/frontend.h"
#include "core/outcome.h"
#include "core/runstate.h"

// Fails for a drive that must not or cannot be made bootable; to be asked before anything is written.
outcome checkusbtarget(const toolpaths &tools, const targetinfo &target);

outcome installsyslinux(frontend &ui, const toolpaths &tools, const targetinfo &target,
                        const defaultentry &entry, const imagefacts &found);

// The text of the program's own menu, without its closing empty line.
QString syslinuxmenu(const defaultentry &entry, const bootentrylist &extraentries);

// Makes the image's own configuration at `cfgfile` (relative to `targetdir`) work with our loader.
outcome adaptimagecfg(const QString &targetdir, const QString &cfgfile, bool useextlinux);
