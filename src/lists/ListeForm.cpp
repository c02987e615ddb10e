// The form of the course-list window: every control with its place, caption, font and tab
// order. Places are window coordinates, also inside the group box and the rectangles.
#include "lists/ListeForm.h"

#include "app/AutoButton.h"
#include "app/NamedPictures.h"
#include "controls/ToggleSwitch.h"
#include "platform/ChoiceButton.h"
#include "platform/EdgeLocks.h"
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

void locks(QWidget* w, const char* which)
{
    const QString s = QString::fromLatin1(which);
    EdgeLocks::set(w, s.contains('L'), s.contains('T'), s.contains('R'), s.contains('B'));
}

void textColor(QWidget* w, const QColor& c)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, c);
    pal.setColor(QPalette::ButtonText, c);
    pal.setColor(QPalette::Text, c);
    w->setPalette(pal);
}

} // namespace

bool ListeListbox::isRowSelected(int row) const
{
    return selectionModel() && selectionModel()->isRowSelected(row, QModelIndex());
}

QColor ListeUi::fillColor(const QFrame* r)
{
    return r->palette().color(QPalette::Window);
}

void ListeUi::setFillColor(QFrame* r, const QColor& c)
{
    QPalette pal = r->palette();
    pal.setColor(QPalette::Window, c);
    r->setPalette(pal);
    r->update();
}

void ListeUi::setupUi(QWidget* window)
{
    window->setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    window->setWindowTitle(QStringLiteral("Listendruck"));
    window->setFont(formFont());
    form = new QWidget(window);
    form->setObjectName(QStringLiteral("ListeForm"));
    form->setGeometry(0, 0, DesignWidth, DesignHeight);
    window->setFixedSize(DesignWidth, DesignHeight);
    CreateControls0();
    CreateControls1();
}

QLabel* ListeUi::label(const char* name, const QString& text, int l, int t, int w, int h, int size,
    bool bold, const QColor& color, Qt::Alignment align, bool wrap)
{
    auto* lb = new QLabel(text, form);
    lb->setObjectName(QString::fromLatin1(name));
    lb->setGeometry(l, t, w, h);
    lb->setFont(formFont(QStringLiteral("System"), size, bold));
    textColor(lb, color);
    lb->setAlignment(align | (wrap ? Qt::AlignTop : Qt::AlignVCenter));
    lb->setWordWrap(wrap);
    lb->setTextInteractionFlags(Qt::NoTextInteraction);
    return lb;
}

QLineEdit* ListeUi::field(const char* name, int index, int l, int t, int w, int h)
{
    auto* e = new QLineEdit(form);
    e->setObjectName(QString::fromLatin1(name));
    if (index >= 0)
        e->setProperty("Index", index);
    e->setGeometry(l, t, w, h);
    textColor(e, kBlack);
    return e;
}

QToolButton* ListeUi::bevel(
    const char* name, const QString& caption, int l, int t, int w, int h, int size)
{
    auto* b = new QToolButton(form);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(caption);
    b->setGeometry(l, t, w, h);
    b->setFont(formFont(QStringLiteral("System"), size));
    textColor(b, kBlack);
    locks(b, "LT");
    return b;
}

AutoButton* ListeUi::picture(const char* name, const QPixmap& pic, int l, int t, int w, int h)
{
    auto* b = new AutoButton(form);
    b->setObjectName(QString::fromLatin1(name));
    b->setBackdrop(pic);
    b->Toggle = false;
    b->ButtonType = 0;
    b->toggleOn = false;
    b->setFocusPolicy(Qt::NoFocus);
    b->setGeometry(l, t, w, h);
    locks(b, "LB");
    return b;
}

ToggleSwitch* ListeUi::switchMember(const char* name, int index, int l, int t, int w, int h)
{
    auto* s = new ToggleSwitch(form);
    s->setObjectName(QString::fromLatin1(name));
    s->setProperty("Index", index);
    s->Initialize(0, QString(), false, kBlack, kBlack);
    s->setGeometry(l, t, w, h);
    locks(s, "LT");
    return s;
}

void ListeUi::CreateControls0()
{
    // 1
    Listbox2 = new ListeListbox(form);
    Listbox2->setObjectName(QStringLiteral("Listbox2"));
    Listbox2->setGeometry(20, 13, 149, 456);
    Listbox2->setColumnCount(1);
    Listbox2->setHasHeading(false);
    Listbox2->setSelectionMode(QAbstractItemView::ExtendedSelection);
    Listbox2->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Listbox2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Listbox2->setShowGrid(false);
    Listbox2->setColumnWidths(QStringLiteral("*"));
    locks(Listbox2, "B");
    // 2
    Auswaehlen = new QPushButton(QStringLiteral("Alle auswählen"), form);
    Auswaehlen->setObjectName(QStringLiteral("Auswaehlen"));
    Auswaehlen->setGeometry(20, 475, 147, 20);
    Auswaehlen->setAutoDefault(false);
    Auswaehlen->setDefault(false);
    locks(Auswaehlen, "B");
    // 3 .. 7
    StaticText2 = label("StaticText2", QStringLiteral("Codierung"), 260, 433, 67, 13, 11, true,
        kTeal, Qt::AlignHCenter);
    locks(StaticText2, "LB");
    StaticText15 = label("StaticText15", QStringLiteral("Namen aus Kursliste importieren"), 193,
        477, 165, 18, 9, false, kBlue, Qt::AlignHCenter);
    locks(StaticText15, "B");
    PushButton3 = new QPushButton(QStringLiteral("Excel-Export"), form);
    PushButton3->setObjectName(QStringLiteral("PushButton3"));
    PushButton3->setGeometry(568, 402, 117, 20);
    PushButton3->setAutoDefault(false);
    PushButton3->setDefault(false);
    StaticText16 = label("StaticText16", QStringLiteral("Excel-Export für"), 579, 428, 92, 16, 11,
        false, kBlue, Qt::AlignHCenter);
    KuNam
        = label("KuNam", QStringLiteral("Kurs:"), 189, 13, 570, 30, 0, false, kBlue, Qt::AlignLeft);
    // 8: the group box and its contents
    GroupBox1 = new QGroupBox(QStringLiteral("Zeigen / drucken"), form);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(383, 312, 137, 143);
    GroupBox1->setFont(formFont(QStringLiteral("System"), 11, true));
    locks(GroupBox1, "LT");
    Label1 = label("Label1", QStringLiteral("(gelbes Kursheft)"), 408, 427, 95, 14, 11, false,
        kBlack, Qt::AlignLeft);
    locks(Label1, "LT");
    // members 0, 2, 1, 3 from top to bottom
    const int tops[4] = { 338, 382, 360, 404 };
    for (int i : { 0, 2, 1, 3 })
        Radiobutton1[i] = switchMember("Radiobutton1", i, 392, tops[i], 117, 22);
    // 14 .. 16
    ListeDruck1 = bevel("ListeDruck1", QStringLiteral("  Telefonkette"), 569, 340, 115, 24, 0);
    ListeDruck1->setIcon(QIcon(_x_ArrowButtonRmin()));
    ListeDruck1->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // icon at the right
    ListeDruck1->setLayoutDirection(Qt::RightToLeft);
    locks(ListeDruck1, "LB");
    AutoButton2 = picture("AutoButton2", _x_Print(), 446, 463, 30, 27);
    AutoButton3 = picture("AutoButton3", _x_Screen1(), 407, 463, 28, 25);
    // 17: the layout panel and its contents
    Rectangle1 = new QFrame(form);
    Rectangle1->setObjectName(QStringLiteral("Rectangle1"));
    Rectangle1->setGeometry(189, 55, 571, 192);
    Rectangle1->setFrameShape(QFrame::NoFrame);
    Rectangle1->setAutoFillBackground(true);
    setFillColor(Rectangle1, QColor(198, 220, 220));
    locks(Rectangle1, "LB");
    // 18 .. 25: headings, created 5, 6, 7, 4, 3, 2, 1, 0
    const int hl[8] = { 303, 518, 303, 446, 599, 303, 446, 599 };
    const int ht[8] = { 120, 120, 143, 143, 143, 167, 167, 167 };
    const int hw[8] = { 214, 232, 141, 151, 151, 141, 151, 151 };
    for (int i : { 5, 6, 7, 4, 3, 2, 1, 0 })
        Ueberschr[i] = field("Ueberschr", i, hl[i], ht[i], hw[i], 22);
    // 26 .. 29
    StaticText1 = label("StaticText1", QStringLiteral("Die Breite ist vom linken Rand und"), 199,
        183, 95, 26, 11, false, kBlue, Qt::AlignLeft, true);
    Sbreite = label(
        "Sbreite", QStringLiteral("180"), 231, 163, 27, 20, 11, true, kDarkRed, Qt::AlignLeft);
    StaticText4 = label("StaticText4", QStringLiteral("Freie Spaltenbreite"), 199, 149, 100, 16, 11,
        false, kBlue, Qt::AlignLeft);
    StaticText5 = label("StaticText5", QStringLiteral("Spalten-\nüberschriften"), 199, 118, 82, 26,
        11, false, kRed, Qt::AlignLeft, true);
    // 30: the first width field, member 7 (members 7 down to 0)
    Spaltebr[7] = field("Spaltebr", 7, 445 + 38 * 7, 91, 37, 22);
}

void ListeUi::CreateControls1()
{
    // 31 .. 37
    for (int i = 6; i >= 0; --i)
        Spaltebr[i] = field("Spaltebr", i, 445 + 38 * i, 91, 37, 22);
    // 38 .. 46
    StaticText6 = label("StaticText6", QStringLiteral("Spaltenbreiten\n(in mm)"), 316, 89, 81, 28,
        11, false, kRed, Qt::AlignHCenter, true);
    spalten11 = new QComboBox(form);
    spalten11->setObjectName(QStringLiteral("spalten11"));
    spalten11->setGeometry(249, 91, 52, 20);
    for (int i = 1; i <= 8; ++i)
        spalten11->addItem(QString::number(i));
    spalten11->setCurrentIndex(0);
    StaticText7 = label(
        "StaticText7", QStringLiteral("Spalten"), 198, 92, 46, 20, 11, true, kRed, Qt::AlignLeft);
    Ueberschrift = field("Ueberschrift", -1, 303, 62, 447, 22);
    StaticText8 = label("StaticText8", QStringLiteral("Listenüberschrift:"), 199, 63, 95, 22, 10,
        true, kRed, Qt::AlignLeft);
    StaticText41 = label(
        "StaticText41", QStringLiteral("etwa"), 199, 163, 27, 20, 11, false, kBlue, Qt::AlignLeft);
    StaticText411 = label(
        "StaticText411", QStringLiteral("mm."), 261, 163, 27, 20, 11, false, kBlue, Qt::AlignLeft);
    StaticText412 = label("StaticText412", QStringLiteral("der Zeichensatzgröße abhängig."), 199,
        208, 175, 16, 11, false, kBlue, Qt::AlignLeft);
    StaticText2111
        = label("StaticText2111", QStringLiteral("Listen-\nlayout \n(Schüler-\nliste) : "), 635,
            194, 64, 49, 10, true, kGreen, Qt::AlignHCenter, true);
    // 47 .. 49
    BevelButton2 = bevel("BevelButton2", QStringLiteral("sichern"), 696, 221, 53, 22, 11);
    BevelButton1 = bevel("BevelButton1", QStringLiteral("laden"), 696, 194, 53, 22, 11);
    gleich = bevel("gleich", QStringLiteral("="), 409, 90, 28, 22, 0);
    // 50 .. 52: members 1, 2, 0 from left to right
    mitKlass[1] = switchMember("mitKlass", 1, 381, 202, 93, 22);
    mitKlass[2] = switchMember("mitKlass", 2, 473, 202, 93, 22);
    mitKlass[0] = switchMember("mitKlass", 0, 568, 202, 66, 22);
    // 53, 54: the import frame and its button
    Rectangle2 = new QFrame(form);
    Rectangle2->setObjectName(QStringLiteral("Rectangle2"));
    Rectangle2->setGeometry(198, 426, 46, 48);
    Rectangle2->setFrameShape(QFrame::NoFrame);
    Rectangle2->setAutoFillBackground(true);
    setFillColor(Rectangle2, QColor(220, 58, 62));
    locks(Rectangle2, "LB");
    Import1 = new QToolButton(form);
    Import1->setObjectName(QStringLiteral("Import1"));
    Import1->setGeometry(203, 431, 36, 37);
    Import1->setIcon(QIcon(_x_txtin()));
    Import1->setIconSize(QSize(30, 30));
    locks(Import1, "B");
    // 55 .. 58
    AutoButton4 = picture("AutoButton4", _x_applications(), 486, 467, 17, 17);
    PopCode = new ChoiceButton(form);
    PopCode->setObjectName(QStringLiteral("PopCode"));
    PopCode->setGeometry(256, 450, 94, 22);
    locks(PopCode, "LT");
    PopCode1 = new ChoiceButton(form);
    PopCode1->setObjectName(QStringLiteral("PopCode1"));
    PopCode1->setGeometry(568, 447, 117, 22);
    locks(PopCode1, "LT");
    Ausgang1 = picture("Ausgang1", _x_Exit1(), 737, 470, 29, 22);
    locks(Ausgang1, "RB");
}
