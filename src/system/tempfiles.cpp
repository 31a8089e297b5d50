#include "system/tempfiles.h"

#include "system/files.h"
#include "system/process.h"

#include <QDir>
#include <QRandomGenerator>

#include <cstdio>
#include <cstdlib>

namespace {

QStringList livingdirs;

void clearaway()
{
    stopwatchedapps();
    for (const QString &path : std::as_const(livingdirs))
        QDir(path).removeRecursively();
}

} // namespace

QString randtmpname(const QString &directory, const QString &extension)
{
    const auto draw = [] {
        constexpr int numbers = 999999;
        return QString::number(QRandomGenerator::system()->bounded(numbers));
    };
    QString name = QString("%1bv%2.%3").arg(directory, draw(), extension);
    while (pathexists(name))
        name = QString("%1%2.%3").arg(directory, draw(), extension);
    return name;
}

privatedir::privatedir(const QString &parent)
    : parentpath(parent), directory(QDir(parent).absoluteFilePath("brinvale-XXXXXX"))
{
    // Qt calls exit() by itself when the display goes away.
    [[maybe_unused]] static const int registered = std::atexit(clearaway);
    if (directory.isValid())
        livingdirs << path();
}

privatedir::~privatedir()
{
    livingdirs.removeOne(path());
}

outcome privatedir::made() const
{
    return directory.isValid() ? outcome{} : cannotwrite(parentpath, directory.errorString());
}

void quitprocess(int status)
{
    clearaway();
    std::fflush(nullptr);
    // Not exit(): worker threads may still be using what the static destructors would tear down.
    std::_Exit(status);
}
