#pragma once
// Pictures of windows for looking at them. They are kept only when ZEL_SHOTS_DIR names a folder
// (run under xvfb-run for a real screen); otherwise nothing is written.
#include <QImage>
#include <QPixmap>
#include <QString>

// The folder named by ZEL_SHOTS_DIR, empty when pictures are not kept.
QString shotsDir();

// <shots folder>/<name> with its folders made, empty when pictures are not kept.
QString shotPath(const QString& name);

// Saves the picture as <shots folder>/<name> (e.g. "printing/preview.png"). False when the
// picture is empty or could not be saved; true without saving when pictures are not kept.
bool saveShot(const QImage& image, const QString& name);
bool saveShot(const QPixmap& pixmap, const QString& name);
