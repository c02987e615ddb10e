// The class-test printouts: the results overview (table page, chart page) and the evaluation
// sheets, plus the print panel's buttons.
#include "classtests/NoteArbeit.h"

#include "classtests/NotenRechnung.h"

#include "controls/AutoButton.h"
#include "controls/InfoWindow.h"
#include "core/Grades.h"
#include "core/ListFile.h"
#include "core/SchoolYear.h"
#include "core/globalsModule.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/TextFuncs.h"
#include "printing/Druckeinstellung.h"
#include "printing/Drucken.h"

#include <QCheckBox>
#include <QColor>
#include <QEvent>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QToolButton>
#include <QPushButton>
#include <algorithm>
#include <cmath>

namespace gm = globalsModule;
namespace dr = Drucken;
namespace Spalte = NotenRechnung::Spalte;

namespace {

void setSize(PageSurface& g, int size) { g.TextSize = size * dr::factor; }

using ListFile::lineEnd;

// Left edge of the printed column of table column j (a task, the total or the grade); each is
// 32 wide. Without totals the grade stands in the total's column.
int colLeft(int j) { return 130 + 32 * j; }
int colRight(int j) { return 162 + 32 * j; }

// A task heading in its column: centred, squeezed into the column when wider.
void columnHeading(PageSurface& g, int left, int right, int y, const QString& text)
{
    const int room = right - left - 2;
    if (g.StringWidth(text) / dr::factor <= room)
        dr::CntrPrinting1(g, left, right, y, text);
    else
        dr::drawstring2(g, text, left + 1, y, room, true);
}

// Spread with at most one decimal and no leading zero.
QString spreadText(double v)
{
    QString t = QString::number(std::round(v * 10) / 10, 'f', 1);
    if (t.endsWith(QLatin1String(".0")))
        t.chop(2);
    if (t.startsWith(QLatin1String("0.")))
        t.remove(0, 1);
    return t.replace(QLatin1Char('.'), QLocale::system().decimalPoint());
}

// Forwards a press on the info icon to the window.
class PressFilter : public QObject {
public:
    PressFilter(QObject* parent, std::function<void()> f) : QObject(parent), m_f(std::move(f)) {}
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::MouseButtonPress)
            m_f();
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> m_f;
};

} // namespace

void NoteArbeit::connectDruck()
{
    connect(ui.AutoButton1, &AutoButton::Action, this, [this] { AutoButton1_Action(); });
    connect(ui.AutoButton2, &AutoButton::Action, this, [this] { AutoButton2_Action(); });
    connect(ui.AutoButton3, &AutoButton::Action, this, [this] { AutoButton3_Action(); });
    ui.InfoKomp121->installEventFilter(new PressFilter(this, [this] { InfoKomp121_MouseDown(); }));
    connect(ui.BewertTexte, &QToolButton::clicked, this, [this] { BewertTexte_Action(); });
    connect(ui.PushButton2, &QPushButton::clicked, this, [this] { PushButton2_Action(); });
}

// ---- print panel ----------------------------------------------------------------------------

namespace {
bool anyRowSelected(const Grid* grid)
{
    for (int r = 0; r < grid->RowCount(); ++r)
        if (grid->selectionModel() && grid->selectionModel()->isRowSelected(r, QModelIndex()))
            return true;
    return false;
}
} // namespace

void NoteArbeit::AutoButton1_Action()
{
    drucken(false, QStringLiteral("Was soll gedruckt werden?"));
}

void NoteArbeit::AutoButton2_Action()
{
    drucken(true, QStringLiteral("Was soll gezeigt werden?"));
}

void NoteArbeit::drucken(bool vorschau, const QString& nichtsGewaehlt)
{
    ui.ListBox1->commitEdit();
    dr::Printout routine;
    if (ui.RadioButton2->isChecked()) {
        ui.S[9]->setFocus(Qt::OtherFocusReason);
        if (!benotet()) {
            Dialogs::msgBox(nichtBenotet());
            return;
        }
        routine = [this](PageSurface& g) { ZensArbeit(g); };
    } else if (ui.RadioButton1->isChecked()) {
        if (!anyRowSelected(ui.ListBox1)) {
            Dialogs::msgBox(QStringLiteral("Bitte Schülerzeile(n) auswählen."));
            return;
        }
        routine = [this](PageSurface& g) { BewArbeit(g); };
    } else {
        Dialogs::msgBox(nichtsGewaehlt);
        return;
    }
    dr::Druck(vorschau, routine, 1.75, dr::Lage::Eingestellt, dr::pdfOrdner(m_shown));
}

void NoteArbeit::AutoButton3_Action() { Druckeinstellung::showOrFocus(); }

void NoteArbeit::InfoKomp121_MouseDown()
{
    const QString nl = lineEnd();
    InfoWindow::showText(nl + QStringLiteral("Speichern Sie vor dem Aufruf die Daten der Arbeit.") + nl
        + QStringLiteral("Nach Eingabe der Bewertungstexte und der Bewertungen bitte die "
                         "Bewertungen importieren.")
        + nl);
}

// ---- results overview -----------------------------------------------------------------------

QString NoteArbeit::nichtBenotet()
{
    return QStringLiteral("Die Tabelle ist nicht benotet. Bitte zuerst 'Noten berechnen' anklicken.");
}

QString NoteArbeit::Zahlnote1(const QString& text, bool levelled) const
{
    if (levelled) {
        const int v = tk::IVal(text);
        if (v >= 0 && v <= 12)
            return QStringLiteral("G") + ZensurenDat::ZahlNote(QString::number(v), false, mode());
        if (v >= 13 && v <= 24)
            return QStringLiteral("E") + ZensurenDat::ZahlNote(QString::number(v - 9), false, mode());
        return {};
    }
    return sekiKurs() ? ZensurenDat::ZahlNote(text, false, mode()) : text;
}

void NoteArbeit::barChartZensuren(PageSurface& g, int a, int b, const QString& title,
    const QVector<int>& values, int top, int one, int bars, const QColor& colour)
{
    const int L = PrintSettings::RaLi;
    const int T = PrintSettings::RaOb;
    const int F = PrintSettings::FontSize;
    const bool wide = bars - 1 > 18;
    const int R = wide ? a + 165 : a;
    const int bw = (a - 75) / 16 - 5;
    // Scale top: the next ten above top, halves rounded up.
    const int u = std::max(10, 10 * int(std::floor((top + 10) / 10.0 + 0.5)));
    // The chart is laid out R wide for left margin 0; where the margins leave less room, it
    // narrows, so that it ends at the right margin (as wide as the left one, at least 20).
    const double sx
        = std::clamp(double(dr::pageWidth() - L - std::max(L, 20)) / double(R), 0.1, 1.0);
    auto X = [&](int x) { return L + int(std::lround(x * sx)); };

    g.Bold = true;
    const int width = int(g.StringWidth(title) / dr::factor);
    dr::drawstring1(g, title, X(20 + R / 2) - width / 2, T + 50);
    dr::drawline1(g, X(60), T + b, X(R), T + b);
    dr::drawline1(g, X(60), T + 60, X(60), T + b);
    dr::drawline1(g, X(R), T + 60, X(R), T + b);
    g.Bold = false;

    // The bands the percentage labels take up, from the top of their letters to the bottom.
    struct Band {
        double top, bottom;
    };
    QVector<Band> taken;
    for (int t = 10; t <= u; t += 10) {
        const int y = T + b - (b - 60) * t / u;
        dr::drawline1(g, X(60), y, X(R), y);
        dr::drawstring1(g, QString::number(t) + QStringLiteral("%"), X(30), y + 5);
        const double ascent = g.TextAscent() / dr::factor;
        taken.push_back({ y + 5 - ascent, y + 5 - ascent + g.TextHeight() / dr::factor });
    }

    const int ys = T + 30 + tk::ToInt(b - 30 - double(b - 60) * one / u);
    for (int j = 0; j <= (R - 70) / 10.0; j += 2)
        dr::drawline1(g, X(60 + 10 * j), ys, X(70 + 10 * j), ys);
    setSize(g, F - 3);
    // "1 Sch." stands beside its line; where a percentage label stands there, just below or
    // above that label.
    const double ascent = g.TextAscent() / dr::factor;
    const double height = g.TextHeight() / dr::factor;
    auto meets = [&](int base, const Band& k) {
        return base - ascent < k.bottom && k.top < base - ascent + height;
    };
    auto free = [&](int base) {
        return std::none_of(taken.begin(), taken.end(), [&](const Band& k) { return meets(base, k); });
    };
    int base = ys;
    for (const Band& k : taken) {
        if (meets(base, k)) {
            const int below = int(std::ceil(k.bottom + ascent)) + 1;
            const int above = int(std::floor(k.top - height + ascent)) - 1;
            base = free(below) ? below : free(above) ? above : ys;
            break;
        }
    }
    dr::drawstring1(g, QStringLiteral("1 Sch."), X(30), base);
    setSize(g, F);
    g.Bold = false;

    for (int k = 0; k < bars; ++k) {
        const int x = X(65 + k * (bw + 5));
        const int xe = X(65 + k * (bw + 5) + bw);
        const int hk = int(qint64(values.value(k)) * (b - 60) / u);
        g.ForeColor = k <= 4 ? QColor(255, 0, 0) : colour;
        dr::FillRect1(g, x, T + b - hk, xe - x, hk);
        g.ForeColor = Qt::black;
        if (sekiKurs()) {
            if (wide)
                setSize(g, F - 2);
            dr::CntrPrinting1(g, x, xe, T + b + 20, Zahlnote1(QString::number(k), wide));
        } else {
            dr::CntrPrinting1(g, x, xe, T + b + 20, QString::number(k));
        }
        setSize(g, F);
    }
    setSize(g, F - 2);
    dr::drawstring1(g, sekiKurs() ? QStringLiteral("Noten") : QStringLiteral("Punkte"), X(30),
        T + b + 20);
}

namespace {

// The results overview's table pages: what they print and where. The table is 560 wide; where
// the margins leave less room, its columns narrow (sx), so that no rule runs past the right
// margin (as wide as the left one).
struct Tabelle {
    PageSurface& g;
    const QVector<NotenRechnung::Zeile>& zeilen; // the table's rows, as the save writes them
    bool punkte; // points mode: the total and grade columns and the grade-step table
    int L, T, F;
    int h; // row height
    double sx;
    QString schuljahr, jahrgang, kurs, lehrer;
    QStringList aufgaben; // task names, 10
    QStringList maxima; // task maxima (points mode) or weights, 10
    QStringList noten, notenPunkte; // the grade-step table's two rows

    int X(int x) const { return L + int(std::lround(x * sx)); }
};

// The title of a table page: school year, class level, course, teacher, the rule under them.
void seitenTitel(const Tabelle& p)
{
    PageSurface& g = p.g;
    const int T = p.T;
    setSize(g, p.F);
    g.Bold = false;
    dr::drawstring1(g, QStringLiteral("Schuljahr ") + p.schuljahr, p.X(32), T + 25);
    dr::RightPrinting1(g, p.X(550), T + 25, p.jahrgang);
    g.PenWidth = 0;
    g.Bold = true;
    setSize(g, p.F + 4);
    dr::drawstring1(g, p.kurs, p.X(32), T + 50);
    dr::RightPrinting1(g, p.X(550), T + 50, p.lehrer);
    g.Bold = false;
    g.PenWidth = 0;
    dr::drawline1(g, p.X(20), T + 75, p.X(560), T + 75);
}

// The head of a table page: the title and the column headings.
void tabellenKopf(const Tabelle& p)
{
    PageSurface& g = p.g;
    const int T = p.T;
    seitenTitel(p);
    setSize(g, 9);
    for (int j = Spalte::ErsteAufgabe; j <= Spalte::LetzteAufgabe; ++j)
        columnHeading(g, p.X(colLeft(j)), p.X(colRight(j)), T + 73,
            p.aufgaben.value(Spalte::aufgabenIndex(j)));
    if (p.punkte) {
        dr::CntrPrinting1(g, p.X(487), p.X(515), T + 64, QStringLiteral("Bewert."));
        dr::CntrPrinting1(g, p.X(485), p.X(515), T + 73, QStringLiteral("punkte"));
        dr::CntrPrinting1(g, p.X(colLeft(Spalte::Note)), p.X(colRight(Spalte::Note)), T + 73,
            QStringLiteral("Note"));
    } else {
        dr::CntrPrinting1(g, p.X(colLeft(Spalte::Summe)), p.X(colRight(Spalte::Summe)), T + 73,
            QStringLiteral("Note"));
    }
    setSize(g, p.F);
}

// Student i (from 1) in row slot of the page: number, name with its addition right in the
// name column, the task cells, the total (points mode) and the grade.
void tabellenZeile(const Tabelle& p, int i, int slot)
{
    PageSurface& g = p.g;
    const int y = p.T + 76 + slot * p.h;
    setSize(g, p.F - 2);
    dr::RightPrinting1(g, p.X(30), y, QString::number(i) + QStringLiteral("."));
    const NotenRechnung::Zeile& z = p.zeilen.at(i - 1);
    const QString cell = z.name;
    const int open = cell.indexOf(QLatin1Char('('));
    if (open >= 0) {
        const int close = cell.indexOf(QLatin1Char(')'), open + 1);
        dr::drawstring1(g, cell.left(open), p.X(32), y);
        // Without a closing parenthesis the rest of the cell is the addition.
        const QString addition
            = close >= 0 ? cell.mid(open + 1, close - open - 1) : cell.mid(open + 1);
        dr::RightPrinting1(g, p.X(161), y, addition);
    } else {
        dr::drawstring1(g, cell, p.X(32), y);
    }
    setSize(g, p.F);
    for (int j = Spalte::ErsteAufgabe; j <= Spalte::LetzteAufgabe; ++j)
        dr::CntrPrinting1(
            g, p.X(colLeft(j)), p.X(colRight(j)), y, z.tasks.value(Spalte::aufgabenIndex(j)));
    if (p.punkte) {
        dr::CntrPrinting1(g, p.X(colLeft(Spalte::Summe)), p.X(colRight(Spalte::Summe)), y, z.total);
        dr::CntrPrinting1(g, p.X(colLeft(Spalte::Note)), p.X(colRight(Spalte::Note)), y, z.grade);
    } else {
        dr::CntrPrinting1(g, p.X(colLeft(Spalte::Summe)), p.X(colRight(Spalte::Summe)), y, z.grade);
    }
    dr::drawline1(g, p.X(20), y + 2, p.X(560), y + 2);
}

// The rule under n rows.
void schlussLinie(const Tabelle& p, int n)
{
    const int y = p.T + 80 + n * p.h;
    dr::drawline1(p.g, p.X(20), y, p.X(560), y);
}

// The column rules from the head down to bottom.
void spaltenLinien(const Tabelle& p, int bottom)
{
    for (int j = 1; j <= 11; ++j)
        dr::drawline1(p.g, p.X(130 + 32 * j), p.T + 60, p.X(130 + 32 * j), bottom);
    dr::drawline1(p.g, p.X(484), p.T + 60, p.X(484), bottom);
    dr::drawline1(p.g, p.X(165), p.T + 60, p.X(165), bottom);
}

// One table page: the head, `count` students from `first` on and the closing rule.
void tabellenSeite(const Tabelle& p, int first, int count)
{
    tabellenKopf(p);
    for (int s = 1; s <= count; ++s)
        tabellenZeile(p, first + s - 1, s);
    schlussLinie(p, count);
}

// Under the last page's n rows: the weights in grade mode, the task maxima in points mode.
void maximaZeile(const Tabelle& p, int n)
{
    PageSurface& g = p.g;
    const int yw = p.T + 78 + (n + 1) * p.h;
    dr::RightPrinting1(g, p.X(161), yw, p.punkte ? QStringLiteral("P.") : QStringLiteral("%"));
    for (int j = Spalte::ErsteAufgabe; j <= Spalte::LetzteAufgabe; ++j)
        dr::CntrPrinting1(
            g, p.X(colLeft(j)), p.X(colRight(j)), yw, p.maxima.value(Spalte::aufgabenIndex(j)));
    dr::drawline1(g, p.X(20), yw + 2, p.X(560), yw + 2);
}

// Points mode, under the last page's n rows: the grades and the points each needs.
void stufenTabelle(const Tabelle& p, int n)
{
    PageSurface& g = p.g;
    const int s = n + 3;
    const int y1 = p.T + 76 + s * p.h;
    const int y2 = p.T + 76 + (s + 1) * p.h;
    dr::drawstring1(g, QStringLiteral("Note"), p.X(32), y1);
    dr::drawstring1(g, QStringLiteral("Punkte"), p.X(32), y2);
    for (int k = 0; k < p.noten.size(); ++k) {
        dr::CntrPrinting1(g, p.X(90 + 25 * k), p.X(115 + 25 * k), y1, p.noten.at(k));
        dr::CntrPrinting1(g, p.X(90 + 25 * k), p.X(115 + 25 * k), y2, p.notenPunkte.at(k));
    }
    setSize(g, p.F);
}

// The table over as many pages as it needs: a page that is not the last ends with its
// closing rule; the last one also holds the weights row or the grade-step table.
void tabellenSeiten(const Tabelle& p)
{
    const int footRows = p.punkte ? 4 : 1;
    const int rowsOnPage = std::max(0, dr::pageHeight() - p.T - 90) / p.h;
    const int capacity = std::max(1, rowsOnPage);
    const int lastCapacity = std::max(1, rowsOnPage - footRows);

    int first = 1;
    int remaining = int(p.zeilen.size());
    while (remaining > lastCapacity) {
        const int take = std::min(capacity, remaining - 1);
        tabellenSeite(p, first, take);
        spaltenLinien(p, p.T + 80 + take * p.h);
        first += take;
        remaining -= take;
        dr::neueSeite(p.g);
    }
    // The (last) table page, as one page when the whole table fits.
    tabellenSeite(p, first, remaining);
    maximaZeile(p, remaining);
    spaltenLinien(p, p.T + 90 + (remaining + 1) * p.h);
    if (p.punkte)
        stufenTabelle(p, remaining);
}

// Page 2 of the results overview: the distribution over the grade values or points, with the
// mean and spread under it.
void verteilungsSeite(NoteArbeit& w, PageSurface& g, const QVector<NotenRechnung::Zeile>& zeilen)
{
    const int N = int(zeilen.size());
    const bool levelled = w.stufenKurs();
    QStringList grades;
    for (const NotenRechnung::Zeile& z : zeilen)
        grades << z.grade;
    const NotenRechnung::Verteilung d = NotenRechnung::verteilung(grades, w.mode());
    w.barChartZensuren(g, 400, 300, QStringLiteral("Auswertung"), d.percent, d.top, d.one,
        levelled ? 25 : 16, QColor(0, 0, 255));

    QString line;
    if (d.graded == 0) {
        line = QString::number(N) + QStringLiteral(" Schüler, keine Note vergeben");
    } else {
        const QString G = w.Zahlnote1(QString::number(int(std::floor(d.mean + 0.5))), levelled);
        if (w.sekiKurs())
            line = QString::number(N) + QStringLiteral(" Schüler, Durchschnittsnote: ") + G
                + QStringLiteral(" (Streuung: ") + spreadText(d.spread) + QStringLiteral(" Punkte)");
        else
            line = QString::number(N) + QStringLiteral(" Schüler, DurchschnittsNote: ") + G
                + QStringLiteral(" Punkte (Streuung: ") + spreadText(d.spread)
                + QStringLiteral(" Punkte)");
    }
    dr::drawstring1(g, line, PrintSettings::RaLi + 30, PrintSettings::RaOb + 355);
    setSize(g, PrintSettings::FontSize);
    if (!dr::Zusatztext.isEmpty())
        dr::druckeZusatz(g, dr::Zusatztext, PrintSettings::RaOb + 375);
}

} // namespace

void NoteArbeit::ZensArbeit(PageSurface& g)
{
    const int L = PrintSettings::RaLi;
    const int F = PrintSettings::FontSize;
    g.TextFont = PrintSettings::FontName;
    setSize(g, F);
    g.ForeColor = Qt::black;

    // What the grading kept: its rows, mode, task header and step table, whatever the fields
    // show since.
    const Ergebnis& e = m_ergebnis;
    const bool punkte = e.punkte;
    const QString prefix
        = ui.Kursart->text().startsWith(QLatin1Char('W')) ? QStringLiteral("WP") : QString();
    const bool graded = benotet();
    const QVector<NotenRechnung::Zeile> rows = graded ? e.zeilen : QVector<NotenRechnung::Zeile>();
    const Tabelle p { .g = g,
        .zeilen = rows,
        .punkte = punkte,
        .L = L,
        .T = PrintSettings::RaOb,
        .F = F,
        .h = std::max(1, F + 5),
        .sx = std::clamp(double(dr::pageWidth() - 2 * std::max(L, 0)) / 560.0, 0.1, 1.0),
        .schuljahr = SchoolYear::text(Clock::today()),
        .jahrgang = QStringLiteral("Jahrgang ") + m_shown.kurs.stufenCode() + QStringLiteral(" / ")
            + QString::number(m_shown.kurs.sem) + QStringLiteral(". Halbjahr"),
        .kurs = QStringLiteral("Kurs: ") + prefix + QStringLiteral(" ") + ui.Kursname->text(),
        .lehrer = ui.lehrername->text(),
        .aufgaben = e.aufgaben,
        .maxima = e.maxima,
        .noten = punkte ? e.stufen : QStringList(),
        .notenPunkte = punkte ? e.schwellen : QStringList() };
    if (!graded) {
        // No grading to print: the head, and why nothing stands under it.
        seitenTitel(p);
        setSize(g, F);
        dr::drawstring1(g, nichtBenotet(), p.X(32), p.T + 76 + p.h);
        return;
    }
    tabellenSeiten(p);
    dr::neueSeite(g);
    verteilungsSeite(*this, g, rows);
}

// ---- evaluation sheets ----------------------------------------------------------------------

void NoteArbeit::BewArbeit(PageSurface& g)
{
    const int L = PrintSettings::RaLi;
    const int T = PrintSettings::RaOb;
    const int F = PrintSettings::FontSize;
    const int height = dr::pageHeight();
    struct Task {
        QString name, max;
    };
    QVector<Task> tasks;
    for (int j = 0; j < NoteArbeitUi::Tasks; ++j)
        if (!ui.S[j]->text().trimmed().isEmpty())
            tasks.push_back({ ui.S[j]->text(), ui.pz[j]->text() });
    const int count = int(tasks.size());
    const int lh = std::max(1, F + 3);
    const int base = T + 73 + 2 * lh;
    int lines = (height - 100) / ((count + 1) * lh);
    // Many tasks: fewer writing lines, so the table and the band below it stay on the page.
    auto yEnd = [&](int w) { return base + (count * (1 + w) + 1) * lh; };
    while (lines > 0 && yEnd(lines) > height - 20)
        --lines;
    const bool punkte = ui.RadioPunkte->isChecked();
    const QString heading = punkte ? QStringLiteral("Punkte") : QStringLiteral("Zensur");

    bool firstSheet = true;
    for (int row = 0; row < ui.ListBox1->RowCount(); ++row) {
        if (!ui.ListBox1->selectionModel()
            || !ui.ListBox1->selectionModel()->isRowSelected(row, QModelIndex()))
            continue;
        if (!firstSheet)
            dr::neueSeite(g);
        firstSheet = false;
        auto head = [&] {
            g.Bold = true;
            setSize(g, F + 4);
            dr::drawstring1(g, ui.Kursname->text(), L + 32, T + 50);
            dr::RightPrinting1(g, L + 530, T + 50, ui.ListBox1->Cell(row, Spalte::Name));
            g.Bold = false;
            dr::drawline1(g, L + 20, T + 70, L + 530, T + 70);
            setSize(g, F);
        };
        head();
        dr::CntrPrinting1(g, L + 20, L + 90, T + 70 + lh, QStringLiteral("Teilaufgabe"));
        dr::CntrPrinting1(g, L + 90, L + 480, T + 70 + lh, QStringLiteral("Bewertung"));
        dr::CntrPrinting1(g, L + 480, L + 530, T + 70 + lh, heading);
        dr::drawline1(g, L + 20, T + 73 + lh, L + 530, T + 73 + lh);
        dr::drawline1(g, L + 20, T + 75 + lh, L + 530, T + 75 + lh);
        int r = -1;
        for (const Task& task : tasks) {
            ++r;
            dr::drawstring1(g, task.name, L + 32, base + r * lh);
            r += lines;
            const QString max = task.max.isEmpty() ? QStringLiteral("      ") : task.max;
            const QString bracket = punkte ? QStringLiteral("(von ") + max + QStringLiteral(")")
                                           : QStringLiteral("( ") + max + QStringLiteral("% )");
            dr::CntrPrinting1(g, L + 480, L + 530, base + r * lh - 5, bracket);
            dr::drawline1(g, L + 20, base + r * lh, L + 530, base + r * lh);
        }
        r += 2;
        const int end = base + r * lh;
        dr::drawline1(g, L + 20, end, L + 530, end);
        for (int x : { L + 20, L + 90, L + 530, L + 480 })
            dr::drawline1(g, x, T + 70, x, end);
        setSize(g, F);
        g.Bold = false;
        if (!dr::Zusatztext.isEmpty()) {
            // under the table; what does not fit goes on under the sheet's head
            int y = end;
            dr::WraptextWeiter(g, dr::Zusatztext, L + 30, y, 450, dr::textBottom(), [&](int) {
                dr::neueSeite(g);
                head();
                return T + 70 + lh;
            });
        }
    }
}
