/*
 * An event filter on the application stamps each window with a rising number when it is first
 * shown, and topLevels() sorts by that stamp.
 */
#include "platform/WindowOrder.h"

#include <QApplication>
#include <QEvent>
#include <QVariant>
#include <QWidget>
#include <algorithm>

namespace
{

const char* const kShown = "zelShownAs";

class Numbering : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // A window hidden and shown again keeps its number, since the property is already valid.
        if (e->type() == QEvent::Show && o->isWidgetType() && static_cast<QWidget*>(o)->isWindow()
            && !o->property(kShown).isValid())
            o->setProperty(kShown, ++m_count);
        // False lets the event go on to its receiver.
        return false;
    }

private:
    qulonglong m_count = 0;
};

} // namespace

namespace WindowOrder
{

void track()
{
    static Numbering* numbering = nullptr;
    if (numbering || !qApp)
        return;
    numbering = new Numbering(qApp);
    qApp->installEventFilter(numbering);
}

QList<QWidget*> topLevels()
{
    QList<QWidget*> out = QApplication::topLevelWidgets();
    // A window without a number reads as 0 and sorts before 1; the stable sort keeps such windows
    // in Qt's order.
    std::stable_sort(out.begin(), out.end(), [](const QWidget* a, const QWidget* b) {
        return a->property(kShown).toULongLong() < b->property(kShown).toULongLong();
    });
    return out;
}

} // namespace WindowOrder
