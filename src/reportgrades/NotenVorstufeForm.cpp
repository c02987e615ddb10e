// The form of the Vorstufe report-grade window: every control with its place, caption and font.
#include "reportgrades/NotenVorstufe.h"

#include "reportgrades/OptionBlock.h"
#include "reportgrades/ReportForm.h"

#include "app/NamedPictures.h"
#include "controls/AutoButton.h"
#include "controls/FormParts.h"
#include "controls/ListBoxHeader.h"
#include "platform/EdgeLocks.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>

namespace
{

// Text colours in the #rrggbb notation that the FormStyle colours below are given in; rectangle()
// takes a QColor instead.
const QString kBlack = QStringLiteral("#000000");
const QString kRed = QStringLiteral("#ff0000");
const QString kDarkRed = QStringLiteral("#800000");
const QString kBlue = QStringLiteral("#0000ff");
const QString kWhite = QStringLiteral("#ffffff");

// A rectangle filled through its palette (black border line), unlike FormParts::box, which
// fills through a style sheet.
QFrame* rectangle(QWidget* parent, const QColor& fill, bool border)
{
    auto* f = new QFrame(parent);
    f->setFrameShape(border ? QFrame::Box : QFrame::NoFrame);
    f->setLineWidth(1);
    // Without this a plain child widget does not paint its palette's Window colour, and the bar
    // would show the form behind it.
    f->setAutoFillBackground(true);
    QPalette pal = f->palette();
    pal.setColor(QPalette::Window, fill);
    // A plain QFrame::Box draws its line in WindowText. With NoFrame no line is drawn, and the
    // colour only passes down to child widgets that set none of their own.
    pal.setColor(QPalette::WindowText, Qt::black);
    f->setPalette(pal);
    return f;
}

} // namespace

// Fills the members of this struct, which the window and OptionBlock::Controls::of then read by
// name, so renaming a control here breaks them. The form comes first because all controls are
// parented to it or to one of its two bars; the edge locks come last, when all controls exist.
void NotenVorstufeUi::setupUi(QWidget* window)
{
    form = ReportForm::fenster(window,
        QStringLiteral("Noteneingabe Vorstufe - Tipp: Bewegen Sie sich mit den Pfeiltasten im der Liste"),
        "NotenVorstufeForm", DesignWidth, DesignHeight);
    const FormParts p(form);
    QWidget* f = form;
    using E = FormParts::Edge;
    // rb and lb are const bases: a call such as rb.size(11) yields a changed style and leaves the
    // base as it is, so one line's font or colour does not leak into the next. Controls with rb
    // follow the right and bottom edges when the window is resized, those with lb the left and
    // bottom ones.
    const FormStyle rb = FormStyle().lock(E::Right | E::Bottom);
    const FormStyle lb = FormStyle().lock(E::Left | E::Bottom);
    const FormStyle caption = rb.size(10).bold().color(kBlack).align(Qt::AlignHCenter);

    // ---- first part -----------------------------------------------------------------------
    lehrername = p.label(
        f, "lehrername", QStringLiteral("Lehrer"), { 20, 577, 226, 22 }, lb.bold().color(kRed));
    Kursart
        = p.label(f, "Kursart", QStringLiteral("Art"), { 20, 554, 35, 22 }, lb.bold().color(kRed));
    Kursname = p.label(
        f, "Kursname", QStringLiteral("Kurs"), { 67, 554, 177, 22 }, lb.bold().color(kRed));
    StaticText19 = p.label(f, "StaticText19", QStringLiteral("schrftl : mündl"),
        { 347, 559, 92, 22 }, rb.size(11).bold().color(kDarkRed));
    Vorschlag = p.push(f, "Vorschlag", QStringLiteral("Notenvorschlag"), { 526, 556, 114, 22 },
        rb.size(11).bold());
    // Radio1 is the array that OptionBlock takes as its targets. A button's position in it is the
    // index that target() returns and onTarget reports: 0 and 1 for the half-years, 2 for the year
    // grade.
    ReportForm::listenwahl(p, f, Radio1,
        { { { 531, 585, 80, 20 }, { 531, 629, 81, 20 }, { 623, 585, 78, 20 } } }, rb.size(11));
    StaticText45
        = p.label(f, "StaticText45", QStringLiteral("Liste laden"), { 927, 653, 60, 14 }, caption);
    PushButton1 = p.push(
        f, "PushButton1", QStringLiteral("Liste 1.->2.Hj"), { 786, 556, 104, 22 }, rb.size(11));
    StaticText251
        = p.label(f, "StaticText251", QStringLiteral("sichern"), { 1018, 653, 45, 14 }, caption);
    Kontrolle
        = p.push(f, "Kontrolle", QStringLiteral("Kontrolle"), { 680, 556, 81, 22 }, rb.size(11));
    // The box has no text of its own; StaticText232, placed right below it, serves as its caption.
    // Sichern() reads the tick and geladen() sets it again after each load.
    verschlu = p.check(f, "verschlu", QString(), { 988, 607, 23, 20 }, rb.size(11));
    Druck = p.pictureButton(f, "Druck", _x_Print(), { 1023, 574, 30, 27 }, rb);
    Vorschau = p.pictureButton(f, "Vorschau", _x_Screen1(), { 960, 574, 28, 26 }, rb);
    AutoButton5 = p.pictureButton(f, "AutoButton5", _x_applications(), { 998, 577, 17, 17 }, rb);
    AutoButton5->setToolTip(QStringLiteral("Druckeinstellungen zeigen"));
    // Starts from caption but overrides its size, weight, colour and alignment; the remaining
    // settings, such as the locks, carry over.
    StaticText181
        = p.label(f, "StaticText181", QStringLiteral("Zensurenliste\n"), { 969, 553, 83, 14 },
            caption.size(11).bold(false).color(kBlue).align(Qt::AlignHCenter | Qt::AlignTop));
    StaticText232 = p.label(f, "StaticText232", QStringLiteral("ver-\nschlüs-\nselt"),
        { 973, 625, 52, 44 }, caption.size(9).color(kBlue).focus(Qt::StrongFocus));
    gleichHj2
        = p.check(f, "gleichHj2", QStringLiteral("= 2. Halbj."), { 639, 606, 78, 20 }, rb.size(11));
    StaticText2511 = p.label(
        f, "StaticText2511", QStringLiteral("Clipboard"), { 1067, 595, 70, 14 }, caption.size(9));
    ClipImp = p.pictureButton(f, "ClipImp", _x_clipboardIn(), { 1064, 557, 36, 38 }, rb);
    ClipExp = p.pictureButton(f, "ClipExp", _x_clipboard(), { 1106, 557, 36, 38 }, rb);
    // Not one of the OptionBlock boxes: Controls::of leaves it out, and the block gets such a flag
    // only through the argument of weightings().
    Gewauf2 = p.check(f, "Gewauf2", QStringLiteral("2.Hj>1."), { 884, 585, 72, 20 }, rb.size(11));
    // The table takes up the window's growth, being locked to all four edges. At design size it
    // ends at y 515 (31 + 484), 3 above the import bar at 518; the controls below it are locked to
    // the bottom edge and so keep clear of it.
    Listb = p.put(new VorstufeGrid(f), "Listb", { 16, 31, 1126, 484 },
        FormStyle().lock(E::Left | E::Top | E::Right | E::Bottom));

    // The import bar; its controls lie on it.
    Rectangle1 = p.put(rectangle(f, QColor(223, 255, 228), false), "Rectangle1",
        { 16, 518, 883, 31 }, FormStyle().lock(E::Left | E::Right | E::Bottom));
    // Parent of the import controls, so they move and hide together with the bar. Their places are
    // still written in the form's coordinates: y 522 means 4 below the bar's top at 518.
    QWidget* bar = Rectangle1;
    BevelButton1 = p.push(bar, "BevelButton1", QStringLiteral("Import schriftl. Arbeiten"),
        { 480, 522, 145, 22 }, lb.size(11));
    // Left edge and width of each box by its index; top and height are the same for all eight.
    // Indexes 0 to 3 are s1 to s4 of half-year 1, 4 to 7 those of half-year 2.
    const int checkPlace[8][2] = { { 243, 35 }, { 283, 35 }, { 324, 35 }, { 364, 35 }, { 687, 35 },
        { 726, 35 }, { 767, 35 }, { 809, 33 } };
    // Makes the box for index i. For i = 5 the caption is s2 (5 % 4 + 1), the place is x 726 with
    // width 35, and the style is rb because 5 is not below 4.
    auto makeCheck = [&](int i) {
        // the half-year 1 boxes keep to the bar's left edge, the half-year 2 boxes to its right one
        QCheckBox* c = p.check(bar, "Check", QStringLiteral("s%1").arg(i % 4 + 1),
            { checkPlace[i][0], 523, checkPlace[i][1], 20 }, (i < 4 ? lb : rb).size(11));
        // All eight boxes share the object name Check, so this property is what tells them apart
        // by lookup.
        c->setProperty("Index", i);
        Check[std::size_t(i)] = c;
    };
    // The calls do not run in index order. Qt's default Tab order follows construction order, so
    // rearranging them can change how the focus travels; the slot in Check depends on i alone.
    makeCheck(2);
    makeCheck(7);
    makeCheck(5);
    makeCheck(4);

    // ---- second part ----------------------------------------------------------------------
    const FormStyle barText = FormStyle().size(11).color(kBlue).align(Qt::AlignHCenter);
    StaticText4211 = p.label(bar, "StaticText4211", QStringLiteral("< 1. Hj "),
        { 409, 523, 45, 20 }, barText.lock(E::Left | E::Bottom));
    // An explicit hide() outlasts the showing of the parent window, so the label stays invisible
    // until it is shown by a call of its own.
    StaticText4211->hide();
    // These four complete the array. BevelButton1_Action() reads all eight pointers without a null
    // check, so each index from 0 to 7 has to be made exactly once.
    makeCheck(0);
    makeCheck(1);
    makeCheck(6);
    makeCheck(3);
    AutoButton8 = p.pictureButton(bar, "AutoButton8", _x_applications(), { 874, 523, 17, 17 }, rb);
    ImportText = p.label(bar, "ImportText", QStringLiteral("Im-\nport"), { 848, 522, 25, 23 },
        barText.size(9).lock(E::Right | E::Bottom));
    // Locked left and right, the label widens with the bar, and its centred text stays between the
    // import button, which keeps to the left, and the half-year 2 boxes, which keep to the right.
    StaticText42111 = p.label(bar, "StaticText42111", QStringLiteral("2. Hj >"),
        { 635, 523, 48, 20 }, barText.lock(E::Left | E::Right | E::Bottom));
    impor1 = p.push(bar, "impor1", QStringLiteral("Import aus Hj-Notenliste"), { 61, 523, 158, 20 },
        lb.size(11));
    InfoKomp1 = p.pictureButton(bar, "InfoKomp1", _x_InfominiRot2(), { 36, 523, 20, 20 }, lb);
    InfoKomp11 = p.pictureButton(bar, "InfoKomp11", _x_InfominiRot2(), { 457, 523, 20, 20 }, lb);
    // makeField creates the line edit with its tooltip and validator; p.field only has to name and
    // place it.
    gewichtS = p.field(f, "gewichtS", { 420, 600, 95, 22 }, rb,
        OptionBlock::makeField(f, OptionBlock::Field::GewichtS));
    // The starting text only: this is the block's hintS, and gewichtSChanged(1) overwrites it
    // whenever the parsed weights bring a hint.
    StaticText191 = p.label(f, "StaticText191", QStringLiteral("s1:s2:s3:s4"), { 341, 601, 75, 19 },
        rb.size(11).bold().color(kDarkRed).align(Qt::AlignRight));
    StaticText4422 = p.label(f, "StaticText4422", QStringLiteral("Gewichtung schriftlich Hj1:"),
        { 347, 581, 146, 19 }, rb.size(10).bold().color(kBlack));
    ausallem = p.check(f, "ausallem", QStringLiteral("allen schriftl. Noten und M1,M2"),
        { 733, 626, 192, 20 }, rb.size(11));
    ausHj = p.check(
        f, "ausHj", QStringLiteral("den Noten Hj1 und Hj2"), { 733, 585, 143, 20 }, rb.size(11));
    aus = p.label(f, "aus", QStringLiteral("aus:"), { 702, 588, 32, 13 }, caption.color(kBlue));
    ausHj12 = p.check(f, "ausHj12", QStringLiteral("den Noten S1, S2 und M1, M2"),
        { 733, 606, 192, 20 }, rb.size(11));
    gewichtS2 = p.field(f, "gewichtS2", { 420, 640, 95, 22 }, rb,
        OptionBlock::makeField(f, OptionBlock::Field::GewichtS2));
    // The counterpart for half-year 2, used by the block as hintS2.
    StaticText1911 = p.label(f, "StaticText1911", QStringLiteral("s1:s2:s3:s4"),
        { 341, 642, 75, 19 }, rb.size(11).bold().color(kDarkRed).align(Qt::AlignRight));
    StaticText44221 = p.label(f, "StaticText44221", QStringLiteral("Gewichtung schriftlich Hj2:"),
        { 347, 622, 146, 19 }, rb.size(10).bold().color(kBlack));
    // OptionBlock::choice() reads this box on its own; it does not compete with the five boxes
    // that decide the year's source.
    ausTeilnoten = p.check(f, "ausTeilnoten", QStringLiteral("aus den Noten S1 und M1"),
        { 547, 607, 161, 20 }, rb.size(11));
    Plus = p.pictureButton(f, "Plus", _x_plus2mini(), { 1069, 613, 26, 26 }, rb);
    Minus = p.pictureButton(f, "Minus", _x_minus2mini(), { 1069, 638, 26, 26 }, rb);
    StaticText421 = p.label(f, "StaticText421", QStringLiteral("Thema im lauf. Halbjhr:"),
        { 19, 624, 47, 43 },
        lb.size(11).color(kDarkRed).align(Qt::AlignLeft | Qt::AlignVCenter).wrap());
    // The weekly lessons: up to two digits.
    const auto twoDigits = [](QLineEdit* e) {
        // The validator has to match the whole text: an empty field, 7 and 12 pass, while 123 and
        // 1a cannot be typed. It does not check setText(), so code that fills the field must keep
        // to the range itself. The field owns the validator as its parent.
        e->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,2}")), e));
    };
    Wostu2 = p.field(f, "Wostu2", { 261, 601, 34, 22 }, lb);
    twoDigits(Wostu2);
    StaticText42112 = p.label(f, "StaticText42112", QStringLiteral("Summe der Wochenstunden: 1."),
        { 20, 603, 175, 20 }, lb.size(11).bold().color(kDarkRed));
    Wostu1 = p.field(f, "Wostu1", { 201, 601, 34, 22 }, lb);
    twoDigits(Wostu1);
    // Parent of StaticText11, so showing, hiding or moving the panel takes the message along.
    Rectangle2
        = p.put(rectangle(f, QColor(220, 58, 62), true), "Rectangle2", { 929, 518, 211, 28 }, rb);
    StaticText11 = p.label(Rectangle2, "StaticText11", QStringLiteral("Bitte Punkte eingeben."),
        { 936, 522, 197, 16 },
        FormStyle()
            .lock(E::Left | E::Top | E::Right | E::Bottom)
            .size(12)
            .bold()
            .color(kWhite)
            .align(Qt::AlignHCenter));

    // ---- third part -----------------------------------------------------------------------
    ListBoxHeader1 = p.put(new ListBoxHeader(f), "ListBoxHeader1", { 17, 4, 1122, 28 },
        FormStyle().lock(E::Left | E::Top));
    // The caption of Wostu2, ending at x 259 just before the field at 261. The matching 1. for
    // Wostu1 is the end of the text in StaticText42112.
    StaticText421121 = p.label(f, "StaticText421121", QStringLiteral("2."), { 246, 602, 13, 20 },
        lb.size(11).bold().color(kDarkRed));
    InfoKomp211 = p.pictureButton(f, "InfoKomp211", _x_InfominiRot2(), { 321, 580, 20, 20 }, rb);
    InfoKomp2 = p.pictureButton(f, "InfoKomp2", _x_InfominiRot2(), { 650, 558, 20, 20 }, rb);
    InfoKomp21 = p.pictureButton(f, "InfoKomp21", _x_InfominiRot2(), { 941, 550, 20, 20 }, rb);
    Import = p.pictureButton(f, "Import", _x_txtin(), { 942, 617, 29, 32 }, rb);
    // The member carries an underscore because export is a C++ keyword; the object name has no
    // such limit.
    export_ = p.pictureButton(f, "export", _x_txtout(), { 1024, 617, 29, 32 }, rb);
    Ausgang1 = p.pictureButton(f, "Ausgang1", _x_Exit1(), { 1111, 629, 29, 22 }, rb);
    ausallem1 = p.check(f, "ausallem1", QStringLiteral("allen schriftl. Noten und M2"),
        { 733, 647, 192, 20 }, rb.size(11));
    info50 = p.pictureButton(f, "info50", _x_InfominiRot2(), { 494, 559, 20, 20 }, rb);
    // The text set by makeField is already in place before any signal is connected, so an
    // OptionBlock built on this form takes it into its first m_stand.
    gewicht = p.field(f, "gewicht", { 442, 558, 48, 22 }, rb,
        OptionBlock::makeField(f, OptionBlock::Field::Gewicht));
    // The theme goes into the header line: no ";" and no line end.
    Thema1 = p.field(f, "Thema1", { 70, 633, 226, 22 }, rb);
    // Holds back typed and pasted text only; a setText() passes unchecked. The empty theme is
    // accepted.
    Thema1->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^;\\r\\n]*")), Thema1));

    // One call for each parent that holds locked controls: the two bars, then the form. A control
    // added after these calls would not be covered by them.
    EdgeLocks::apply(Rectangle1);
    EdgeLocks::apply(Rectangle2);
    EdgeLocks::apply(form);
}
