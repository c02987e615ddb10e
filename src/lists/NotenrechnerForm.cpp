// The form of the grade calculator: every control with its place and caption, in creation
// (tab) order.
#include "lists/Notenrechner.h"

#include "controls/FormParts.h"
#include "platform/ChoiceButton.h"
#include "platform/FormFont.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace
{

// Builds the calculator's window from fixed coordinates: setupUi creates each control as a child
// of one form widget and stores the pointers that the window class connects and fills. Labels come
// from a table indexed by their Label1 number, while fields and buttons are placed directly, five
// to a row on shared column positions. Controls are created in tab order, not in index order, so
// moving a statement changes how the Tab key walks through the form. The pointers are null until
// setupUi has run.
struct LabelPlace {
    int l, t, w, h;
    const char* text;
    Qt::Alignment align;
    // 0 keeps the window's font size; a larger value sets the label's own size.
    int size;
    // Picks red instead of black ink.
    bool red;
};

// Label1 members 0 to 29.
const LabelPlace kLabels[30] = {
    { 31, 75, 44, 20, "Noten", Qt::AlignLeft, 0, false },
    { 229, 75, 17, 20, "+", Qt::AlignHCenter, 0, false },
    { 423, 53, 29, 20, "5.", Qt::AlignHCenter, 0, false },
    { 368, 53, 29, 20, "4.", Qt::AlignHCenter, 0, false },
    { 310, 53, 29, 20, "3.", Qt::AlignHCenter, 0, false },
    { 251, 53, 29, 20, "2.", Qt::AlignHCenter, 0, false },
    { 197, 53, 29, 20, "1.", Qt::AlignHCenter, 0, false },
    { 686, 107, 56, 20, "Ergebnis", Qt::AlignLeft, 0, false },
    { 31, 179, 96, 20, "Gewichtung (%)", Qt::AlignLeft, 0, false },
    { 164, 203, 77, 20, "Ergänzen:", Qt::AlignRight, 11, false },
    { 105, 19, 195, 20, "Umrechnung für :  Schulform", Qt::AlignRight, 0, true },
    { 472, 19, 40, 20, "Stufe", Qt::AlignLeft, 0, true },
    { 400, 75, 18, 20, "+", Qt::AlignHCenter, 0, false },
    { 344, 75, 18, 20, "+", Qt::AlignHCenter, 0, false },
    { 285, 75, 18, 20, "+", Qt::AlignHCenter, 0, false },
    { 31, 107, 111, 20, "Werte", Qt::AlignLeft, 0, false },
    { 522, 107, 18, 20, "/", Qt::AlignHCenter, 0, false },
    { 570, 107, 18, 20, "=", Qt::AlignHCenter, 0, false },
    { 229, 107, 17, 20, "+", Qt::AlignHCenter, 0, false },
    { 285, 107, 18, 20, "+", Qt::AlignHCenter, 0, false },
    { 344, 107, 18, 20, "+", Qt::AlignHCenter, 0, false },
    { 400, 107, 18, 20, "+", Qt::AlignHCenter, 0, false },
    { 31, 148, 111, 20, "gewichtete Werte", Qt::AlignLeft, 0, false },
    { 229, 148, 17, 20, "+", Qt::AlignHCenter, 0, false },
    { 285, 148, 18, 20, "+", Qt::AlignHCenter, 0, false },
    { 344, 148, 18, 20, "+", Qt::AlignHCenter, 0, false },
    { 400, 148, 18, 20, "+", Qt::AlignHCenter, 0, false },
    { 522, 148, 18, 20, "/", Qt::AlignHCenter, 0, false },
    { 570, 148, 18, 20, "=", Qt::AlignHCenter, 0, false },
    { 674, 147, 68, 33, "gewichtetes Ergebnis", Qt::AlignRight, 11, false },
};

// The colours tell the fields apart: yellow for grades, green for weights, white for converted
// values, cyan for sums, counts and means, rose for the two results.
const QColor kYellow(255, 255, 191);
const QColor kWhite(255, 255, 255);
const QColor kGreen(201, 255, 209);
const QColor kCyan(231, 254, 253);
const QColor kRose(255, 229, 226);

// Left edges of the five grade columns. Grades, weights, converted and weighted values all use
// them, so a change here moves each column as a whole, but not its labels or "^" buttons, which
// have their own positions.
const int kColumnLeft[5] = { 193, 247, 306, 364, 419 };

// A field of this form: centred black text on its colour, in the window's font.
FormStyle cell(const QColor& back)
{
    return FormStyle().keepFont().align(Qt::AlignHCenter).paper(back).ink(Qt::black);
}

// At most four typed characters (a validator, so texts set by code are never cut).
void limit(QLineEdit* e)
{
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(".{0,4}"), e));
}

} // namespace

void NotenrechnerUi::setupUi(QWidget* window)
{
    // The buttons are named one by one so that maximising is left out, in keeping with the fixed
    // size.
    window->setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    window->setWindowTitle(QStringLiteral("Notenrechner"));
    window->setFont(formFont());
    form = new QWidget(window);
    form->setObjectName(QStringLiteral("NotenrechnerForm"));
    form->setGeometry(0, 0, DesignWidth, DesignHeight);
    // Only a first size: the constructor of Notenrechner sets it again once the menu bar is
    // attached.
    window->setFixedSize(DesignWidth, DesignHeight);

    const FormParts parts(form);
    // Keeps the font the window was given above; used for buttons and for labels without a size of
    // their own.
    const FormStyle plain = FormStyle().keepFont();
    // Label1 member i as the table gives it
    const auto tableLabel = [&](int i) {
        const LabelPlace& p = kLabels[i];
        const FormStyle size = p.size > 0 ? FormStyle().size(p.size) : plain;
        // Only label 29 wraps: its two words stand on two lines in a box 33 high, where the others
        // are 20.
        Label1[i] = parts.label(form, "Label1", QString::fromUtf8(p.text), { p.l, p.t, p.w, p.h },
            size.align(p.align | Qt::AlignVCenter)
                .wrap(i == 29)
                .ink(p.red ? QColor(255, 0, 0) : QColor(0, 0, 0)));
        // Stores the member number on the control itself, as is done for the other control arrays.
        Label1[i]->setProperty("Index", i);
    };

    // 1 .. 30
    for (int i : { 2, 0, 1, 3 }) {
        // Member 2 comes first and so leads the tab order. Member 4 is created further down, after
        // the result field and some labels, and is one unit wider than these.
        NotenFeld[i]
            = parts.field(form, "NotenFeld", { kColumnLeft[i], 76, 34, 22 }, cell(kYellow));
        NotenFeld[i]->setProperty("Index", i);
        limit(NotenFeld[i]);
    }
    tableLabel(0);
    tableLabel(8);
    tableLabel(7);
    Ergebnis = parts.field(form, "Ergebnis", { 754, 108, 38, 22 }, cell(kRose));
    limit(Ergebnis);
    for (int i : { 6, 5, 4, 3, 2 })
        tableLabel(i);
    NotenFeld[4] = parts.field(form, "NotenFeld", { 419, 76, 35, 22 }, cell(kYellow));
    NotenFeld[4]->setProperty("Index", 4);
    limit(NotenFeld[4]);
    PushButton1
        = parts.push(form, "PushButton1", QStringLiteral("Berechnen"), { 697, 75, 84, 20 }, plain);
    PushButton2 = parts.push(form, "PushButton2", QStringLiteral("="), { 154, 177, 27, 20 }, plain);
    for (int i : { 1, 14, 13, 12, 11, 10 })
        tableLabel(i);
    for (int i = 0; i < 5; ++i) {
        Gewicht[i] = parts.field(
            form, "Gewicht", { kColumnLeft[i], 177, i == 3 ? 35 : 34, 22 }, cell(kGreen));
        Gewicht[i]->setProperty("Index", i);
        // digits only, at most two
        Gewicht[i]->setValidator(
            new QRegularExpressionValidator(QRegularExpression("\\d{0,2}"), Gewicht[i]));
    }
    tableLabel(9);
    // Entry 0 is only a filler that keeps the index equal to the member number. The first weight
    // has no weights before it to complete, so Ergaenze[0] stays null and loops over the buttons
    // must start at 1.
    const int ergLeft[5] = { 0, 251, 310, 368, 423 };
    for (int i = 1; i <= 4; ++i) {
        Ergaenze[i]
            = parts.push(form, "Ergaenze", QStringLiteral("^"), { ergLeft[i], 203, 27, 20 }, plain);
        Ergaenze[i]->setProperty("Index", i);
    }
    // 31 .. 60
    Ergebnis1 = parts.field(form, "Ergebnis1", { 483, 106, 39, 22 }, cell(kCyan));
    Ergebnis11 = parts.field(form, "Ergebnis11", { 538, 106, 29, 22 }, cell(kCyan));
    Ergebnis12 = parts.field(form, "Ergebnis12", { 589, 106, 62, 22 }, cell(kCyan));
    for (int i = 0; i < 5; ++i) {
        Umr[i] = parts.field(form, "Umr", { kColumnLeft[i], 106, 34, 22 }, cell(kWhite));
        Umr[i]->setProperty("Index", i);
        limit(Umr[i]);
    }
    tableLabel(15);
    PushButton3 = parts.push(form, "PushButton3", QStringLiteral(">"), { 154, 107, 27, 20 }, plain);
    tableLabel(16);
    tableLabel(17);
    Listbox1 = parts.put(new NotenTabelle(form), "Listbox1", { 20, 261, 810, 101 });
    // One caption column and 25 value columns; Event_Open writes up to column 25, so a smaller
    // count would lose the best E grades.
    Listbox1->setColumnCount(26);
    QString widths = QStringLiteral("50");
    // The first column is 50 wide and the other 25 share the rest equally, giving one entry for
    // each of the 26 columns.
    for (int c = 1; c < 26; ++c)
        widths += QStringLiteral(",*");
    Listbox1->setColumnWidths(widths);
    Listbox1->setHasHeading(false);
    // Four rows of 25 make 100, which just fits the height of 101; that is why both scroll bars
    // can be switched off below. A fifth row would need a taller table.
    Listbox1->setDefaultRowHeight(25);
    Listbox1->setShowGrid(true);
    Listbox1->setGridStyle(Qt::DotLine);
    Listbox1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Listbox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int i : { 18, 19, 20, 21 })
        tableLabel(i);
    Separator1 = new QFrame(form);
    Separator1->setFrameShape(QFrame::HLine);
    Separator1->setFrameShadow(QFrame::Sunken);
    // The line at height 136 lies between the plain calculation, whose fields end at 128, and the
    // weighted one, which starts at 147.
    parts.put(Separator1, "Separator1", { 20, 136, 803, 4 });
    for (int i = 0; i < 5; ++i) {
        umrgew[i] = parts.field(form, "umrgew", { kColumnLeft[i], 147, 34, 22 }, cell(kWhite));
        umrgew[i]->setProperty("Index", i);
        limit(umrgew[i]);
    }
    tableLabel(22);
    PushButton4 = parts.push(form, "PushButton4", QStringLiteral(">"), { 154, 148, 27, 20 }, plain);
    for (int i : { 23, 24, 25, 26 })
        tableLabel(i);
    // 61 .. 71
    Ergebnis13 = parts.field(form, "Ergebnis13", { 483, 147, 39, 22 }, cell(kCyan));
    Ergebnis111 = parts.field(form, "Ergebnis111", { 538, 147, 29, 22 }, cell(kCyan));
    Ergebnis121 = parts.field(form, "Ergebnis121", { 589, 147, 62, 22 }, cell(kCyan));
    tableLabel(27);
    tableLabel(28);
    tableLabel(29);
    Ergebnis14 = parts.field(form, "Ergebnis14", { 754, 148, 38, 22 }, cell(kRose));
    limit(Ergebnis14);
    // Keeps the two menus out of the Tab sequence, and a click on them does not make them the
    // focus widget.
    const FormStyle noFocus = FormStyle().focus(Qt::NoFocus);
    schulf = parts.put(new ChoiceButton(form), "schulf", { 310, 18, 143, 22 }, noFocus);
    KlassStuf = parts.put(new ChoiceButton(form), "KlassStuf", { 524, 18, 169, 22 }, noFocus);
    PushButton5
        = parts.push(form, "PushButton5", QStringLiteral("Löschen"), { 697, 192, 84, 20 }, plain);
}
