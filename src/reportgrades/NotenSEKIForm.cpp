// The form of the SEK I report-grade window: every control with its place, caption and font.
#include "reportgrades/NotenSEKI.h"

#include "app/AutoButton.h"
#include "app/NamedPictures.h"
#include "controls/ListBoxHeader.h"
#include "controls/ToggleSwitch.h"
#include "platform/ChoiceButton.h"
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

struct Builder {
    QWidget* form;

    template <class W>
    W* place(W* w, const char* name, int l, int t, int wd, int h, bool left, bool top,
        bool right, bool bottom)
    {
        w->setObjectName(QString::fromLatin1(name));
        w->setGeometry(l, t, wd, h);
        EdgeLocks::set(w, left, top, right, bottom);
        return w;
    }
    // Most controls sit at the bottom right and move with that corner.
    template <class W>
    W* rb(W* w, const char* name, int l, int t, int wd, int h)
    {
        return place(w, name, l, t, wd, h, false, false, true, true);
    }
    template <class W>
    W* lb(W* w, const char* name, int l, int t, int wd, int h)
    {
        return place(w, name, l, t, wd, h, true, false, false, true);
    }

    QLabel* label(const QString& text, int size, bool bold, const char* colour,
        Qt::Alignment align = Qt::AlignLeft)
    {
        auto* l = new QLabel(text, form);
        l->setFont(formFont(QStringLiteral("System"), size, bold));
        l->setStyleSheet(QStringLiteral("color: %1;").arg(QLatin1String(colour)));
        l->setAlignment((align & Qt::AlignVertical_Mask) ? align : align | Qt::AlignVCenter);
        l->setTextInteractionFlags(Qt::NoTextInteraction);
        return l;
    }
    QPushButton* button(const QString& text, int size, bool bold = false)
    {
        auto* b = new QPushButton(text, form);
        b->setFont(formFont(QStringLiteral("System"), size, bold));
        b->setAutoDefault(false);
        b->setDefault(false);
        return b;
    }
    QCheckBox* check(const QString& text, int size = 11, QWidget* parent = nullptr)
    {
        auto* c = new QCheckBox(text, parent ? parent : form);
        c->setFont(formFont(QStringLiteral("System"), size));
        return c;
    }
    AutoButton* picture(const QPixmap& p, QWidget* parent = nullptr)
    {
        auto* b = new AutoButton(parent ? parent : form);
        b->setBackdrop(p);
        return b;
    }
    QLineEdit* field(const QString& tip)
    {
        auto* e = new QLineEdit(form);
        e->setToolTip(tip);
        // The weightings go into the header line: no ";" and no line end.
        e->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^;\\r\\n]*")), e));
        return e;
    }
};

const char* kBlack = "#000000";
const char* kRed = "#ff0000";
const char* kDarkRed = "#800000";
const char* kBlue = "#0000ff";

} // namespace

void NotenSEKIUi::setupUi(QWidget* window)
{
    window->setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    window->setWindowTitle(QStringLiteral(
        "Noteneingabe SEK I - Tipp: Bewegen Sie sich mit den Pfeiltasten im der Liste"));
    window->resize(DesignWidth, DesignHeight);
    window->setMinimumSize(64, 64);
    window->setMaximumSize(32000, 32000);
    window->setFont(formFont());
    form = new QWidget(window);
    form->setObjectName(QStringLiteral("NotenSEKIForm"));
    form->setGeometry(0, 0, DesignWidth, DesignHeight);
    Builder b { form };
    const QString cent = QStringLiteral("System");

    // ---- first part -----------------------------------------------------------------------
    lehrername = b.lb(b.label(QStringLiteral("Lehrer"), 0, true, kRed), "lehrername", 20, 584, 226, 22);
    Kursart = b.lb(b.label(QStringLiteral("Art"), 0, true, kRed), "Kursart", 20, 555, 35, 22);
    Kursname = b.lb(b.label(QStringLiteral("Kurs"), 0, true, kRed), "Kursname", 67, 555, 267, 22);
    gewicht = b.rb(b.field(QStringLiteral("Gewichtung von schriftlichen Arbeiten und laufender\nKursarbeit")),
        "gewicht", 443, 558, 48, 22);
    gewicht->setText(QStringLiteral("40:60"));
    StaticText19 = b.rb(b.label(QStringLiteral("schrftl : mündl"), 11, true, kDarkRed), "StaticText19",
        346, 559, 92, 22);
    Vorschlag = b.rb(b.button(QStringLiteral("Notenvorschlag"), 11, true), "Vorschlag", 525, 556, 114, 22);
    const char* radioCaptions[] = { "1.Halbjahr", "2.Halbjahr", "Jahresnote" };
    const int radioPlace[][4] = { { 525, 585, 80, 20 }, { 791, 585, 81, 20 }, { 525, 607, 78, 20 } };
    for (int i = 0; i < 3; ++i) {
        auto* r = new QRadioButton(QString::fromLatin1(radioCaptions[i]), form);
        r->setFont(formFont(cent, 11));
        r->setProperty("Index", i);
        r->setAutoExclusive(true);
        b.rb(r, "Radio1", radioPlace[i][0], radioPlace[i][1], radioPlace[i][2], radioPlace[i][3]);
        Radio1[i] = r;
    }
    StaticText45 = b.rb(b.label(QStringLiteral("laden"), 10, true, kBlack, Qt::AlignHCenter),
        "StaticText45", 951, 653, 42, 14);
    PushButton1 = b.rb(b.button(QStringLiteral("Liste 1.->2.Hj"), 11), "PushButton1", 770, 556, 104, 22);
    StaticText251 = b.rb(b.label(QStringLiteral("sichern"), 10, true, kBlack, Qt::AlignHCenter),
        "StaticText251", 1022, 653, 45, 14);
    Kontrolle = b.rb(b.button(QStringLiteral("Kontrolle"), 11), "Kontrolle", 679, 556, 81, 22);
    StaticText442 = b.rb(b.label(QStringLiteral("Noten"), 10, true, kBlack, Qt::AlignHCenter),
        "StaticText442", 263, 607, 47, 13);
    StaticText4421 = b.rb(b.label(QStringLiteral("für alle"), 10, true, kBlue, Qt::AlignHCenter),
        "StaticText4421", 258, 650, 52, 13);
    verschlu = b.rb(b.check(QString()), "verschlu", 999, 610, 23, 20);
    Druck = b.rb(b.picture(_x_Print()), "Druck", 1022, 579, 30, 27);
    Vorschau = b.rb(b.picture(_x_Screen1()), "Vorschau", 960, 581, 28, 25);
    AutoButton5 = b.rb(b.picture(_x_applications()), "AutoButton5", 997, 584, 17, 17);
    AutoButton5->setToolTip(QStringLiteral("Druckeinstellungen zeigen"));
    StaticText181 = b.rb(b.label(QStringLiteral("Zensurenliste\n"), 11, true, kBlack, Qt::AlignHCenter | Qt::AlignTop),
        "StaticText181", 978, 556, 83, 14);
    StaticText232 = b.rb(b.label(QStringLiteral("ver-\nschlüs-\nselt"), 9, false, kBlue, Qt::AlignHCenter),
        "StaticText232", 987, 628, 40, 35);
    StaticText232->setFocusPolicy(Qt::StrongFocus);
    PushButton3 = b.rb(b.button(QStringLiteral("nb"), 0, true), "PushButton3", 265, 622, 38, 22);
    gleichHj2 = b.rb(b.check(QStringLiteral("= Halbj. 2")), "gleichHj2", 536, 626, 78, 20);
    StaticText2511 = b.rb(b.label(QStringLiteral("Clipboard"), 9, true, kBlack, Qt::AlignHCenter),
        "StaticText2511", 1068, 595, 70, 14);
    ClipImp = b.rb(b.picture(_x_clipboardIn()), "ClipImp", 1068, 557, 34, 38);
    ClipExp = b.rb(b.picture(_x_clipboard()), "ClipExp", 1107, 557, 34, 38);
    Listb = new SekiGrid(form);
    b.place(Listb, "Listb", 19, 30, 1125, 485, true, true, true, true);
    gewichtS = b.rb(b.field(QStringLiteral("20:40:40 o.ä.")), "gewichtS", 420, 600, 95, 22);
    StaticText191 = b.rb(b.label(QStringLiteral("s1:s2:s3:s4"), 11, true, kDarkRed, Qt::AlignRight),
        "StaticText191", 342, 601, 73, 19);
    StaticText4422 = b.rb(b.label(QStringLiteral("Gewichtung schriftlich Hj1:"), 10, true, kBlack),
        "StaticText4422", 346, 581, 146, 19);

    // ---- second part ----------------------------------------------------------------------
    ausallem = b.rb(b.check(QStringLiteral("allen schriftl. Noten und M1+M2")), "ausallem", 725, 646, 197, 20);
    ausHj = b.rb(b.check(QStringLiteral("den Noten Hj1 und Hj2")), "ausHj", 725, 607, 149, 20);
    aus = b.rb(b.label(QStringLiteral("aus:"), 10, true, kBlue, Qt::AlignHCenter), "aus", 605, 610, 32, 13);
    ausHj12 = b.rb(b.check(QStringLiteral("den Noten S1+S2 und M1+M2")), "ausHj12", 725, 626, 192, 20);
    gewichtS2 = b.rb(b.field(QStringLiteral("20:30:30:20 o.ä.")), "gewichtS2", 420, 640, 95, 22);
    StaticText1911 = b.rb(b.label(QStringLiteral("s1:s2:s3:s4"), 11, true, kDarkRed, Qt::AlignRight),
        "StaticText1911", 342, 642, 73, 19);
    StaticText44221 = b.rb(b.label(QStringLiteral("Gewichtung schriftlich Hj2:"), 10, true, kBlack),
        "StaticText44221", 346, 622, 146, 19);
    schulf = new ChoiceButton(form);
    schulf->setFocusPolicy(Qt::NoFocus);
    b.lb(schulf, "schulf", 20, 638, 54, 22);
    stufe1 = b.lb(b.label(QStringLiteral("Stufe"), 0, false, kRed), "stufe1", 97, 641, 89, 16);
    ausTeilnoten = b.rb(b.check(QStringLiteral("nur aus den Noten S1 und M1")), "ausTeilnoten", 605, 585, 180, 20);
    Plus = b.rb(b.picture(_x_plus2mini()), "Plus", 1071, 612, 26, 26);
    Minus = b.rb(b.picture(_x_minus2mini()), "Minus", 1071, 639, 26, 26);
    ListBoxHeader1 = new ListBoxHeader(form);
    b.place(ListBoxHeader1, "ListBoxHeader1", 20, 6, 1123, 24, true, true, false, false);
    TextNiveau = b.lb(b.label(QStringLiteral("erhöhtes Anforderungsniveau = "), 10, true, kBlack, Qt::AlignRight),
        "TextNiveau", 48, 610, 169, 19);
    KugelNiveau = new QLabel(form);
    KugelNiveau->setPixmap(_x_Kugelblau11());
    b.lb(KugelNiveau, "KugelNiveau", 224, 615, 10, 10);
    info1 = b.rb(b.picture(_x_InfominiRot2()), "info1", 956, 555, 20, 20);
    infoNotenvorsch = b.rb(b.picture(_x_InfominiRot2()), "infoNotenvorsch", 648, 558, 20, 20);
    infoGewicht = b.rb(b.picture(_x_InfominiRot2()), "infoGewicht", 320, 582, 20, 20);
    infoNoten = b.rb(b.picture(_x_InfominiRot2()), "infoNoten", 276, 583, 20, 20);
    infoNivo = b.lb(b.picture(_x_InfominiRot2()), "infoNivo", 20, 611, 20, 20);
    export_ = b.rb(b.picture(_x_txtout()), "export", 1028, 618, 29, 32);
    Import = b.rb(b.picture(_x_txtin()), "Import", 958, 618, 29, 32);
    Ausgang1 = b.rb(b.picture(_x_Exit1()), "Ausgang1", 1111, 628, 29, 22);
    ausallem1 = b.rb(b.check(QStringLiteral("allen schriftl. Noten und M2")), "ausallem1", 536, 646, 172, 20);
    info50 = b.rb(b.picture(_x_InfominiRot2()), "info50", 494, 559, 20, 20);
    Gewauf2 = new ToggleSwitch(form);
    Gewauf2->setFocusPolicy(Qt::NoFocus);
    b.lb(Gewauf2, "Gewauf2", 651, 625, 65, 22);
    Gewauf2->Initialize(10, QStringLiteral("2.Hj > 1."), false, QColor(239, 0, 0), QColor(0, 0, 0));

    // The import strip; its controls lie on it.
    Rectangle1 = new QFrame(form);
    Rectangle1->setFrameShape(QFrame::NoFrame);
    Rectangle1->setAutoFillBackground(true);
    QPalette pal = Rectangle1->palette();
    pal.setColor(QPalette::Window, QColor(223, 255, 228));
    Rectangle1->setPalette(pal);
    b.place(Rectangle1, "Rectangle1", 145, 518, 999, 31, true, false, true, true);
    Builder strip { Rectangle1 };
    // Strip controls keep their distance to the strip's right edge (it grows with the window).
    auto onStrip = [&](QWidget* w, const char* name, int l, int t, int wd, int h) {
        w->setObjectName(QString::fromLatin1(name));
        w->setGeometry(l - 145, t - 518, wd, h);
        EdgeLocks::set(w, false, false, true, true);
    };
    const int checkPlace[8][3] = { { 560, 523, 35 }, { 603, 523, 35 }, { 647, 523, 35 },
        { 692, 523, 35 }, { 789, 523, 35 }, { 834, 523, 35 }, { 879, 523, 35 }, { 925, 523, 33 } };
    auto makeCheck = [&](int i) {
        auto* c = strip.check(QStringLiteral("s%1").arg(i % 4 + 1), 11, Rectangle1);
        onStrip(c, "Check", checkPlace[i][0], checkPlace[i][1], checkPlace[i][2], 20);
        c->setProperty("Index", i);
        Check[i] = c;
    };
    makeCheck(2);
    StaticText4211 = strip.label(QStringLiteral("1. Hj >"), 11, false, kBlue, Qt::AlignHCenter);
    onStrip(StaticText4211, "StaticText4211", 511, 523, 42, 20);
    StaticText4211->hide();
    makeCheck(0);

    // ---- third part -----------------------------------------------------------------------
    makeCheck(1);
    makeCheck(3);
    AutoButton8 = strip.picture(_x_applications(), Rectangle1);
    onStrip(AutoButton8, "AutoButton8", 1120, 525, 17, 17);
    ImportText = strip.label(QStringLiteral("Im-\nport"), 9, false, kBlue, Qt::AlignHCenter);
    onStrip(ImportText, "ImportText", 1088, 521, 30, 23);
    impor1 = strip.button(QStringLiteral("Import aus Hj-Notenliste"), 11);
    onStrip(impor1, "impor1", 177, 524, 151, 20);
    infoImportHj = strip.picture(_x_InfominiRot2(), Rectangle1);
    onStrip(infoImportHj, "infoImportHj", 153, 523, 20, 20);
    infoImportArbeiten = strip.picture(_x_InfominiRot2(), Rectangle1);
    onStrip(infoImportArbeiten, "infoImportArbeiten", 340, 523, 20, 20);
    StaticText42111 = strip.label(QStringLiteral("2. Hj >"), 11, false, kBlue, Qt::AlignHCenter);
    onStrip(StaticText42111, "StaticText42111", 742, 523, 38, 20);
    for (int i : { 7, 6, 5, 4 })
        makeCheck(i);
    impor2 = strip.button(QStringLiteral("Prüf.noten"), 11);
    onStrip(impor2, "impor2", 996, 523, 76, 20);
    infoImportPruef = strip.picture(_x_InfominiRot2(), Rectangle1);
    onStrip(infoImportPruef, "infoImportPruef", 973, 523, 20, 20);
    BevelButton1 = strip.button(QStringLiteral("Import schriftl. Arbeiten"), 11);
    onStrip(BevelButton1, "BevelButton1", 363, 522, 145, 22);
    PushButton2 = b.rb(b.button(QStringLiteral("Anmerk. drucken"), 11), "PushButton2", 20, 521, 117, 22);

    EdgeLocks::apply(Rectangle1);
    EdgeLocks::apply(form);
}
