/*
 * Turns a relative picture name into a file below the chosen folder, making the folders on the
 * way; with no folder chosen, saving succeeds without writing.
 */
#include "support/Shots.h"

#include <QDir>
#include <QFileInfo>

QString shotsDir()
{
    return qEnvironmentVariable("ZEL_SHOTS_DIR");
}

QString shotPath(const QString& name)
{
    const QString dir = shotsDir();
    if (dir.isEmpty())
        return {};
    const QString file = QDir(dir).filePath(name);
    if (!QDir().mkpath(QFileInfo(file).absolutePath()))
        return {};
    return file;
}

bool saveShot(const QImage& image, const QString& name)
{
    // Checked before the folder, so an empty picture is reported even in runs that keep none.
    if (image.isNull())
        return false;
    if (shotsDir().isEmpty())
        return true;
    const QString file = shotPath(name);
    return !file.isEmpty() && image.save(file);
}

bool saveShot(const QPixmap& pixmap, const QString& name)
{
    if (pixmap.isNull())
        return false;
    return saveShot(pixmap.toImage(), name);
}
