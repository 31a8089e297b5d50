// Decides from an image's listing how it is laid out and where its files go on the target.
#pragma once

#include "image/listing.h"

#include <optional>

// The real image, when this one is only a compressed file or a wrapper around it.
std::optional<archivemember> innerimage(const archivefiles &files, qint64 imagesize);

bool isrescuedisk(const archivefiles &files);

struct targetlayout {
    QString topdir; // the shortest directory
    bool striptopdir = false;
    QStringList names;       // parallel to the files
    QStringList directories; // each after its parent, including those that only a file's path implies
};

// Leaves out a directory that encloses the whole image, unless a boot loader looks for it.
targetlayout layoutof(const archivecontents &contents);

// Only the files and directories whose paths begin with "boot", as a rescue disk needs them.
archivecontents boottreeof(const archivecontents &contents);

// The directories in their order, with every missing parent of theirs and of the files put in.
QStringList withparents(const QStringList &directories, const QStringList &files);

// The directory that holds a SaLT image's modules directory, or nothing.
QString saltdirof(const QStringList &folders);
