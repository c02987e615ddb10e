/*
 * An event filter on the application waits for the first paint event of a top-level window, then a
 * zero timer prints the report and ends the process.
 */
#include "StartupProbe.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QMenuBar>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

class FirstPaint : public QObject {
public:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (m_done || e->type() != QEvent::Paint || !o->isWidgetType())
            return false;
        auto* w = static_cast<QWidget*>(o);
        if (!w->isWindow())
            return false;
        m_done = true;
        // The filter sees the event before the window does, so the report is put off to the event
        // loop, when the paint has been handled.
        QTimer::singleShot(0, [w] { finish(w); });
        return false;
    }

private:
    static void finish(QWidget* w)
    {
        const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                            std::chrono::steady_clock::now().time_since_epoch())
                            .count();
        QStringList menus;
        if (auto* bar = w->findChild<QMenuBar*>())
            for (QAction* a : bar->actions())
                menus << a->text();
        std::printf("shown %lld %dx%d %s\n", static_cast<long long>(ns), w->width(), w->height(),
                    qPrintable(menus.join(QLatin1Char('|'))));
        // _Exit() need not flush stdio buffers, so without this a piped line could be lost.
        std::fflush(stdout);
        std::_Exit(0);
    }
    bool m_done = false;
};

} // namespace

void installStartupProbe()
{
    qApp->installEventFilter(new FirstPaint);
}
