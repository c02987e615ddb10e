// The form of the assessment window: ten task rows in two columns, splitter bars, bottom line.
#include "classtests/Bewertung.h"

#include "controls/AutoButton.h"
#include "app/NamedPictures.h"
#include "controls/FormParts.h"
#include "controls/splitters/SmartSplitter.h"
#include "platform/EdgeLocks.h"
#include "platform/FormFont.h"

#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>

namespace {

// Top-left corners of one task row's widgets in window pixels; their sizes are set in the lambdas
// of setupUi.
struct RowPlace {
    int aufgX, aufgY, noteX, noteY, puX, puY, editX, editY;
};
// Rows 0 to 4 form the left column, rows 5 to 9 the right one, which is mirrored: the comment area
// comes first and the small fields stand at the outer edge. In row 5 the area runs from 454 to 810
// (454 + 356) and the labels start at 816.
constexpr RowPlace RowPlaces[10] = {
    { 10, 19, 10, 61, 40, 61, 75, 12 },
    { 7, 125, 10, 163, 40, 165, 75, 114 },
    { 7, 223, 10, 265, 40, 266, 75, 216 },
    { 7, 325, 10, 367, 40, 369, 75, 318 },
    { 7, 427, 10, 469, 40, 469, 75, 420 },
    { 816, 15, 816, 61, 844, 61, 454, 12 },
    { 816, 123, 816, 166, 844, 166, 454, 114 },
    { 816, 221, 816, 265, 844, 265, 454, 215 },
    { 816, 323, 816, 367, 844, 367, 454, 318 },
    { 816, 429, 816, 472, 844, 472, 454, 420 },
};
struct BarPlace {
    int x, y, w;
};
// Bars 0 to 3 part the left rows k and k + 1, bars 4 to 7 the right rows k + 1 and k + 2. Bar 0
// starts at y 102, where the first comment area ends (12 + 90).
constexpr BarPlace BarPlaces[8] = {
    { 7, 102, 431 }, { 7, 202, 431 }, { 7, 304, 431 }, { 7, 408, 431 },
    { 454, 102, 418 }, { 454, 202, 417 }, { 454, 304, 417 }, { 454, 408, 417 },
};

// Must agree with the order of RowPlaces, since widths and edge locks are chosen by it.
bool leftColumn(int k) { return k < 5; }

void lockSide(QWidget* w, int k)
{
    EdgeLocks::set(w, leftColumn(k), false, !leftColumn(k), false);
}

} // namespace

void BewertungUi::setupUi(QWidget* window)
{
    window->setWindowTitle(QStringLiteral("Bewertung der Teilaufgaben"));
    window->setFixedSize(883, 550);
    const FormParts parts(window);
    const int L = FormParts::Left, R = FormParts::Right, B = FormParts::Bottom;

    auto makeEditf = [&](int k) {
        const RowPlace& p = RowPlaces[k];
        auto* e = parts.put(new QTextEdit(window), "Editf",
            { p.editX, p.editY, leftColumn(k) ? 363 : 356, 90 },
            FormStyle().lock(FormParts::Left | FormParts::Top | R | B));
        e->setProperty("Index", k);
        e->setFont(formFont());
        e->setAcceptRichText(k == 0);
        // Tab has to leave the area for the focus chain below to work; otherwise it would type a
        // tab character into the comment.
        e->setTabChangesFocus(true);
        e->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        e->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        e->setStyleSheet(QStringLiteral("QTextEdit { background: white; color: black; }"));
        Editf[k] = e;
    };
    auto makeAufg = [&](int k) {
        const RowPlace& p = RowPlaces[k];
        QLabel* l = parts.label(window, "Aufg", QStringLiteral("Ohne Titel"),
            { p.aufgX, p.aufgY, leftColumn(k) ? 58 : 56, 38 },
            FormStyle().ink(QColor(255, 0, 0)).size(11).align(Qt::AlignHCenter).wrap());
        l->setProperty("Index", k);
        lockSide(l, k);
        Aufg[k] = l;
    };
    auto makeNote = [&](int k) {
        const RowPlace& p = RowPlaces[k];
        QLineEdit* f
            = parts.field(window, "Note", { p.noteX, p.noteY, leftColumn(k) ? 29 : 27, 22 },
                FormStyle().color(QStringLiteral("black")).fill(QStringLiteral("white")));
        f->setProperty("Index", k);
        lockSide(f, k);
        Note[k] = f;
    };
    auto makeBar = [&](int k) {
        auto* s = parts.put(new SmartSplitter(window), "SmSpl",
            { BarPlaces[k].x, BarPlaces[k].y, BarPlaces[k].w, 14 }, FormStyle().lock(L | R));
        s->setProperty("Index", k);
        s->MinLimit = 0;
        s->MaxLimit = 0;
        s->MinLimitOffset = 0;
        s->MaxLimitOffset = 60;
        s->StopAtMinOffset = true;
        s->StopAtMaxOffset = true;
        // A bar takes no focus, so dragging one leaves the cursor in the field being edited.
        s->setFocusPolicy(Qt::NoFocus);
        SmSpl[k] = s;
    };
    auto makePu = [&](int k) {
        const RowPlace& p = RowPlaces[k];
        QLabel* l = parts.label(window, "pu", QStringLiteral("(22)"), { p.puX, p.puY, 32, 20 },
            FormStyle().ink(QColor(0, 0, 255)).size(11).align(Qt::AlignCenter));
        l->setProperty("Index", k);
        lockSide(l, k);
        pu[k] = l;
    };

    // First step.
    for (int k = 0; k < 10; ++k)
        makeEditf(k);
    for (int k = 0; k < 10; ++k)
        makeAufg(k);
    // Starts at 1 because the points field of row 0 is made further down. Qt stacks later siblings
    // above earlier ones, so moving a call can change which of two overlapping widgets lies on
    // top.
    for (int k = 1; k < 10; ++k)
        makeNote(k);
    // The bars come in three batches (5, then 6, 7, 2, 3, then 1, 4, 0) that together fill each of
    // the eight slots once; an index left out would leave a null pointer in SmSpl.
    makeBar(5);
    // Second step.
    for (int k : { 6, 7, 2, 3 })
        makeBar(k);
    makeNote(0);
    for (int k = 0; k < 10; ++k)
        makePu(k);
    // Both base styles are const: the variations made from them below, such as red.bold(), do not
    // carry over to the next label.
    const FormStyle red = FormStyle().ink(QColor(255, 0, 0)).lock(L | B);
    const FormStyle black = FormStyle().ink(Qt::black).size(11).bold().lock(R | B);
    SchNam
        = parts.label(window, "SchNam", QString(), { 145, 519, 293, 20 }, red.bold().underline());
    StaticText1 = parts.label(
        window, "StaticText1", QStringLiteral("Bewertungstext für:"), { 14, 519, 130, 20 }, red);
    StaticText2 = parts.label(window, "StaticText2", QStringLiteral("Sichern und weiter :"),
        { 454, 520, 116, 20 }, black);
    StaticText3 = parts.label(window, "StaticText3", QStringLiteral("Sichern und zur Übersicht"),
        { 677, 520, 155, 20 }, black.align(Qt::AlignRight));
    links1 = parts.pictureButton(
        window, "links1", _x_ArrowButtonL(), { 575, 518, 24, 24 }, FormStyle().lock(L | R | B));
    rechts1 = parts.pictureButton(
        window, "rechts1", _x_ArrowButtonR(), { 613, 518, 24, 24 }, FormStyle().lock(L | R | B));
    for (int k : { 1, 4, 0 })
        makeBar(k);
    // Stands in the gap between the columns: the left areas end at x 438 (75 + 363), the right
    // ones start at 454. It reaches down to 510, where the last areas end (420 + 90).
    SmartSplitter1 = parts.put(new SmartSplitter(window), "SmartSplitter1", { 440, 12, 11, 498 },
        FormStyle().lock(L | FormParts::Top));
    SmartSplitter1->setFocusPolicy(Qt::NoFocus);
    Ausgang1 = parts.pictureButton(
        window, "Ausgang1", _x_Exit1(), { 844, 519, 29, 22 }, FormStyle().lock(R | B));

    // Focus: the comment areas, then points 2 to 10, then the points of task 1.
    QWidget* prev = Editf[0];
    // Puts w right after the field linked last, then makes w the new anchor. The calls therefore
    // have to follow the wanted order and come after all fields are made.
    auto chain = [&](QWidget* w) {
        QWidget::setTabOrder(prev, w);
        prev = w;
    };
    for (int k = 1; k < 10; ++k)
        chain(Editf[k]);
    for (int k = 1; k < 10; ++k)
        chain(Note[k]);
    chain(Note[0]);
}
