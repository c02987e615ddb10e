/*
 * Gives the override while one is set, and otherwise asks Qt for the executable's folder on each
 * call.
 */
#include "platform/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>

namespace ProgramFolder {
namespace {
QString g_override;
}

QString path()
{
    if (!g_override.isEmpty())
        return g_override;
    return QDir(QCoreApplication::applicationDirPath()).absolutePath();
}

QString file(const QString& name) { return path() + QLatin1Char('/') + name; }

// A relative path is resolved against the working directory here, once.
void setPath(const QString& p) { g_override = p.isEmpty() ? QString() : QDir(p).absolutePath(); }

} // namespace ProgramFolder
