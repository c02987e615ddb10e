// The form of the Studienstufe window: every control with its place, texts, font, colours
// and edge locks, in creation order. Places are form coordinates, also on the two rectangles.
#include "reportgrades/NotenStudienst.h"

#include "app/AutoButton.h"
#include "app/NamedPictures.h"
#include "controls/ListBoxHeader.h"
#include "platform/EdgeLocks.h"
#include "platform/FormFont.h"

#include <QCheckBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QToolButton>

namespace
{

enum Lock { L = 1, T = 2, R = 4, B = 8 };
const QString red = QStringLiteral("rgb(255,0,0)");
const QString darkRed = QStringLiteral("rgb(128,0,0)");
const QString blue = QStringLiteral("rgb(0,0,255)");

QWidget* g_form = nullptr;

void place(QWidget* w, const char* name, int l, int t, int width, int h, int locks)
{
    w->setObjectName(QString::fromLatin1(name));
    QPoint origin(0, 0);
    for (QWidget* p = w->parentWidget(); p && p != g_form; p = p->parentWidget())
        origin += p->pos();
    w->setGeometry(l - origin.x(), t - origin.y(), width, h);
    EdgeLocks::set(w, locks & L, locks & T, locks & R, locks & B);
}

QLabel* label(QWidget* parent, const char* name, const QString& text, int l, int t, int w, int h,
    int locks, double size, bool bold = false, const QString& color = {},
    Qt::Alignment align = Qt::AlignLeft, bool multi = false)
{
    auto* lb = new QLabel(text, parent);
    place(lb, name, l, t, w, h, locks);
    lb->setFont(formFont(QStringLiteral("System"), size, bold));
    if (!color.isEmpty())
        lb->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(color));
    lb->setAlignment(align | (multi ? Qt::AlignTop : Qt::AlignVCenter));
    lb->setWordWrap(multi);
    lb->setTextInteractionFlags(Qt::NoTextInteraction);
    return lb;
}

QPushButton* push(QWidget* parent, const char* name, const QString& text, int l, int t, int w,
    int h, int locks, double size, bool bold = false)
{
    auto* b = new QPushButton(text, parent);
    place(b, name, l, t, w, h, locks);
    b->setFont(formFont(QStringLiteral("System"), size, bold));
    b->setAutoDefault(false);
    b->setDefault(false);
    return b;
}

QCheckBox* check(QWidget* parent, const char* name, const QString& text, int l, int t, int w,
    int h, int locks, double size)
{
    auto* c = new QCheckBox(text, parent);
    place(c, name, l, t, w, h, locks);
    c->setFont(formFont(QStringLiteral("System"), size));
    return c;
}

AutoButton* picture(QWidget* parent, const char* name, const QPixmap& pic, int l, int t, int w,
    int h, int locks)
{
    auto* b = new AutoButton(parent);
    b->setBackdrop(pic);
    place(b, name, l, t, w, h, locks);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QLineEdit* field(QWidget* parent, const char* name, const QString& text, int l, int t, int w,
    int h, int locks)
{
    auto* e = new QLineEdit(text, parent);
    place(e, name, l, t, w, h, locks);
    e->setFont(formFont(QStringLiteral("System"), 0));
    return e;
}

} // namespace

void NotenStudienstUi::setupUi(QWidget* window)
{
    window->setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
        | Qt::WindowCloseButtonHint);
    window->setWindowTitle(QString::fromUtf8(
        "Noteneingabe Studienstufe - Tipp: Bewegen Sie sich mit den Pfeiltasten im der Liste"));
    window->setMinimumSize(64, 64);
    window->setMaximumSize(32000, 32000);
    window->resize(DesignWidth, DesignHeight);
    form = new QWidget(window);
    form->setObjectName(QStringLiteral("NotenStudienstForm"));
    form->setGeometry(0, 0, DesignWidth, DesignHeight);
    g_form = form;
    QWidget* f = form;

    lehrername = label(f, "lehrername", QStringLiteral("Lehrer"), 14, 591, 273, 22, L | B, 0,
        true, red);
    Kursart = label(f, "Kursart", QStringLiteral("Art"), 14, 570, 35, 22, L | B, 0, true, red);
    Kursname = label(f, "Kursname", QStringLiteral("Kurs"), 61, 570, 228, 22, L | B, 0, true, red);
    StaticText19 = label(f, "StaticText19", QStringLiteral("Klausuren : lauf.Kursarb."), 465, 619,
        136, 22, R | B, 11, false, darkRed);
    Vorschlag = push(f, "Vorschlag", QStringLiteral("Notenvorschlag"), 324, 583, 129, 22, R | B, 0,
        true);
    StaticText45 = label(f, "StaticText45", QStringLiteral("Liste laden"), 790, 661, 65, 14, R | B,
        10, true, {}, Qt::AlignHCenter);
    StaticText251 = label(f, "StaticText251", QStringLiteral("sichern"), 901, 661, 45, 14, R | B,
        10, true, {}, Qt::AlignHCenter);
    Kontrolle = push(f, "Kontrolle", QStringLiteral("Kontrolle"), 645, 584, 101, 22, R | B, 11);
    verschlu = check(f, "verschlu", {}, 864, 616, 23, 20, R | B, 11);
    Druck = picture(f, "Druck", _x_Print(), 986, 461, 30, 27, R | B);
    Vorschau = picture(f, "Vorschau", _x_Screen1(), 926, 461, 28, 25, R | B);
    AutoButton5 = picture(f, "AutoButton5", _x_applications(), 962, 464, 17, 17, R | B);
    AutoButton5->setToolTip(QStringLiteral("Druckeinstellungen zeigen"));
    StaticText181 = label(f, "StaticText181", QStringLiteral("Zensurenliste\n"), 929, 443, 83, 14,
        R | B, 11, false, blue, Qt::AlignHCenter, true);
    StaticText232 = label(f, "StaticText232", QString::fromUtf8("ver-\nschlüs-\nselt"), 849, 635,
        52, 44, R | B, 9, true, {}, Qt::AlignHCenter, true);
    StaticText232->setToolTip(QString::fromUtf8("Zeilenabstand: \n0   = entsprechend der "
                                                "Zeichensatzgröße,\n24 = Zeilenabstand im Kursheft"));
    StaticText232->setFocusPolicy(Qt::ClickFocus);
    StaticText2511 = label(f, "StaticText2511", QStringLiteral("Clipboard"), 936, 394, 70, 14,
        R | B, 9, true, {}, Qt::AlignHCenter);
    ClipImp = picture(f, "ClipImp", _x_clipboardIn(), 931, 353, 36, 38, R | B);
    ClipExp = picture(f, "ClipExp", _x_clipboard(), 975, 353, 36, 38, R | B);

    Listb = new StudienstListe(f);
    place(Listb, "Listb", 13, 31, 896, 506, L | T | R | B);
    Listb->setColumnCount(12);
    Listb->setColumnWidths(QStringLiteral("18%,3%,*,*,*,*,*,*,*,*,*,*"));
    Listb->setHasHeading(false);
    Listb->setDefaultRowHeight(24);
    Listb->setTextFont(QStringLiteral("System"), 12);
    Listb->setSelectionMode(QAbstractItemView::SingleSelection);
    Listb->setSelectionBehavior(QAbstractItemView::SelectRows);
    Listb->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Listb->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Listb->setGridStyle(Qt::DotLine);
    Listb->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);

    Rectangle1 = new QFrame(f);
    place(Rectangle1, "Rectangle1", 13, 537, 896, 34, L | R | B);
    Rectangle1->setStyleSheet(QStringLiteral("QFrame#Rectangle1 { background: rgb(223,255,228); "
                                             "border: none; }"));
    BevelButton1 = new QToolButton(Rectangle1);
    BevelButton1->setText(QStringLiteral("Import schriftl. Arbeiten"));
    place(BevelButton1, "BevelButton1", 272, 542, 145, 22, L | B);
    BevelButton1->setFont(formFont(QStringLiteral("System"), 11));
    BevelButton1->setFocusPolicy(Qt::StrongFocus);
    // The set is made in the order 2, 0, 1, 3.
    const int checkLeft[4] = { 441, 509, 575, 645 };
    static const char* const checkNames[4] = { "Check0", "Check1", "Check2", "Check3" };
    for (int i : { 2, 0, 1, 3 })
        Check[i] = check(Rectangle1, checkNames[i], QStringLiteral("schr %1").arg(i + 1),
            checkLeft[i], 543, 56, 20, L | B, 11);
    AutoButton8 = picture(Rectangle1, "AutoButton8", _x_applications(), 875, 546, 17, 17, R | B);
    ImportText = label(Rectangle1, "ImportText", QStringLiteral("Im-\nport"), 846, 544, 25, 23,
        R | B, 9, false, blue, Qt::AlignHCenter, true);
    impor1 = push(Rectangle1, "impor1", QStringLiteral("Import aus Hj-Notenliste"), 50, 543, 160,
        20, L | B, 11);
    InfoKomp1 = picture(Rectangle1, "InfoKomp1", _x_InfominiRot2(), 21, 543, 20, 20, L | B);
    InfoKomp11 = picture(Rectangle1, "InfoKomp11", _x_InfominiRot2(), 240, 543, 20, 20, L | B);
    gewichtS = field(f, "gewichtS", {}, 566, 648, 95, 22, R | B);
    gewichtS->setToolTip(QString::fromUtf8("20:40:40 o.ä."));
    StaticText191 = label(f, "StaticText191", QStringLiteral("s1:s2:s3:s4"), 484, 651, 70, 19,
        R | B, 11, true, darkRed, Qt::AlignRight);
    StaticText4422 = label(f, "StaticText4422", QStringLiteral("Schriftliche Noten:"), 349, 651,
        104, 19, R | B, 11, true);
    ausTeilnoten = check(f, "ausTeilnoten", QStringLiteral("aus den Noten S und M"), 472, 586, 161,
        20, R | B, 11);
    Plus = picture(f, "Plus", _x_plus2mini(), 945, 533, 26, 26, R | B);
    Minus = picture(f, "Minus", _x_minus2mini(), 975, 533, 26, 26, R | B);
    StaticText421 = label(f, "StaticText421", QStringLiteral("Thema:"), 13, 644, 47, 20, L | B, 11,
        true, darkRed);
    StaticText42112 = label(f, "StaticText42112", QStringLiteral("Summe der Wochenstunden:"), 14,
        616, 164, 20, L | B, 11, true, darkRed);
    Wostu1 = field(f, "Wostu1", {}, 190, 614, 34, 22, L | B);
    Wostu1->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,2}")), Wostu1));
    StaticText44221 = label(f, "StaticText44221", QStringLiteral("Gewichtung der Noten:"), 324,
        621, 136, 19, R | B, 11, true);
    Rectangle2 = new QFrame(f);
    place(Rectangle2, "Rectangle2", 775, 583, 243, 23, R | B);
    Rectangle2->setStyleSheet(QStringLiteral(
        "QFrame#Rectangle2 { background: rgb(220,58,62); border: 1px solid black; }"));
    StaticText11 = label(Rectangle2, "StaticText11",
        QStringLiteral("Bitte Punkte eingeben, keine Noten."), 780, 582, 231, 21, L | T | R | B, 12,
        true, QStringLiteral("rgb(255,255,255)"), Qt::AlignHCenter);
    ListBoxHeader1 = new ListBoxHeader(f);
    place(ListBoxHeader1, "ListBoxHeader1", 14, 3, 895, 28, L | T);
    InfoKomp111 = picture(f, "InfoKomp111", _x_InfominiRot2(), 317, 650, 20, 20, R | B);
    Import = picture(f, "Import", _x_txtin(), 807, 623, 29, 32, R | B);
    exportButton = picture(f, "export", _x_txtout(), 907, 623, 29, 32, R | B);
    Ausgang1 = picture(f, "Ausgang1", _x_Exit1(), 986, 637, 29, 22, R | B);
    KugelNiveau = new QLabel(f);
    place(KugelNiveau, "KugelNiveau", 966, 220, 10, 10, R | B);
    KugelNiveau->setPixmap(_x_Kugelblau11());
    KugelNiveau->setScaledContents(true);
    TextNiveau = label(f, "TextNiveau", QString::fromUtf8("= erhöhtes Anforderungs-\nniveau "), 929,
        234, 84, 45, R | B, 10, true, {}, Qt::AlignHCenter, true);
    infoNivo = picture(f, "infoNivo", _x_InfominiRot2(), 962, 281, 20, 20, R | B);
    info50 = picture(f, "info50", _x_InfominiRot2(), 667, 618, 20, 20, R | B);
    gewicht = field(f, "gewicht", QStringLiteral("40:60"), 613, 618, 48, 22, R | B);
    gewicht->setToolTip(
        QStringLiteral("Gewichtung von schriftlichen Arbeiten und laufender\nKursarbeit"));
    Thema1 = field(f, "Thema1", {}, 61, 642, 226, 22, R | B);
    Thema1->setToolTip(QString::fromUtf8("20:40:40 o.ä."));

    // Focus order as the form gives it.
    QWidget* order[] = { Vorschlag, Kontrolle, verschlu, Listb, BevelButton1, Check[2], Check[0],
        Check[1], Check[3], impor1, gewichtS, ausTeilnoten, Wostu1, gewicht, Thema1 };
    for (std::size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    g_form = nullptr;
}
