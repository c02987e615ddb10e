// The form of the absence entry window: every control with its place, texts, font and locks.
#include "absences/FehlzeitenEingabe.h"

#include "app/NamedPictures.h"
#include "app/AutoButton.h"
#include "platform/ChoiceButton.h"
#include "platform/EdgeLocks.h"
#include "platform/FormFont.h"

#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QToolButton>

namespace {

enum Lock { L = 1, T = 2, R = 4, B = 8 };
void lock(QWidget* w, int m) { EdgeLocks::set(w, m & L, m & T, m & R, m & B); }

QLabel* label(QWidget* parent, const char* name, const QString& text, QRect g, double size,
              bool bold, const QColor& color, Qt::Alignment align, int locks)
{
    auto* lb = new QLabel(text, parent);
    lb->setObjectName(QString::fromLatin1(name));
    lb->setGeometry(g);
    lb->setFont(formFont(QStringLiteral("System"), size, bold));
    lb->setStyleSheet(QStringLiteral("color: %1;").arg(color.name()));
    lb->setAlignment(align | Qt::AlignVCenter);
    lb->setTextInteractionFlags(Qt::NoTextInteraction);
    lb->setFocusPolicy(Qt::NoFocus);
    lock(lb, locks);
    return lb;
}

AutoButton* picture(QWidget* parent, const char* name, const QPixmap& pic, QRect g, int locks)
{
    auto* b = new AutoButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setBackdrop(pic);
    b->Toggle = false;
    b->toggleOn = false;
    b->ButtonType = 0;
    b->setGeometry(g);
    b->setFocusPolicy(Qt::NoFocus);
    lock(b, locks);
    return b;
}

QFrame* separator(QWidget* parent, const char* name, QRect g, int locks)
{
    auto* s = new QFrame(parent);
    s->setObjectName(QString::fromLatin1(name));
    s->setFrameShape(QFrame::VLine);
    s->setFrameShadow(QFrame::Sunken);
    s->setGeometry(g);
    lock(s, locks);
    return s;
}

QLineEdit* field(QWidget* parent, const char* name, QRect g, const QColor& color, int locks)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setGeometry(g);
    e->setStyleSheet(QStringLiteral("color: %1; background: white;").arg(color.name()));
    lock(e, locks);
    return e;
}

const QColor kBlack(0, 0, 0), kRed(255, 0, 0), kBlue(0, 0, 255), kDarkRed(128, 0, 0),
    kSemBlue(5, 17, 255);

} // namespace

bool FehlzeitenGrid::CellTextPaint(QPainter& p, int row, int col, const QRect& r)
{
    if (col < 38 || Cell(row, col).isEmpty())
        return false;
    QFont f = font();
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(255, 0, 0));
    p.drawText(r.adjusted(3, 0, -3, 0), Qt::AlignLeft | Qt::AlignVCenter, Cell(row, col));
    return true;
}

void FehlzeitenEingabeUi::setupUi(QWidget* form)
{
    Listb = new FehlzeitenGrid(form);
    Listb->setObjectName(QStringLiteral("Listb"));
    Listb->setGeometry(20, 45, 996, 542);
    Listb->setColumnCount(41);
    Listb->setHasHeading(true);
    Listb->setHeading(1, QStringLiteral("Name"));
    for (int c = 2; c <= 40; ++c)
        Listb->setHeading(c, QStringList{QStringLiteral("u"), QStringLiteral("V"),
                                         QStringLiteral("F")}[c % 3]);
    Listb->setHeading(0, QString());
    Listb->setDefaultRowHeight(20);
    Listb->setColumnWidths(QStringLiteral("0,100"));
    Listb->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Listb->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Listb->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Listb->setGridStyle(Qt::DotLine);
    Listb->setTextFont(QStringLiteral("System"), 11);
    {
        QFont f = Listb->font();
        f.setBold(true);
        Listb->setFont(f);
    }
    lock(Listb, L | T | R | B);

    for (int j = 0; j <= 12; ++j) {
        sep[j] = separator(form, "sep", QRect(118 + 66 * j, 18, 4, 596), T | B);
        sep[j]->setProperty("Index", j);
    }
    static const int stLeft[13] = {126, 196, 264, 330, 395, 462, 528, 594, 659, 725, 791, 857, 987};
    static const int dLeft[12] = {119, 186, 252, 317, 384, 449, 518, 582, 645, 711, 784, 850};
    static const int dWidth[12] = {71, 71, 71, 71, 71, 71, 64, 65, 68, 68, 58, 63};
    auto makeHours = [&](int k) {
        Stunden[k] = field(form, "Stunden", QRect(stLeft[k], 592, k == 12 ? 29 : 22, 22),
                           k == 12 ? kDarkRed : kBlue, B);
        Stunden[k]->setProperty("Index", k);
    };
    makeHours(0);
    for (int k = 0; k < 12; ++k) {
        Datum[k] = label(form, "Datum", QStringLiteral("12.12."), QRect(dLeft[k], 18, dWidth[k], 20),
                         11, true, kRed, Qt::AlignHCenter, T);
        Datum[k]->setProperty("Index", k);
    }
    for (int k = 1; k <= 12; ++k)
        makeHours(k);

    const auto Lf = Qt::AlignLeft;
    const auto Rt = Qt::AlignRight;
    Summ = label(form, "Summ", QStringLiteral("Summen"), {920, 18, 65, 20}, 11, true, kDarkRed, Lf,
                 T);
    Stund1 = field(form, "Stund1", {291, 628, 19, 22}, kBlack, L | B);
    stund2 = field(form, "stund2", {451, 628, 20, 22}, kBlack, L | B);
    StaticText6 = label(form, "StaticText6", QStringLiteral("Stdn\nspeich."), {314, 626, 38, 29}, 9,
                        false, kBlack, Lf, L | B);
    StaticText7 = label(form, "StaticText7", QStringLiteral("Speichern +\nTerminwechsel:"),
                        {742, 622, 76, 29}, 9, true, kBlack, Rt, L | B);
    Speichern = new QToolButton(form);
    Speichern->setObjectName(QStringLiteral("Speichern"));
    Speichern->setIcon(QIcon(_x_DataIn()));
    Speichern->setIconSize(QSize(24, 24));
    Speichern->setGeometry(925, 622, 30, 30);
    Speichern->setFocusPolicy(Qt::NoFocus);
    Speichern->setToolTip(QStringLiteral(
        "Speichert die Fehlzeiten der Schüler in der Datenbank 'Kursfehlzeiten.rbd'"));
    lock(Speichern, L | B);
    StaticText9 = label(form, "StaticText9", QStringLiteral("Stdn"), {157, 595, 27, 19}, 9, true,
                        kBlue, Lf, B);
    kursname2 = label(form, "kursname2", QString(), {20, 631, 115, 16}, 11, true, kRed, Lf, L | B);
    StaticText10 = label(form, "StaticText10", QStringLiteral("Daten in\nZensurenliste\nübertragen:"),
                         {555, 619, 66, 35}, 9, false, kBlack, Rt, L | B);
    StaticText10->setToolTip(
        QStringLiteral("überträgt die Summen der Fehlzeiten in die Notenabgabeliste"));
    StaticText11 = label(form, "StaticText11", QStringLiteral("Stdn"), {225, 594, 27, 19}, 9, true,
                         kBlue, Lf, B);
    StaticText12 = label(form, "StaticText12", QStringLiteral("Kurs-\nliste\nladen"),
                         {487, 620, 30, 33}, 9, true, kBlack, Rt, L | B);
    StaticText12->setToolTip(
        QStringLiteral("Schüler des Kurses laden, deren Fehlzeiten erfasst werden sollen"));
    StaticText13 = label(form, "StaticText13", QStringLiteral("Spei-\nchern:"), {885, 622, 34, 33},
                         9, true, kBlack, Rt, L | B);
    StaticText13->setToolTip(Speichern->toolTip());
    Separator26 = separator(form, "Separator26", {481, 622, 5, 30}, L | B);
    Semester = label(form, "Semester", QStringLiteral("1. Semester"), {64, 18, 50, 20}, 11, true,
                     kSemBlue, Lf, L | T);
    Lehrername2 = label(form, "Lehrername2", QString(), {139, 631, 82, 16}, 11, true, kRed, Lf,
                        L | B);
    Separator28 = separator(form, "Separator28", {736, 621, 7, 30}, L | B);
    StaticText14 = label(form, "StaticText14", QStringLiteral("Ex-\nport\nliste"),
                         {665, 614, 25, 44}, 9, true, kBlue, Rt, L | B);
    StaticText14->setToolTip(QStringLiteral(
        "Die Daten werden in eine Textdatei exportiert, die andere Programme lesen können."));
    rechts = picture(form, "rechts", _x_ArrowButtonR(), {857, 625, 24, 24}, L | B);
    links = picture(form, "links", _x_ArrowButtonL(), {826, 625, 24, 24}, L | B);
    StaticText121 = label(form, "StaticText121", QStringLiteral("Stufe:"), {22, 18, 34, 20}, 11,
                          true, kSemBlue, Lf, L | T);
    AutoButton3 = picture(form, "AutoButton3", _x_Screen1(), {40, 591, 28, 25}, L | B);
    AutoButton2 = picture(form, "AutoButton2", _x_Print(), {70, 591, 30, 27}, L | B);
    Tag1Menu = new ChoiceButton(form);
    Tag1Menu->setObjectName(QStringLiteral("Tag1Menu"));
    Tag1Menu->setGeometry(231, 627, 56, 22);
    Tag1Menu->setFocusPolicy(Qt::NoFocus);
    lock(Tag1Menu, L | B);
    Tag2Menu = new ChoiceButton(form);
    Tag2Menu->setObjectName(QStringLiteral("Tag2Menu"));
    Tag2Menu->setGeometry(386, 627, 56, 22);
    Tag2Menu->setFocusPolicy(Qt::NoFocus);
    lock(Tag2Menu, L | B);
    Ausgang1 = picture(form, "Ausgang1", _x_Exit1(), {983, 628, 29, 22}, L | B);
    exportButton = picture(form, "export", _x_txtout(), {697, 621, 30, 32}, L | B);
    KursdatSpeichern = picture(form, "KursdatSpeichern", _x_txtout(), {346, 621, 30, 32}, L | B);
    Import = picture(form, "Import", _x_txtin(), {521, 621, 30, 32}, L | B);
    info1 = picture(form, "info1", _x_InfominiRot2(), {955, 593, 20, 20}, R | B);
    Speichern1 = picture(form, "Speichern1", _x_goEinzel(), {631, 626, 22, 20}, L | B);
}
