/*
 * Turns "key = value" text into a hash and answers lookups from it; the built-in table is parsed
 * once, from the program's resources, on first use.
 */
#include "catalogue/servers.h"

#include <QFile>
#include <QUrl>

servertable::servertable(const QString &text)
{
    for (const QString &line : text.split('\n')) {
        const QString key = line.section('=', 0, 0).trimmed();
        // Only the first "=" splits, so "a = x?b=c" gives "x?b=c". A repeated key keeps its last
        // value.
        if (!key.isEmpty() && !key.startsWith('#'))
            values.insert(key, line.section('=', 1).trimmed());
    }
}

QString servertable::value(const QString &key) const
{
    return values.value(key);
}

QString servertable::address(const QString &key, const QString &path) const
{
    QString base = value(key);
    if (base.endsWith('/'))
        base.chop(1);
    // Without this check, a missing server would yield the bare path.
    return base.isEmpty() ? QString() : base + path;
}

QString servertable::hostname(const QString &key) const
{
    return QUrl(value(key)).host();
}

const servertable &builtinservers()
{
    static const servertable table([] {
        QFile file(":/servers.txt");
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }());
    return table;
}
