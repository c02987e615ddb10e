// The form of the competency window: every control with its place, caption, font and order.
#include "competencies/KompetenzenForm.h"

#include "competencies/KompLibo.h"

#include "app/AutoButton.h"
#include "app/NamedPictures.h"
#include "controls/SelectCellLB.h"
#include "controls/splitters/imSplitter.h"
#include "platform/ChoiceButton.h"
#include "platform/EdgeLocks.h"
#include "platform/FormFont.h"
#include "platform/Grid.h"

#include <QCheckBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace
{

enum Lock { T = 1, L = 2, B = 4, R = 8 };

void place(QWidget* w, const char* name, int l, int t, int width, int h, int locks)
{
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(l, t, width, h);
    EdgeLocks::set(w, locks & L, locks & T, locks & R, locks & B);
}

QLabel* label(QWidget* form, const char* name, const QString& text, int l, int t, int w, int h,
    int locks, double size, bool bold, const QString& color, Qt::Alignment align, bool wrap = false,
    bool underline = false)
{
    auto* lb = new QLabel(text, form);
    place(lb, name, l, t, w, h, locks);
    lb->setFont(formFont("System", size, bold, false, underline));
    if (!color.isEmpty())
        lb->setStyleSheet(QStringLiteral("color: %1;").arg(color));
    lb->setAlignment(align);
    lb->setWordWrap(wrap);
    lb->setTextInteractionFlags(Qt::NoTextInteraction);
    return lb;
}

QLineEdit* field(
    QWidget* form, const char* name, int l, int t, int w, int h, int locks, double size)
{
    auto* e = new QLineEdit(form);
    place(e, name, l, t, w, h, locks);
    e->setFont(formFont("System", size));
    return e;
}

QCheckBox* check(QWidget* form, const char* name, const QString& text, int l, int t, int w, int h,
    int locks, bool on)
{
    auto* c = new QCheckBox(text, form);
    place(c, name, l, t, w, h, locks);
    c->setFont(formFont("System", 11));
    c->setChecked(on);
    return c;
}

AutoButton* picture(
    QWidget* form, const char* name, const QPixmap& face, int l, int t, int w, int h, int locks)
{
    auto* b = new AutoButton(form);
    place(b, name, l, t, w, h, locks);
    b->setBackdrop(face);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QPushButton* button(QWidget* form, const char* name, const QString& text, int l, int t, int w,
    int h, int locks, double size)
{
    auto* b = new QPushButton(text, form);
    place(b, name, l, t, w, h, locks);
    b->setFont(formFont("System", size));
    b->setAutoDefault(false);
    b->setDefault(false);
    return b;
}

QFrame* rect(
    QWidget* form, const char* name, int l, int t, int w, int h, int locks, const QString& color)
{
    auto* f = new QFrame(form);
    place(f, name, l, t, w, h, locks);
    f->setFrameShape(QFrame::NoFrame);
    f->setAutoFillBackground(true);
    f->setStyleSheet(QStringLiteral("QFrame#%1 { background: %2; }").arg(f->objectName(), color));
    return f;
}

imSplitter* bar(QWidget* form, const char* name, int l, int t, int w, int h)
{
    auto* s = new imSplitter(form);
    place(s, name, l, t, w, h, T | L);
    s->DockBeforeSize = 40;
    s->DockAfterSize = 40;
    s->MinBeforeArea = 20;
    s->MinAfterArea = 20;
    s->DoubleClickAction = 1;
    return s;
}

} // namespace

void KompetenzenUi::setupUi(QWidget* window)
{
    window->setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    window->setWindowTitle(QStringLiteral("Kompetenzen der Schüler"));
    window->resize(DesignWidth, DesignHeight);
    window->setMinimumSize(64, 64);
    window->setMaximumSize(32000, 32000);
    window->setFont(formFont());
    form = new QWidget(window);
    form->setObjectName(QStringLiteral("KompetenzenForm"));
    form->setGeometry(0, 0, DesignWidth, DesignHeight);
    QWidget* f = form;
    const QString red = QStringLiteral("#d2060b");

    st[66] = label(
        f, "st", QStringLiteral("sichern"), 955, 698, 47, 15, B | R, 11, true, {}, Qt::AlignCenter);
    st[66]->setProperty("Index", 66);
    Auswaehlen
        = button(f, "Auswaehlen", QStringLiteral("Alle auswählen"), 207, 630, 147, 20, T | L, 0);
    StaticText25 = label(f, "StaticText25", QStringLiteral("Liste\nladen"), 365, 637, 49, 26, T | L,
        11, false, {}, Qt::AlignCenter);
    Kurs = field(f, "Kurs", 455, 627, 80, 22, T | L, 11);
    Hj1 = field(f, "Hj1", 538, 627, 64, 22, T | L, 11);

    SchuelerList = new KompListe(f);
    place(SchuelerList, "SchuelerList", 17, 628, 181, 84, T | L | B);
    SchuelerList->setColumnCount(2);
    SchuelerList->setHasHeading(true);
    SchuelerList->setHeading(0, QStringLiteral("Name"));
    SchuelerList->setHeading(1, QStringLiteral("Vorname"));
    SchuelerList->setColumnWidths(QStringLiteral("90,*"));
    SchuelerList->setSelectionBehavior(QAbstractItemView::SelectRows);
    SchuelerList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    SchuelerList->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    SchuelerList->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    SchuelerList->setEditTriggers(QAbstractItemView::NoEditTriggers);

    Lehrername = field(f, "Lehrername", 455, 651, 147, 22, T | L, 11);
    StaticText11 = label(f, "StaticText11", QStringLiteral("Kompe-\ntenz-\nraster"), 495, 677, 54,
        47, B | R, 11, true, red, Qt::AlignCenter);
    Kom[3] = label(f, "Kom", {}, 788, 40, 184, 20, T | L, 11, false, QStringLiteral("#910401"),
        Qt::AlignLeft | Qt::AlignVCenter, false, true);
    Kom[3]->setProperty("Index", 3);
    Zusatz = button(f, "Zusatz", QStringLiteral("Anmerkungen"), 816, 655, 106, 20, B | R, 11);
    st[67] = label(f, "st",
        QStringLiteral("Sichern der Anmerkungen nur bei im Hintergrund geöffnetem "
                       "Textfenster."),
        807, 683, 129, 37, B | R, 9, false, QStringLiteral("#ff0000"), Qt::AlignCenter, true);
    st[67]->setProperty("Index", 67);
    fett = check(f, "fett", QStringLiteral("fett"), 1125, 696, 43, 20, B | R, false);
    kurz = check(f, "kurz", QStringLiteral("kurz"), 1073, 696, 47, 20, B | R, true);
    AutoButton3 = picture(f, "AutoButton3", _x_Screen1(), 1033, 688, 28, 26, B | R);
    AutoButton2 = picture(f, "AutoButton2", _x_Print(), 1031, 657, 30, 27, B | R);
    AutoButton4 = picture(f, "AutoButton4", _x_applications(), 1184, 657, 17, 17, B | R);
    zeugnis1
        = check(f, "zeugnis1", QStringLiteral("Anlage Zeugn."), 1073, 631, 99, 20, B | R, false);
    Ausgabe = field(f, "Ausgabe", 1073, 655, 94, 22, B | R, 0);
    // Digits with separators as the form's "99/99/9999" mask allowed; the date is checked
    // when a sheet is made.
    Ausgabe->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("\\d{0,2}([./-]\\d{0,2}([./-]\\d{0,4})?)?")), Ausgabe));
    st[68] = label(f, "st", QStringLiteral("Zeugnisausgabe"), 1074, 679, 93, 14, B | R, 11, false,
        QStringLiteral("#ff0000"), Qt::AlignCenter);
    st[68]->setProperty("Index", 68);
    Rectangle2 = rect(f, "Rectangle2", 548, 681, 219, 34, B | R, QStringLiteral("#dc3a3e"));
    PopupMenu1 = new ChoiceButton(Rectangle2);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    PopupMenu1->setGeometry(555 - 548, 686 - 681, 205, 22);
    Ausgang11 = picture(f, "Ausgang11", _x_Exit1(), 1179, 686, 29, 22, B | R);

    const int liboLeft[5] = { 0, 20, 317, 613, 910 };
    const int liboTop[5] = { 0, 35, 35, 35, 34 };
    for (int i = 1; i <= 4; ++i) {
        auto* lb = new KompLibo(i, f);
        place(lb, "Libo", liboLeft[i], liboTop[i], 283, 585, T | L);
        lb->setProperty("Index", i);
        lb->setHasHeading(false);
        lb->horizontalHeader()->setMinimumSectionSize(1);
        lb->setLevels(5);
        lb->setDefaultRowHeight(65);
        lb->setSelectionMode(QAbstractItemView::SingleSelection);
        lb->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        lb->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        lb->setFrameShape(QFrame::NoFrame);
        lb->setGridStyle(Qt::DotLine);
        lb->setFont(formFont("System", 11));
        lb->setEditTriggers(QAbstractItemView::NoEditTriggers);
        Libo[std::size_t(i)] = lb;
    }
    StaticText111 = label(f, "StaticText111", QStringLiteral("Kompetenzeinschätzungen:"), 348, 12,
        189, 18, T | L, 0, true, red, Qt::AlignLeft | Qt::AlignVCenter);
    SchName = label(
        f, "SchName", {}, 544, 12, 418, 18, T | L, 0, true, red, Qt::AlignLeft | Qt::AlignVCenter);
    imSplitter1 = bar(f, "imSplitter1", 303, 33, 10, 590);
    imSplitter3 = bar(f, "imSplitter3", 897, 34, 10, 588);
    Rectangle1 = rect(f, "Rectangle1", 1205, 32, 3, 576, T | L, QStringLiteral("#e8e8e8"));
    imSplitter2 = bar(f, "imSplitter2", 601, 35, 10, 587);
    imSplitter4 = bar(f, "imSplitter4", 1192, 34, 10, 590);

    Alpha = new SelectCellLB(f);
    place(Alpha, "Alpha", 207, 682, 199, 30, T | L);
    Alpha->setColumnCount(13);
    Alpha->setHasHeading(false);
    Alpha->horizontalHeader()->setMinimumSectionSize(1); // 13 columns share 199 pixels
    Alpha->setColumnWidths(QStringLiteral("*,*,*,*,*,*,*,*,*,*,*,*,*"));
    Alpha->setDefaultRowHeight(14);
    Alpha->setSelectionMode(QAbstractItemView::NoSelection);
    Alpha->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Alpha->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Alpha->setFont(formFont("System", 11, true));
    Alpha->setEditTriggers(QAbstractItemView::NoEditTriggers);

    Import1 = picture(f, "Import1", _x_txtin(), 413, 633, 29, 32, T | L);
    SchSpeichern = picture(f, "SchSpeichern", _x_txtout(), 963, 662, 29, 32, T | L);
    InfoKomp = picture(f, "InfoKomp", _x_InfominiRot2(), 475, 690, 17, 20, B | R);
    titel = field(f, "titel", 658, 627, 314, 22, T | L | R, 11);
    StaticText5211 = label(f, "StaticText5211", QStringLiteral("Über-\nschrift"), 614, 625, 32, 31,
        T | L, 9, true, {}, Qt::AlignLeft | Qt::AlignTop);
    Auswaehlen1 = button(
        f, "Auswaehlen1", QStringLiteral("Schülerkomp. laden"), 207, 656, 147, 20, T | L, 11);
    Numm
        = check(f, "Numm", QStringLiteral("mit Nummerierung"), 623, 657, 131, 16, T | L | B, false);
    titel1 = field(f, "titel1", 972, 627, 88, 22, T | L | R, 11);
    titel1->setText(QStringLiteral("für ... (Name)"));
    titel1->setReadOnly(true);
}
