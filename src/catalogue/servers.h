// The table of server addresses, resources/servers.txt, which keeps host names out of the code.
#pragma once

#include <QHash>
#include <QString>

class servertable {
public:
    // Reads "key = value" lines. A line that begins with "#" is a comment.
    explicit servertable(const QString &text);

    // Each of these is empty when the key's line is empty or missing.
    QString value(const QString &key) const;
    QString address(const QString &key, const QString &path) const; // `path` begins with "/"
    QString hostname(const QString &key) const;

private:
    QHash<QString, QString> values;
};

const servertable &builtinservers();
