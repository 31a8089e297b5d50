// Which places of the target an image may not write to. Such members are passed over without failure.
//
// On any target these are the program's own names. On the hard disk they are also the boot loaders'
// folders, the system's top-level directories, the names of its kernels, initrds and microcode and of
// the files that come with them, and whatever link, or file in /boot, is there already. A path is
// judged by where it really leads.
#pragma once

#include "core/runstate.h"

#include <QHash>

#include <sys/types.h>

class placerule {
public:
    placerule(const targetinfo &target, const imagefacts &found);
    // For removing what a run has listed: the same places are closed, but what is there now may be ours,
    // and the boot folder itself stays.
    static placerule forremoval(const targetinfo &target);

    // The names are relative to `targetmount`.
    bool refusesfile(const QString &name);
    bool refusesfolder(const QString &name);

private:
    struct folder {
        QString realpath; // empty for "/"
        bool closed = false;
        bool inboot = false;
        bool absent = false; // so nothing below it needs a look
    };
    using identity = std::pair<dev_t, ino_t>;

    folder folderat(const QString &path);
    bool isreserved(const folder &parent, const QString &name) const;

    const imagefacts &found;
    const bool harddisk;
    bool removing = false;
    const QString root; // these two are real paths, like a folder's
    const QString bootdir;
    QList<identity> systemfolders; // so that neither a link nor a bind mount disguises one
    QHash<QString, folder> known;
};
