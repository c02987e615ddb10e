// The windows in the order they were first shown, whatever their addresses.
#include "platform/WindowOrder.h"

#include "support/QtPrinters.h"

#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>
#include <memory>

TEST(WindowOrder, TheWindowsComeInTheOrderFirstShown)
{
    WindowOrder::track();
    std::unique_ptr<QWidget> a(new QWidget), b(new QWidget), c(new QWidget);
    a->setObjectName("a");
    b->setObjectName("b");
    c->setObjectName("c");
    for (QWidget* w : { c.get(), a.get(), b.get() })
        w->show();
    a->hide();
    a->show(); // shown again: keeps its place
    QStringList order;
    for (QWidget* w : WindowOrder::topLevels())
        if (w == a.get() || w == b.get() || w == c.get())
            order << w->objectName();
    EXPECT_EQ(order, QStringList({ "c", "a", "b" }));
}
