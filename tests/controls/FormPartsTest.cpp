/*
 * Builds widgets through FormParts and checks that position, font, colours, edge locks and focus
 * come out as the FormStyle asks. Each test makes a bare form, a FormParts on it and then the
 * parts, giving their places in form coordinates whatever their parent is. A style is a value put
 * together by chained calls, each of which returns a changed copy, so one style can serve as the
 * base for several parts. What a style leaves unset falls to a default, and many of the checks are
 * about telling "unset" from a value given.
 */
#include "controls/FormParts.h"

#include "platform/EdgeLocks.h"
#include "platform/FormFont.h"

#include <QCheckBox>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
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
    // The box's own place is subtracted: 120 - 100 and 70 - 50 give (20, 20), and for the label
    // 130 - 120 and 75 - 70 give (10, 5). Mapped back to the form, the label is at (130, 75)
    // again.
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
    // With no vertical flag given, a single line is centred in its height and a wrapped text
    // starts at the top.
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
    // bold() and lock() work on copies. The copy takes along what was set before, here size 11 and
    // the colour.
    const FormStyle bold = base.bold().lock(FormParts::Right);
    EXPECT_FALSE(base.isBold());
    // The locks are optional: empty means that none were given, which is different from a given
    // value of 0.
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
    // Locks that are given replace the default instead of adding to it: right and bottom alone
    // release left and top.
    QPushButton* corner = parts.push(&form, "c", QStringLiteral("c"), { 0, 0, 10, 10 },
        FormStyle().lock(FormParts::Right | FormParts::Bottom));
    EXPECT_TRUE(EdgeLocks::left(free) && EdgeLocks::top(free));
    EXPECT_FALSE(EdgeLocks::left(none) || EdgeLocks::top(none));
    EXPECT_FALSE(EdgeLocks::left(corner) || EdgeLocks::top(corner));
    EXPECT_TRUE(EdgeLocks::right(corner) && EdgeLocks::bottom(corner));
    // A push button with autoDefault on can be pressed by Enter in a dialog, so push has to leave
    // both properties off.
    EXPECT_FALSE(free->autoDefault() || free->isDefault());
}

// Font, colours and focus as the style says; keepFont leaves the inherited font.
TEST(FormParts, FontColourAndFocusFromStyle)
{
    QWidget form;
    QFont inherited = form.font();
    // 17 is neither the default size nor one asked for below, so finding it on the field proves
    // the font was inherited.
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
    // The rule names the widget's class, so the colours do not spread to children of another
    // class.
    EXPECT_EQ(
        coloured->styleSheet(), QStringLiteral("QLineEdit { color: red; background: white; }"));

    QLabel* inked = parts.label(&form, "inked", QStringLiteral("x"), { 0, 0, 10, 10 },
        FormStyle().ink(QColor(1, 2, 3)).underline());
    // ink goes through the palette while color and fill use a style sheet; the empty sheet shows
    // that the two ways stay apart.
    EXPECT_EQ(inked->palette().color(QPalette::WindowText), QColor(1, 2, 3));
    EXPECT_TRUE(inked->styleSheet().isEmpty());
    EXPECT_TRUE(inked->font().underline());
    EXPECT_EQ(inked->font().pixelSize(), 12); // the system size

    QToolButton* bevel = parts.bevel(&form, "b", QStringLiteral("b"), { 0, 0, 10, 10 });
    QToolButton* tabbed = parts.bevel(
        &form, "t", QStringLiteral("t"), { 0, 0, 10, 10 }, FormStyle().focus(Qt::TabFocus));
    // A bevel button takes no focus by default, and focus() in the style overrides that.
    EXPECT_EQ(bevel->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(tabbed->focusPolicy(), Qt::TabFocus);
}

// A scroll bar as the form tables give one, placed in form coordinates and locked.
TEST(FormParts, ScrollBarHasTheFormRangeAndTakesNoFocus)
{
    QWidget form;
    const FormParts parts(&form);
    QFrame* box = parts.box(&form, "box", { 10, 10, 200, 200 }, QStringLiteral("white"), false);
    // The box stands at (10, 10), so the bar's form position (20, 100) becomes (10, 90) inside it.
    QScrollBar* s = parts.scrollBar(box, "bar", Qt::Horizontal, { 20, 100, 150, 15 },
        FormStyle().lock(FormParts::Left | FormParts::Right));
    EXPECT_EQ(s->objectName(), QStringLiteral("bar"));
    EXPECT_EQ(s->orientation(), Qt::Horizontal);
    EXPECT_EQ(s->geometry(), QRect(10, 90, 150, 15));
    EXPECT_EQ(s->minimum(), 0);
    // A new QScrollBar ends at 99 and pages by 10, so the range to 100 and the page of 20 have to
    // be set by scrollBar.
    EXPECT_EQ(s->maximum(), 100);
    EXPECT_EQ(s->value(), 0);
    EXPECT_EQ(s->singleStep(), 1);
    EXPECT_EQ(s->pageStep(), 20);
    EXPECT_EQ(s->focusPolicy(), Qt::NoFocus);
    EXPECT_TRUE(EdgeLocks::left(s) && EdgeLocks::right(s));
    EXPECT_FALSE(EdgeLocks::top(s) || EdgeLocks::bottom(s));
}

// inheritedFace sets size, weight and underline on the inherited family; the form font
// replaces the family.
TEST(FormParts, InheritedFaceKeepsTheFamily)
{
    QWidget form;
    // QFont reports the family it was asked for, so these comparisons hold even where that font is
    // not installed. Italic is set as a second mark to tell the inherited font from the form font.
    QFont inherited(QStringLiteral("Liberation Serif"));
    inherited.setPixelSize(17);
    inherited.setItalic(true);
    form.setFont(inherited);
    const FormParts parts(&form);

    QLabel* own = parts.label(&form, "own", QStringLiteral("x"), { 0, 0, 10, 10 },
        FormStyle().inheritedFace().size(11).bold().underline());
    EXPECT_EQ(own->font().family(), inherited.family());
    EXPECT_TRUE(own->font().italic()); // the rest of the inherited font stays
    EXPECT_EQ(own->font().pixelSize(), 11);
    EXPECT_TRUE(own->font().bold());
    EXPECT_TRUE(own->font().underline());

    QToolButton* system = parts.bevel(
        &form, "system", QStringLiteral("x"), { 0, 0, 10, 10 }, FormStyle().inheritedFace());
    EXPECT_EQ(system->font().family(), inherited.family());
    EXPECT_EQ(system->font().pixelSize(), 12); // size 0: the system size
    EXPECT_FALSE(system->font().bold());

    // Without inheritedFace the whole font is replaced, so the italic disappears together with the
    // family.
    QLabel* form12 = parts.label(&form, "form", QStringLiteral("x"), { 0, 0, 10, 10 });
    EXPECT_EQ(form12->font().family(), formFont().family());
    EXPECT_FALSE(form12->font().italic());
}

// A shrinking label takes the largest size up to the asked one at which its widest line fits,
// never below 8; without shrinkToFit the size stays.
TEST(FormParts, ShrinkToFitTakesTheLargestSizeThatFits)
{
    struct Case {
        const char* text;
        int width;
    };
    const Case cases[] = {
        { "ok", 200 },
        { "Zeilenabstand", 50 },
        { "kurz\nviel l\u00e4ngere Zeile", 80 },
        { "eine Zeile, die in keiner Gr\u00f6\u00dfe in zwanzig Pixel passt", 20 },
    };
    QWidget form;
    const FormParts parts(&form);
    // Measures as the label has to: the text is split at its line breaks and the widest line
    // counts, not the total length.
    const auto widest = [](const QFont& f, const QString& text) {
        int w = 0;
        for (const QString& line : text.split(QLatin1Char('\n')))
            w = std::max(w, QFontMetrics(f).horizontalAdvance(line));
        return w;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const QString text = QString::fromUtf8(c.text);
        // The style is kept without shrinkToFit, which returns a copy, so the same style later
        // makes the label that must stay at 14.
        const FormStyle style = FormStyle().size(14).bold();
        QLabel* l = parts.label(&form, "l", text, { 0, 0, c.width, 20 }, style.shrinkToFit());
        const QFont f = l->font();
        EXPECT_TRUE(f.bold());
        EXPECT_GE(f.pixelSize(), 8);
        EXPECT_LE(f.pixelSize(), 14);
        // At the floor of 8 the text may still be too wide, so fitting is demanded only above it.
        // Together with the next check this pins the result down: the chosen size fits and one
        // pixel more would not.
        if (f.pixelSize() > 8) {
            EXPECT_LE(widest(f, text), c.width);
        }
        if (f.pixelSize() < 14) {
            QFont larger = f;
            larger.setPixelSize(f.pixelSize() + 1);
            EXPECT_GT(widest(larger, text), c.width);
        }
        EXPECT_EQ(
            parts.label(&form, "k", text, { 0, 0, c.width, 20 }, style)->font().pixelSize(), 14);
    }
    // the last case ends at the floor
    const QString tooLong = QString::fromUtf8(cases[3].text);
    QLabel* floor
        = parts.label(&form, "f", tooLong, { 0, 0, 20, 20 }, FormStyle().size(14).shrinkToFit());
    EXPECT_EQ(floor->font().pixelSize(), 8);
}

// paper fills through the palette's base, leaving the style sheet empty.
TEST(FormParts, PaperIsThePaletteBase)
{
    QWidget form;
    const FormParts parts(&form);
    // The field keeps its font, and both colours go into palette roles: paper into Base, ink into
    // Text.
    QLineEdit* e = parts.field(&form, "e", { 0, 0, 10, 10 },
        FormStyle().keepFont().paper(QColor(255, 255, 191)).ink(Qt::black));
    EXPECT_EQ(e->palette().color(QPalette::Base), QColor(255, 255, 191));
    EXPECT_EQ(e->palette().color(QPalette::Text), QColor(Qt::black));
    EXPECT_TRUE(e->styleSheet().isEmpty());
    // put sets up a widget that already exists and returns it with its own type, so the caller can
    // go on using the members of that class.
    auto* area = parts.put(
        new QPlainTextEdit(&form), "area", { 0, 0, 50, 50 }, FormStyle().paper(Qt::white));
    EXPECT_EQ(area->palette().color(QPalette::Base), QColor(Qt::white));
}

// An icon button shows a small picture at its own size unless stretchIcon, which fills the
// icon size whatever the picture's proportions.
TEST(FormParts, StretchIconFillsTheIconSize)
{
    // At 8 by 4 the picture is smaller than the icon area and twice as wide as high, while the
    // area is higher than wide. Scaling that kept the proportions would end at 16 by 8.
    QPixmap small(8, 4);
    small.fill(Qt::red);
    QWidget form;
    const FormParts parts(&form);
    QToolButton* plain = parts.iconButton(&form, "p", small, { 0, 0, 20, 24 });
    QToolButton* stretched
        = parts.iconButton(&form, "s", small, { 0, 0, 20, 24 }, FormStyle().stretchIcon());
    for (QToolButton* b : { plain, stretched }) {
        // The icon area is the button less 4 pixels each way: 20 by 24 leaves 16 by 20.
        EXPECT_EQ(b->iconSize(), QSize(16, 20));
        EXPECT_EQ(b->toolButtonStyle(), Qt::ToolButtonIconOnly);
        EXPECT_EQ(b->focusPolicy(), Qt::NoFocus);
    }
    // QIcon does not enlarge a pixmap, so the plain button keeps 8 by 4; the other needs a picture
    // already stretched to the full area.
    EXPECT_EQ(plain->icon().actualSize(QSize(16, 20)), QSize(8, 4));
    EXPECT_EQ(stretched->icon().actualSize(QSize(16, 20)), QSize(16, 20));
    const QImage face = stretched->icon().pixmap(QSize(16, 20)).toImage();
    EXPECT_EQ(face.pixelColor(0, 0), QColor(Qt::red));
    // Red in the far corner shows that the picture itself reaches there and was not just placed on
    // a larger transparent ground.
    EXPECT_EQ(face.pixelColor(15, 19), QColor(Qt::red));
}

// textInk colours the text role alone; ink and paper set beside it keep their roles.
TEST(FormParts, TextInkIsThePaletteTextAlone)
{
    QWidget form;
    const FormParts parts(&form);
    const QPalette base = form.palette();
    auto* area = parts.put(new QPlainTextEdit(&form), "area", { 0, 0, 50, 50 },
        FormStyle().paper(Qt::white).textInk(QColor(1, 2, 3)));
    EXPECT_EQ(area->palette().color(QPalette::Text), QColor(1, 2, 3));
    EXPECT_EQ(area->palette().color(QPalette::Base), QColor(Qt::white));
    for (auto role : { QPalette::WindowText, QPalette::ButtonText })
        EXPECT_EQ(area->palette().color(role), base.color(role));
    // The scroll bar inherits the area's palette, so a text colour put into further roles would
    // show up on it as well.
    EXPECT_EQ(area->verticalScrollBar()->palette().color(QPalette::ButtonText),
        base.color(QPalette::ButtonText));
    // ink reaches several roles, Text among them. With textInk beside it, Text takes the second
    // colour and WindowText keeps the first.
    QLineEdit* both = parts.field(
        &form, "both", { 0, 0, 10, 10 }, FormStyle().ink(QColor(9, 9, 9)).textInk(QColor(1, 2, 3)));
    EXPECT_EQ(both->palette().color(QPalette::Text), QColor(1, 2, 3));
    EXPECT_EQ(both->palette().color(QPalette::WindowText), QColor(9, 9, 9));
}

// ground fills a panel with the palette's window colour, behind the parts on it.
TEST(FormParts, GroundFillsAPanel)
{
    QWidget form;
    form.resize(60, 40);
    const FormParts parts(&form);
    QWidget* panel = parts.put(
        new QWidget(&form), "panel", { 10, 10, 40, 20 }, FormStyle().ground(QColor(28, 28, 28)));
    // A plain child widget does not paint its window colour by itself, so the palette entry would
    // stay invisible without this flag.
    EXPECT_TRUE(panel->autoFillBackground());
    EXPECT_EQ(panel->palette().color(QPalette::Window), QColor(28, 28, 28));
    EXPECT_TRUE(panel->styleSheet().isEmpty());
    const QImage shot = form.grab().toImage();
    // The panel covers 10 to 49 across and 10 to 29 down: (30, 20) lies on it and (5, 5) on the
    // bare form.
    EXPECT_EQ(shot.pixelColor(30, 20), QColor(28, 28, 28));
    EXPECT_NE(shot.pixelColor(5, 5), QColor(28, 28, 28));
    EXPECT_FALSE(parts.put(new QWidget(&form), "plain", { 0, 0, 5, 5 })->autoFillBackground());
}

// A button of an own class is set up as a plain one: under the parent, in its place among the
// parent's children, never the default button of a dialog.
TEST(FormParts, PushSetsUpAButtonOfAnOwnClass)
{
    struct Own : QPushButton {
        using QPushButton::QPushButton;
    };
    QDialog form;
    const FormParts parts(&form);
    // Made before the label, so that its place among the children can be checked after push has
    // worked on it.
    auto* under = new Own(&form);
    auto* next = new QLabel(&form);
    QPushButton* b = parts.push(&form, "under", QStringLiteral("u"), { 5, 6, 30, 20 },
        FormStyle().size(11).bold().focus(Qt::TabFocus).lock(FormParts::Right), under);
    EXPECT_EQ(b, under);
    EXPECT_EQ(b->objectName(), QStringLiteral("under"));
    EXPECT_EQ(b->text(), QStringLiteral("u"));
    EXPECT_EQ(b->geometry(), QRect(5, 6, 30, 20));
    EXPECT_EQ(b->font(), formFont(QStringLiteral("System"), 11, true));
    EXPECT_EQ(b->focusPolicy(), Qt::TabFocus);
    EXPECT_TRUE(EdgeLocks::right(b));
    // Inside a QDialog a push button has autoDefault on unless told otherwise, which makes the
    // dialog the stricter place for this check.
    EXPECT_FALSE(b->autoDefault() || b->isDefault());
    // Setting the parent anew would move the button behind the label among the children, so push
    // must leave a button alone that is already under the right parent. The focus chain below is
    // checked for the same order.
    EXPECT_EQ(form.children().indexOf(under), form.children().indexOf(next) - 1);
    EXPECT_EQ(b->nextInFocusChain(), next);

    // This button is made without a parent and would be a window of its own; push has to put it
    // under the form.
    QPushButton* loose
        = parts.push(&form, "loose", QStringLiteral("l"), { 0, 0, 10, 10 }, {}, new Own);
    EXPECT_EQ(loose->parentWidget(), &form);
    EXPECT_FALSE(loose->isWindow());
    EXPECT_FALSE(loose->autoDefault());
}
