// The phone chain: opening, placing students, filling and clearing, printing.
#include "lists/Telefonkette.h"

#include "controls/AutoButton.h"
#include "app/MenuBar1.h"
#include "app/WindowHelpers.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/WindowRegistry.h"
#include "printing/Druckeinstellung.h"
#include "printing/Drucken.h"
#include "lists/ListeDrucke.h"

#include <QEvent>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <optional>

// Places the students of a course on the positions of a phone chain and prints it as a binary
// tree. The positions are numbered level by level from 0 at the root to the leaves 15 to 30, and
// the window fields and the page share this numbering. Each list row carries a mark telling
// whether its student is placed; marks follow the field texts by name, so handlers that fill a
// field also set a mark, while emptying a field recomputes them all. For printing, the course and
// the texts are copied and handed to KettenDruck::Telefk.
void registerWindow_Telefonkette()
{
    registerWindow<Telefonkette>(QStringLiteral("Telefonkette"));
}

// ---- the student list ------------------------------------------------------------------------

bool KettenListe::isRowSelected(int row) const
{
    return selectionModel() && selectionModel()->isRowSelected(row, QModelIndex());
}

bool KettenListe::CellTextPaint(QPainter& p, int row, int, const QRect& r)
{
    // Returning false leaves the cell to the list's own painting, for selected rows and as long as
    // no colour callback is set.
    if (isRowSelected(row) || !onTextColor)
        return false;
    p.setPen(onTextColor(row));
    QFont f = font();
    // Bold follows from the colour: anything but black means a marked row.
    f.setBold(onTextColor(row) != QColor(Qt::black));
    p.setFont(f);
    const QRect t = r.adjusted(3, 0, -3, 0);
    p.drawText(t, Qt::AlignLeft | Qt::AlignVCenter,
        p.fontMetrics().elidedText(Cell(row, 0), Qt::ElideRight, t.width()));
    return true;
}

// ---- the window ------------------------------------------------------------------------------

Telefonkette::Telefonkette()
    : QWidget(nullptr)
{
    ui.setupUi(this);
    MenuBar1::instance().attach(this);
    setFixedSize(TelefonketteUi::DesignWidth, ui.form->y() + TelefonketteUi::DesignHeight);
    // Runs over all 32 fields, including the one that is no position; the handlers sort that one
    // out by its index.
    for (int i = 0; i < 32; ++i) {
        ui.nam[i]->installEventFilter(this);
        connect(ui.nam[i], &QLineEdit::textChanged, this, [this, i] { nam_TextChange(i); });
    }
    ui.Listbox1->onBackground = [this](QPainter& g, int row, int col, const QRect& r) {
        return Listbox1_CellBackgroundPaint(g, row, col, r);
    };
    ui.Listbox1->onTextColor
        = [this](int row) { return marked(row) ? QColor(128, 0, 0) : QColor(Qt::black); };
    connect(ui.PushButton1, &QPushButton::clicked, this, [this] { PushButton1_Action(); });
    connect(ui.PushButton2, &QPushButton::clicked, this, [this] { PushButton2_Action(); });
    connect(ui.AutoButton2, &AutoButton::Action, this, [this] { AutoButton2_Action(); });
    connect(ui.AutoButton3, &AutoButton::Action, this, [this] { AutoButton3_Action(); });
    connect(ui.AutoButton4, &AutoButton::Action, this, [this] { AutoButton4_Action(); });
    connect(ui.Ausgang11, &AutoButton::Action, this, [this] { Ausgang11_Action(); });
    // Comes last because it fills the list, whose painting callbacks must be in place by then.
    Event_Open();
}

Telefonkette::~Telefonkette() = default;

namespace
{
// The course handed over by the window that opens this one; empty: the current course.
std::optional<ShownCourse>& handedOver()
{
    // Filled only while zeige creates the window, and emptied right after.
    static std::optional<ShownCourse> c;
    return c;
}
} // namespace

QStringList Telefonkette::listNames(const Kurs& k)
{
    QStringList names;
    // Entry 0 of SchDat is not a student, so names start at 1. The smaller of group size and table
    // length wins: with a size of 28 but 25 entries the last index is 24, and an empty table gives
    // -1 and thus no names.
    const int last = std::min<int>(k.KGroesse, int(k.SchDat.size()) - 1);
    for (int i = 1; i <= last; ++i)
        names << displayName(k.SchDat[i].value(1));
    return names;
}

Telefonkette* Telefonkette::zeige(const ShownCourse& course)
{
    Telefonkette* w = existing();
    if (w) {
        const Kurs& had = w->m_shown.kurs;
        // Compares the displayed names in their order. If they match, neither positions nor marks
        // are touched; only the course data for head and printing is replaced.
        if (listNames(had) == listNames(course.kurs)) {
            // the same students: the chain stays, the page head is the course's as it is now
            w->m_shown = course;
        } else if (had.SchDat != course.kurs.SchDat || had.KGroesse != course.kurs.KGroesse
                       || w->m_shown.datei != course.datei || had.KursNam != course.kurs.KursNam) {
            // If the user declines, the old course stays in m_shown together with its chain, so
            // page head and names keep belonging together.
            if (w->mayClear(course)) {
                w->PushButton2_Action();
                w->nimm(course);
            }
        }
    } else {
        // The constructor reads the course through Event_Open, so it must be handed over before
        // instance() creates the window. The reset afterwards lets a window opened another way
        // start with the current course.
        handedOver() = course;
        w = instance();
        handedOver().reset();
    }
    w->show();
    w->raise();
    w->activateWindow();
    return w;
}

QString Telefonkette::clearText(const Kurs& had, const Kurs& next)
{
    auto name = [](const Kurs& k) {
        return (k.KuA + QLatin1Char(' ') + k.KursNam).trimmed();
    };
    return QStringLiteral("In der Telefonkette für „%1“ stehen schon Schüler. Soll sie geleert "
                          "und für „%2“ neu begonnen werden?")
        .arg(name(had), name(next));
}

bool Telefonkette::mayClear(const ShownCourse& next) const
{
    const QStringList placed = pageTexts();
    // An empty chain has nothing to lose, so no question is asked.
    if (std::all_of(placed.begin(), placed.end(), [](const QString& t) { return t.isEmpty(); }))
        return true;
    return Dialogs::ask(clearText(m_shown.kurs, next.kurs),
               QStringLiteral("Mit „Abbrechen“ bleibt die Telefonkette, wie sie ist."),
               { QStringLiteral("Leeren"), QStringLiteral("Abbrechen") }, 1, 1)
        == QLatin1String("Leeren");
}

void Telefonkette::nimm(const ShownCourse& course)
{
    m_shown = course;
    // Row r holds student r + 1 of the course. The marks are rebuilt with the same number of rows,
    // all off; positions are not touched, so zeige empties them beforehand.
    ui.Listbox1->DeleteAllRows();
    for (const QString& name : listNames(m_shown.kurs))
        ui.Listbox1->AddRow(name);
    m_marked = QVector<bool>(ui.Listbox1->RowCount(), false);
}

void Telefonkette::Event_Open()
{
    // Without a course handed over by zeige, the current one is taken.
    nimm(handedOver() ? *handedOver() : ShownCourse::nimmAktuellen());
    WindowHelpers::WindowToCenter1(this);
    Druckeinstellung::instance()->show();
    Druckeinstellung::follow(this, 25);
}

void Telefonkette::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Docks on the first showing only, so a later show does not dock again. The zero timer repeats
    // it once control is back in the event loop, and having the window as its context it does not
    // run after the window is gone.
    if (!m_docked) {
        m_docked = true;
        Druckeinstellung::dock(this, 25);
        QTimer::singleShot(0, this, [this] { Druckeinstellung::dock(this, 25); });
    }
}

QString Telefonkette::displayName(const QString& cell)
{
    // Splits at the first comma: "Surname, First" becomes "First Surname". Text without a comma is
    // returned unchanged.
    const int comma = int(cell.indexOf(u','));
    if (comma < 0)
        return cell;
    return cell.mid(comma + 1).trimmed() + QLatin1Char(' ') + cell.left(comma);
}

bool Telefonkette::marked(int row) const
{
    // A row outside the list counts as unmarked.
    return m_marked.value(row, false);
}

void Telefonkette::setMarked(int row, bool on)
{
    // Also absorbs the -1 that matchingRow returns when no row fits, so callers pass its result on
    // unchecked.
    if (row < 0 || row >= m_marked.size())
        return;
    m_marked[row] = on;
    ui.Listbox1->setCellBold(row, 0, on); // shows the mark, also in a selected row
    ui.Listbox1->viewport()->update();
}

int Telefonkette::matchingRow(const QString& text, bool isMarked) const
{
    // The first fitting row wins. Students of the same name cannot be told apart here, so callers
    // work with how many rows are marked, not with which one.
    for (int r = 0; r < ui.Listbox1->RowCount(); ++r)
        if (marked(r) == isMarked && ui.Listbox1->Cell(r, 0) == text)
            return r;
    return -1;
}

// The student of a position that takes another: of the rows of that name, as many stay marked
// as other positions hold the name.
void Telefonkette::unmarkMatching(const QString& text, int leaving)
{
    // Say two students share a name and stand in positions 3 and 7. When 3 takes someone else,
    // holding is 1 and placed is 2, so one of the two rows loses its mark and can be placed again.
    int holding = 0;
    for (int j = 0; j < TelefonketteUi::Positions; ++j)
        if (j != leaving && ui.nam[j]->text() == text)
            ++holding;
    int placed = 0;
    for (int r = 0; r < ui.Listbox1->RowCount(); ++r)
        if (marked(r) && ui.Listbox1->Cell(r, 0) == text)
            ++placed;
    for (; placed > holding; --placed)
        setMarked(matchingRow(text, true), false);
}

// Each filled position marks one row of its name; students of the same name stand in as many
// positions as their rows are marked.
void Telefonkette::recomputeMarks()
{
    // All marks are cleared first; then each field takes the first row of its name still unmarked,
    // so two fields with the same name mark two rows. A text that matches no row marks nothing.
    for (int r = 0; r < ui.Listbox1->RowCount(); ++r)
        setMarked(r, false);
    for (int j = 0; j < TelefonketteUi::Positions; ++j) {
        const QString t = ui.nam[j]->text();
        if (!t.isEmpty())
            setMarked(matchingRow(t, false), true);
    }
}

bool Telefonkette::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::MouseButtonPress) {
        for (int i = 0; i < 32; ++i)
            if (o == ui.nam[i])
                nam_MouseDown(i);
    }
    return QWidget::eventFilter(o, e);
}

bool Telefonkette::nam_MouseDown(int index)
{
    if (index >= TelefonketteUi::Positions)
        return false; // the field outside the window is no position
    // Takes the first selected row that is not yet placed. As placing marks it, with several rows
    // selected the next click on another position places the next one.
    for (int r = 0; r < ui.Listbox1->RowCount(); ++r) {
        if (!ui.Listbox1->isRowSelected(r) || marked(r))
            continue;
        QLineEdit* p = ui.nam[index];
        // The previous student is released before the text is replaced, as the old name is known
        // only from the field.
        if (!p->text().isEmpty())
            unmarkMatching(p->text(), index);
        p->setText(ui.Listbox1->Cell(r, 0));
        setMarked(r, true);
        break;
    }
    return false;
}

void Telefonkette::nam_TextChange(int index)
{
    // Only an emptied field matters here, whether by typing or by code. Filled ones are marked by
    // the handlers that place a student, which know the exact row.
    if (index >= TelefonketteUi::Positions || !ui.nam[index]->text().isEmpty())
        return;
    recomputeMarks();
}

bool Telefonkette::Listbox1_CellBackgroundPaint(QPainter& g, int row, int, const QRect& r)
{
    if (ui.Listbox1->isRowSelected(row))
        return false; // the list's own highlight
    g.fillRect(r, row % 2 == 0 ? QColor(255, 235, 232) : QColor(Qt::white));
    return true;
}

void Telefonkette::PushButton1_Action()
{
    for (int r = 0; r < ui.Listbox1->RowCount(); ++r) {
        if (marked(r))
            continue;
        // Each unplaced student goes to the lowest free position, so gaps are filled first. Once
        // no position is free, the remaining students stay unmarked in the list.
        for (int p = 0; p < TelefonketteUi::Positions; ++p) {
            if (ui.nam[p]->text().isEmpty()) {
                ui.nam[p]->setText(ui.Listbox1->Cell(r, 0));
                setMarked(r, true);
                break;
            }
        }
    }
}

void Telefonkette::PushButton2_Action()
{
    for (int p = 0; p < TelefonketteUi::Positions; ++p) {
        // Emptying a filled field also runs nam_TextChange, which recomputes the marks from the
        // fields still filled.
        ui.nam[p]->setText(QString());
        if (p < ui.Listbox1->RowCount())
            setMarked(p, false);
    }
}

QStringList Telefonkette::pageTexts() const
{
    QStringList t;
    for (int p = 0; p < TelefonketteUi::Positions; ++p)
        t << ui.nam[p]->text();
    return t;
}

void Telefonkette::AutoButton2_Action()
{
    // Course and texts are copied into the drawing function, so it does not depend on later
    // changes in the window.
    const Kurs k = m_shown.kurs;
    const QStringList texts = pageTexts();
    Drucken::Ausdruck([k, texts](PageSurface& g) {
        KettenDruck::Telefk(g, Drucken::pageWidth(), k, texts, Clock::dateText(Clock::today()));
    }, Drucken::Lage::Eingestellt, Drucken::pdfOrdner(m_shown));
}

void Telefonkette::AutoButton3_Action()
{
    const Kurs k = m_shown.kurs;
    const QStringList texts = pageTexts();
    Drucken::Vorschau(
        [k, texts](PageSurface& g) {
            // The same call as for printing, so preview and paper share one layout.
            KettenDruck::Telefk(g, Drucken::pageWidth(), k, texts, Clock::dateText(Clock::today()));
        },
        1.75, Drucken::Lage::Eingestellt, Drucken::pdfOrdner(m_shown));
}

void Telefonkette::AutoButton4_Action()
{
    Druckeinstellung::showOrFocus();
}

void Telefonkette::Ausgang11_Action()
{
    close();
}

// ---- the page --------------------------------------------------------------------------------

namespace KettenDruck
{

using namespace Drucken;
using namespace PrintSettings;

namespace
{

int level(int p)
{
    // Counts how often p + 1 can be halved: position 0 is level 0, 1 and 2 are level 1, 3 to 6
    // level 2, 7 to 14 level 3 and 15 to 30 level 4.
    int l = 0;
    while ((2 << l) <= p + 1)
        ++l;
    return l;
}

int nth(int p)
{
    // Place within its level, counted from 1: position 7 gives 7 + 2 - 8 = 1 and position 14 gives
    // 8.
    return p + 2 - (1 << level(p));
}

int anchor(int p)
{
    // Reference height of a position. Spacing halves from level to level, and the last place of
    // levels 1 to 4 is always at 760. On level 4 the integer division gives 122, 165, 207 and so
    // on. The root has fixed coordinates in box instead and gets 0.
    const int n = nth(p);
    switch (level(p)) {
    case 1:
        return 80 + 340 * n;
    case 2:
        return 80 + 170 * n;
    case 3:
        return 80 + 85 * n;
    case 4:
        return 80 + (85 * n) / 2;
    default:
        return 0;
    }
}

// The chain is laid out for a sheet of 595 x 842 units at margins 0: its right end at 550, its
// lowest box at 775. Where the sheet leaves less room beside and under the margins, it narrows
// (s_x) and shortens (s_y) to fit; Telfk sets both before it draws.
double s_x = 1, s_y = 1;

int X(int x)
{
    // Scaling and rounding happen here, from layout units. Lines given the same unit therefore
    // land on the same coordinate and still meet when the chain is narrowed.
    return RaLi + int(std::lround(x * s_x));
}

int Y(int y)
{
    return RaOb + int(std::lround(y * s_y));
}

void line(PageSurface& g, int x1, int y1, int x2, int y2)
{
    drawline1(g, X(x1), Y(y1), X(x2), Y(y2));
}

void sides(PageSurface& g, const Box& b)
{
    line(g, b.x1, b.top, b.x2, b.top);
    line(g, b.x1, b.bottom, b.x2, b.bottom);
    line(g, b.x1, b.top, b.x1, b.bottom);
    line(g, b.x2, b.top, b.x2, b.bottom);
}

} // namespace

Box box(int p)
{
    // Boxes hang on the anchor by offsets fixed for each level. For position 15 the anchor is 122,
    // so its box runs from 104 to 137; for position 30 it is 760 and the box ends at 775, the
    // lowest point of the chain.
    const int A = anchor(p);
    switch (level(p)) {
    case 4:
        return { 432, 550, A - 18, A + 15, A - 8 };
    case 3:
        return { 294, 412, A - 40, A - 8, A - 30 };
    case 2:
        return { 156, 274, A - 83, A - 50, A - 73 };
    case 1:
        return { 80, 198, A - 173, A - 140, A - 161 };
    default:
        return { 20, 138, 415, 447, 427 };
    }
}

void Telefk(PageSurface& g, int W, const Kurs& k, const QStringList& texts, const QString& date)
{
    Texteigenschaft(g);
    // the right end at the right margin (15 units from the edge, as in the course lists)
    s_x = std::clamp((ListenDruck::rechterRand(W) - double(RaLi)) / 550, 0.05, 1.0);
    // 790 is the lowest box at 775 plus some room. With a height of 842 and a top margin of 100,
    // 732 / 790 gives about 0.93. The limits never enlarge the chain and keep the factor above
    // zero.
    s_y = std::clamp((Drucken::pageHeight() - 10.0 - RaOb) / 790, 0.05, 1.0);
    const int right = std::min(W - 50 + RaLi, X(550)); // the head ends where the rule does
    // A function because it is needed again on each further page the additional text fills.
    auto head = [&] {
        g.Bold = true;
        g.TextSize = float((FontSize + 4) * factor);
        drawstring1(
            g, QStringLiteral("Kurs ") + k.KuA + QStringLiteral(" ") + k.Fachnam, X(50), Y(44));
        RightPrinting1(g, right, Y(44), QStringLiteral("Telefonkette"));
        RightPrinting1(g, right, Y(60), QStringLiteral("Stand ") + date);
        // The short form stands in when the teacher's name is empty.
        drawstring1(g, k.LehrerNam.isEmpty() ? k.Lehrerkurz : k.LehrerNam, X(50), Y(60));
        line(g, 45, 75, 550, 75);
    };
    head();

    // the leaves, then each level towards the root
    for (int p = 15; p <= 30; ++p) {
        const Box b = box(p);
        sides(g, b);
        line(g, 422, anchor(p), 432, anchor(p));
    }
    for (int p = 7; p <= 14; ++p) {
        const Box b = box(p);
        const int A = anchor(p);
        line(g, 412, A - 23, 422, A - 23);
        // Joins the two leaves of this position: for position 7 the anchor is 165, and 122 to 165
        // are the anchors of leaves 15 and 16.
        line(g, 422, A - 43, 422, A);
        sides(g, b);
        line(g, 284, A - 23, 294, A - 23);
    }
    for (int p = 3; p <= 6; ++p) {
        const Box b = box(p);
        const int A = anchor(p);
        line(g, 274, A - 65, 284, A - 65);
        // The ends meet the stubs of the two positions to the right: position 3 has anchor 250,
        // giving 142 and 227, where positions 7 and 8 draw theirs at A - 23. Changing an offset on
        // one level means changing it on its neighbour too.
        line(g, 284, A - 108, 284, A - 23);
        sides(g, b);
        line(g, 146, A - 65, 156, A - 65);
    }
    for (int p = 1; p <= 2; ++p) {
        const Box b = box(p);
        const int A = anchor(p);
        // The connecting line at 146 would cross this box, which spans 80 to 198, so it is drawn
        // in two parts above and below it.
        line(g, 146, A - 235, 146, b.top);
        line(g, 146, b.bottom, 146, A - 65);
        sides(g, b);
        line(g, 70, A - 155, 80, A - 155);
    }
    // The trunk from the root to positions 1 and 2: their anchors 420 and 760 less 155 give 265
    // and 605. It is broken between 415 and 447, where the root's box stands.
    line(g, 70, 265, 70, 415);
    line(g, 70, 447, 70, 605);
    sides(g, box(0));

    g.TextSize = float(9 * factor);
    for (int p = 0; p < TelefonketteUi::Positions; ++p) {
        const Box b = box(p);
        // A missing text reads as empty, so a short list leaves the remaining boxes blank.
        CntrPrinting1(g, X(b.x1), X(b.x2), Y(b.baseline), texts.value(p));
    }
    g.Bold = false;
    g.TextSize = float(FontSize * factor);
    if (!Zusatztext.isEmpty()) {
        // under the chain; what does not fit goes on under the head of further pages
        int y = Y(760);
        // The wrap width shrinks with the chain, so the text keeps its share of a narrowed page.
        // The callback starts a new page, repeats the head and returns the height below the rule
        // at which the text goes on.
        WraptextWeiter(g, Zusatztext, X(50), y, int(270 * s_x), textBottom(), [&](int) {
            neueSeite(g);
            head();
            return Y(75) + FontSize + 10;
        });
    }
}

} // namespace KettenDruck
