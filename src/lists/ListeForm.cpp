// The form of the course-list window: every control with its place, caption, font and tab
// order. Places are window coordinates, also inside the group box and the rectangles.
#include "lists/ListeForm.h"

#include "controls/AutoButton.h"
#include "app/NamedPictures.h"
#include "controls/FormParts.h"
#include "controls/ToggleSwitch.h"
#include "platform/ChoiceButton.h"
#include "platform/FormFont.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace
{

const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);
const QColor kBlack(0, 0, 0);
const QColor kTeal(0, 128, 128);
const QColor kDarkRed(210, 6, 11);
const QColor kGreen(0, 84, 0);

// The enum is unscoped, so L | T converts to a plain int of combined edges for lock(). Inside this
// file the single letters L, T, R and B are taken, so a local variable of that name hides the
// edge.
enum Lock { L = FormParts::Left, T = FormParts::Top, R = FormParts::Right, B = FormParts::Bottom };

// A label of this form: coloured through the palette.
FormStyle text(int size, bool bold, const QColor& color, Qt::Alignment align, bool wrap = false)
{
    return FormStyle().size(size).bold(bold).ink(color).align(align).wrap(wrap);
}

// Fields keep the inherited font and write black; bevels keep their tab focus.
const FormStyle kEntry = FormStyle().keepFont().ink(kBlack);
// Returns the style by value, so a caller can keep chaining on its own copy. ListeDruck1 does
// this, calling lock(L | B) after the L | T given here.
FormStyle bevelStyle(int size)
{
    return FormStyle().size(size).ink(kBlack).focus(Qt::TabFocus).lock(L | T);
}

} // namespace

// Asks the selection model instead of keeping a list of its own, and answers false while the view
// has no selection model. Qt counts a row as selected only when its whole width is, which for the
// single column set in CreateControls0 means its one cell.
bool ListeListbox::isRowSelected(int row) const
{
    return selectionModel() && selectionModel()->isRowSelected(row, QModelIndex());
}

// The palette is the only place the fill is kept, so this reads back what setFillColor wrote, with
// no second copy to fall out of step.
QColor ListeUi::fillColor(const QFrame* r)
{
    return r->palette().color(QPalette::Window);
}

void ListeUi::setFillColor(QFrame* r, const QColor& c)
{
    // palette() hands out a const reference, so the colour is changed in a copy and then set. The
    // other roles of the frame keep their values.
    QPalette pal = r->palette();
    // Without a colour group, setColor writes the active, inactive and disabled groups alike, so
    // the fill does not change when the window loses focus. It shows only on a frame with
    // autoFillBackground on, which both rectangles get at creation.
    pal.setColor(QPalette::Window, c);
    r->setPalette(pal);
    r->update();
}

void ListeUi::setupUi(QWidget* window)
{
    // Changing the flags hides a widget that is already visible, so setupUi belongs before the
    // first show. No maximize button is asked for, in keeping with the fixed size below.
    window->setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    window->setWindowTitle(QStringLiteral("Listendruck"));
    // Controls that keep the inherited font get this one through form, so a change here reaches
    // them too.
    window->setFont(formFont());
    form = new QWidget(window);
    form->setObjectName(QStringLiteral("ListeForm"));
    form->setGeometry(0, 0, DesignWidth, DesignHeight);
    // Window and form have the same size and there is no layout, so the numbers in the two create
    // methods are final positions.
    window->setFixedSize(DesignWidth, DesignHeight);
    // The order of creation matters in both calls: Qt uses it for the default tab order and stacks
    // later siblings above earlier ones. CreateControls1 puts fields and buttons over Rectangle1,
    // so it has to run second.
    CreateControls0();
    CreateControls1();
}

ToggleSwitch* ListeUi::switchMember(const char* name, int index, int l, int t, int w, int h)
{
    auto* s = new ToggleSwitch(form);
    // Members of one array share a name, and the Index property tells them apart.
    s->setProperty("Index", index);
    s->Initialize(0, QString(), false, kBlack, kBlack);
    return FormParts(form).put(s, name, { l, t, w, h }, FormStyle().lock(L | T));
}

void ListeUi::CreateControls0()
{
    const FormParts parts(form);
    // 1
    Listbox2
        = parts.put(new ListeListbox(form), "Listbox2", { 20, 13, 149, 456 }, FormStyle().lock(B));
    Listbox2->setColumnCount(1);
    Listbox2->setHasHeading(false);
    // Lets several students be picked with Ctrl and Shift; the printed list is made from the
    // selected rows.
    Listbox2->setSelectionMode(QAbstractItemView::ExtendedSelection);
    Listbox2->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Listbox2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Listbox2->setShowGrid(false);
    Listbox2->setColumnWidths(QStringLiteral("*"));
    // 2
    Auswaehlen = parts.push(form, "Auswaehlen", QStringLiteral("Alle auswählen"),
        { 20, 475, 147, 20 }, FormStyle().keepFont().lock(B));
    // 3 .. 7
    StaticText2 = parts.label(form, "StaticText2", QStringLiteral("Codierung"),
        { 260, 433, 67, 13 }, text(11, true, kTeal, Qt::AlignHCenter).lock(L | B));
    StaticText15
        = parts.label(form, "StaticText15", QStringLiteral("Namen aus Kursliste importieren"),
            { 193, 477, 165, 18 }, text(9, false, kBlue, Qt::AlignHCenter).lock(B));
    PushButton3 = parts.push(form, "PushButton3", QStringLiteral("Excel-Export"),
        { 568, 402, 117, 20 }, FormStyle().keepFont());
    StaticText16 = parts.label(form, "StaticText16", QStringLiteral("Excel-Export für"),
        { 579, 428, 92, 16 }, text(11, false, kBlue, Qt::AlignHCenter));
    KuNam = parts.label(form, "KuNam", QStringLiteral("Kurs:"), { 189, 13, 570, 30 },
        text(0, false, kBlue, Qt::AlignLeft));
    // 8: the group box and its contents
    GroupBox1 = parts.put(new QGroupBox(QStringLiteral("Zeigen / drucken"), form), "GroupBox1",
        { 383, 312, 137, 143 }, FormStyle().lock(L | T));
    GroupBox1->setFont(formFont(QStringLiteral("System"), 11, true));
    // The label and the four switches are children of form, not of GroupBox1. That is why they use
    // window coordinates, and they show only because they are created after the box. Moving the
    // box does not move them.
    Label1 = parts.label(form, "Label1", QStringLiteral("(gelbes Kursheft)"), { 408, 427, 95, 14 },
        text(11, false, kBlack, Qt::AlignLeft).lock(L | T));
    // members 0, 2, 1, 3 from top to bottom
    const int tops[4] = { 338, 382, 360, 404 };
    // tops is indexed by member, so member 2 lands at 360 and member 1 at 382. Creating them from
    // top to bottom makes the default tab order run down the column.
    for (int i : { 0, 2, 1, 3 })
        Radiobutton1[i] = switchMember("Radiobutton1", i, 392, tops[i], 117, 22);
    // 14 .. 16
    ListeDruck1 = parts.bevel(form, "ListeDruck1", QStringLiteral("  Telefonkette"),
        { 569, 340, 115, 24 }, bevelStyle(0).lock(L | B));
    ListeDruck1->setIcon(QIcon(_x_ArrowButtonRmin()));
    // A QToolButton shows only its icon by default; without this style the caption would be
    // missing.
    ListeDruck1->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // icon at the right
    ListeDruck1->setLayoutDirection(Qt::RightToLeft);
    AutoButton2 = parts.pictureButton(
        form, "AutoButton2", _x_Print(), { 446, 463, 30, 27 }, FormStyle().lock(L | B));
    AutoButton3 = parts.pictureButton(
        form, "AutoButton3", _x_Screen1(), { 407, 463, 28, 25 }, FormStyle().lock(L | B));
    // 17: the layout panel and its contents
    Rectangle1
        = parts.put(new QFrame(form), "Rectangle1", { 189, 55, 571, 192 }, FormStyle().lock(L | B));
    Rectangle1->setFrameShape(QFrame::NoFrame);
    // A plain child widget does not paint its palette background by itself, so the fill colour
    // would stay invisible without this.
    Rectangle1->setAutoFillBackground(true);
    setFillColor(Rectangle1, QColor(198, 220, 220));
    // 18 .. 25: headings, created 5, 6, 7, 4, 3, 2, 1, 0
    const int hl[8] = { 303, 518, 303, 446, 599, 303, 446, 599 };
    const int ht[8] = { 120, 120, 143, 143, 143, 167, 167, 167 };
    const int hw[8] = { 214, 232, 141, 151, 151, 141, 151, 151 };
    // The fields form three rows: 0 and 1 at 120, 2 to 4 at 143, 5 to 7 at 167. Each row ends at x
    // = 750, for example 518 + 232 for member 1 and 599 + 151 for member 4. Keep the creation
    // order when moving fields, as the tab order follows it.
    for (int i : { 5, 6, 7, 4, 3, 2, 1, 0 }) {
        Ueberschr[i] = parts.field(form, "Ueberschr", { hl[i], ht[i], hw[i], 22 }, kEntry);
        Ueberschr[i]->setProperty("Index", i);
    }
    // 26 .. 29
    StaticText1
        = parts.label(form, "StaticText1", QStringLiteral("Die Breite ist vom linken Rand und"),
            { 199, 183, 95, 26 }, text(11, false, kBlue, Qt::AlignLeft, true));
    // Holds the bare number; "etwa" to its left and "mm." to its right are separate labels on the
    // same line, so new text has to fit 27 units.
    Sbreite = parts.label(form, "Sbreite", QStringLiteral("180"), { 231, 163, 27, 20 },
        text(11, true, kDarkRed, Qt::AlignLeft));
    StaticText4 = parts.label(form, "StaticText4", QStringLiteral("Freie Spaltenbreite"),
        { 199, 149, 100, 16 }, text(11, false, kBlue, Qt::AlignLeft));
    StaticText5 = parts.label(form, "StaticText5", QStringLiteral("Spalten-\nüberschriften"),
        { 199, 118, 82, 26 }, text(11, false, kRed, Qt::AlignLeft, true));
    // 30: the first width field, member 7 (members 7 down to 0)
    Spaltebr[7] = parts.field(form, "Spaltebr", { 445 + 38 * 7, 91, 37, 22 }, kEntry);
    // Member 7 sits at 445 + 266 = 711 and ends at 748. The other seven are made in
    // CreateControls1 with the same formula, so a change of pitch or height has to be made in both
    // places.
    Spaltebr[7]->setProperty("Index", 7);
}

void ListeUi::CreateControls1()
{
    const FormParts parts(form);
    // 31 .. 37
    for (int i = 6; i >= 0; --i) {
        // Runs from x = 673 for member 6 down to 445 for member 0. A pitch of 38 with a width of
        // 37 leaves a gap of one unit.
        Spaltebr[i] = parts.field(form, "Spaltebr", { 445 + 38 * i, 91, 37, 22 }, kEntry);
        Spaltebr[i]->setProperty("Index", i);
    }
    // 38 .. 46
    StaticText6 = parts.label(form, "StaticText6", QStringLiteral("Spaltenbreiten\n(in mm)"),
        { 316, 89, 81, 28 }, text(11, false, kRed, Qt::AlignHCenter, true));
    spalten11 = parts.combo(form, "spalten11", { 249, 91, 52, 20 }, FormStyle().keepFont());
    // Entry i - 1 reads i, so the column count is the index plus one. The upper limit of 8 matches
    // the eight width fields and eight headings; raising it alone would offer columns without
    // fields.
    for (int i = 1; i <= 8; ++i)
        spalten11->addItem(QString::number(i));
    spalten11->setCurrentIndex(0);
    StaticText7 = parts.label(form, "StaticText7", QStringLiteral("Spalten"), { 198, 92, 46, 20 },
        text(11, true, kRed, Qt::AlignLeft));
    Ueberschrift = parts.field(form, "Ueberschrift", { 303, 62, 447, 22 }, kEntry);
    StaticText8 = parts.label(form, "StaticText8", QStringLiteral("Listenüberschrift:"),
        { 199, 63, 95, 22 }, text(10, true, kRed, Qt::AlignLeft));
    StaticText41 = parts.label(form, "StaticText41", QStringLiteral("etwa"), { 199, 163, 27, 20 },
        text(11, false, kBlue, Qt::AlignLeft));
    StaticText411 = parts.label(form, "StaticText411", QStringLiteral("mm."), { 261, 163, 27, 20 },
        text(11, false, kBlue, Qt::AlignLeft));
    // Finishes the sentence StaticText1 begins just above, so the two captions must be changed
    // together.
    StaticText412
        = parts.label(form, "StaticText412", QStringLiteral("der Zeichensatzgröße abhängig."),
            { 199, 208, 175, 16 }, text(11, false, kBlue, Qt::AlignLeft));
    StaticText2111 = parts.label(form, "StaticText2111",
        QStringLiteral("Listen-\nlayout \n(Schüler-\nliste) : "), { 635, 194, 64, 49 },
        text(10, true, kGreen, Qt::AlignHCenter, true));
    // 47 .. 49
    BevelButton2 = parts.bevel(
        form, "BevelButton2", QStringLiteral("sichern"), { 696, 221, 53, 22 }, bevelStyle(11));
    BevelButton1 = parts.bevel(
        form, "BevelButton1", QStringLiteral("laden"), { 696, 194, 53, 22 }, bevelStyle(11));
    gleich = parts.bevel(form, "gleich", QStringLiteral("="), { 409, 90, 28, 22 }, bevelStyle(0));
    // 50 .. 52: members 1, 2, 0 from left to right
    mitKlass[1] = switchMember("mitKlass", 1, 381, 202, 93, 22);
    // The array index is not the place on screen: mitKlass[0] is the rightmost switch, at 568.
    mitKlass[2] = switchMember("mitKlass", 2, 473, 202, 93, 22);
    mitKlass[0] = switchMember("mitKlass", 0, 568, 202, 66, 22);
    // 53, 54: the import frame and its button
    Rectangle2
        = parts.put(new QFrame(form), "Rectangle2", { 198, 426, 46, 48 }, FormStyle().lock(L | B));
    Rectangle2->setFrameShape(QFrame::NoFrame);
    Rectangle2->setAutoFillBackground(true);
    setFillColor(Rectangle2, QColor(220, 58, 62));
    // Lies over Rectangle2 and leaves a coloured border of 5 units at the left, top and right and
    // 6 at the bottom. Created earlier, it would be covered by the filled frame.
    Import1 = parts.bevel(form, "Import1", {}, { 203, 431, 36, 37 },
        FormStyle().keepFont().focus(Qt::TabFocus).lock(B));
    Import1->setIcon(QIcon(_x_txtin()));
    Import1->setIconSize(QSize(30, 30));
    // 55 .. 58
    AutoButton4 = parts.pictureButton(
        form, "AutoButton4", _x_applications(), { 486, 467, 17, 17 }, FormStyle().lock(L | B));
    PopCode = parts.put(
        new ChoiceButton(form), "PopCode", { 256, 450, 94, 22 }, FormStyle().lock(L | T));
    PopCode1 = parts.put(
        new ChoiceButton(form), "PopCode1", { 568, 447, 117, 22 }, FormStyle().lock(L | T));
    Ausgang1 = parts.pictureButton(
        form, "Ausgang1", _x_Exit1(), { 737, 470, 29, 22 }, FormStyle().lock(R | B));
}
