// The form of the half-year window: every control with its place, texts, font and colours, in
// creation order. Places are window coordinates; a control on a panel is placed relative to it.
#include "halfyear/NotenHalbjahr.h"

#include "controls/AutoButton.h"
#include "app/NamedPictures.h"
#include "controls/FormParts.h"
#include "controls/LineTextValidator.h"
#include "controls/PhotoWell.h"
#include "platform/FormFont.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QToolButton>

namespace {

// The check of a list-file field: no ";" or line end (the shared check of such fields, which
// names a refused paste), then at most maxChars allowed characters.
class ListFieldRule : public QRegularExpressionValidator {
public:
    // The arguments fill the pattern one after the other, so "[0-9]" and 3 give "[0-9]{0,3}". The
    // quantifier binds to the last pattern element, which is why allowedChar has to stand for
    // exactly one character. Zero repetitions are permitted, so a field can be emptied.
    ListFieldRule(QLineEdit* e, const QString& allowedChar, int maxChars)
        : QRegularExpressionValidator(
              QRegularExpression(QStringLiteral("%1{0,%2}").arg(allowedChar).arg(maxChars)), e),
          m_line(lineTextValidator(e))
    {
    }
    // Both checks get the same input and cursor by reference, so whatever the first one changes is
    // what the pattern then sees.
    State validate(QString& input, int& pos) const override
    {
        // The line check has to come first: were the pattern asked first, a text with ";" would be
        // refused there and the refusal would never be named. Only Invalid ends the check here;
        // with another state the pattern decides.
        if (m_line->validate(input, pos) == Invalid)
            return Invalid;
        return QRegularExpressionValidator::validate(input, pos);
    }

private:
    // Fetched once when the rule is built and not deleted by this class.
    QValidator* m_line;
};

// A field whose text goes into the list file: no ";" or line end, at most maxChars characters
// as typed (pattern: one allowed character).
QLineEdit* listField(QLineEdit* e, const QString& allowedChar, int maxChars)
{
    // setValidator does not take ownership; the field is the validator's parent, so the rule is
    // deleted along with it.
    e->setValidator(new ListFieldRule(e, allowedChar, maxChars));
    return e;
}

// Left edge of heading and percentage field i: one pixel less from the ninth on.
int columnLeft(int i) { return (i < 8 ? 142 : 141) + 45 * i; }
// The "%" labels of percentage fields 0 to 13.
const int kPercentLeft[14] = {176, 220, 264, 312, 353, 399, 445, 489, 534, 581, 626, 671, 716, 761};
// Their indexes in st: 0 to 9, then 12 to 15.
int percentLabel(int i) { return i < 10 ? i : i + 2; }

} // namespace

// Creates the controls at fixed places and stores them in the members the other methods use. A box
// has to exist before its labels and buttons, since it is handed to them as parent.
void NotenHalbjahrUi::setupUi(QWidget* form)
{
    // The lambdas below capture parts and the colour texts by reference; they run only inside this
    // method, so the locals outlive them.
    const FormParts parts(form);
    const auto rgb = &FormParts::rgb;
    const QString blue = rgb(0, 0, 255);
    const QString red = rgb(255, 0, 0);
    const QString darkRed = rgb(179, 0, 0);
    const QString navy = rgb(0, 0, 128);
    const QString hint = rgb(210, 6, 11);
    const QString white = QStringLiteral("white");
    const QString headingChar = QStringLiteral("[^;\\r\\n]");
    const QString digit = QStringLiteral("[0-9]");

    // Width 45 equals the step in columnLeft, so neighbouring headings touch: field 0 covers 142
    // to 187 and field 1 starts at 187. With the one pixel less from field 8 on, that field starts
    // at 501, while field 7 reaches to 502.
    auto heading = [&](int i) {
        S[i] = listField(parts.field(form, "S", { columnLeft(i), 14, 45, 22 },
                             FormStyle().color(darkRed).fill(white)),
            headingChar, 11);
        // The dynamic property lets code that holds just the widget find its column without
        // searching S.
        S[i]->setProperty("Index", i);
    };
    // Up to three digits and no sign or decimal point can be typed, so 999 is still accepted here;
    // that the percentages add up to 100 is checked in prozenteGueltig.
    auto percent = [&](int i) {
        p[i] = listField(parts.field(form, "p", { columnLeft(i), i == 6 ? 41 : 42, 30, 22 },
                             FormStyle().color(navy).fill(white)),
            digit, 3);
        p[i]->setProperty("Index", i);
    };
    // The place is looked up with i but the array slot with percentLabel(i), because st[10] and
    // st[11] hold the labels "Gesamtnote" and "Stufe:". Sign 9 goes to st[9], sign 10 to st[12]
    // and sign 13 to st[15].
    auto percentSign = [&](int i) {
        st[percentLabel(i)] = parts.label(
            form, "st", QStringLiteral("%"), { kPercentLeft[i], 43, 12, 20 }, FormStyle().size(12));
    };

    // ---- first step ----
    ListBox1 = parts.put(new GradeGrid(form), "ListBox1", { 20, 72, 822, 522 });
    ListBox1->setColumnCount(NotenHalbjahr::GridColumns);
    // One entry per grid column: the name, fourteen grades, the result. The 45 has to stay equal
    // to the step of the fields above, or grades and headings drift apart. 120 + 14 * 45 = 750 of
    // the 822 pixels, which leaves 72 for the last column, frame and scroll bar included.
    ListBox1->setColumnWidths(QStringLiteral("120,45,45,45,45,45,45,45,45,45,45,45,45,45,45,*"));
    // The S fields above the grid serve as its column headings.
    ListBox1->setHasHeading(false);
    ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListBox1->setTextFont(QStringLiteral("System"), 12);
    ListBox1->setDefaultRowHeight(20);
    ListBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Scrolling sideways would move the grade columns away from their heading and percentage
    // fields, which stay where they are.
    ListBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListBox1->setShowGrid(true);
    ListBox1->setGridStyle(Qt::DotLine);
    ListBox1->setDragEnabled(false);
    // This is a copy; the new text colour takes effect only through setPalette below.
    QPalette pal = ListBox1->palette();
    pal.setColor(QPalette::HighlightedText, Qt::black);
    ListBox1->setPalette(pal);

    Berechne = parts.push(form, "Berechne", QStringLiteral("Notenvorschlag"), { 858, 358, 143, 20 },
        FormStyle().bold());
    // This text is also read as data: the printout takes level and half-year from it, and
    // Berechnung uses its first two characters to choose between grade texts and codes.
    stufe1 = parts.label(form, "stufe1", {}, { 69, 14, 47, 20 }, FormStyle().color(blue));
    lehrername = parts.label(form, "lehrername", {}, { 858, 43, 154, 20 }, FormStyle().color(blue));
    Kursname = parts.label(form, "Kursname", {}, { 887, 15, 125, 20 }, FormStyle().color(blue));
    Kursart = parts.label(form, "Kursart", {}, { 858, 15, 27, 20 }, FormStyle().color(blue));
    // Qt's default tab order follows creation, so the changing order of calls matters: at fields 1
    // to 4 and 10 to 13 the percentage comes before the heading, at the others after it.
    heading(0);
    percent(0);
    percentSign(0);
    percentSign(1);
    percent(1);
    heading(1);
    for (int i = 2; i <= 4; ++i) {
        percentSign(i);
        percent(i);
        heading(i);
    }
    for (int i = 5; i <= 7; ++i) {
        heading(i);
        percent(i);
        percentSign(i);
    }

    // ---- second step ----
    for (int i = 8; i <= 9; ++i) {
        heading(i);
        percent(i);
        percentSign(i);
    }
    // Together with st[11] this fills the gap that percentLabel skips.
    st[10] = parts.label(form, "st", QStringLiteral("Gesamt-\nnote"), { 776, 33, 61, 30 },
        FormStyle().size(12).color(red).align(Qt::AlignHCenter).wrap());
    // Prozent_Action writes the sum of the percentage fields here.
    Gesamt = parts.label(form, "Gesamt", QStringLiteral("0"), { 63, 41, 26, 20 },
        FormStyle().color(rgb(0, 64, 128)).align(Qt::AlignRight));
    st[11] = parts.label(form, "st", QStringLiteral("Stufe:"), { 20, 14, 41, 20 },
        FormStyle().color(red).align(Qt::AlignHCenter));
    Prozent = parts.push(form, "Prozent", QStringLiteral("% ?"), { 98, 41, 39, 20 });
    // Read together with StaticText3 as one legend, in two labels because "blau" has its own
    // colour and weight. It concerns results whose counted percentages stay below 100: with
    // weights 40 and 60 and no grade under the 60, only 40 is used and the result is marked.
    StaticText2 = parts.label(form, "StaticText2", QStringLiteral(" = noch unvollst."),
        { 896, 383, 101, 20 }, FormStyle().size(11));
    StaticText3 = parts.label(form, "StaticText3", QStringLiteral("blau"), { 864, 383, 27, 20 },
        FormStyle().size(11).bold().color(blue).align(Qt::AlignRight));
    // The array index decides the target, not the caption: impor_Action writes to column
    // FirstGrade + i. If several boxes are ticked the last one wins; with none ticked it refuses.
    ImEx[0] = parts.check(form, "ImEx", QStringLiteral("A1"), { 143, 600, 43, 20 });
    ImEx[1] = parts.check(form, "ImEx", QStringLiteral("A2"), { 187, 600, 45, 20 });
    ImEx[2] = parts.check(form, "ImEx", QStringLiteral("A3"), { 233, 599, 43, 20 });
    // Not to be confused with Import further down: impor brings the grades of a test list into one
    // column, Import is the button beside "Liste laden".
    impor = parts.push(form, "impor", QStringLiteral("Import Arbeiten"), { 20, 599, 118, 20 },
        FormStyle().size(11));
    // The member can't share the object name "export", which is a C++ keyword.
    exportButton = parts.iconButton(form, "export", _x_txtout(), { 976, 512, 29, 32 });
    StaticText5 = parts.label(form, "StaticText5", QStringLiteral("Liste\nladen"),
        { 893, 508, 33, 28 }, FormStyle().size(10).bold().color(blue).wrap());
    Import = parts.iconButton(form, "Import", _x_txtin(), { 858, 508, 29, 32 });
    StaticText6
        = parts.label(form, "StaticText6", QStringLiteral("Liste\nsichern"), { 930, 519, 42, 29 },
            FormStyle().size(10).bold().color(rgb(0, 128, 0)).align(Qt::AlignRight).wrap());
    // handGrid passes this label and SchBild to bindRows along with the grid.
    name = parts.label(form, "name", {}, { 858, 196, 150, 15 }, FormStyle().size(11));
    SchBild = parts.put(new PhotoWell(form), "SchBild", { 854, 75, 106, 118 });
    SchBild->setToolTip(QStringLiteral(
        "Name des Schülers anklicken und dann sein Bild per 'drag and drop' im Fenster ablegen."));
    export2 = parts.iconButton(form, "export2", _x_txtout(), { 965, 154, 32, 32 });
    StaticText7
        = parts.label(form, "StaticText7", QStringLiteral("Bild\nsichern"), { 961, 126, 40, 25 },
            FormStyle().size(9).bold().color(rgb(0, 128, 0)).align(Qt::AlignHCenter).wrap());
    schulform1 = parts.label(form, "schulform1", {}, { 21, 41, 40, 20 }, FormStyle().color(blue));
    ImEx[3] = parts.check(form, "ImEx", QStringLiteral("A4"), { 277, 600, 43, 20 });
    StaticText11 = parts.label(form, "StaticText11",
        QStringLiteral("(Reservieren Sie bitte genügend Spalten für schriftliche "
                       "Arbeiten)"),
        { 620, 592, 222, 43 }, FormStyle().size(11).bold().color(hint).wrap());
    // Places of the controls on this box are still written as window coordinates: sta at 858, 275
    // ends up 9 to the right and 52 below the corner of the box.
    Rectangle1 = parts.box(form, "Rectangle1", { 849, 223, 167, 70 }, rgb(255, 255, 181), true);
    sta = parts.label(Rectangle1, "sta", QStringLiteral("aus Kursliste"), { 858, 275, 144, 16 },
        FormStyle().size(11).color(red).align(Qt::AlignHCenter).wrap());
    StaticText8 = parts.label(Rectangle1, "StaticText8", QStringLiteral("Neue Halbjahresliste:"),
        { 856, 224, 155, 23 },
        FormStyle().size(12).bold().underline().color(red).align(Qt::AlignHCenter));

    // ---- third step ----
    BevelButton1 = parts.bevel(Rectangle1, "BevelButton1", QStringLiteral("Erster Namensimport"),
        { 864, 250, 133, 22 }, FormStyle().size(11));
    Rectangle2 = parts.box(form, "Rectangle2", { 849, 422, 166, 82 }, rgb(204, 255, 204), false);
    AutoButton2 = parts.pictureButton(Rectangle2, "AutoButton2", _x_Print(), { 952, 465, 30, 27 });
    AutoButton3
        = parts.pictureButton(Rectangle2, "AutoButton3", _x_Screen1(), { 952, 436, 28, 26 });
    StaticText1
        = parts.label(Rectangle2, "StaticText1", QStringLiteral("Notenübersicht zeigen / drucken"),
            { 858, 428, 92, 53 }, FormStyle().size(11).bold().color(rgb(0, 84, 0)).wrap());
    AutoButton4
        = parts.pictureButton(Rectangle2, "AutoButton4", _x_applications(), { 991, 455, 17, 17 });
    AutoButton4->setToolTip(QStringLiteral("Druckeinstellungen zeigen"));
    // Matches the Lage::Quer that both AutoButton2_Action and AutoButton3_Action pass; if the
    // orientation changes there, this notice has to follow.
    StaticText92 = parts.label(Rectangle2, "StaticText92", QStringLiteral("Querformat!"),
        { 858, 477, 82, 18 }, FormStyle().bold().underline().color(rgb(145, 4, 1)));
    // Completes the fourteen pairs. prozente() and prozenteGueltig() dereference each entry of p
    // without a null check, so no index may be left out.
    for (int i = 10; i <= 13; ++i) {
        percentSign(i);
        percent(i);
        heading(i);
    }
    StaticText111 = parts.label(form, "StaticText111",
        QStringLiteral("<-- Kennzeichnung schriftlicher Arbeiten"), { 335, 603, 241, 16 },
        FormStyle().size(11).bold().color(hint));
    Ausgang1 = parts.pictureButton(form, "Ausgang1", _x_Exit1(), { 974, 597, 29, 22 });
    StaticText112 = parts.label(form, "StaticText112",
        QStringLiteral("Bitte den Ort der zu sichernden Datei in "
                       "'Pfadeinstellungen' festlegen."),
        { 854, 550, 155, 42 }, FormStyle().size(9).align(Qt::AlignHCenter).wrap());
    StaticText112->setAttribute(Qt::WA_TranslucentBackground);
    Rectangle3 = parts.box(form, "Rectangle3", { 849, 305, 165, 41 }, rgb(220, 58, 62), true);
    StaticText113 = parts.label(Rectangle3, "StaticText113",
        QStringLiteral("Bitte Punkte eingeben."), { 859, 312, 146, 23 },
        FormStyle().size(12).bold().color(rgb(255, 255, 255)).align(Qt::AlignHCenter));
    // These labels lie on coloured boxes, whose fill is meant to show behind the text. The casts
    // give the braced list a single element type.
    for (QWidget* w : {static_cast<QWidget*>(sta), static_cast<QWidget*>(StaticText8),
                       static_cast<QWidget*>(StaticText1), static_cast<QWidget*>(StaticText92),
                       static_cast<QWidget*>(StaticText113)})
        w->setAttribute(Qt::WA_TranslucentBackground);
}
