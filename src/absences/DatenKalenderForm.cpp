// The form of the school calendar window: every control with its place, texts, font and locks.
#include "absences/DatenKalender.h"

#include "app/NamedPictures.h"
#include "controls/AutoButton.h"
#include "controls/FormParts.h"
#include "controls/LineTextValidator.h"
#include "controls/ToggleSwitch.h"
#include "platform/ChoiceButton.h"
#include "platform/FormFont.h"

#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTextEdit>
#include <QToolButton>

namespace {

// An unscoped enum, so that locks combined with | become a plain int, the type the helpers below
// take.
enum Lock { L = FormParts::Left, T = FormParts::Top, R = FormParts::Right, B = FormParts::Bottom };

const char* kBlack = "#000000";
const char* kRed = "#ff0000";
const char* kBlue = "#0000ff";
const char* kDarkRed = "#800000";
const char* kDarkGreen = "#005400";
const char* kGrey = "#999999";

// A label of this form: its colour and locks always set.
FormStyle text(double size, bool bold, const char* color, Qt::Alignment align, bool wrap, int locks)
{
    return FormStyle()
        .size(size)
        .bold(bold)
        .color(QString::fromLatin1(color))
        .align(align)
        .wrap(wrap)
        .lock(locks);
}

// Sets nothing but the locks; unlike plain() below it does not ask for the inherited font.
FormStyle locked(int locks)
{
    return FormStyle().lock(locks);
}
// Fields and pictures keep the inherited font.
FormStyle plain(int locks)
{
    return FormStyle().keepFont().lock(locks);
}

// Typed texts go into ";"-separated lines: the fields refuse ";" and line ends.
QLineEdit* lineField(QLineEdit* e)
{
    // The validator is a child of its field and is deleted with it. A field holds one validator,
    // so a later setValidator replaces this one.
    e->setValidator(lineTextValidator(e));
    return e;
}

// Shared set-up of both lists. The widths string needs one entry per column, and the column count
// is set before it. With the horizontal scroll bar off, columns wider than the list could not be
// scrolled to, so the last one is given as * in both calls.
KalenderListe* list(const FormParts& parts, QWidget* parent, const char* name, FormRect r,
    int columns, const char* widths, int locks)
{
    auto* l = parts.put(new KalenderListe(parent), name, r, locked(locks));
    l->setColumnCount(columns);
    l->setColumnWidths(QString::fromLatin1(widths));
    // Ctrl and Shift can mark several rows, so handlers have to expect more than one selected row.
    l->setSelectionMode(QAbstractItemView::ExtendedSelection);
    l->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    l->setShowGrid(false);
    return l;
}

// Without a focus policy a click on the menu leaves the keyboard focus in the field being edited,
// and Tab passes the menu by.
ChoiceButton* choice(
    const FormParts& parts, QWidget* parent, const char* name, FormRect r, int locks)
{
    auto* b = parts.put(new ChoiceButton(parent), name, r, locked(locks));
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

} // namespace

// Adds a dotted line at the right edge of the cell. The width test leaves out columns of width 0,
// which both lists have and whose lines would otherwise pile up at a neighbour's edge. It returns
// false even after drawing, since the cell's text is not painted here.
bool KalenderListe::CellTextPaint(QPainter& p, int, int, const QRect& r)
{
    if (r.width() > 1) {
        p.setPen(QPen(QColor(160, 160, 160), 1, Qt::DotLine));
        p.drawLine(r.topRight(), r.bottomRight());
    }
    return false;
}

// Creates the controls and stores their pointers, while the Qt parent given to each one owns it.
// Order matters in two ways: Rectangle1 must exist before its children, and Qt takes the default
// tab order and the stacking of overlapping siblings from the order of creation.
void DatenKalenderUi::setupUi(QWidget* form)
{
    const FormParts parts(form);
    const auto C = Qt::AlignHCenter;
    const auto Lf = Qt::AlignLeft;
    const auto Rt = Qt::AlignRight;

    // The fixed widths 0, 25, 330 and 80 add up to 435 of the list's 527, which leaves at most 92
    // for the last column. The first column has no width and an empty heading, so its cells can
    // carry a value the user does not see.
    ListBox1 = list(parts, form, "ListBox1", { 29, 19, 527, 448 }, 5, "0,25,330,80,*", T | B);
    ListBox1->setHasHeading(true);
    const QStringList headings{QString(), QStringLiteral("Art"), QStringLiteral("Text"),
                               QStringLiteral("Datum 1"), QStringLiteral("Datum 2")};
    // The bound 5 has to match both the column count above and the number of headings.
    for (int c = 0; c < 5; ++c)
        ListBox1->setHeading(c, headings[c]);
    ListBox1->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    FerienEintrag
        = parts.push(form, "FerienEintrag", QStringLiteral("ausgewählte Ferien eintragen"),
            { 579, 342, 203, 20 }, FormStyle().size(11).bold().lock(B));
    Schuljahr2 = parts.label(
        form, "Schuljahr2", QString(), { 579, 19, 117, 20 }, text(0, true, kRed, C, false, T | R));
    FeierEintrag = parts.push(form, "FeierEintrag", QStringLiteral("Feiertage eintragen"),
        { 578, 49, 203, 20 }, FormStyle().bold().lock(T | R));
    StaticText2 = parts.label(form, "StaticText2", QStringLiteral("Ferientermine"),
        { 578, 207, 100, 12 }, text(11, true, kRed, Lf, false, T | R));
    // Width 0 hides the first and the last day. The year gets 45 and the name the rest.
    // FerienList_Change and FerienLoeschen1_Action read the hidden cells, so the column order must
    // stay first, last, year, name.
    FerienList = list(parts, form, "FerienList", { 578, 222, 203, 116 }, 4, "0,0,45,*", T | R | B);

    Textdaten = parts.put(new QTextEdit(form), "Textdaten", { 108, 488, 263, 48 }, locked(B));
    Textdaten->setFont(formFont(QStringLiteral("System"), 12));
    // Pasted text loses its formatting, so the field holds plain characters.
    Textdaten->setAcceptRichText(false);
    // Tab moves on to the next control and puts no tab character into the text.
    Textdaten->setTabChangesFocus(true);

    // Both date fields have only the line validator, so what is typed here is not held to a date
    // pattern while typing.
    Datum1 = lineField(parts.field(form, "Datum1", { 374, 487, 84, 22 }, plain(B)));
    Datum2 = lineField(parts.field(form, "Datum2", { 374, 513, 84, 22 }, plain(B)));
    Terminnr = parts.label(
        form, "Terminnr", QString(), { 483, 515, 26, 20 }, text(11, true, kGrey, Lf, false, B));
    TerminNeu = parts.push(form, "TerminNeu", QStringLiteral("neuer Termin"), { 200, 550, 119, 20 },
        FormStyle().lock(B));
    StaticText9 = parts.label(form, "StaticText9", QStringLiteral("Art"), { 29, 491, 17, 15 },
        text(11, false, kBlue, Lf, false, B));
    StaticText12 = parts.label(form, "StaticText12", QStringLiteral("ausgewählte Termine löschen"),
        { 49, 547, 91, 29 }, text(11, false, kRed, Rt, true, B));
    StaticText13 = parts.label(form, "StaticText13", QStringLiteral("Codierung:"),
        { 590, 138, 84, 16 }, text(11, true, kBlue, C, false, T | R));
    TerminLoesch
        = parts.iconButton(form, "TerminLoesch", _x_close(), { 149, 551, 24, 21 }, plain(B));
    TerminSpeichern
        = parts.iconButton(form, "TerminSpeichern", _x_DataIn(), { 417, 547, 32, 32 }, plain(B));
    StaticText14 = parts.label(form, "StaticText14", QStringLiteral("Text / Termin sichern"),
        { 323, 550, 86, 29 }, text(11, false, kRed, Rt, true, B));
    AnderesSpeichern = parts.iconButton(
        form, "AnderesSpeichern", _x_txtout(), { 730, 84, 32, 40 }, plain(T | R));
    StaticText17 = parts.label(form, "StaticText17", QStringLiteral("A-Termine\nladen /"),
        { 655, 87, 61, 23 }, text(10, true, kBlue, C, true, T | R));
    AnderesLaden2
        = parts.iconButton(form, "AnderesLaden2", _x_txtin(), { 614, 84, 32, 40 }, plain(T | R));
    Schuljahr21 = parts.label(form, "Schuljahr21", QStringLiteral("Hj:"), { 696, 18, 26, 20 },
        text(0, true, kRed, C, false, T | R));
    StaticText171 = parts.label(form, "StaticText171", QStringLiteral("sichern"),
        { 680, 113, 47, 17 }, text(10, true, kDarkGreen, C, false, T | R));
    StaticText131
        = parts.label(form, "StaticText131", QStringLiteral("4. Semester: Halbjahr beginnt"),
            { 582, 166, 101, 29 }, text(11, false, kBlue, Rt, true, T | R));

    // The pattern below has to match the whole text: an empty field, a blank or one digit from 0
    // to 9 passes, and a second character such as the 2 in 12 is not accepted.
    frueh = parts.field(form, "frueh", { 691, 169, 27, 22 }, plain(T | R));
    // One digit or a blank.
    frueh->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9 ]?")), frueh));

    StaticText1311 = parts.label(form, "StaticText1311", QStringLiteral("Wochen früher"),
        { 726, 166, 47, 29 }, text(11, false, kBlue, Lf, true, T | R));
    // Legend for the kinds: F stands for a span with a first and a last day, A for a single day.
    StaticText201 = parts.label(form, "StaticText201",
        QStringLiteral("F = Ferien, Feier-\ntage (von - bis)\n\nA = Andere "
                       "unterrichtsfreie Termine (Einzeltermine)"),
        { 470, 484, 90, 93 }, text(10, false, kBlack, Lf, true, B));
    StaticText31 = parts.label(form, "StaticText31", QStringLiteral("Termine"),
        { 374, 474, 77, 13 }, text(11, false, kBlue, C, false, B));
    Halbj = choice(parts, form, "Halbj", { 728, 18, 56, 22 }, L | T);
    // The kind menu stands in the bottom row of the entry controls and moves with them.
    Art1 = choice(parts, form, "Art1", { 52, 488, 47, 22 }, L | B);
    PopCode = choice(parts, form, "PopCode", { 677, 136, 94, 22 }, L | T);

    // The holiday panel follows the bottom edge with the holiday list's button above it.
    Rectangle1 = parts.put(new QFrame(form), "Rectangle1", { 561, 391, 232, 147 }, locked(L | B));
    Rectangle1->setFrameShape(QFrame::NoFrame);
    // A child widget lets its parent's background show through unless it fills its own, so the
    // white set below would not appear without this.
    Rectangle1->setAutoFillBackground(true);
    {
        // palette() gives a read-only reference, so a copy is changed and set back. Only the
        // Window role changes, the one the automatic fill uses.
        QPalette pal = Rectangle1->palette();
        pal.setColor(QPalette::Window, Qt::white);
        Rectangle1->setPalette(pal);
    }
    // Everything created with this parent is shown and hidden together with Rectangle1, which is
    // how one switch governs the whole panel.
    QWidget* panel = Rectangle1;
    // Places inside the panel are given in the form's coordinates. 583, 503 lies within the panel,
    // which spans 561 to 793 and 391 to 538, but would fall outside a panel 232 wide and 147 high
    // if counted from its own corner. The lock is 0 because these controls move with the panel.
    StaticText20 = parts.label(panel, "StaticText20", QStringLiteral("(Korrektur bei\nNeustart)"),
        { 583, 503, 81, 25 }, text(11, false, kDarkRed, C, true, 0));
    FerienSpeichern1
        = parts.iconButton(panel, "FerienSpeichern1", _x_txtout(), { 728, 462, 33, 40 }, plain(0));
    StaticText15 = parts.label(panel, "StaticText15", QStringLiteral("Ferien-\ntermin\nsichern:"),
        { 678, 463, 45, 37 }, text(10, true, kRed, C, true, 0));
    StaticText16 = parts.label(panel, "StaticText16", QStringLiteral("Ferien-\neintrag\nlöschen"),
        { 610, 463, 51, 37 }, text(10, true, kDarkRed, C, true, 0));
    FerienLoeschen1
        = parts.iconButton(panel, "FerienLoeschen1", _x_close(), { 580, 469, 24, 21 }, plain(0));
    FerienBIs = lineField(parts.field(panel, "FerienBIs", { 686, 437, 91, 22 }, plain(0)));
    // The line validator set here is replaced just below by the date pattern, which admits digits
    // and dots and so still keeps ";" out. The pattern limits the number of digits, not their
    // value: 1.8.2025 passes, but so do 24. and 99.99.2025, so typedDateOk is asked on saving.
    FerienVon = lineField(parts.field(panel, "FerienVon", { 574, 437, 96, 22 }, plain(0)));
    // Digits in the places of dd.mm.yyyy.
    FerienVon->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{0,2}(\\.[0-9]{0,2}(\\.[0-9]{0,4})?)?")),
        FerienVon));
    StaticText4 = parts.label(panel, "StaticText4", QStringLiteral("bis"), { 686, 421, 90, 13 },
        text(11, false, kBlue, C, false, 0));
    StaticText3 = parts.label(panel, "StaticText3", QStringLiteral("von"), { 580, 421, 90, 13 },
        text(11, false, kBlue, C, false, 0));
    NamFerien = lineField(parts.field(panel, "NamFerien", { 574, 400, 203, 22 }, plain(0)));

    // The parent is the form and not the panel; otherwise the switch would vanish with the panel
    // and could not bring it back. It ends at 369 + 22 = 391, exactly where the panel begins.
    auto* toggle = parts.put(
        new ToggleSwitch(form), "class_iOS_Button1", { 578, 369, 204, 22 }, locked(L | B));
    toggle->setProperty("Index", 0);
    toggle->Initialize(0, QString(), false, Qt::black, Qt::black);
    // The slot matches the index by which class_iOS_Button1_ValueChanged looks the switch up.
    class_iOS_Button1[0] = toggle;

    Ausgang1
        = parts.pictureButton(form, "Ausgang1", _x_Exit1(), { 755, 554, 29, 22 }, locked(L | B));
}
