// What the user chose on the choices page, as plain values.
#pragma once

#include <QString>

enum class sourcemode { distribution, diskimage, custom };

struct userchoices {
    QString targettype;
    QString drive;
    int persistmb = 0;
    sourcemode source = sourcemode::distribution;

    QString distro;
    QString version; // the label, with its tags

    QString imagepath; // these three may be URLs
    QString kernelpath;
    QString initrdpath;
    bool isfloppy = false; // the image is for memdisk, not a CD image
    QString kerneloptions;
};
