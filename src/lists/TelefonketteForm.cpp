// The form of the phone chain: name fields, student list, lines, buttons and labels, in
// creation (tab) order.
#include "lists/Telefonkette.h"

#include "controls/AutoButton.h"
#include "app/NamedPictures.h"
#include "controls/FormParts.h"
#include "platform/FormFont.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace
{

// Place of one name field on the form, in pixels; the height is the same 22 for all and is set in
// nameField. The row number in kFields is the chain position, counted level by level (0, 1-2, 3-6,
// 7-14, 15-30), so position p leads to 2p+1 and 2p+2: field 7 at top 28 leads to 15 and 16 at tops
// 14 and 40.
struct Field {
    int left, top, width;
};

// Name fields 0 to 31 (31 lies outside the window).
const Field kFields[32] = {
    { 184, 230, 171 },
    { 265, 115, 171 },
    { 265, 347, 171 },
    { 394, 57, 171 },
    { 394, 172, 171 },
    { 394, 289, 171 },
    { 394, 406, 171 },
    { 495, 28, 158 },
    { 495, 84, 158 },
    { 495, 143, 158 },
    { 495, 200, 158 },
    { 495, 261, 158 },
    { 495, 317, 158 },
    { 495, 377, 158 },
    { 495, 436, 158 },
    { 665, 14, 158 },
    { 665, 40, 158 },
    { 665, 72, 158 },
    { 665, 98, 158 },
    { 665, 132, 158 },
    { 665, 158, 158 },
    { 665, 190, 158 },
    { 665, 216, 158 },
    { 665, 250, 158 },
    { 665, 276, 158 },
    { 665, 306, 158 },
    { 665, 332, 158 },
    { 665, 366, 158 },
    { 665, 392, 158 },
    { 665, 424, 158 },
    { 665, 450, 158 },
    { -412, 164, 171 },
};

// One connecting line. The number gives the object name "Separator<number>", which is also the key
// in the lines map, so it must be unique across both tables. An index of -1 means the line carries
// no "Index" property.
struct Line {
    int number, index, l, t, w, h;
};

// Separator1 to Separator28, in number order.
const Line kPlainLines[28] = {
    { 1, -1, 235, 124, 31, 1 },
    { 2, -1, 235, 358, 31, 1 },
    { 3, -1, 352, 63, 42, 9 },
    { 4, -1, 352, 179, 42, 8 },
    { 5, -1, 352, 299, 42, 4 },
    { 6, -1, 352, 413, 42, 8 },
    { 7, -1, 464, 440, 31, 14 },
    { 8, -1, 464, 381, 31, 14 },
    { 9, -1, 464, 321, 31, 14 },
    { 10, -1, 464, 266, 31, 7 },
    { 11, -1, 464, 204, 31, 14 },
    { 12, -1, 464, 146, 31, 14 },
    { 13, -1, 464, 93, 31, 3 },
    { 14, -1, 464, 31, 31, 14 },
    { 15, -1, 229, 124, 9, 104 },
    { 16, -1, 229, 251, 9, 109 },
    { 17, -1, 346, 137, 9, 45 },
    { 18, -1, 346, 370, 9, 46 },
    { 19, -1, 346, 301, 9, 44 },
    { 20, -1, 346, 68, 9, 46 },
    { 21, -1, 458, 40, 9, 17 },
    { 22, -1, 458, 79, 9, 15 },
    { 23, -1, 458, 156, 9, 15 },
    { 24, -1, 458, 197, 9, 15 },
    { 25, -1, 458, 272, 9, 15 },
    { 26, -1, 458, 313, 9, 15 },
    { 27, -1, 458, 390, 9, 15 },
    { 28, -1, 458, 431, 9, 15 },
};

// The lines into the last level, in creation order.
const Line kLeafLines[32] = {
    { 30, 57, 631, 14, 33, 14 },
    { 31, 56, 629, 50, 1, 6 },
    { 32, 55, 630, 51, 33, 14 },
    { 33, 53, 631, 70, 33, 14 },
    { 34, 52, 629, 106, 1, 6 },
    { 35, 51, 630, 107, 33, 14 },
    { 37, 49, 631, 129, 33, 14 },
    { 38, 47, 630, 166, 33, 14 },
    { 39, 48, 629, 165, 1, 6 },
    { 41, 45, 631, 422, 33, 14 },
    { 42, 43, 630, 459, 33, 14 },
    { 43, 44, 629, 458, 1, 6 },
    { 45, 41, 631, 363, 33, 14 },
    { 46, 39, 630, 400, 33, 14 },
    { 47, 40, 629, 399, 1, 6 },
    { 49, 36, 631, 186, 33, 14 },
    { 50, 34, 630, 223, 33, 14 },
    { 51, 35, 629, 222, 1, 6 },
    { 53, 32, 631, 247, 33, 14 },
    { 54, 30, 630, 284, 33, 14 },
    { 55, 31, 629, 283, 1, 6 },
    { 57, 28, 631, 303, 33, 14 },
    { 58, 26, 630, 340, 33, 14 },
    { 59, 27, 629, 339, 1, 6 },
    { 60, 29, 629, 311, 1, 6 },
    { 56, 33, 629, 255, 1, 6 },
    { 52, 38, 629, 194, 1, 6 },
    { 48, 42, 629, 371, 1, 6 },
    { 44, 46, 629, 430, 1, 6 },
    { 40, 50, 629, 137, 1, 6 },
    { 36, 54, 629, 78, 1, 6 },
    { 29, 58, 629, 22, 1, 6 },
};

// Labels of this form: centred, coloured through the palette.
FormStyle text(int size, bool bold, const QColor& color, bool wrap)
{
    return FormStyle().size(size).bold(bold).ink(color).align(Qt::AlignHCenter).wrap(wrap);
}

const FormStyle LB = FormStyle().lock(FormParts::Left | FormParts::Bottom);

} // namespace

// Creates the field of position i and records it in nam. The index is used unchecked on both
// kFields and nam, so it must lie in 0 to 31, and form must already exist.
QLineEdit* TelefonketteUi::nameField(int i)
{
    QLineEdit* e = FormParts(form).field(form, "nam",
        { kFields[i].left, kFields[i].top, kFields[i].width, 22 }, FormStyle().keepFont());
    // The fields are all made with the same name "nam", so this property is what tells one
    // position from another.
    e->setProperty("Index", i);
    nam[i] = e;
    return e;
}

// Adds one line as a child of form, which owns it. A repeated name would replace the entry in
// lines while the earlier frame stayed on the form.
void TelefonketteUi::line(const QString& name, int index, int l, int t, int w, int h)
{
    auto* f = new QFrame(form);
    f->setObjectName(name);
    if (index >= 0)
        f->setProperty("Index", index);
    // The longer side sets the direction: Separator3 at 42 x 9 is horizontal, Separator15 at 9 x
    // 104 vertical. The frame draws its line through the middle of its box, so Separator3 with top
    // 63 shows at y 67.
    f->setFrameShape(w > h ? QFrame::HLine : QFrame::VLine);
    f->setFrameShadow(QFrame::Plain);
    f->setGeometry(l, t, w, h);
    f->setFocusPolicy(Qt::NoFocus);
    lines.insert(name, f);
}

// Builds the window once. The form comes first because nameField and line create their widgets in
// it; after that the order of creation is the order of the Tab key, so moving a block changes
// keyboard use.
void TelefonketteUi::setupUi(QWidget* window)
{
    // No maximize button, in keeping with the fixed size set below. Changing the flags hides a
    // window already visible, so this belongs before the first show.
    window->setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    window->setWindowTitle(QStringLiteral("Telefonkette"));
    window->setFont(formFont());
    form = new QWidget(window);
    form->setObjectName(QStringLiteral("TelefonketteForm"));
    form->setGeometry(0, 0, DesignWidth, DesignHeight);
    window->setFixedSize(DesignWidth, DesignHeight);
    const FormParts parts(form);

    for (int i = 0; i <= 7; ++i)
        nameField(i);
    // Created between 7 and 8, which is also its place in the tab order. With left -412 and width
    // 171 it ends at x -241, out of sight, yet nam[31] is a real widget and not null.
    nameField(31);
    for (int i = 8; i <= 30; ++i)
        nameField(i);

    Listbox1 = parts.put(new KettenListe(form), "Listbox1", { 19, 21, 149, 446 });
    Listbox1->setColumnCount(1);
    Listbox1->setColumnWidths(QStringLiteral("*"));
    Listbox1->setHasHeading(false);
    // Several rows can be selected at once, with Shift or Ctrl.
    Listbox1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    Listbox1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Listbox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Listbox1->setShowGrid(false);

    // The lines between the first four levels. Each table row gives one frame, the first being
    // "Separator1".
    for (const Line& l : kPlainLines)
        line(QStringLiteral("Separator%1").arg(l.number), l.index, l.l, l.t, l.w, l.h);

    // The caption is completed by StaticText61 above it, which ends at y 75 while this button
    // starts at 78; the label itself is created last. PushButton2 reads on from StaticText6 in the
    // same way.
    PushButton1 = parts.push(form, "PushButton1", QStringLiteral("eintragen"), { 837, 78, 68, 20 },
        FormStyle().size(11));
    PushButton2 = parts.push(form, "PushButton2", QStringLiteral(" löschen"), { 837, 129, 68, 20 },
        FormStyle().keepFont());
    const QColor blue(5, 17, 255);
    StaticText6 = parts.label(form, "StaticText6", QStringLiteral("Alle Schüler"),
        { 831, 107, 79, 20 }, text(12, false, blue, false));
    StaticText7 = parts.label(form, "StaticText7",
        QStringLiteral("Individuelle Reihenfolge: Schüler in der Liste links "
                       "auswählen und dann das für ihn gewünschte Feld anklicken."),
        { 830, 166, 84, 155 }, text(11, true, QColor(145, 4, 1), true));
    AutoButton2 = parts.pictureButton(form, "AutoButton2", _x_Print(), { 877, 355, 30, 27 }, LB);
    AutoButton3 = parts.pictureButton(form, "AutoButton3", _x_Screen1(), { 841, 356, 28, 25 }, LB);
    StaticText18 = parts.label(form, "StaticText18", QStringLiteral("Zeigen/ drucken  "),
        { 849, 324, 51, 28 }, text(10, false, QColor(0, 0, 255), true));
    AutoButton4
        = parts.pictureButton(form, "AutoButton4", _x_applications(), { 866, 387, 17, 17 }, LB);

    // Four lines serve each of the fields 7 to 14. Field 7 spans y 28 to 50: Separator29 rises
    // from its top edge to Separator30, which runs to field 15, and Separator31 drops from its
    // bottom edge to Separator32, which runs to field 16. The index does not follow the number:
    // Separator30 carries 57.
    for (const Line& l : kLeafLines)
        line(QStringLiteral("Separator%1").arg(l.number), l.index, l.l, l.t, l.w, l.h);

    Ausgang11 = parts.pictureButton(form, "Ausgang11", _x_Exit1(), { 864, 442, 29, 22 },
        FormStyle().lock(FormParts::Right | FormParts::Bottom));
    StaticText61
        = parts.label(form, "StaticText61", QStringLiteral("Alle noch nicht gesetzten Schüler"),
            { 829, 8, 79, 67 }, text(12, false, blue, true));
}
