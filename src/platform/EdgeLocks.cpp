/*
 * Moves and stretches child widgets when their container is resized, with the state kept as
 * dynamic properties on the widgets. set() stores the lock mask; apply() then records the design
 * geometries and installs a Follower, which computes new geometries from them on each resize.
 * Locks are to be set before apply(), which skips children without a mask; a child added later
 * needs set() and rebase().
 */
#include "platform/EdgeLocks.h"

#include <QEvent>
#include <QObject>
#include <QRect>
#include <QSize>
#include <QVariant>
#include <QWidget>

namespace EdgeLocks {
namespace {

const char* kLocks = "zelEdgeLocks";    // int bit mask: 1 left, 2 top, 4 right, 8 bottom
const char* kBase = "zelEdgeBase";      // QRect: design geometry
const char* kBaseSize = "zelEdgeBaseSize"; // QSize: container size at design time
const char* kParentSize = "zelEdgeParentSize"; // QSize: parent size when child's base was taken

int locks(const QWidget* w) { return w->property(kLocks).toInt(); }

class Follower : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Resize) {
            auto* c = static_cast<QWidget*>(o);
            for (QObject* ch : c->children()) {
                auto* w = qobject_cast<QWidget*>(ch);
                if (!w || w->isWindow() || !w->property(kBase).isValid())
                    continue;
                const QRect b = w->property(kBase).toRect();
                const QSize ps = w->property(kParentSize).toSize();
                // The differences are taken against the design size, not the previous one, so
                // repeated resizes add up no error and a return to the design size brings back the
                // design geometry.
                const int dw = c->width() - ps.width();
                const int dh = c->height() - ps.height();
                const int m = locks(w);
                int x = b.x(), y = b.y(), wd = b.width(), ht = b.height();
                // Example: x 10, width 100, parent grown from 300 to 360, so dw is 60. Left and
                // right locked gives width 160, right alone gives x 70, left alone or neither
                // leaves both as designed.
                if ((m & 1) && (m & 4))
                    wd = std::max(0, b.width() + dw);
                else if (m & 4)
                    x = b.x() + dw;
                if ((m & 2) && (m & 8))
                    ht = std::max(0, b.height() + dh);
                else if (m & 8)
                    y = b.y() + dh;
                w->setGeometry(x, y, wd, ht);
            }
        }
        // The event goes on to the container, whose own resize handling still runs.
        return false;
    }
};

} // namespace

void set(QWidget* w, bool l, bool t, bool r, bool b)
{
    w->setProperty(kLocks, (l ? 1 : 0) | (t ? 2 : 0) | (r ? 4 : 0) | (b ? 8 : 0));
}

// A widget that never got locks counts as locked left and top, while set() with all false stores a
// valid 0 and makes both false.
bool left(const QWidget* w) { return !w->property(kLocks).isValid() || (locks(w) & 1); }
bool top(const QWidget* w) { return !w->property(kLocks).isValid() || (locks(w) & 2); }
bool right(const QWidget* w) { return locks(w) & 4; }
bool bottom(const QWidget* w) { return locks(w) & 8; }

bool isFollowed(const QWidget* w) { return w->property(kBase).isValid(); }

void rebase(QWidget* child)
{
    if (!child->parentWidget())
        return;
    child->setProperty(kBase, child->geometry());
    child->setProperty(kParentSize, child->parentWidget()->size());
}

void apply(QWidget* container)
{
    // A valid kBaseSize marks a container that already has its Follower: a second apply() takes a
    // new design state without adding a second filter. The Follower is a child of the container
    // and is deleted with it.
    if (!container->property(kBaseSize).isValid()) {
        container->installEventFilter(new Follower(container));
    }
    container->setProperty(kBaseSize, container->size());
    for (QObject* ch : container->children()) {
        auto* w = qobject_cast<QWidget*>(ch);
        if (w && !w->isWindow() && w->property(kLocks).isValid())
            rebase(w);
    }
}

} // namespace EdgeLocks
