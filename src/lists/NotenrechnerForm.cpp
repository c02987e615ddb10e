// The form of the grade calculator: every control with its place and caption, in creation
// (tab) order.
#include "lists/Notenrechner.h"

#include "platform/ChoiceButton.h"
#include "platform/FormFont.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace
{

struct LabelPlace {
    int l, t, w, h;
    const char* text;
    Qt::Alignment align;
    int size;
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

const QColor kYellow(255, 255, 191);
const QColor kWhite(255, 255, 255);
const QColor kGreen(201, 255, 209);
const QColor kCyan(231, 254, 253);
const QColor kRose(255, 229, 226);

const int kColumnLeft[5] = { 193, 247, 306, 364, 419 };

} // namespace

void NotenrechnerUi::label(int i)
{
    const LabelPlace& p = kLabels[i];
    auto* l = new QLabel(QString::fromUtf8(p.text), form);
    l->setObjectName(QStringLiteral("Label1"));
    l->setProperty("Index", i);
    l->setGeometry(p.l, p.t, p.w, p.h);
    if (p.size > 0)
        l->setFont(formFont(QStringLiteral("System"), p.size));
    l->setAlignment(p.align | Qt::AlignVCenter);
    l->setWordWrap(i == 29);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, p.red ? QColor(255, 0, 0) : QColor(0, 0, 0));
    l->setPalette(pal);
    Label1[i] = l;
}

QLineEdit* NotenrechnerUi::field(
    const char* name, int index, int l, int t, int w, bool limited, const QColor& back)
{
    auto* e = new QLineEdit(form);
    e->setObjectName(QString::fromLatin1(name));
    if (index >= 0)
        e->setProperty("Index", index);
    e->setGeometry(l, t, w, 22);
    e->setAlignment(Qt::AlignHCenter);
    // at most four typed characters (a validator, so texts set by code are never cut)
    if (limited)
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(".{0,4}"), e));
    QPalette pal = e->palette();
    pal.setColor(QPalette::Base, back);
    pal.setColor(QPalette::Text, Qt::black);
    e->setPalette(pal);
    return e;
}

QPushButton* NotenrechnerUi::button(
    const char* name, int index, const QString& caption, int l, int t, int w)
{
    auto* b = new QPushButton(caption, form);
    b->setObjectName(QString::fromLatin1(name));
    if (index >= 0)
        b->setProperty("Index", index);
    b->setGeometry(l, t, w, 20);
    b->setAutoDefault(false);
    b->setDefault(false);
    return b;
}

void NotenrechnerUi::setupUi(QWidget* window)
{
    window->setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    window->setWindowTitle(QStringLiteral("Notenrechner"));
    window->setFont(formFont());
    form = new QWidget(window);
    form->setObjectName(QStringLiteral("NotenrechnerForm"));
    form->setGeometry(0, 0, DesignWidth, DesignHeight);
    window->setFixedSize(DesignWidth, DesignHeight);

    // 1 .. 30
    for (int i : { 2, 0, 1, 3 })
        NotenFeld[i] = field("NotenFeld", i, kColumnLeft[i], 76, 34, true, kYellow);
    label(0);
    label(8);
    label(7);
    Ergebnis = field("Ergebnis", -1, 754, 108, 38, true, kRose);
    for (int i : { 6, 5, 4, 3, 2 })
        label(i);
    NotenFeld[4] = field("NotenFeld", 4, 419, 76, 35, true, kYellow);
    PushButton1 = button("PushButton1", -1, QStringLiteral("Berechnen"), 697, 75, 84);
    PushButton2 = button("PushButton2", -1, QStringLiteral("="), 154, 177, 27);
    for (int i : { 1, 14, 13, 12, 11, 10 })
        label(i);
    for (int i = 0; i < 5; ++i) {
        Gewicht[i] = field("Gewicht", i, kColumnLeft[i], 177, i == 3 ? 35 : 34, false, kGreen);
        // digits only, at most two
        Gewicht[i]->setValidator(
            new QRegularExpressionValidator(QRegularExpression("\\d{0,2}"), Gewicht[i]));
    }
    label(9);
    const int ergLeft[5] = { 0, 251, 310, 368, 423 };
    for (int i = 1; i <= 4; ++i)
        Ergaenze[i] = button("Ergaenze", i, QStringLiteral("^"), ergLeft[i], 203, 27);
    // 31 .. 60
    Ergebnis1 = field("Ergebnis1", -1, 483, 106, 39, false, kCyan);
    Ergebnis11 = field("Ergebnis11", -1, 538, 106, 29, false, kCyan);
    Ergebnis12 = field("Ergebnis12", -1, 589, 106, 62, false, kCyan);
    for (int i = 0; i < 5; ++i)
        Umr[i] = field("Umr", i, kColumnLeft[i], 106, 34, true, kWhite);
    label(15);
    PushButton3 = button("PushButton3", -1, QStringLiteral(">"), 154, 107, 27);
    label(16);
    label(17);
    Listbox1 = new NotenTabelle(form);
    Listbox1->setObjectName(QStringLiteral("Listbox1"));
    Listbox1->setGeometry(20, 261, 810, 101);
    Listbox1->setColumnCount(26);
    QString widths = QStringLiteral("50");
    for (int c = 1; c < 26; ++c)
        widths += QStringLiteral(",*");
    Listbox1->setColumnWidths(widths);
    Listbox1->setHasHeading(false);
    Listbox1->setDefaultRowHeight(25);
    Listbox1->setShowGrid(true);
    Listbox1->setGridStyle(Qt::DotLine);
    Listbox1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Listbox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int i : { 18, 19, 20, 21 })
        label(i);
    Separator1 = new QFrame(form);
    Separator1->setObjectName(QStringLiteral("Separator1"));
    Separator1->setFrameShape(QFrame::HLine);
    Separator1->setFrameShadow(QFrame::Sunken);
    Separator1->setGeometry(20, 136, 803, 4);
    for (int i = 0; i < 5; ++i)
        umrgew[i] = field("umrgew", i, kColumnLeft[i], 147, 34, true, kWhite);
    label(22);
    PushButton4 = button("PushButton4", -1, QStringLiteral(">"), 154, 148, 27);
    for (int i : { 23, 24, 25, 26 })
        label(i);
    // 61 .. 71
    Ergebnis13 = field("Ergebnis13", -1, 483, 147, 39, false, kCyan);
    Ergebnis111 = field("Ergebnis111", -1, 538, 147, 29, false, kCyan);
    Ergebnis121 = field("Ergebnis121", -1, 589, 147, 62, false, kCyan);
    label(27);
    label(28);
    label(29);
    Ergebnis14 = field("Ergebnis14", -1, 754, 148, 38, true, kRose);
    schulf = new ChoiceButton(form);
    schulf->setObjectName(QStringLiteral("schulf"));
    schulf->setGeometry(310, 18, 143, 22);
    schulf->setFocusPolicy(Qt::NoFocus);
    KlassStuf = new ChoiceButton(form);
    KlassStuf->setObjectName(QStringLiteral("KlassStuf"));
    KlassStuf->setGeometry(524, 18, 169, 22);
    KlassStuf->setFocusPolicy(Qt::NoFocus);
    PushButton5 = button("PushButton5", -1, QStringLiteral("Löschen"), 697, 192, 84);
}
