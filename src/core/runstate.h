// The state of a run, in the groups that operations are handed. The window owns one of each.
#pragma once

#include "core/bootentry.h"
#include "core/outcome.h"

#include <QStringList>

// What the extraction leaves in `targetdir` for the uninstaller.
inline constexpr auto filelistname = "brvfilel.txt";
inline constexpr auto pathlistname = "brvpathl.txt";
// What the installers put beside them on a USB drive.
inline const QStringList loadernames{"ldlinux.sys", "ldlinux.c32"};
// The menu module and the libraries it loads, which must come from the loader's own release.
inline const QStringList modulenames{"menu.c32", "libutil.c32", "libcom32.c32"};

struct toolpaths {
    QString fdiskpath;
    QString dfpath;
    QString sfdiskpath; // empty when missing: fdisk sets the active flag then
    QString volidpath;  // empty when missing: blkid reads the devices then
    QString blkidpath;
    QString mke2fspath;
    QString e2labelpath;
    QString mlabelpath;
    QString syslinuxpath; // where the two embedded installers are written before use
    QString extlinuxpath;
    QString sevenzippath;
    QString xorrisopath; // reads the records of ISO 9660 images that 7-Zip passes over
    QString tempdirpath; // ends in "/"; the run makes its private directory in it
};

struct runflags {
    bool skipextraction = false;
    bool overwriteall = false;
    bool ignoreoutofspace = false;
    bool unattended = false; // nobody answers: a run that must ask ends instead
    bool exitoncompletion = false;
    bool testingdownload = false;
};

// The two target types, as the list shows them in the current language.
QString usbdrivetype();
QString harddisktype();

struct targetinfo {
    QString targettype;
    QString targetmount;     // root of the target; ends in "/"
    QString targetdir;       // receives the boot files; ends in "/"
    QString targetdevice;    // the partition; empty until a run has worked it out
    QString targetdisk;      // the disk around it, or the same device when no table precedes it
    QString targetdevid;     // "UUID=..." or "LABEL=..." of `filesdevice`
    QString targetlabel;     // of `filesdevice`: empty until read, "None" when there is none
    QString filesdevice;     // the partition that receives the image's files: "/"'s, where /boot is apart
    QString labelasked;      // to be written once the run is sure to go on
    bool labeltried = false; // an image has asked for a label already
    int persistmb = 0;
    // Files of an earlier installation. They go only once there is something to replace them with.
    QStringList givenup;

    bool isusb() const { return targettype == usbdrivetype(); }
    bool isharddisk() const { return targettype == harddisktype(); }

    // Where the file that a menu entry names lies on this machine.
    QString placeof(const QString &menupath) const;
};

outcome nokernelon(const targetinfo &target);

// What the extraction found in the image.
struct imagefacts {
    bool useimagecfg = false; // the image's own syslinux configuration serves as the menu
    QStringList imagecfgfiles;
    bool saltimage = false;
    QString saltdir;
    bool striptopdir = false;
    QString topdir;
    bootentrylist extraentries;
    QStringList unwritten;  // members that should be on the target and are not
    QStringList complaints; // why, in 7-Zip's or the system's words
};
