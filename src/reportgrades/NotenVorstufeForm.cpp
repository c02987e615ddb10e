// The form of the Vorstufe report-grade window: every control with its place, caption and font.
#include "reportgrades/NotenVorstufe.h"

#include "app/AutoButton.h"
#include "app/NamedPictures.h"
#include "controls/ListBoxHeader.h"
#include "platform/EdgeLocks.h"
#include "platform/FormFont.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>

namespace {

enum Lock { L = 1, T = 2, R = 4, B = 8 };

struct Builder {
    QWidget* parent;
    int dx = 0, dy = 0; // the parent's place in the window: form coordinates are the window's

    template <class W>
    W* place(W* w, const char* name, int l, int t, int wd, int h, int locks)
    {
        w->setObjectName(QString::fromLatin1(name));
        w->setGeometry(l - dx, t - dy, wd, h);
        EdgeLocks::set(w, locks & L, locks & T, locks & R, locks & B);
        return w;
    }

    QLabel* label(const QString& text, int size, bool bold, const char* colour,
        Qt::Alignment align = Qt::AlignLeft)
    {
        auto* l = new QLabel(text, parent);
        l->setFont(formFont(QStringLiteral("System"), size, bold));
        l->setStyleSheet(QStringLiteral("color: %1;").arg(QLatin1String(colour)));
        l->setAlignment((align & Qt::AlignVertical_Mask) ? align : align | Qt::AlignVCenter);
        l->setTextInteractionFlags(Qt::NoTextInteraction);
        return l;
    }
    QPushButton* button(const QString& text, int size, bool bold = false)
    {
        auto* b = new QPushButton(text, parent);
        b->setFont(formFont(QStringLiteral("System"), size, bold));
        b->setAutoDefault(false);
        b->setDefault(false);
        return b;
    }
    QCheckBox* check(const QString& text, int size = 11)
    {
        auto* c = new QCheckBox(text, parent);
        c->setFont(formFont(QStringLiteral("System"), size));
        return c;
    }
    AutoButton* picture(const QPixmap& p)
    {
        auto* b = new AutoButton(parent);
        b->setBackdrop(p);
        return b;
    }
    QLineEdit* field(const QString& tip = {})
    {
        auto* e = new QLineEdit(parent);
        e->setToolTip(tip);
        e->setFont(formFont(QStringLiteral("System"), 0));
        // The fields go into the header line: no ";" and no line end.
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^;\\r\\n]*")), e));
        return e;
    }
    QFrame* rectangle(const QColor& fill, bool border)
    {
        auto* f = new QFrame(parent);
        f->setFrameShape(border ? QFrame::Box : QFrame::NoFrame);
        f->setLineWidth(1);
        f->setAutoFillBackground(true);
        QPalette pal = f->palette();
        pal.setColor(QPalette::Window, fill);
        pal.setColor(QPalette::WindowText, Qt::black);
        f->setPalette(pal);
        return f;
    }
};

const char* kBlack = "#000000";
const char* kRed = "#ff0000";
const char* kDarkRed = "#800000";
const char* kBlue = "#0000ff";
const char* kWhite = "#ffffff";

} // namespace

void NotenVorstufeUi::setupUi(QWidget* window)
{
    window->setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    window->setWindowTitle(QStringLiteral(
        "Noteneingabe Vorstufe - Tipp: Bewegen Sie sich mit den Pfeiltasten im der Liste"));
    window->resize(DesignWidth, DesignHeight);
    window->setMinimumSize(64, 64);
    window->setMaximumSize(32000, 32000);
    window->setFont(formFont());
    form = new QWidget(window);
    form->setObjectName(QStringLiteral("NotenVorstufeForm"));
    form->setGeometry(0, 0, DesignWidth, DesignHeight);
    Builder b { form };
    const int RB = R | B, LB = L | B;

    // ---- first part -----------------------------------------------------------------------
    lehrername = b.place(b.label(QStringLiteral("Lehrer"), 0, true, kRed), "lehrername", 20, 577, 226, 22, LB);
    Kursart = b.place(b.label(QStringLiteral("Art"), 0, true, kRed), "Kursart", 20, 554, 35, 22, LB);
    Kursname = b.place(b.label(QStringLiteral("Kurs"), 0, true, kRed), "Kursname", 67, 554, 177, 22, LB);
    StaticText19 = b.place(b.label(QStringLiteral("schrftl : mündl"), 11, true, kDarkRed), "StaticText19",
        347, 559, 92, 22, RB);
    Vorschlag = b.place(b.button(QStringLiteral("Notenvorschlag"), 11, true), "Vorschlag", 526, 556, 114, 22, RB);
    const char* radioCaptions[] = { "1.Halbjahr", "2.Halbjahr", "Jahresnote" };
    const int radioPlace[][4] = { { 531, 585, 80, 20 }, { 531, 629, 81, 20 }, { 623, 585, 78, 20 } };
    for (int i = 0; i < 3; ++i) {
        auto* r = new QRadioButton(QString::fromLatin1(radioCaptions[i]), form);
        r->setFont(formFont(QStringLiteral("System"), 11));
        r->setProperty("Index", i);
        r->setAutoExclusive(true);
        b.place(r, "Radio1", radioPlace[i][0], radioPlace[i][1], radioPlace[i][2], radioPlace[i][3], RB);
        Radio1[i] = r;
    }
    StaticText45 = b.place(b.label(QStringLiteral("Liste laden"), 10, true, kBlack, Qt::AlignHCenter),
        "StaticText45", 927, 653, 60, 14, RB);
    PushButton1 = b.place(b.button(QStringLiteral("Liste 1.->2.Hj"), 11), "PushButton1", 786, 556, 104, 22, RB);
    StaticText251 = b.place(b.label(QStringLiteral("sichern"), 10, true, kBlack, Qt::AlignHCenter),
        "StaticText251", 1018, 653, 45, 14, RB);
    Kontrolle = b.place(b.button(QStringLiteral("Kontrolle"), 11), "Kontrolle", 680, 556, 81, 22, RB);
    verschlu = b.place(b.check(QString()), "verschlu", 988, 607, 23, 20, RB);
    Druck = b.place(b.picture(_x_Print()), "Druck", 1023, 574, 30, 27, RB);
    Vorschau = b.place(b.picture(_x_Screen1()), "Vorschau", 960, 574, 28, 26, RB);
    AutoButton5 = b.place(b.picture(_x_applications()), "AutoButton5", 998, 577, 17, 17, RB);
    AutoButton5->setToolTip(QStringLiteral("Druckeinstellungen zeigen"));
    StaticText181 = b.place(
        b.label(QStringLiteral("Zensurenliste\n"), 11, false, kBlue, Qt::AlignHCenter | Qt::AlignTop),
        "StaticText181", 969, 553, 83, 14, RB);
    StaticText232 = b.place(b.label(QStringLiteral("ver-\nschlüs-\nselt"), 9, true, kBlue, Qt::AlignHCenter),
        "StaticText232", 973, 625, 52, 44, RB);
    StaticText232->setFocusPolicy(Qt::StrongFocus);
    gleichHj2 = b.place(b.check(QStringLiteral("= 2. Halbj.")), "gleichHj2", 639, 606, 78, 20, RB);
    StaticText2511 = b.place(b.label(QStringLiteral("Clipboard"), 9, true, kBlack, Qt::AlignHCenter),
        "StaticText2511", 1067, 595, 70, 14, RB);
    ClipImp = b.place(b.picture(_x_clipboardIn()), "ClipImp", 1064, 557, 36, 38, RB);
    ClipExp = b.place(b.picture(_x_clipboard()), "ClipExp", 1106, 557, 36, 38, RB);
    Gewauf2 = b.place(b.check(QStringLiteral("2.Hj>1.")), "Gewauf2", 884, 585, 72, 20, RB);
    Listb = b.place(new VorstufeGrid(form), "Listb", 16, 31, 1126, 484, L | T | R | B);

    // The import bar; its controls lie on it.
    Rectangle1 = b.place(b.rectangle(QColor(223, 255, 228), false), "Rectangle1", 16, 518, 883, 31, L | R | B);
    Builder bar { Rectangle1, 16, 518 };
    BevelButton1 = bar.place(bar.button(QStringLiteral("Import schriftl. Arbeiten"), 11), "BevelButton1",
        480, 522, 145, 22, LB);
    const int checkPlace[8][3] = { { 243, 35, LB }, { 283, 35, LB }, { 324, 35, LB }, { 364, 35, LB },
        { 687, 35, RB }, { 726, 35, RB }, { 767, 35, RB }, { 809, 33, RB } };
    auto makeCheck = [&](int i) {
        QCheckBox* c = bar.check(QStringLiteral("s%1").arg(i % 4 + 1));
        bar.place(c, "Check", checkPlace[i][0], 523, checkPlace[i][1], 20, checkPlace[i][2]);
        c->setProperty("Index", i);
        Check[std::size_t(i)] = c;
    };
    makeCheck(2);
    makeCheck(7);
    makeCheck(5);
    makeCheck(4);

    // ---- second part ----------------------------------------------------------------------
    StaticText4211 = bar.place(bar.label(QStringLiteral("< 1. Hj "), 11, false, kBlue, Qt::AlignHCenter),
        "StaticText4211", 409, 523, 45, 20, LB);
    StaticText4211->hide();
    makeCheck(0);
    makeCheck(1);
    makeCheck(6);
    makeCheck(3);
    AutoButton8 = bar.place(bar.picture(_x_applications()), "AutoButton8", 874, 523, 17, 17, RB);
    ImportText = bar.place(bar.label(QStringLiteral("Im-\nport"), 9, false, kBlue, Qt::AlignHCenter),
        "ImportText", 848, 522, 25, 23, RB);
    StaticText42111 = bar.place(bar.label(QStringLiteral("2. Hj >"), 11, false, kBlue, Qt::AlignHCenter),
        "StaticText42111", 635, 523, 48, 20, L | R | B);
    impor1 = bar.place(bar.button(QStringLiteral("Import aus Hj-Notenliste"), 11), "impor1", 61, 523, 158, 20, LB);
    InfoKomp1 = bar.place(bar.picture(_x_InfominiRot2()), "InfoKomp1", 36, 523, 20, 20, LB);
    InfoKomp11 = bar.place(bar.picture(_x_InfominiRot2()), "InfoKomp11", 457, 523, 20, 20, LB);
    gewichtS = b.place(b.field(QStringLiteral("20:40:40 o.ä.")), "gewichtS", 420, 600, 95, 22, RB);
    StaticText191 = b.place(b.label(QStringLiteral("s1:s2:s3:s4"), 11, true, kDarkRed, Qt::AlignRight),
        "StaticText191", 341, 601, 75, 19, RB);
    StaticText4422 = b.place(b.label(QStringLiteral("Gewichtung schriftlich Hj1:"), 10, true, kBlack),
        "StaticText4422", 347, 581, 146, 19, RB);
    ausallem = b.place(b.check(QStringLiteral("allen schriftl. Noten und M1,M2")), "ausallem", 733, 626, 192, 20, RB);
    ausHj = b.place(b.check(QStringLiteral("den Noten Hj1 und Hj2")), "ausHj", 733, 585, 143, 20, RB);
    aus = b.place(b.label(QStringLiteral("aus:"), 10, true, kBlue, Qt::AlignHCenter), "aus", 702, 588, 32, 13, RB);
    ausHj12 = b.place(b.check(QStringLiteral("den Noten S1, S2 und M1, M2")), "ausHj12", 733, 606, 192, 20, RB);
    gewichtS2 = b.place(b.field(QStringLiteral("20:30:30:20 o.ä.")), "gewichtS2", 420, 640, 95, 22, RB);
    StaticText1911 = b.place(b.label(QStringLiteral("s1:s2:s3:s4"), 11, true, kDarkRed, Qt::AlignRight),
        "StaticText1911", 341, 642, 75, 19, RB);
    StaticText44221 = b.place(b.label(QStringLiteral("Gewichtung schriftlich Hj2:"), 10, true, kBlack),
        "StaticText44221", 347, 622, 146, 19, RB);
    ausTeilnoten = b.place(b.check(QStringLiteral("aus den Noten S1 und M1")), "ausTeilnoten", 547, 607, 161, 20, RB);
    Plus = b.place(b.picture(_x_plus2mini()), "Plus", 1069, 613, 26, 26, RB);
    Minus = b.place(b.picture(_x_minus2mini()), "Minus", 1069, 638, 26, 26, RB);
    StaticText421 = b.place(b.label(QStringLiteral("Thema im lauf. Halbjhr:"), 11, false, kDarkRed),
        "StaticText421", 19, 624, 47, 43, LB);
    StaticText421->setWordWrap(true);
    // The weekly lessons: up to two digits.
    const auto twoDigits = [](QLineEdit* e) {
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,2}")), e));
    };
    Wostu2 = b.place(b.field(), "Wostu2", 261, 601, 34, 22, LB);
    twoDigits(Wostu2);
    StaticText42112 = b.place(b.label(QStringLiteral("Summe der Wochenstunden: 1."), 11, true, kDarkRed),
        "StaticText42112", 20, 603, 175, 20, LB);
    Wostu1 = b.place(b.field(), "Wostu1", 201, 601, 34, 22, LB);
    twoDigits(Wostu1);
    Rectangle2 = b.place(b.rectangle(QColor(220, 58, 62), true), "Rectangle2", 929, 518, 211, 28, RB);
    Builder hint { Rectangle2, 929, 518 };
    StaticText11 = hint.place(hint.label(QStringLiteral("Bitte Punkte eingeben."), 12, true, kWhite, Qt::AlignHCenter),
        "StaticText11", 936, 522, 197, 16, L | T | R | B);

    // ---- third part -----------------------------------------------------------------------
    ListBoxHeader1 = b.place(new ListBoxHeader(form), "ListBoxHeader1", 17, 4, 1122, 28, L | T);
    StaticText421121 = b.place(b.label(QStringLiteral("2."), 11, true, kDarkRed), "StaticText421121",
        246, 602, 13, 20, LB);
    InfoKomp211 = b.place(b.picture(_x_InfominiRot2()), "InfoKomp211", 321, 580, 20, 20, RB);
    InfoKomp2 = b.place(b.picture(_x_InfominiRot2()), "InfoKomp2", 650, 558, 20, 20, RB);
    InfoKomp21 = b.place(b.picture(_x_InfominiRot2()), "InfoKomp21", 941, 550, 20, 20, RB);
    Import = b.place(b.picture(_x_txtin()), "Import", 942, 617, 29, 32, RB);
    export_ = b.place(b.picture(_x_txtout()), "export", 1024, 617, 29, 32, RB);
    Ausgang1 = b.place(b.picture(_x_Exit1()), "Ausgang1", 1111, 629, 29, 22, RB);
    ausallem1 = b.place(b.check(QStringLiteral("allen schriftl. Noten und M2")), "ausallem1", 733, 647, 192, 20, RB);
    info50 = b.place(b.picture(_x_InfominiRot2()), "info50", 494, 559, 20, 20, RB);
    gewicht = b.place(b.field(QStringLiteral("Gewichtung von schriftlichen Arbeiten und laufender\nKursarbeit")),
        "gewicht", 442, 558, 48, 22, RB);
    gewicht->setText(QStringLiteral("40:60"));
    Thema1 = b.place(b.field(), "Thema1", 70, 633, 226, 22, RB);

    EdgeLocks::apply(Rectangle1);
    EdgeLocks::apply(Rectangle2);
    EdgeLocks::apply(form);
}
