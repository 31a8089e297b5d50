// A recipe turns a catalogue choice into a plan: what to fetch, from where, and how to boot it.
#pragma once

#include "catalogue/servers.h"
#include "catalogue/versionlabel.h"
#include "core/mirrorquery.h"

#include <variant>

// Anything smaller is taken for an error page.
inline constexpr qint64 smallestdownload = 524288;

enum class recipekind {
    imagedownload,  // `file` is a CD image at a fixed address
    imagesearch,    // `file` is a CD image found by a mirror search
    installerfiles, // `file` is a kernel and `initrd` its initrd
    diskimageboot,  // `file` is a floppy or hard-disk image for memdisk
};

// An address, or the search that finds one.
using filesource = std::variant<QString, mirrorquery>;

struct recipeplan {
    recipekind kind = recipekind::imagedownload;
    filesource file;
    filesource initrd;
    QString bootoptions;
    QString rebootnote; // plain text that begins with a line feed
    qint64 minsize = smallestdownload;
};

// The plans to carry out, in order: one for a catalogue row, one for each custom-build slot of that
// name, none for an unknown name.
QList<recipeplan> plansfor(const distrochoice &choice, const servertable &servers = builtinservers());
