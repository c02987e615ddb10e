/*
 * Places windows on the first screen and fills a label with a picture from the "Bilder" folder.
 * Both centring functions share one calculation and differ only in the width they keep free. The
 * picture function clears the label first, so each later early return leaves it empty.
 */
#include "app/WindowHelpers.h"

#include "core/Helpers.h"
#include "platform/FileIO.h"
#include "platform/ProgramFolder.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

namespace WindowHelpers {

namespace {
void center(QWidget* w, int reserve)
{
    if (!w)
        return;
    const auto screens = QGuiApplication::screens();
    if (screens.isEmpty())
        return;
    const QRect avail = screens.first()->availableGeometry();
    // The reserve moves the window left by half its width: with 1920 available and a window 800
    // wide, x is 560 without reserve and 495 with 130.
    const int x = int((double(avail.width()) - w->width() - reserve) / 2.0);
    const int y = int((double(avail.height()) - w->height()) / 2.0);
    w->move(x, y);
}
} // namespace

void WindowToCenter(QWidget* w)
{
    center(w, 0);
}

void WindowToCenter1(QWidget* w)
{
    center(w, 130); // the print-settings palette beside the window
}

void SchuelerBild(QLabel* well, const QString& key)
{
    if (!well)
        return;
    well->clear();
    const QString safe = FileIO::sanitizeFileName(key);
    if (safe.isEmpty())
        return;
    const QString folder = ProgramFolder::file(QStringLiteral("Bilder"));
    if (!QFileInfo(folder).isDir())
        return;
    // Only the student's own photo: a shortened key could name another student's picture.
    const QString file = folder + u'/' + safe + QStringLiteral(".jpg");
    if (!QFileInfo(file).isFile())
        return;
    const QImage thumb = globalsModule::GetThumbnail(QImage(file));
    if (thumb.isNull())
        return;
    well->setPixmap(QPixmap::fromImage(thumb));
    well->update();
}

} // namespace WindowHelpers
