#include "controls/FormParts.h"

#include "platform/EdgeLocks.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

// A part inside a box inside a box is given in form coordinates and lands relative to its
// parent.
TEST(FormParts, PlacesInFormCoordinatesThroughNestedBoxes)
{
    QWidget form;
    const FormParts parts(&form);
    QFrame* outer
        = parts.box(&form, "outer", { 100, 50, 300, 200 }, QStringLiteral("white"), false);
    QFrame* inner = parts.box(outer, "inner", { 120, 70, 100, 100 }, QStringLiteral("white"), true);
    QLabel* l = parts.label(inner, "l", QStringLiteral("x"), { 130, 75, 40, 20 });
    EXPECT_EQ(inner->geometry(), QRect(20, 20, 100, 100));
    EXPECT_EQ(l->geometry(), QRect(10, 5, 40, 20));
    EXPECT_EQ(l->mapTo(&form, QPoint(0, 0)), QPoint(130, 75));
}

// The vertical alignment a label gets from its style.
TEST(FormParts, LabelAlignmentFollowsWrapUnlessGiven)
{
    struct Case {
        FormStyle style;
        Qt::Alignment expected;
        bool wraps;
    };
    const Case cases[] = {
        { FormStyle(), Qt::AlignLeft | Qt::AlignVCenter, false },
        { FormStyle().align(Qt::AlignRight), Qt::AlignRight | Qt::AlignVCenter, false },
        { FormStyle().align(Qt::AlignHCenter).wrap(), Qt::AlignHCenter | Qt::AlignTop, true },
        // a vertical flag given stays, wrapped or not
        { FormStyle().align(Qt::AlignCenter).wrap(), Qt::AlignCenter, true },
        { FormStyle().align(Qt::AlignLeft | Qt::AlignTop), Qt::AlignLeft | Qt::AlignTop, false },
    };
    QWidget form;
    const FormParts parts(&form);
    for (const Case& c : cases) {
        QLabel* l = parts.label(&form, "l", QStringLiteral("x"), { 0, 0, 10, 10 }, c.style);
        EXPECT_EQ(l->alignment(), c.expected);
        EXPECT_EQ(l->wordWrap(), c.wraps);
        EXPECT_EQ(l->textInteractionFlags(), Qt::NoTextInteraction);
    }
}

// A derived style leaves its base as it was.
TEST(FormParts, DerivedStyleLeavesItsBase)
{
    const FormStyle base = FormStyle().size(11).color(QStringLiteral("#ff0000"));
    const FormStyle bold = base.bold().lock(FormParts::Right);
    EXPECT_FALSE(base.isBold());
    EXPECT_FALSE(base.locks().has_value());
    EXPECT_TRUE(bold.isBold());
    EXPECT_EQ(bold.pointSize(), 11);
    EXPECT_EQ(bold.textColor(), QStringLiteral("#ff0000"));
}

// No lock keeps the default left/top; lock(0) locks no edge at all.
TEST(FormParts, NoLockAndLockNoneDiffer)
{
    QWidget form;
    const FormParts parts(&form);
    QPushButton* free = parts.push(&form, "a", QStringLiteral("a"), { 0, 0, 10, 10 });
    QPushButton* none
        = parts.push(&form, "b", QStringLiteral("b"), { 0, 0, 10, 10 }, FormStyle().lock(0));
    QPushButton* corner = parts.push(&form, "c", QStringLiteral("c"), { 0, 0, 10, 10 },
        FormStyle().lock(FormParts::Right | FormParts::Bottom));
    EXPECT_TRUE(EdgeLocks::left(free) && EdgeLocks::top(free));
    EXPECT_FALSE(EdgeLocks::left(none) || EdgeLocks::top(none));
    EXPECT_FALSE(EdgeLocks::left(corner) || EdgeLocks::top(corner));
    EXPECT_TRUE(EdgeLocks::right(corner) && EdgeLocks::bottom(corner));
    EXPECT_FALSE(free->autoDefault() || free->isDefault());
}

// Font, colours and focus as the style says; keepFont leaves the inherited font.
TEST(FormParts, FontColourAndFocusFromStyle)
{
    QWidget form;
    QFont inherited = form.font();
    inherited.setPixelSize(17);
    form.setFont(inherited);
    const FormParts parts(&form);

    QLineEdit* plain = parts.field(&form, "plain", { 0, 0, 10, 10 }, FormStyle().keepFont());
    EXPECT_EQ(plain->font().pixelSize(), 17);
    EXPECT_TRUE(plain->styleSheet().isEmpty());

    QLineEdit* coloured = parts.field(&form, "coloured", { 0, 0, 10, 10 },
        FormStyle().size(11).bold().color(QStringLiteral("red")).fill(QStringLiteral("white")));
    EXPECT_EQ(coloured->font().pixelSize(), 11);
    EXPECT_TRUE(coloured->font().bold());
    EXPECT_EQ(
        coloured->styleSheet(), QStringLiteral("QLineEdit { color: red; background: white; }"));

    QLabel* inked = parts.label(&form, "inked", QStringLiteral("x"), { 0, 0, 10, 10 },
        FormStyle().ink(QColor(1, 2, 3)).underline());
    EXPECT_EQ(inked->palette().color(QPalette::WindowText), QColor(1, 2, 3));
    EXPECT_TRUE(inked->styleSheet().isEmpty());
    EXPECT_TRUE(inked->font().underline());
    EXPECT_EQ(inked->font().pixelSize(), 12); // the system size

    QToolButton* bevel = parts.bevel(&form, "b", QStringLiteral("b"), { 0, 0, 10, 10 });
    QToolButton* tabbed = parts.bevel(
        &form, "t", QStringLiteral("t"), { 0, 0, 10, 10 }, FormStyle().focus(Qt::TabFocus));
    EXPECT_EQ(bevel->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(tabbed->focusPolicy(), Qt::TabFocus);
}
