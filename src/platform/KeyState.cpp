#include "platform/KeyState.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QSet>

namespace KeyState {
namespace {

QSet<int> g_down;
bool g_installed = false;

class Tracker : public QObject {
public:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress || e->type() == QEvent::ShortcutOverride) {
            auto* k = static_cast<QKeyEvent*>(e);
            g_down.insert(k->key());
        } else if (e->type() == QEvent::KeyRelease) {
            auto* k = static_cast<QKeyEvent*>(e);
            if (!k->isAutoRepeat()) {
                g_down.remove(k->key());
                // Shift+Tab is pressed as Backtab but, with Shift let go first, released as Tab
                if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) {
                    g_down.remove(Qt::Key_Tab);
                    g_down.remove(Qt::Key_Backtab);
                }
            }
        } else if (e->type() == QEvent::ApplicationDeactivate
                   || e->type() == QEvent::WindowBlocked) {
            // a blocked window's key releases are dropped, so nothing held can be trusted
            g_down.clear();
        }
        return false;
    }
};

} // namespace

void install()
{
    if (g_installed || !QCoreApplication::instance())
        return;
    g_installed = true;
    QCoreApplication::instance()->installEventFilter(new Tracker);
}

bool isDown(int qtKey) { return g_down.contains(qtKey); }
void setDown(int qtKey, bool down)
{
    if (down)
        g_down.insert(qtKey);
    else
        g_down.remove(qtKey);
}
void clear() { g_down.clear(); }

} // namespace KeyState
