// The form of the assessment window: ten task rows in two columns, splitter bars, bottom line.
#include "classtests/Bewertung.h"

#include "app/AutoButton.h"
#include "app/NamedPictures.h"
#include "controls/splitters/SmartSplitter.h"
#include "platform/EdgeLocks.h"
#include "platform/FormFont.h"

#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>

namespace {

struct RowPlace {
    int aufgX, aufgY, noteX, noteY, puX, puY, editX, editY;
};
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
constexpr BarPlace BarPlaces[8] = {
    { 7, 102, 431 }, { 7, 202, 431 }, { 7, 304, 431 }, { 7, 408, 431 },
    { 454, 102, 418 }, { 454, 202, 417 }, { 454, 304, 417 }, { 454, 408, 417 },
};

bool leftColumn(int k) { return k < 5; }

void lockSide(QWidget* w, int k)
{
    EdgeLocks::set(w, leftColumn(k), false, !leftColumn(k), false);
}

QLabel* label(QWidget* window, const QString& name, const QString& text, const QRect& r,
    const QColor& colour, double size, bool bold = false, bool underline = false)
{
    auto* l = new QLabel(text, window);
    l->setObjectName(name);
    l->setGeometry(r);
    l->setFont(formFont(QStringLiteral("System"), size, bold, false, underline));
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, colour);
    l->setPalette(p);
    return l;
}

AutoButton* pictureButton(QWidget* window, const QString& name, const QPixmap& picture, const QRect& r)
{
    auto* b = new AutoButton(window);
    b->setObjectName(name);
    b->setBackdrop(picture);
    b->Toggle = false;
    b->setGeometry(r);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

} // namespace

void BewertungUi::setupUi(QWidget* window)
{
    window->setWindowTitle(QStringLiteral("Bewertung der Teilaufgaben"));
    window->setFixedSize(883, 550);

    auto makeEditf = [&](int k) {
        auto* e = new QTextEdit(window);
        e->setObjectName(QStringLiteral("Editf"));
        e->setProperty("Index", k);
        const RowPlace& p = RowPlaces[k];
        e->setGeometry(p.editX, p.editY, leftColumn(k) ? 363 : 356, 90);
        e->setFont(formFont());
        e->setAcceptRichText(k == 0);
        e->setTabChangesFocus(true);
        e->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        e->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        e->setStyleSheet(QStringLiteral("QTextEdit { background: white; color: black; }"));
        EdgeLocks::set(e, true, true, true, true);
        Editf[k] = e;
    };
    auto makeAufg = [&](int k) {
        const RowPlace& p = RowPlaces[k];
        QLabel* l = label(window, QStringLiteral("Aufg"), QStringLiteral("Ohne Titel"),
            QRect(p.aufgX, p.aufgY, leftColumn(k) ? 58 : 56, 38), QColor(255, 0, 0), 11);
        l->setProperty("Index", k);
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        l->setWordWrap(true);
        lockSide(l, k);
        Aufg[k] = l;
    };
    auto makeNote = [&](int k) {
        auto* f = new QLineEdit(window);
        f->setObjectName(QStringLiteral("Note"));
        f->setProperty("Index", k);
        const RowPlace& p = RowPlaces[k];
        f->setGeometry(p.noteX, p.noteY, leftColumn(k) ? 29 : 27, 22);
        f->setFont(formFont());
        f->setStyleSheet(QStringLiteral("QLineEdit { background: white; color: black; }"));
        lockSide(f, k);
        Note[k] = f;
    };
    auto makeBar = [&](int k) {
        auto* s = new SmartSplitter(window);
        s->setObjectName(QStringLiteral("SmSpl"));
        s->setProperty("Index", k);
        s->setGeometry(BarPlaces[k].x, BarPlaces[k].y, BarPlaces[k].w, 14);
        s->MinLimit = 0;
        s->MaxLimit = 0;
        s->MinLimitOffset = 0;
        s->MaxLimitOffset = 60;
        s->StopAtMinOffset = true;
        s->StopAtMaxOffset = true;
        s->setFocusPolicy(Qt::NoFocus);
        EdgeLocks::set(s, true, false, true, false);
        SmSpl[k] = s;
    };
    auto makePu = [&](int k) {
        const RowPlace& p = RowPlaces[k];
        QLabel* l = label(window, QStringLiteral("pu"), QStringLiteral("(22)"), QRect(p.puX, p.puY, 32, 20),
            QColor(0, 0, 255), 11);
        l->setProperty("Index", k);
        l->setAlignment(Qt::AlignCenter);
        lockSide(l, k);
        pu[k] = l;
    };

    // First step.
    for (int k = 0; k < 10; ++k)
        makeEditf(k);
    for (int k = 0; k < 10; ++k)
        makeAufg(k);
    for (int k = 1; k < 10; ++k)
        makeNote(k);
    makeBar(5);
    // Second step.
    for (int k : { 6, 7, 2, 3 })
        makeBar(k);
    makeNote(0);
    for (int k = 0; k < 10; ++k)
        makePu(k);
    SchNam = label(window, QStringLiteral("SchNam"), QString(), QRect(145, 519, 293, 20), QColor(255, 0, 0), 0,
        true, true);
    EdgeLocks::set(SchNam, true, false, false, true);
    StaticText1 = label(window, QStringLiteral("StaticText1"), QStringLiteral("Bewertungstext für:"),
        QRect(14, 519, 130, 20), QColor(255, 0, 0), 0);
    EdgeLocks::set(StaticText1, true, false, false, true);
    StaticText2 = label(window, QStringLiteral("StaticText2"), QStringLiteral("Sichern und weiter :"),
        QRect(454, 520, 116, 20), Qt::black, 11, true);
    EdgeLocks::set(StaticText2, false, false, true, true);
    StaticText3 = label(window, QStringLiteral("StaticText3"), QStringLiteral("Sichern und zur Übersicht"),
        QRect(677, 520, 155, 20), Qt::black, 11, true);
    StaticText3->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    EdgeLocks::set(StaticText3, false, false, true, true);
    links1 = pictureButton(window, QStringLiteral("links1"), _x_ArrowButtonL(), QRect(575, 518, 24, 24));
    EdgeLocks::set(links1, true, false, true, true);
    rechts1 = pictureButton(window, QStringLiteral("rechts1"), _x_ArrowButtonR(), QRect(613, 518, 24, 24));
    EdgeLocks::set(rechts1, true, false, true, true);
    for (int k : { 1, 4, 0 })
        makeBar(k);
    SmartSplitter1 = new SmartSplitter(window);
    SmartSplitter1->setObjectName(QStringLiteral("SmartSplitter1"));
    SmartSplitter1->setGeometry(440, 12, 11, 498);
    SmartSplitter1->setFocusPolicy(Qt::NoFocus);
    EdgeLocks::set(SmartSplitter1, true, true, false, false);
    Ausgang1 = pictureButton(window, QStringLiteral("Ausgang1"), _x_Exit1(), QRect(844, 519, 29, 22));
    EdgeLocks::set(Ausgang1, false, false, true, true);

    // Focus: the comment areas, then points 2 to 10, then the points of task 1.
    QWidget* prev = Editf[0];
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
