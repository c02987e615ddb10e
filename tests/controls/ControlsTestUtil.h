#pragma once
#include <QApplication>
#include <QMouseEvent>
#include <QPixmap>
#include <QWidget>

namespace ctl {

// Sends one mouse event to w at pos (w's coordinates), as the window system would.
inline void mouse(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButtons held = Qt::LeftButton)
{
    const Qt::MouseButton b = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons state = type == QEvent::MouseButtonRelease ? Qt::NoButton : held;
    QMouseEvent e(type, QPointF(pos), QPointF(w->mapToGlobal(pos)), b, state, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

inline QPixmap picture(int w, int h, QColor c, int whiteColumns = 0)
{
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(c);
    for (int x = 0; x < whiteColumns && x < w; ++x)
        for (int y = 0; y < h; ++y)
            img.setPixel(x, y, qRgb(255, 255, 255));
    return QPixmap::fromImage(img);
}

} // namespace ctl
