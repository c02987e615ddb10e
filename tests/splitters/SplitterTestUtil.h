#pragma once
// Test windows and helpers for the splitter bars.
#include "controls/splitters/SmartSplitter.h"
#include "controls/splitters/imSplitter.h"

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <ostream>

inline void PrintTo(const QRect& r, std::ostream* os)
{
    *os << "QRect(" << r.x() << ", " << r.y() << ", " << r.width() << ", " << r.height() << ")";
}

// Opens the protected operations for tests.
class ProbeSplitter : public SmartSplitter {
public:
    using SmartSplitter::SmartSplitter;
    using SmartSplitter::adjustAttachedControls;
    using SmartSplitter::assignLimits;
    using SmartSplitter::controlCommonlyHasEmbeddedControls;
    using SmartSplitter::drawHandle;
    using SmartSplitter::initializeSmartSplitter;
    using SmartSplitter::suggestMinSizeControlShouldBeVisible;
    using SmartSplitter::suggestOffsetSizeForControl;
    using SmartSplitter::suggestWhetherControlShouldResize;
};

template <class T>
T* place(QWidget* parent, const char* name, int x, int y, int w, int h)
{
    auto* c = new T(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->setGeometry(x, y, w, h);
    return c;
}

// Shows the window and lets it settle (the bars open).
inline void showWindow(QWidget* w)
{
    w->show();
    w->activateWindow();
    (void)QTest::qWaitForWindowExposed(w);
    QApplication::processEvents();
}

// The mouse at a window point, sent to the bar that holds the press (the grab).
inline QPoint onBar(QWidget* bar, QPoint windowPoint)
{
    return windowPoint - bar->mapTo(bar->window(), QPoint(0, 0));
}

// Presses the bar in its middle, moves the mouse by (dx, dy) in `steps` drag steps and releases.
inline void dragBar(QWidget* bar, int dx, int dy, int steps = 4)
{
    const QPoint grab(bar->width() / 2, bar->height() / 2);
    const QPoint start = bar->mapTo(bar->window(), grab);
    QTest::mousePress(bar, Qt::LeftButton, {}, grab);
    for (int i = 1; i <= steps; ++i)
        QTest::mouseMove(bar, onBar(bar, start + QPoint(dx * i / steps, dy * i / steps)));
    QTest::mouseRelease(bar, Qt::LeftButton, {}, onBar(bar, start + QPoint(dx, dy)));
    QApplication::processEvents();
}
