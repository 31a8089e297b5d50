// Tells whether files can go into the directories below a root, for about one look at each.
#pragma once

#include <QHash>
#include <QSet>
#include <QString>

struct placefacts {
    bool usable = false; // a directory, and inside the root once links are followed
    QString top;         // a file can be renamed to here from any directory with the same `top`
    quint64 device = 0;
    quint64 largestfile = 0;
};

// All directories end in "/".
class survey {
public:
    // The `plain` ones are known to be neither links nor mount points.
    explicit survey(QString root, QSet<QString> plain = {}) : root(std::move(root)), plain(std::move(plain))
    {
    }

    placefacts at(const QString &directory);

private:
    placefacts examine(const QString &directory);

    const QString root;
    const QSet<QString> plain;
    QHash<QString, placefacts> known;
};
