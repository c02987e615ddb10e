// The form of the SEK I report-grade window: every control with its place, caption and font.
#include "reportgrades/NotenSEKI.h"

#include "reportgrades/OptionBlock.h"
#include "reportgrades/ReportForm.h"

#include "app/NamedPictures.h"
#include "controls/AutoButton.h"
#include "controls/FormParts.h"
#include "controls/ListBoxHeader.h"
#include "controls/ToggleSwitch.h"
#include "platform/ChoiceButton.h"
#include "platform/EdgeLocks.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace
{

// Kept as "#rrggbb" text because that is the form in which they are handed to FormStyle::color()
// below.
const QString kBlack = QStringLiteral("#000000");
const QString kRed = QStringLiteral("#ff0000");
const QString kDarkRed = QStringLiteral("#800000");
const QString kBlue = QStringLiteral("#0000ff");

} // namespace

// Fills the pointers of this struct and of ReportFormUi. Those declared in NotenSEKIUi are null
// until it has run, so it has to come before anything that connects, reads or fills a control.
void NotenSEKIUi::setupUi(QWidget* window)
{
    // The design size sets the coordinates all places below are written in. Listb, for example,
    // ends at 19 + 1125 = 1144, which leaves 14 to the right edge at 1158.
    form = ReportForm::fenster(window,
        QStringLiteral("Noteneingabe SEK I - Tipp: Bewegen Sie sich mit den Pfeiltasten im der Liste"),
        "NotenSEKIForm", DesignWidth, DesignHeight);
    const FormParts p(form);
    QWidget* f = form;
    // Most controls sit at the bottom right and move with that corner.
    const FormStyle rb = FormStyle().lock(FormParts::Right | FormParts::Bottom);
    // Keeps x and follows the lower edge: when the form grows from 670 to 700 high, lehrername
    // moves from y 584 to 614 and stays at x 20.
    const FormStyle lb = FormStyle().lock(FormParts::Left | FormParts::Bottom);
    // These base styles are const, so a chained call such as caption.color(kBlue) leaves the base
    // as it is and changes the look of that one control only.
    const FormStyle caption = rb.size(10).bold().color(kBlack).align(Qt::AlignHCenter);
    const FormStyle info = rb; // the small red info buttons

    // ---- first part -----------------------------------------------------------------------
    lehrername = p.label(
        f, "lehrername", QStringLiteral("Lehrer"), { 20, 584, 226, 22 }, lb.bold().color(kRed));
    Kursart
        = p.label(f, "Kursart", QStringLiteral("Art"), { 20, 555, 35, 22 }, lb.bold().color(kRed));
    Kursname = p.label(
        f, "Kursname", QStringLiteral("Kurs"), { 67, 555, 267, 22 }, lb.bold().color(kRed));
    // the weighting fields keep the window's font
    gewicht = p.field(f, "gewicht", { 443, 558, 48, 22 }, rb.keepFont(),
        OptionBlock::makeField(f, OptionBlock::Field::Gewicht));
    StaticText19 = p.label(f, "StaticText19", QStringLiteral("schrftl : mündl"),
        { 346, 559, 92, 22 }, rb.size(11).bold().color(kDarkRed));
    Vorschlag = p.push(f, "Vorschlag", QStringLiteral("Notenvorschlag"), { 525, 556, 114, 22 },
        rb.size(11).bold());
    // The order of the places matters, because Druck goes by the index: Radio1[0] prints half-year
    // 1, Radio1[1] half-year 2, and anything else the year list.
    ReportForm::listenwahl(p, f, Radio1,
        { { { 525, 585, 80, 20 }, { 791, 585, 81, 20 }, { 525, 607, 78, 20 } } }, rb.size(11));
    // Caption of the Import button made further down: 951 to 993 is centred on the button's 958 to
    // 987, so the two are moved together. StaticText251 belongs to the export button in the same
    // way.
    StaticText45
        = p.label(f, "StaticText45", QStringLiteral("laden"), { 951, 653, 42, 14 }, caption);
    PushButton1 = p.push(
        f, "PushButton1", QStringLiteral("Liste 1.->2.Hj"), { 770, 556, 104, 22 }, rb.size(11));
    StaticText251
        = p.label(f, "StaticText251", QStringLiteral("sichern"), { 1022, 653, 45, 14 }, caption);
    Kontrolle
        = p.push(f, "Kontrolle", QStringLiteral("Kontrolle"), { 679, 556, 81, 22 }, rb.size(11));
    StaticText442
        = p.label(f, "StaticText442", QStringLiteral("Noten"), { 263, 607, 47, 13 }, caption);
    StaticText4421 = p.label(f, "StaticText4421", QStringLiteral("für alle"), { 258, 650, 52, 13 },
        caption.color(kBlue));
    // The box has no text of its own, since its words do not fit beside it; StaticText232 carries
    // them below, broken by hand into three short lines.
    verschlu = p.check(f, "verschlu", QString(), { 999, 610, 23, 20 }, rb.size(11));
    Druck = p.pictureButton(f, "Druck", _x_Print(), { 1022, 579, 30, 27 }, rb);
    Vorschau = p.pictureButton(f, "Vorschau", _x_Screen1(), { 960, 581, 28, 25 }, rb);
    AutoButton5 = p.pictureButton(f, "AutoButton5", _x_applications(), { 997, 584, 17, 17 }, rb);
    AutoButton5->setToolTip(QStringLiteral("Druckeinstellungen zeigen"));
    StaticText181 = p.label(f, "StaticText181", QStringLiteral("Zensurenliste\n"),
        { 978, 556, 83, 14 }, caption.size(11).align(Qt::AlignHCenter | Qt::AlignTop));
    StaticText232 = p.label(f, "StaticText232", QStringLiteral("ver-\nschlüs-\nselt"),
        { 987, 628, 40, 35 }, caption.size(9).bold(false).color(kBlue).focus(Qt::StrongFocus));
    // Reads as one phrase with its captions, "Noten" above and "für alle" below; all three share
    // the same centre near x 284.
    PushButton3 = p.push(f, "PushButton3", QStringLiteral("nb"), { 265, 622, 38, 22 }, rb.bold());
    gleichHj2
        = p.check(f, "gleichHj2", QStringLiteral("= Halbj. 2"), { 536, 626, 78, 20 }, rb.size(11));
    StaticText2511 = p.label(
        f, "StaticText2511", QStringLiteral("Clipboard"), { 1068, 595, 70, 14 }, caption.size(9));
    ClipImp = p.pictureButton(f, "ClipImp", _x_clipboardIn(), { 1068, 557, 34, 38 }, rb);
    ClipExp = p.pictureButton(f, "ClipExp", _x_clipboard(), { 1107, 557, 34, 38 }, rb);
    // The one control locked to all four edges, so it takes up the extra width and height itself.
    // It ends at y 515, 3 above the import strip; the strip follows the lower edge as well, so
    // that gap stays the same at any height.
    Listb = p.put(new SekiGrid(f), "Listb", { 19, 30, 1125, 485 },
        FormStyle().lock(FormParts::Left | FormParts::Top | FormParts::Right | FormParts::Bottom));
    // OptionBlock makes the field, and here it gets its name, place and locks. The Field value
    // must match the caption beside it: GewichtS stands with "Hj1", GewichtS2 with "Hj2".
    gewichtS = p.field(f, "gewichtS", { 420, 600, 95, 22 }, rb.keepFont(),
        OptionBlock::makeField(f, OptionBlock::Field::GewichtS));
    StaticText191 = p.label(f, "StaticText191", QStringLiteral("s1:s2:s3:s4"), { 342, 601, 73, 19 },
        rb.size(11).bold().color(kDarkRed).align(Qt::AlignRight));
    StaticText4422 = p.label(f, "StaticText4422", QStringLiteral("Gewichtung schriftlich Hj1:"),
        { 346, 581, 146, 19 }, rb.size(10).bold().color(kBlack));

    // ---- second part ----------------------------------------------------------------------
    ausallem = p.check(f, "ausallem", QStringLiteral("allen schriftl. Noten und M1+M2"),
        { 725, 646, 197, 20 }, rb.size(11));
    // The "aus:" choices are plain check boxes without a button group, so Qt does not untick one
    // when another is ticked. Any rule between them has to come from the code that handles their
    // clicks.
    ausHj = p.check(
        f, "ausHj", QStringLiteral("den Noten Hj1 und Hj2"), { 725, 607, 149, 20 }, rb.size(11));
    aus = p.label(f, "aus", QStringLiteral("aus:"), { 605, 610, 32, 13 }, caption.color(kBlue));
    ausHj12 = p.check(f, "ausHj12", QStringLiteral("den Noten S1+S2 und M1+M2"),
        { 725, 626, 192, 20 }, rb.size(11));
    gewichtS2 = p.field(f, "gewichtS2", { 420, 640, 95, 22 }, rb.keepFont(),
        OptionBlock::makeField(f, OptionBlock::Field::GewichtS2));
    StaticText1911 = p.label(f, "StaticText1911", QStringLiteral("s1:s2:s3:s4"),
        { 342, 642, 73, 19 }, rb.size(11).bold().color(kDarkRed).align(Qt::AlignRight));
    StaticText44221 = p.label(f, "StaticText44221", QStringLiteral("Gewichtung schriftlich Hj2:"),
        { 346, 622, 146, 19 }, rb.size(10).bold().color(kBlack));
    // With NoFocus a click here does not take the keyboard focus from a table cell, so losing the
    // focus does not end an entry that is still being typed.
    schulf = p.put(new ChoiceButton(f), "schulf", { 20, 638, 54, 22 }, lb.focus(Qt::NoFocus));
    stufe1 = p.label(f, "stufe1", QStringLiteral("Stufe"), { 97, 641, 89, 16 }, lb.color(kRed));
    ausTeilnoten = p.check(f, "ausTeilnoten", QStringLiteral("nur aus den Noten S1 und M1"),
        { 605, 585, 180, 20 }, rb.size(11));
    Plus = p.pictureButton(f, "Plus", _x_plus2mini(), { 1071, 612, 26, 26 }, rb);
    Minus = p.pictureButton(f, "Minus", _x_minus2mini(), { 1071, 639, 26, 26 }, rb);
    // Ends at 6 + 24 = 30, exactly where Listb begins; a change of its height has to move the
    // table's top too.
    ListBoxHeader1 = p.put(new ListBoxHeader(f), "ListBoxHeader1", { 20, 6, 1123, 24 },
        FormStyle().lock(FormParts::Left | FormParts::Top));
    TextNiveau = p.label(f, "TextNiveau", QStringLiteral("erhöhtes Anforderungsniveau = "),
        { 48, 610, 169, 19 }, lb.size(10).bold().color(kBlack).align(Qt::AlignRight));
    // Built by hand because it shows a picture instead of text; put() then gives it the name,
    // place and locks the other controls get from their helper. It completes the legend "erhöhtes
    // Anforderungsniveau = " on its left.
    KugelNiveau = new QLabel(f);
    KugelNiveau->setPixmap(_x_Kugelblau11());
    p.put(KugelNiveau, "KugelNiveau", { 224, 615, 10, 10 }, lb);
    info1 = p.pictureButton(f, "info1", _x_InfominiRot2(), { 956, 555, 20, 20 }, info);
    infoNotenvorsch
        = p.pictureButton(f, "infoNotenvorsch", _x_InfominiRot2(), { 648, 558, 20, 20 }, info);
    infoGewicht = p.pictureButton(f, "infoGewicht", _x_InfominiRot2(), { 320, 582, 20, 20 }, info);
    infoNoten = p.pictureButton(f, "infoNoten", _x_InfominiRot2(), { 276, 583, 20, 20 }, info);
    infoNivo = p.pictureButton(f, "infoNivo", _x_InfominiRot2(), { 20, 611, 20, 20 }, lb);
    // The member has an underscore because export is a C++ keyword; the object name can do without
    // it.
    export_ = p.pictureButton(f, "export", _x_txtout(), { 1028, 618, 29, 32 }, rb);
    Import = p.pictureButton(f, "Import", _x_txtin(), { 958, 618, 29, 32 }, rb);
    Ausgang1 = p.pictureButton(f, "Ausgang1", _x_Exit1(), { 1111, 628, 29, 22 }, rb);
    // Differs from ausallem only in the oral grades: this one takes M2 alone, ausallem M1 and M2.
    ausallem1 = p.check(f, "ausallem1", QStringLiteral("allen schriftl. Noten und M2"),
        { 536, 646, 172, 20 }, rb.size(11));
    info50 = p.pictureButton(f, "info50", _x_InfominiRot2(), { 494, 559, 20, 20 }, info);
    Gewauf2 = p.put(new ToggleSwitch(f), "Gewauf2", { 651, 625, 65, 22 }, lb.focus(Qt::NoFocus));
    Gewauf2->Initialize(10, QStringLiteral("2.Hj > 1."), false, QColor(239, 0, 0), QColor(0, 0, 0));

    // The import strip; its controls lie on it and keep their distance to its right edge (it
    // grows with the window). It is filled through its palette.
    Rectangle1 = new QFrame(f);
    Rectangle1->setFrameShape(QFrame::NoFrame);
    // Without this Qt would not paint the palette's Window colour for a child widget, and the
    // strip would show the form's background.
    Rectangle1->setAutoFillBackground(true);
    // A copy is changed and set back, as palette() gives read-only access. Controls on the strip
    // inherit the colour from it.
    QPalette pal = Rectangle1->palette();
    pal.setColor(QPalette::Window, QColor(223, 255, 228));
    Rectangle1->setPalette(pal);
    p.put(Rectangle1, "Rectangle1", { 145, 518, 999, 31 },
        FormStyle().lock(FormParts::Left | FormParts::Right | FormParts::Bottom));
    QWidget* s = Rectangle1;
    // Written in form coordinates although the strip is the parent: y 523 lies within the strip's
    // 518 to 549, not within its own height of 31. Entries 0 to 3 follow the "1. Hj >" label, 4 to
    // 7 the "2. Hj >" label.
    const FormRect checkPlace[8] = { { 560, 523, 35, 20 }, { 603, 523, 35, 20 },
        { 647, 523, 35, 20 }, { 692, 523, 35, 20 }, { 789, 523, 35, 20 }, { 834, 523, 35, 20 },
        { 879, 523, 35, 20 }, { 925, 523, 33, 20 } };
    // Makes box i of 0 to 7. The caption restarts for the second half-year: i = 5 gives 5 % 4 + 1,
    // "s2". All eight share the object name "Check", so only the Index property and the place in
    // Check[] tell them apart.
    auto makeCheck = [&](int i) {
        auto* c
            = p.check(s, "Check", QStringLiteral("s%1").arg(i % 4 + 1), checkPlace[i], rb.size(11));
        c->setProperty("Index", i);
        Check[i] = c;
    };
    const FormStyle stripText = rb.size(11).color(kBlue).align(Qt::AlignHCenter);
    // The boxes are made out of index order. Qt takes its default tab order and the stacking from
    // the order of creation, so sorting these calls may change how the keyboard moves through the
    // strip.
    makeCheck(2);
    StaticText4211
        = p.label(s, "StaticText4211", QStringLiteral("1. Hj >"), { 511, 523, 42, 20 }, stripText);
    // An explicit hide() lasts: showing the window later does not bring the label back, only a
    // show() or setVisible(true) on the label itself does.
    StaticText4211->hide();
    makeCheck(0);

    // ---- third part -----------------------------------------------------------------------
    makeCheck(1);
    makeCheck(3);
    AutoButton8 = p.pictureButton(s, "AutoButton8", _x_applications(), { 1120, 525, 17, 17 }, rb);
    ImportText = p.label(
        s, "ImportText", QStringLiteral("Im-\nport"), { 1088, 521, 30, 23 }, stripText.size(9));
    impor1 = p.push(s, "impor1", QStringLiteral("Import aus Hj-Notenliste"), { 177, 524, 151, 20 },
        rb.size(11));
    infoImportHj
        = p.pictureButton(s, "infoImportHj", _x_InfominiRot2(), { 153, 523, 20, 20 }, info);
    infoImportArbeiten
        = p.pictureButton(s, "infoImportArbeiten", _x_InfominiRot2(), { 340, 523, 20, 20 }, info);
    StaticText42111
        = p.label(s, "StaticText42111", QStringLiteral("2. Hj >"), { 742, 523, 38, 20 }, stripText);
    for (int i : { 7, 6, 5, 4 })
        makeCheck(i);
    impor2 = p.push(s, "impor2", QStringLiteral("Prüf.noten"), { 996, 523, 76, 20 }, rb.size(11));
    infoImportPruef
        = p.pictureButton(s, "infoImportPruef", _x_InfominiRot2(), { 973, 523, 20, 20 }, info);
    BevelButton1 = p.push(s, "BevelButton1", QStringLiteral("Import schriftl. Arbeiten"),
        { 363, 522, 145, 22 }, rb.size(11));
    // A child of the form, not of the strip: it ends at x 137, before the strip begins at 145.
    PushButton2 = p.push(
        f, "PushButton2", QStringLiteral("Anmerk. drucken"), { 20, 521, 117, 22 }, rb.size(11));

    // The strip needs a call of its own because its controls are its children, not the form's.
    // Both calls stand after the last control has been placed, so new controls belong above them.
    EdgeLocks::apply(Rectangle1);
    EdgeLocks::apply(form);
}
