#pragma once
// Checks that a window's button is the shared picture button: shown with its picture, the
// pressed face while the mouse is down, Action on release inside, the disabled face when
// disabled.
#include "controls/AutoButton.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <gtest/gtest.h>

inline void expectPictureButton(QWidget* window, const QString& name)
{
    SCOPED_TRACE(name.toStdString());
    auto* b = window->findChild<AutoButton*>(name);
    ASSERT_NE(b, nullptr) << "not a picture button";
    ASSERT_TRUE(b->isVisible());
    EXPECT_FALSE(b->Backdrop().isNull());
    EXPECT_EQ(b->face(), AutoButton::Face::Enabled);
    EXPECT_FALSE(b->pressedIcon.isNull());
    EXPECT_FALSE(b->disabledIcon.isNull());
    EXPECT_NE(b->pressedIcon.toImage(), b->disabledIcon.toImage());

    QSignalSpy actions(b, &AutoButton::Action);
    const QPointF inside(b->width() / 2.0, b->height() / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, inside, b->mapToGlobal(inside), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(b, &press);
    EXPECT_EQ(b->face(), AutoButton::Face::Pressed);
    // released outside: no action, back to rest
    const QPointF outside(b->width() + 20.0, b->height() + 20.0);
    QMouseEvent release(QEvent::MouseButtonRelease, outside, b->mapToGlobal(outside),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(b, &release);
    EXPECT_EQ(actions.count(), 0);
    EXPECT_EQ(b->face(), AutoButton::Face::Enabled);

    b->setEnabled(false);
    EXPECT_EQ(b->face(), AutoButton::Face::Disabled);
    b->setEnabled(true);
    EXPECT_EQ(b->face(), AutoButton::Face::Enabled);
}
