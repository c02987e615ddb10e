// The form of the course-list window: places, creation order, captions, picture buttons.
#include "ListeTestEnv.h"

#include "controls/ToggleSwitch.h"
#include "platform/ChoiceButton.h"
#include "platform/EdgeLocks.h"
#include "support/PictureButtons.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace
{

// Maps the corner of the widget into the form, so that widgets nested in a panel or group box are
// measured in the same coordinates as those lying directly on it. Their own pos() would count from
// the parent.
QRect place(const Liste* w, const QWidget* c)
{
    return QRect(c->mapTo(w->ui.form, QPoint(0, 0)), c->size());
}

} // namespace

TEST_F(ListeTest, FormPlacesAndOrder)
{
    Liste* w = open();
    EXPECT_EQ(w->ui.form->size(), QSize(785, 507));
    // The rectangles are x, y, width and height in form coordinates, as place() returns them.
    const struct {
        QWidget* c;
        QRect r;
    } places[] = {
        { w->ui.Listbox2, { 20, 13, 149, 456 } },
        { w->ui.Auswaehlen, { 20, 475, 147, 20 } },
        { w->ui.KuNam, { 189, 13, 570, 30 } },
        { w->ui.GroupBox1, { 383, 312, 137, 143 } },
        { w->ui.ListeDruck1, { 569, 340, 115, 24 } },
        { w->ui.Rectangle1, { 189, 55, 571, 192 } },
        { w->ui.Ueberschr[0], { 303, 120, 214, 22 } },
        { w->ui.Ueberschr[1], { 518, 120, 232, 22 } },
        { w->ui.Ueberschr[7], { 599, 167, 151, 22 } },
        { w->ui.Sbreite, { 231, 163, 27, 20 } },
        { w->ui.spalten11, { 249, 91, 52, 20 } },
        { w->ui.Ueberschrift, { 303, 62, 447, 22 } },
        { w->ui.BevelButton2, { 696, 221, 53, 22 } },
        { w->ui.gleich, { 409, 90, 28, 22 } },
        { w->ui.Rectangle2, { 198, 426, 46, 48 } },
        { w->ui.Import1, { 203, 431, 36, 37 } },
        { w->ui.PopCode, { 256, 450, 94, 22 } },
        { w->ui.PopCode1, { 568, 447, 117, 22 } },
        { w->ui.Ausgang1, { 737, 470, 29, 22 } },
        { w->ui.PushButton3, { 568, 402, 117, 20 } },
    };
    for (const auto& p : places)
        EXPECT_EQ(place(w, p.c), p.r) << p.c->objectName().toStdString();
    // The step of 38 leaves one pixel between fields 37 wide: field 0 starts at 445, field 1 at
    // 483 and field 7 at 711.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(place(w, w->ui.Spaltebr[i]), QRect(445 + 38 * i, 91, 37, 22)) << i;

    // the list kinds read 0, 2, 1, 3 from the top; the extra columns 1, 2, 0 from the left
    EXPECT_LT(w->ui.Radiobutton1[0]->y(), w->ui.Radiobutton1[2]->y());
    EXPECT_LT(w->ui.Radiobutton1[2]->y(), w->ui.Radiobutton1[1]->y());
    EXPECT_LT(w->ui.Radiobutton1[1]->y(), w->ui.Radiobutton1[3]->y());
    // Unlike place(), x() and y() count from the parent, so these comparisons mean something only
    // between widgets with the same parent.
    EXPECT_LT(w->ui.mitKlass[1]->x(), w->ui.mitKlass[2]->x());
    EXPECT_LT(w->ui.mitKlass[2]->x(), w->ui.mitKlass[0]->x());
    EXPECT_EQ(w->ui.mitKlass[0]->width(), 66);
    EXPECT_EQ(w->ui.mitKlass[1]->width(), 93);
    // every member knows its index, whatever the creation order
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(w->ui.Radiobutton1[i]->property("Index").toInt(), i);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(w->ui.Ueberschr[i]->property("Index").toInt(), i);

    // The tab key follows creation: the headings 5, 6, 7, 4 ... 0, then the widths 7 ... 0.
    QList<QWidget*> chain; // the text fields in the order the tab key reaches them
    // The focus chain is a ring, so the walk starts behind the list and ends when it comes back to
    // it. Asking for an Index keeps the headings and column widths and leaves out line edits that
    // stand alone.
    for (QWidget* c = w->ui.Listbox2->nextInFocusChain(); c != w->ui.Listbox2;
         c = c->nextInFocusChain())
        if (qobject_cast<QLineEdit*>(c) && c->property("Index").isValid())
            chain << c;
    QList<QWidget*> expected;
    for (int i : { 5, 6, 7, 4, 3, 2, 1, 0 })
        expected << w->ui.Ueberschr[std::size_t(i)];
    for (int i = 7; i >= 0; --i)
        expected << w->ui.Spaltebr[std::size_t(i)];
    EXPECT_EQ(chain, expected);
    // Qt stacks siblings in the order of the parent's child list, the first at the bottom. Only
    // direct children are taken, because nested ones are stacked within their own parent.
    const QList<QWidget*> order = w->ui.form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    EXPECT_LT(order.indexOf(w->ui.Rectangle1), order.indexOf(w->ui.Ueberschrift))
        << "the panel lies under its fields";

    EXPECT_TRUE(EdgeLocks::right(w->ui.Ausgang1));
    EXPECT_TRUE(EdgeLocks::bottom(w->ui.Listbox2));
    EXPECT_FALSE(EdgeLocks::left(w->ui.Listbox2));
    EXPECT_EQ(w->ui.StaticText15->text(), "Namen aus Kursliste importieren");
    EXPECT_EQ(w->ui.Label1->text(), "(gelbes Kursheft)");
    EXPECT_EQ(w->ui.GroupBox1->title(), "Zeigen / drucken");
    EXPECT_EQ(w->ui.StaticText16->text(), "Excel-Export für");
    // In a QDialog an auto-default button with the focus is pressed by the Enter key, which would
    // change the selection.
    EXPECT_FALSE(w->ui.Auswaehlen->autoDefault());
    // The buttons are passed by object name, so renaming one in the form means changing it here as
    // well.
    for (const char* b : { "AutoButton2", "AutoButton3", "AutoButton4", "Ausgang1" })
        expectPictureButton(w, QString::fromLatin1(b));
}
