#include "image/layout.h"

#include <QDir>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

std::optional<archivemember> innerimage(const archivefiles &files, qint64 imagesize)
{
    constexpr qsizetype mostinwrapper = 9;
    constexpr qint64 smallestwrapper = 13;
    if (files.size() == 1)
        return files.first();
    if (isrescuedisk(files) || files.size() > mostinwrapper || imagesize < smallestwrapper)
        return {};

    static const QRegularExpression isoname(".iso$", QRegularExpression::CaseInsensitiveOption);
    const auto iso = std::find_if(files.begin(), files.end(),
                                  [](const archivemember &file) { return file.path.contains(isoname); });
    const quint64 threequarters = imagesize / 4 * 3;
    if (iso == files.end() || iso->size <= threequarters)
        return {};
    return *iso;
}

bool isrescuedisk(const archivefiles &files)
{
    return pathsof(files).contains("rescue/KRD.VERSION", Qt::CaseInsensitive);
}

targetlayout layoutof(const archivecontents &contents)
{
    static const QStringList loaderdirs{"boot", "syslinux", "grub", "isolinux", "extlinux", "pxelinux"};
    targetlayout layout;
    layout.names = pathsof(contents.files);
    QStringList folders = contents.folders;

    if (!folders.isEmpty()) {
        layout.topdir =
            *std::min_element(folders.cbegin(), folders.cend(),
                              [](const QString &a, const QString &b) { return a.size() < b.size(); });
        const QString prefix = layout.topdir + '/';
        QStringList others = folders + layout.names;
        others.removeOne(layout.topdir);
        layout.striptopdir = !loaderdirs.contains(layout.topdir) &&
                             std::all_of(others.cbegin(), others.cend(),
                                         [&](const QString &path) { return path.startsWith(prefix); });
    }
    if (layout.striptopdir)
        folders.removeOne(layout.topdir);

    const qsizetype stripped = layout.striptopdir ? layout.topdir.size() : 0;
    for (QStringList *paths : {&folders, &layout.names}) {
        for (QString &path : *paths)
            path = QDir::cleanPath("./" + path.mid(stripped));
    }
    layout.directories = withparents(folders, layout.names);
    return layout;
}

archivecontents boottreeof(const archivecontents &contents)
{
    const auto outside = [](const QString &path) { return !path.startsWith("boot", Qt::CaseInsensitive); };
    archivecontents tree = contents;
    tree.files.removeIf([&](const archivemember &file) { return outside(file.path); });
    tree.folders.removeIf(outside);
    return tree;
}

QStringList withparents(const QStringList &directories, const QStringList &files)
{
    QStringList ordered;
    QSet<QString> known{"."};
    const auto add = [&](const QString &path) {
        for (qsizetype end = path.indexOf('/'); end > 0; end = path.indexOf('/', end + 1)) {
            const QString directory = path.left(end);
            if (!known.contains(directory)) {
                known.insert(directory);
                ordered << directory;
            }
        }
    };
    for (const QString &directory : directories)
        add(directory + '/');
    for (const QString &file : files)
        add(file);
    return ordered;
}

QString saltdirof(const QStringList &folders)
{
    static const QRegularExpression modules("/modules$", QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression parent("(.*)/modules");
    return folders.filter(modules).value(0).replace(parent, "\\1");
}
