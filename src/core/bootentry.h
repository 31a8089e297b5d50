// The entries of a boot menu: the program's own default entry and those read from an image.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

inline constexpr auto kernelname = "brvkern";
inline constexpr auto initrdname = "brvinit";

// No real menu file comes near this size.
inline constexpr qsizetype largestmenu = 1 << 20;

struct bootentry {
    QString kernel;
    QString initrd;
    QString label;
    QString options;
    bool ismemdisk = false;  // known once the kernel is on the target
    QStringList moreinitrds; // loaded after `initrd`, in order, and joined to it in the default entry

    bool operator==(const bootentry &) const = default;
};

using bootentrylist = QList<bootentry>;

struct defaultentry {
    QString kernelkw;  // keyword of the kernel line in GRUB entries
    QString kernelarg; // written before the kernel path in GRUB entries
    QString kernelfile;
    QString bootoptions;
    QString initrdkw; // keyword of the initrd line in GRUB entries
    QString initrdfile;
    QString initrdarg;    // written after the initrd path in GRUB entries
    QString initrdappend; // prefix of the initrd path in syslinux append lines
    bool ismemdisk = false;

    void dropinitrd() { initrdkw = initrdfile = initrdarg = initrdappend = QString(); }
};
