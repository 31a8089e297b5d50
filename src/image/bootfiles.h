// Finds the kernel and the initrd of an image from its listing alone.
#pragma once

#include "image/listing.h"

#include <QHash>
#include <QRegularExpression>

// Stands in for the default options of a SaLT live image, which boots through its own loader.
inline constexpr auto saltmarker = "*SaLT*";
inline constexpr auto saltkernel = "boot/grub2-linux.img";

using patternlist = QList<QRegularExpression>;

// Each pattern in turn drops the names it matches, unless that would drop them all.
QStringList narrowbypatterns(QStringList names, const patternlist &patterns);
QString pickbypatterns(const QStringList &names, const patternlist &patterns);
QString picknamebypatterns(const QString &name, const patternlist &patterns);

bool ismicrocode(const QString &path);

// The search by name: the member's path, or nothing.
QString findkernelfile(const archivefiles &files, bool saltimage);
QString findinitrdfile(const archivefiles &files);

// The listed path, with a leading "/", that a path from a boot menu refers to; or nothing.
QString findinfilelist(const QString &path, const QStringList &files);

// An image's files by their base names.
class fileindex {
public:
    fileindex(archivefiles listed = {});

    // The members that have the path's base name, in any case; in listing order.
    QStringList namesakes(const QString &path) const;
    // The member, or the one that it is a link to. Nothing for an empty file or a link that leads nowhere.
    archivemember dataof(QString path) const;
    const archivefiles &members() const { return files; }

private:
    archivefiles files;
    QHash<QString, QList<qsizetype>> byname;
    QHash<QString, qsizetype> bypath;
};
