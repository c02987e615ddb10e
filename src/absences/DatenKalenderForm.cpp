// The form of the school calendar window: every control with its place, texts, font and locks.
#include "absences/DatenKalender.h"

#include "app/NamedPictures.h"
#include "app/AutoButton.h"
#include "controls/ToggleSwitch.h"
#include "platform/ChoiceButton.h"
#include "platform/EdgeLocks.h"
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

// Edge locks as the form table writes them.
enum Lock { L = 1, T = 2, R = 4, B = 8 };
void lock(QWidget* w, int m) { EdgeLocks::set(w, m & L, m & T, m & R, m & B); }

const char* kBlack = "#000000";
const char* kRed = "#ff0000";
const char* kBlue = "#0000ff";
const char* kDarkRed = "#800000";
const char* kDarkGreen = "#005400";
const char* kGrey = "#999999";

// Places a control given in window coordinates on its parent (the panel has its own origin).
void place(QWidget* w, int l, int t, int wd, int h, QPoint origin = {})
{
    w->setGeometry(l - origin.x(), t - origin.y(), wd, h);
}

QLabel* label(QWidget* parent, const char* name, const QString& text, QRect g, double size,
              bool bold, const char* color, Qt::Alignment align, bool wrap, int locks,
              QPoint origin = {})
{
    auto* lb = new QLabel(text, parent);
    lb->setObjectName(QString::fromLatin1(name));
    place(lb, g.x(), g.y(), g.width(), g.height(), origin);
    lb->setFont(formFont(QStringLiteral("System"), size, bold));
    lb->setStyleSheet(QStringLiteral("color: %1;").arg(QString::fromLatin1(color)));
    lb->setAlignment(align | (wrap ? Qt::AlignTop : Qt::AlignVCenter));
    lb->setWordWrap(wrap);
    lb->setTextInteractionFlags(Qt::NoTextInteraction);
    lb->setFocusPolicy(Qt::NoFocus);
    lock(lb, locks);
    return lb;
}

QPushButton* push(QWidget* parent, const char* name, const QString& text, QRect g, double size,
                  bool bold, int locks)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    place(b, g.x(), g.y(), g.width(), g.height());
    b->setFont(formFont(QStringLiteral("System"), size, bold));
    b->setAutoDefault(false);
    b->setDefault(false);
    lock(b, locks);
    return b;
}

QToolButton* picture(QWidget* parent, const char* name, const QPixmap& pic, QRect g, int locks,
                     QPoint origin = {})
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setIcon(QIcon(pic));
    b->setIconSize(QSize(g.width() - 4, g.height() - 4));
    place(b, g.x(), g.y(), g.width(), g.height(), origin);
    b->setFocusPolicy(Qt::NoFocus);
    lock(b, locks);
    return b;
}

// Typed texts go into ";"-separated lines: the fields refuse ";" and line ends.
QValidator* lineFieldValidator(QObject* parent)
{
    return new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^;\\r\\n]*")),
                                           parent);
}

QLineEdit* field(QWidget* parent, const char* name, QRect g, int locks, QPoint origin = {})
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    place(e, g.x(), g.y(), g.width(), g.height(), origin);
    e->setValidator(lineFieldValidator(e));
    lock(e, locks);
    return e;
}

ChoiceButton* choice(QWidget* parent, const char* name, QRect g, int locks)
{
    auto* b = new ChoiceButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    place(b, g.x(), g.y(), g.width(), g.height());
    b->setFocusPolicy(Qt::NoFocus);
    lock(b, locks);
    return b;
}

KalenderListe* list(QWidget* parent, const char* name, QRect g, int columns, const char* widths,
                    int locks)
{
    auto* l = new KalenderListe(parent);
    l->setObjectName(QString::fromLatin1(name));
    place(l, g.x(), g.y(), g.width(), g.height());
    l->setColumnCount(columns);
    l->setColumnWidths(QString::fromLatin1(widths));
    l->setSelectionMode(QAbstractItemView::ExtendedSelection);
    l->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    l->setShowGrid(false);
    lock(l, locks);
    return l;
}

} // namespace

bool KalenderListe::CellTextPaint(QPainter& p, int, int, const QRect& r)
{
    if (r.width() > 1) {
        p.setPen(QPen(QColor(160, 160, 160), 1, Qt::DotLine));
        p.drawLine(r.topRight(), r.bottomRight());
    }
    return false;
}

void DatenKalenderUi::setupUi(QWidget* form)
{
    const auto C = Qt::AlignHCenter;
    const auto Lf = Qt::AlignLeft;
    const auto Rt = Qt::AlignRight;

    ListBox1 = list(form, "ListBox1", {29, 19, 527, 448}, 5, "0,25,330,80,*", T | B);
    ListBox1->setHasHeading(true);
    const QStringList headings{QString(), QStringLiteral("Art"), QStringLiteral("Text"),
                               QStringLiteral("Datum 1"), QStringLiteral("Datum 2")};
    for (int c = 0; c < 5; ++c)
        ListBox1->setHeading(c, headings[c]);
    ListBox1->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    FerienEintrag = push(form, "FerienEintrag", QStringLiteral("ausgewählte Ferien eintragen"),
                         {579, 342, 203, 20}, 11, true, B);
    Schuljahr2 = label(form, "Schuljahr2", QString(), {579, 19, 117, 20}, 0, true, kRed, C, false,
                       T | R);
    FeierEintrag = push(form, "FeierEintrag", QStringLiteral("Feiertage eintragen"),
                        {578, 49, 203, 20}, 0, true, T | R);
    StaticText2 = label(form, "StaticText2", QStringLiteral("Ferientermine"), {578, 207, 100, 12},
                        11, true, kRed, Lf, false, T | R);
    FerienList = list(form, "FerienList", {578, 222, 203, 116}, 4, "0,0,45,*", T | R | B);

    Textdaten = new QTextEdit(form);
    Textdaten->setObjectName(QStringLiteral("Textdaten"));
    place(Textdaten, 108, 488, 263, 48);
    Textdaten->setFont(formFont(QStringLiteral("System"), 12));
    Textdaten->setAcceptRichText(false);
    Textdaten->setTabChangesFocus(true);
    lock(Textdaten, B);

    Datum1 = field(form, "Datum1", {374, 487, 84, 22}, B);
    Datum2 = field(form, "Datum2", {374, 513, 84, 22}, B);
    Terminnr = label(form, "Terminnr", QString(), {483, 515, 26, 20}, 11, true, kGrey, Lf, false,
                     B);
    TerminNeu = push(form, "TerminNeu", QStringLiteral("neuer Termin"), {200, 550, 119, 20}, 0,
                     false, B);
    StaticText9 = label(form, "StaticText9", QStringLiteral("Art"), {29, 491, 17, 15}, 11, false,
                        kBlue, Lf, false, B);
    StaticText12 = label(form, "StaticText12", QStringLiteral("ausgewählte Termine löschen"),
                         {49, 547, 91, 29}, 11, false, kRed, Rt, true, B);
    StaticText13 = label(form, "StaticText13", QStringLiteral("Codierung:"), {590, 138, 84, 16},
                         11, true, kBlue, C, false, T | R);
    TerminLoesch = picture(form, "TerminLoesch", _x_close(), {149, 551, 24, 21}, B);
    TerminSpeichern = picture(form, "TerminSpeichern", _x_DataIn(), {417, 547, 32, 32}, B);
    StaticText14 = label(form, "StaticText14", QStringLiteral("Text / Termin sichern"),
                         {323, 550, 86, 29}, 11, false, kRed, Rt, true, B);
    AnderesSpeichern = picture(form, "AnderesSpeichern", _x_txtout(), {730, 84, 32, 40}, T | R);
    StaticText17 = label(form, "StaticText17", QStringLiteral("A-Termine\nladen /"),
                         {655, 87, 61, 23}, 10, true, kBlue, C, true, T | R);
    AnderesLaden2 = picture(form, "AnderesLaden2", _x_txtin(), {614, 84, 32, 40}, T | R);
    Schuljahr21 = label(form, "Schuljahr21", QStringLiteral("Hj:"), {696, 18, 26, 20}, 0, true,
                        kRed, C, false, T | R);
    StaticText171 = label(form, "StaticText171", QStringLiteral("sichern"), {680, 113, 47, 17}, 10,
                          true, kDarkGreen, C, false, T | R);
    StaticText131 = label(form, "StaticText131", QStringLiteral("4. Semester: Halbjahr beginnt"),
                          {582, 166, 101, 29}, 11, false, kBlue, Rt, true, T | R);

    frueh = new QLineEdit(form);
    frueh->setObjectName(QStringLiteral("frueh"));
    place(frueh, 691, 169, 27, 22);
    // One digit or a blank.
    frueh->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9 ]?")), frueh));
    lock(frueh, T | R);

    StaticText1311 = label(form, "StaticText1311", QStringLiteral("Wochen früher"),
                           {726, 166, 47, 29}, 11, false, kBlue, Lf, true, T | R);
    StaticText201 = label(form, "StaticText201",
                          QStringLiteral("F = Ferien, Feier-\ntage (von - bis)\n\nA = Andere "
                                         "unterrichtsfreie Termine (Einzeltermine)"),
                          {470, 484, 90, 93}, 10, false, kBlack, Lf, true, B);
    StaticText31 = label(form, "StaticText31", QStringLiteral("Termine"), {374, 474, 77, 13}, 11,
                         false, kBlue, C, false, B);
    Halbj = choice(form, "Halbj", {728, 18, 56, 22}, L | T);
    // The kind menu stands in the bottom row of the entry controls and moves with them.
    Art1 = choice(form, "Art1", {52, 488, 47, 22}, L | B);
    PopCode = choice(form, "PopCode", {677, 136, 94, 22}, L | T);

    // The holiday panel follows the bottom edge with the holiday list's button above it.
    Rectangle1 = new QFrame(form);
    Rectangle1->setObjectName(QStringLiteral("Rectangle1"));
    place(Rectangle1, 561, 391, 232, 147);
    Rectangle1->setFrameShape(QFrame::NoFrame);
    Rectangle1->setAutoFillBackground(true);
    {
        QPalette pal = Rectangle1->palette();
        pal.setColor(QPalette::Window, Qt::white);
        Rectangle1->setPalette(pal);
    }
    lock(Rectangle1, L | B);
    const QPoint o(561, 391);
    QWidget* panel = Rectangle1;
    StaticText20 = label(panel, "StaticText20", QStringLiteral("(Korrektur bei\nNeustart)"),
                         {583, 503, 81, 25}, 11, false, kDarkRed, C, true, 0, o);
    FerienSpeichern1 = picture(panel, "FerienSpeichern1", _x_txtout(), {728, 462, 33, 40}, 0, o);
    StaticText15 = label(panel, "StaticText15", QStringLiteral("Ferien-\ntermin\nsichern:"),
                         {678, 463, 45, 37}, 10, true, kRed, C, true, 0, o);
    StaticText16 = label(panel, "StaticText16", QStringLiteral("Ferien-\neintrag\nlöschen"),
                         {610, 463, 51, 37}, 10, true, kDarkRed, C, true, 0, o);
    FerienLoeschen1 = picture(panel, "FerienLoeschen1", _x_close(), {580, 469, 24, 21}, 0, o);
    FerienBIs = field(panel, "FerienBIs", {686, 437, 91, 22}, 0, o);
    FerienVon = field(panel, "FerienVon", {574, 437, 96, 22}, 0, o);
    // Digits in the places of dd.mm.yyyy.
    FerienVon->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{0,2}(\\.[0-9]{0,2}(\\.[0-9]{0,4})?)?")),
        FerienVon));
    StaticText4 = label(panel, "StaticText4", QStringLiteral("bis"), {686, 421, 90, 13}, 11, false,
                        kBlue, C, false, 0, o);
    StaticText3 = label(panel, "StaticText3", QStringLiteral("von"), {580, 421, 90, 13}, 11, false,
                        kBlue, C, false, 0, o);
    NamFerien = field(panel, "NamFerien", {574, 400, 203, 22}, 0, o);

    auto* toggle = new ToggleSwitch(form);
    toggle->setObjectName(QStringLiteral("class_iOS_Button1"));
    toggle->setProperty("Index", 0);
    place(toggle, 578, 369, 204, 22);
    toggle->Initialize(0, QString(), false, Qt::black, Qt::black);
    lock(toggle, L | B);
    class_iOS_Button1[0] = toggle;

    Ausgang1 = new AutoButton(form);
    Ausgang1->setObjectName(QStringLiteral("Ausgang1"));
    Ausgang1->setBackdrop(_x_Exit1());
    Ausgang1->toggleOn = false;
    Ausgang1->ButtonType = 0;
    Ausgang1->Toggle = false;
    place(Ausgang1, 755, 554, 29, 22);
    Ausgang1->setFocusPolicy(Qt::NoFocus);
    lock(Ausgang1, L | B);
}
