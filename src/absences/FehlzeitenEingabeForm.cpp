// The form of the absence entry window: every control with its place, texts, font and locks.
#include "absences/FehlzeitenEingabe.h"

#include "app/NamedPictures.h"
#include "controls/AutoButton.h"
#include "controls/FormParts.h"
#include "platform/ChoiceButton.h"

#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QToolButton>

namespace {

// Short names for the FormParts sides. The enum is unscoped, so L | B yields a plain int, which is
// the type that locked(), separator(), text() and entry() take for their locks.
enum Lock { L = FormParts::Left, T = FormParts::Top, R = FormParts::Right, B = FormParts::Bottom };

FormStyle locked(int m)
{
    return FormStyle().lock(m);
}

// The frame is created with parent as its Qt owner, so it is deleted along with the form and
// callers must not delete it.
QFrame* separator(const FormParts& parts, QWidget* parent, const char* name, FormRect r, int locks)
{
    auto* s = new QFrame(parent);
    s->setFrameShape(QFrame::VLine);
    s->setFrameShadow(QFrame::Sunken);
    return parts.put(s, name, r, locked(locks));
}

const QColor kBlack(0, 0, 0), kRed(255, 0, 0), kBlue(0, 0, 255), kDarkRed(128, 0, 0),
    kSemBlue(5, 17, 255);

// A label of this form: its colour always set.
FormStyle text(double size, bool bold, const QColor& color, Qt::Alignment align, int locks)
{
    // All labels here take their font size, weight and colour from this one place, so a change to
    // the chain reaches every one of them.
    return FormStyle().size(size).bold(bold).color(color).align(align).lock(locks);
}

// A field of this form: the inherited font, coloured text on white.
FormStyle entry(const QColor& color, int locks)
{
    return FormStyle().keepFont().color(color).fill(QStringLiteral("white")).lock(locks);
}

} // namespace

// Draws the totals itself and returns true. For other columns and for empty cells it returns false
// before touching the painter, so its font and pen are still as the caller set them.
bool FehlzeitenGrid::CellTextPaint(QPainter& p, int row, int col, const QRect& r)
{
    // Columns 2 to 37 hold twelve days of three columns each, so the first total is at 2 + 12 * 3
    // = 38. A change to the days per page must move this bound, the column count and the heading
    // loop together.
    if (col < 38 || Cell(row, col).isEmpty())
        return false;
    QFont f = font();
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(255, 0, 0));
    p.drawText(r.adjusted(3, 0, -3, 0), Qt::AlignLeft | Qt::AlignVCenter, Cell(row, col));
    return true;
}

// Builds the controls as children of form, which owns them; the struct keeps plain pointers that
// are null until this has run and dangle once the form is gone. Run it once per form, since a
// second call would add a second set of widgets. No signals are connected here.
void FehlzeitenEingabeUi::setupUi(QWidget* form)
{
    const FormParts parts(form);
    // Rectangles are left, top, width, height at the design size of 1029 by 659. The grid is
    // created before the separators because Qt stacks later siblings on top; in the opposite order
    // it would cover the lines that cross it.
    Listb
        = parts.put(new FehlzeitenGrid(form), "Listb", { 20, 45, 996, 542 }, locked(L | T | R | B));
    Listb->setColumnCount(41);
    Listb->setHasHeading(true);
    Listb->setHeading(1, QStringLiteral("Name"));
    // The list is indexed by c % 3, so the order on screen is F, u, V: column 2 gives F, 3 gives
    // u, 4 gives V. The same cycle carries on into the totals, with 38 as F, 39 as u and 40 as V.
    for (int c = 2; c <= 40; ++c)
        Listb->setHeading(c, QStringList{QStringLiteral("u"), QStringLiteral("V"),
                                         QStringLiteral("F")}[c % 3]);
    Listb->setHeading(0, QString());
    Listb->setDefaultRowHeight(20);
    Listb->setColumnWidths(QStringLiteral("0,100"));
    // Fixed stops the user from dragging column borders, so widths change through code alone.
    Listb->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Listb->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // With no horizontal bar, the column widths have to fit the visible width, or the totals at
    // the right edge would be cut off.
    Listb->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Listb->setGridStyle(Qt::DotLine);
    Listb->setTextFont(QStringLiteral("System"), 11);
    {
        // Copies the font as setTextFont left it and adds bold, so this block belongs after that
        // call.
        QFont f = Listb->font();
        f.setBold(true);
        Listb->setFont(f);
    }

    // Thirteen lines enclose twelve day columns of 66 pixels, from x = 118 to 118 + 66 * 12 = 910.
    // Each runs from y = 18 to 614, past the dates, the grid and the hours fields. They share one
    // name, and the Index property tells them apart.
    for (int j = 0; j <= 12; ++j) {
        sep[j] = separator(parts, form, "sep", { 118 + 66 * j, 18, 4, 596 }, T | B);
        sep[j]->setProperty("Index", j);
    }
    // Positions are set by hand and do not follow the 66 pixel step exactly. stLeft has a
    // thirteenth entry for the sum field, which stands apart at 987 under the totals.
    static const int stLeft[13] = {126, 196, 264, 330, 395, 462, 528, 594, 659, 725, 791, 857, 987};
    static const int dLeft[12] = {119, 186, 252, 317, 384, 449, 518, 582, 645, 711, 784, 850};
    static const int dWidth[12] = {71, 71, 71, 71, 71, 71, 64, 65, 68, 68, 58, 63};
    // Index 12 is the sum of lesson hours, not a day's field, hence its greater width and dark red
    // text.
    auto makeHours = [&](int k) {
        Stunden[k] = parts.field(form, "Stunden", { stLeft[k], 592, k == 12 ? 29 : 22, 22 },
            entry(k == 12 ? kDarkRed : kBlue, B));
        Stunden[k]->setProperty("Index", k);
    };
    // Qt's default tab order follows creation, so the hours fields are made in index order, 0 to
    // 12, ahead of Stund1 and stund2.
    makeHours(0);
    for (int k = 0; k < 12; ++k) {
        Datum[k] = parts.label(form, "Datum", QStringLiteral("12.12."),
            { dLeft[k], 18, dWidth[k], 20 }, text(11, true, kRed, Qt::AlignHCenter, T));
        Datum[k]->setProperty("Index", k);
    }
    for (int k = 1; k <= 12; ++k)
        makeHours(k);

    const auto Lf = Qt::AlignLeft;
    const auto Rt = Qt::AlignRight;
    Summ = parts.label(form, "Summ", QStringLiteral("Summen"), { 920, 18, 65, 20 },
        text(11, true, kDarkRed, Lf, T));
    Stund1 = parts.field(form, "Stund1", { 291, 628, 19, 22 }, entry(kBlack, L | B));
    stund2 = parts.field(form, "stund2", { 451, 628, 20, 22 }, entry(kBlack, L | B));
    StaticText6 = parts.label(form, "StaticText6", QStringLiteral("Stdn\nspeich."),
        { 314, 626, 38, 29 }, text(9, false, kBlack, Lf, L | B));
    StaticText7 = parts.label(form, "StaticText7", QStringLiteral("Speichern +\nTerminwechsel:"),
        { 742, 622, 76, 29 }, text(9, true, kBlack, Rt, L | B));
    Speichern = parts.bevel(form, "Speichern", {}, { 925, 622, 30, 30 }, locked(L | B).keepFont());
    Speichern->setIcon(QIcon(_x_DataIn()));
    Speichern->setIconSize(QSize(24, 24));
    Speichern->setToolTip(QStringLiteral(
        "Speichert die Fehlzeiten der Schüler in der Datenbank 'Kursfehlzeiten.rbd'"));
    // This label and StaticText11 stand beside Stunden(0) and Stunden(1), and take the same bottom
    // lock as those fields.
    StaticText9 = parts.label(form, "StaticText9", QStringLiteral("Stdn"), { 157, 595, 27, 19 },
        text(9, true, kBlue, Lf, B));
    kursname2 = parts.label(
        form, "kursname2", QString(), { 20, 631, 115, 16 }, text(11, true, kRed, Lf, L | B));
    StaticText10
        = parts.label(form, "StaticText10", QStringLiteral("Daten in\nZensurenliste\nübertragen:"),
            { 555, 619, 66, 35 }, text(9, false, kBlack, Rt, L | B));
    StaticText10->setToolTip(
        QStringLiteral("überträgt die Summen der Fehlzeiten in die Notenabgabeliste"));
    StaticText11 = parts.label(form, "StaticText11", QStringLiteral("Stdn"), { 225, 594, 27, 19 },
        text(9, true, kBlue, Lf, B));
    StaticText12 = parts.label(form, "StaticText12", QStringLiteral("Kurs-\nliste\nladen"),
        { 487, 620, 30, 33 }, text(9, true, kBlack, Rt, L | B));
    StaticText12->setToolTip(
        QStringLiteral("Schüler des Kurses laden, deren Fehlzeiten erfasst werden sollen"));
    StaticText13 = parts.label(form, "StaticText13", QStringLiteral("Spei-\nchern:"),
        { 885, 622, 34, 33 }, text(9, true, kBlack, Rt, L | B));
    // Reads the tooltip back from the button, so Speichern must already exist and have its text
    // set.
    StaticText13->setToolTip(Speichern->toolTip());
    Separator26 = separator(parts, form, "Separator26", { 481, 622, 5, 30 }, L | B);
    Semester = parts.label(form, "Semester", QStringLiteral("1. Semester"), { 64, 18, 50, 20 },
        text(11, true, kSemBlue, Lf, L | T));
    Lehrername2 = parts.label(
        form, "Lehrername2", QString(), { 139, 631, 82, 16 }, text(11, true, kRed, Lf, L | B));
    Separator28 = separator(parts, form, "Separator28", { 736, 621, 7, 30 }, L | B);
    StaticText14 = parts.label(form, "StaticText14", QStringLiteral("Ex-\nport\nliste"),
        { 665, 614, 25, 44 }, text(9, true, kBlue, Rt, L | B));
    StaticText14->setToolTip(QStringLiteral(
        "Die Daten werden in eine Textdatei exportiert, die andere Programme lesen können."));
    rechts = parts.pictureButton(
        form, "rechts", _x_ArrowButtonR(), { 857, 625, 24, 24 }, locked(L | B));
    links = parts.pictureButton(
        form, "links", _x_ArrowButtonL(), { 826, 625, 24, 24 }, locked(L | B));
    StaticText121 = parts.label(form, "StaticText121", QStringLiteral("Stufe:"), { 22, 18, 34, 20 },
        text(11, true, kSemBlue, Lf, L | T));
    AutoButton3 = parts.pictureButton(
        form, "AutoButton3", _x_Screen1(), { 40, 591, 28, 25 }, locked(L | B));
    AutoButton2
        = parts.pictureButton(form, "AutoButton2", _x_Print(), { 70, 591, 30, 27 }, locked(L | B));
    // Each weekday menu sits just left of its lesson field: Tag1Menu ends at 287 before Stund1 at
    // 291, Tag2Menu at 442 before stund2 at 451. Without a focus policy, a click on a menu does
    // not take the keyboard focus from a field being edited.
    Tag1Menu = parts.put(new ChoiceButton(form), "Tag1Menu", { 231, 627, 56, 22 }, locked(L | B));
    Tag1Menu->setFocusPolicy(Qt::NoFocus);
    Tag2Menu = parts.put(new ChoiceButton(form), "Tag2Menu", { 386, 627, 56, 22 }, locked(L | B));
    Tag2Menu->setFocusPolicy(Qt::NoFocus);
    Ausgang1
        = parts.pictureButton(form, "Ausgang1", _x_Exit1(), { 983, 628, 29, 22 }, locked(L | B));
    // The member cannot be called export, a reserved word in C++, so it differs from the name
    // given to the control. KursdatSpeichern shows the same picture, and the labels beside the two
    // buttons tell them apart.
    exportButton
        = parts.pictureButton(form, "export", _x_txtout(), { 697, 621, 30, 32 }, locked(L | B));
    KursdatSpeichern = parts.pictureButton(
        form, "KursdatSpeichern", _x_txtout(), { 346, 621, 30, 32 }, locked(L | B));
    Import = parts.pictureButton(form, "Import", _x_txtin(), { 521, 621, 30, 32 }, locked(L | B));
    // Locked to the right edge and not the left, unlike the other buttons, which keep to the left.
    info1 = parts.pictureButton(
        form, "info1", _x_InfominiRot2(), { 955, 593, 20, 20 }, locked(R | B));
    Speichern1 = parts.pictureButton(
        form, "Speichern1", _x_goEinzel(), { 631, 626, 22, 20 }, locked(L | B));
}
