// Finds the kernel and the initrd of an image from its listing alone.
#pragma once

#include "image/listing.h"

#include <QRegularExpression>

// Stands in for the default options of a SaLT live image, which boots through its own loader.
inline constexpr auto saltmarker = "*SaLT*";
inline constexpr auto saltkernel = "boot/grub2-linux.img";

using patternlist = QList<QRegularExpression>;

// Each pattern in turn drops the names it matches, unless that would drop them all.
QStringList narrowbypatterns(QStringList names, const patternlist &patterns);
QString pickbypatterns(const QStringList &names, const patternlist &patterns);
QString picknamebypatterns(const QString &name, const patternlist &patterns);

// The member's path, or nothing.
QString findkernelfile(const archivefiles &files, bool saltimage);
QString findinitrdfile(const archivefiles &files);

// The listed path, with a leading "/", that a path from a boot menu refers to; or nothing.
QString findinfilelist(const QString &path, const QStringList &files);
