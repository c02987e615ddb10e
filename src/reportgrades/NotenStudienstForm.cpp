// The form of the Studienstufe window: every control with its place, texts, font, colours
// and edge locks, in creation order. Places are form coordinates, also on the two rectangles.
#include "reportgrades/NotenStudienst.h"
#include "reportgrades/ReportForm.h"

#include "app/NamedPictures.h"
#include "controls/AutoButton.h"
#include "controls/FormParts.h"
#include "controls/ListBoxHeader.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QToolButton>

namespace
{

const QString red = FormParts::rgb(255, 0, 0);
const QString darkRed = FormParts::rgb(128, 0, 0);
const QString blue = FormParts::rgb(0, 0, 255);

} // namespace

// Builds the controls and fills the pointers of this struct. The form has to come first and
// Rectangle1 and Rectangle2 before the controls placed on them, since each serves as a parent. Qt
// parents own the widgets, so nothing is deleted here.
void NotenStudienstUi::setupUi(QWidget* window)
{
    // The Studienstufe window keeps the system's font.
    form = ReportForm::fenster(window,
        QString::fromUtf8("Noteneingabe Studienstufe - Tipp: Bewegen Sie sich mit den Pfeiltasten im der Liste"),
        "NotenStudienstForm", DesignWidth, DesignHeight, false);
    const FormParts p(form);
    QWidget* f = form;
    using E = FormParts::Edge;
    // Two base styles: rb keeps a control at the bottom right corner when the window grows, lb at
    // the bottom left.
    const FormStyle rb = FormStyle().lock(E::Right | E::Bottom);
    const FormStyle lb = FormStyle().lock(E::Left | E::Bottom);
    // Coloured labels are see-through.
    const auto ink = [](const FormStyle& s, const QString& c) {
        // The style passed in is constant and a changed copy is returned, so rb and lb can be used
        // again for the next control.
        return s.color(c).fill(QStringLiteral("transparent"));
    };
    const FormStyle caption = rb.size(10).bold().align(Qt::AlignHCenter);

    // The text is a placeholder until Dateneintrag sets the teacher's name. kopfUebernehmen reads
    // this label back into the course, so anything added to its text for display would end up in
    // the saved header.
    lehrername = p.label(
        f, "lehrername", QStringLiteral("Lehrer"), { 14, 591, 273, 22 }, ink(lb.bold(), red));
    // Read back into the course by kopfUebernehmen as well. Kursname below is display only and is
    // not read back there.
    Kursart
        = p.label(f, "Kursart", QStringLiteral("Art"), { 14, 570, 35, 22 }, ink(lb.bold(), red));
    Kursname
        = p.label(f, "Kursname", QStringLiteral("Kurs"), { 61, 570, 228, 22 }, ink(lb.bold(), red));
    StaticText19 = p.label(f, "StaticText19", QStringLiteral("Klausuren : lauf.Kursarb."),
        { 465, 619, 136, 22 }, ink(rb.size(11), darkRed));
    Vorschlag = p.push(
        f, "Vorschlag", QStringLiteral("Notenvorschlag"), { 324, 583, 129, 22 }, rb.bold());
    StaticText45
        = p.label(f, "StaticText45", QStringLiteral("Liste laden"), { 790, 661, 65, 14 }, caption);
    StaticText251
        = p.label(f, "StaticText251", QStringLiteral("sichern"), { 901, 661, 45, 14 }, caption);
    Kontrolle
        = p.push(f, "Kontrolle", QStringLiteral("Kontrolle"), { 645, 584, 101, 22 }, rb.size(11));
    // Has no text of its own; StaticText232 is its caption. Sichern reads this box to decide the
    // form in which the file is written.
    verschlu = p.check(f, "verschlu", {}, { 864, 616, 23, 20 }, rb.size(11));
    Druck = p.pictureButton(f, "Druck", _x_Print(), { 986, 461, 30, 27 }, rb);
    Vorschau = p.pictureButton(f, "Vorschau", _x_Screen1(), { 926, 461, 28, 25 }, rb);
    AutoButton5 = p.pictureButton(f, "AutoButton5", _x_applications(), { 962, 464, 17, 17 }, rb);
    AutoButton5->setToolTip(QStringLiteral("Druckeinstellungen zeigen"));
    StaticText181 = p.label(f, "StaticText181", QStringLiteral("Zensurenliste\n"),
        { 929, 443, 83, 14 }, ink(rb.size(11).align(Qt::AlignHCenter).wrap(), blue));
    // A label takes no keyboard focus by itself. The click focus is what lets key presses reach
    // it.
    StaticText232 = p.label(f, "StaticText232", QString::fromUtf8("ver-\nschlüs-\nselt"),
        { 849, 635, 52, 44 }, caption.size(9).wrap().focus(Qt::ClickFocus));
    StaticText232->setToolTip(
        QString::fromUtf8("Zeilenabstand: \n0   = entsprechend der "
                          "Zeichensatzgröße,\n24 = Zeilenabstand im Kursheft"));
    StaticText2511 = p.label(
        f, "StaticText2511", QStringLiteral("Clipboard"), { 936, 394, 70, 14 }, caption.size(9));
    ClipImp = p.pictureButton(f, "ClipImp", _x_clipboardIn(), { 931, 353, 36, 38 }, rb);
    ClipExp = p.pictureButton(f, "ClipExp", _x_clipboard(), { 975, 353, 36, 38 }, rb);

    // Locked to all four edges, so the table takes up the space when the window grows. It ends at
    // 31 + 506 = 537, exactly where Rectangle1 begins.
    Listb = p.put(new StudienstGrid(f), "Listb", { 13, 31, 896, 506 },
        FormStyle().lock(E::Left | E::Top | E::Right | E::Bottom));

    // Not locked to the top, so the bar moves down with the lower edge of the table instead of
    // stretching over it.
    Rectangle1 = p.box(f, "Rectangle1", { 13, 537, 896, 34 }, FormParts::rgb(223, 255, 228), false,
        FormStyle().lock(E::Left | E::Right | E::Bottom));
    QWidget* r1 = Rectangle1;
    // Form coordinates on a child of Rectangle1: 272, 542 on a box at 13, 537 means 259, 5 inside
    // it. Strong focus accepts both the Tab key and a click.
    BevelButton1 = p.bevel(r1, "BevelButton1", QStringLiteral("Import schriftl. Arbeiten"),
        { 272, 542, 145, 22 }, lb.size(11).focus(Qt::StrongFocus));
    // The set is made in the order 2, 0, 1, 3.
    const int checkLeft[4] = { 441, 509, 575, 645 };
    static const char* const checkNames[4] = { "Check0", "Check1", "Check2", "Check3" };
    // The index fixes the meaning, whatever the creation order: Check[0] is "schr 1" at 441.
    // BevelButton1_Action turns index i into test i + 1, so the captions must keep this numbering.
    for (int i : { 2, 0, 1, 3 })
        Check[i] = p.check(r1, checkNames[i], QStringLiteral("schr %1").arg(i + 1),
            { checkLeft[i], 543, 56, 20 }, lb.size(11));
    AutoButton8 = p.pictureButton(r1, "AutoButton8", _x_applications(), { 875, 546, 17, 17 }, rb);
    ImportText = p.label(r1, "ImportText", QStringLiteral("Im-\nport"), { 846, 544, 25, 23 },
        ink(rb.size(9).align(Qt::AlignHCenter).wrap(), blue));
    impor1 = p.push(r1, "impor1", QStringLiteral("Import aus Hj-Notenliste"), { 50, 543, 160, 20 },
        lb.size(11));
    InfoKomp1 = p.pictureButton(r1, "InfoKomp1", _x_InfominiRot2(), { 21, 543, 20, 20 }, lb);
    InfoKomp11 = p.pictureButton(r1, "InfoKomp11", _x_InfominiRot2(), { 240, 543, 20, 20 }, lb);
    gewichtS = p.field(f, "gewichtS", { 566, 648, 95, 22 }, rb);
    gewichtS->setToolTip(QString::fromUtf8("20:40:40 o.ä."));
    StaticText191 = p.label(f, "StaticText191", QStringLiteral("s1:s2:s3:s4"), { 484, 651, 70, 19 },
        ink(rb.size(11).bold().align(Qt::AlignRight), darkRed));
    StaticText4422 = p.label(f, "StaticText4422", QStringLiteral("Schriftliche Noten:"),
        { 349, 651, 104, 19 }, rb.size(11).bold());
    ausTeilnoten = p.check(f, "ausTeilnoten", QStringLiteral("aus den Noten S und M"),
        { 472, 586, 161, 20 }, rb.size(11));
    Plus = p.pictureButton(f, "Plus", _x_plus2mini(), { 945, 533, 26, 26 }, rb);
    Minus = p.pictureButton(f, "Minus", _x_minus2mini(), { 975, 533, 26, 26 }, rb);
    StaticText421 = p.label(f, "StaticText421", QStringLiteral("Thema:"), { 13, 644, 47, 20 },
        ink(lb.size(11).bold(), darkRed));
    StaticText42112 = p.label(f, "StaticText42112", QStringLiteral("Summe der Wochenstunden:"),
        { 14, 616, 164, 20 }, ink(lb.size(11).bold(), darkRed));
    Wostu1 = p.field(f, "Wostu1", { 190, 614, 34, 22 }, lb);
    // Typing is limited to at most two digits: an empty field, 7 and 12 pass, 123 does not. This
    // holds for typing; the text Dateneintrag sets from the course is not cut by it. The field
    // owns the validator.
    Wostu1->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,2}")), Wostu1));
    StaticText44221 = p.label(f, "StaticText44221", QStringLiteral("Gewichtung der Noten:"),
        { 324, 621, 136, 19 }, rb.size(11).bold());
    Rectangle2
        = p.box(f, "Rectangle2", { 775, 583, 243, 23 }, FormParts::rgb(220, 58, 62), true, rb);
    // Starts from a fresh style and not from rb, because its locks refer to the edges of
    // Rectangle2, its parent, and not to those of the form.
    StaticText11 = p.label(Rectangle2, "StaticText11",
        QStringLiteral("Bitte Punkte eingeben, keine Noten."), { 780, 582, 231, 21 },
        ink(FormStyle()
                .lock(E::Left | E::Top | E::Right | E::Bottom)
                .size(12)
                .bold()
                .align(Qt::AlignHCenter),
            FormParts::rgb(255, 255, 255)));
    // Ends at 3 + 28 = 31, where the table starts, and shares its right edge at 909. Moving one of
    // the two means moving the other. Dateneintrag attaches it to the table.
    ListBoxHeader1 = p.put(new ListBoxHeader(f), "ListBoxHeader1", { 14, 3, 895, 28 },
        FormStyle().lock(E::Left | E::Top));
    InfoKomp111 = p.pictureButton(f, "InfoKomp111", _x_InfominiRot2(), { 317, 650, 20, 20 }, rb);
    Import = p.pictureButton(f, "Import", _x_txtin(), { 807, 623, 29, 32 }, rb);
    // The object name is "export", but the member needs another name because export is a C++
    // keyword.
    exportButton = p.pictureButton(f, "export", _x_txtout(), { 907, 623, 29, 32 }, rb);
    Ausgang1 = p.pictureButton(f, "Ausgang1", _x_Exit1(), { 986, 637, 29, 22 }, rb);
    KugelNiveau = p.put(new QLabel(f), "KugelNiveau", { 966, 220, 10, 10 }, rb);
    KugelNiveau->setPixmap(_x_Kugelblau11());
    // Stretches or shrinks the picture to the 10 by 10 label, whatever its own size. Together with
    // TextNiveau it forms the legend for the raised level.
    KugelNiveau->setScaledContents(true);
    TextNiveau = p.label(f, "TextNiveau", QString::fromUtf8("= erhöhtes Anforderungs-\nniveau "),
        { 929, 234, 84, 45 }, caption.wrap());
    infoNivo = p.pictureButton(f, "infoNivo", _x_InfominiRot2(), { 962, 281, 20, 20 }, rb);
    info50 = p.pictureButton(f, "info50", _x_InfominiRot2(), { 667, 618, 20, 20 }, rb);
    gewicht = p.field(f, "gewicht", { 613, 618, 48, 22 }, rb);
    // The same default that Dateneintrag sets for a course without a stored weighting, so change
    // the two together.
    gewicht->setText(QStringLiteral("40:60"));
    gewicht->setToolTip(
        QStringLiteral("Gewichtung von schriftlichen Arbeiten und laufender\nKursarbeit"));
    Thema1 = p.field(f, "Thema1", { 61, 642, 226, 22 }, rb);
    Thema1->setToolTip(QString::fromUtf8("20:40:40 o.ä."));

    // Focus order as the form gives it.
    QWidget* order[] = { Vorschlag, Kontrolle, verschlu, Listb, BevelButton1, Check[2], Check[0],
        Check[1], Check[3], impor1, gewichtS, ausTeilnoten, Wostu1, gewicht, Thema1 };
    // Links each control to the one before it. It stands at the end because setTabOrder needs both
    // widgets to exist, and it starts at 1 because the first has no predecessor.
    for (std::size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}
