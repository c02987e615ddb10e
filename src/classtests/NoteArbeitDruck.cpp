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
#include <cmath>

namespace gm = globalsModule;
namespace dr = Drucken;

namespace {

void setSize(PageSurface& g, int size) { g.TextSize = size * dr::factor; }

using ListFile::lineEnd;

// Left edge of results column j (1 to 12); each is 32 wide.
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
    dr::Druck(vorschau, routine, 1.75);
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

    for (int t = 10; t <= u; t += 10) {
        const int y = T + b - (b - 60) * t / u;
        dr::drawline1(g, X(60), y, X(R), y);
        dr::drawstring1(g, QString::number(t) + QStringLiteral("%"), X(30), y + 5);
    }

    const int ys = T + 30 + tk::ToInt(b - 30 - double(b - 60) * one / u);
    for (int j = 0; j <= (R - 70) / 10.0; j += 2)
        dr::drawline1(g, X(60 + 10 * j), ys, X(70 + 10 * j), ys);
    setSize(g, F - 3);
    dr::drawstring1(g, QStringLiteral("1 Sch."), X(30), ys);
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

void NoteArbeit::ZensArbeit(PageSurface& g)
{
    const int L = PrintSettings::RaLi;
    const int T = PrintSettings::RaOb;
    const int F = PrintSettings::FontSize;
    const int h = std::max(1, F + 5);
    const int height = dr::pageHeight();
    // The table is 560 wide; where the margins leave less room, its columns narrow, so that
    // no rule runs past the right margin (as wide as the left one).
    const double sx
        = std::clamp(double(dr::pageWidth() - 2 * std::max(L, 0)) / 560.0, 0.1, 1.0);
    auto X = [&](int x) { return L + int(std::lround(x * sx)); };
    const bool punkte = ui.RadioPunkte->isChecked();
    const Grid* t = ui.ListBox1;
    const int N = t->RowCount();

    g.TextFont = PrintSettings::FontName;
    setSize(g, F);
    g.ForeColor = Qt::black;

    const QString schuljahr = SchoolYear::text(Clock::today());

    // The head of a table page: school year, class level, course, teacher, column headings.
    auto head = [&] {
        setSize(g, F);
        g.Bold = false;
        dr::drawstring1(g, QStringLiteral("Schuljahr ") + schuljahr, X(32), T + 25);
        dr::RightPrinting1(g, X(550), T + 25,
            QStringLiteral("Jahrgang ") + m_shown.kurs.StufeKurz + QStringLiteral(" / ") + QString::number(m_shown.kurs.sem)
                + QStringLiteral(". Halbjahr"));
        const QString prefix = ui.Kursart->text().startsWith(QLatin1Char('W')) ? QStringLiteral("WP") : QString();
        g.PenWidth = 0;
        g.Bold = true;
        setSize(g, F + 4);
        dr::drawstring1(g, QStringLiteral("Kurs: ") + prefix + QStringLiteral(" ") + ui.Kursname->text(),
            X(32), T + 50);
        dr::RightPrinting1(g, X(550), T + 50, ui.lehrername->text());
        g.Bold = false;
        g.PenWidth = 0;
        dr::drawline1(g, X(20), T + 75, X(560), T + 75);
        setSize(g, 9);
        for (int j = 1; j <= 10; ++j)
            columnHeading(g, X(colLeft(j)), X(colRight(j)), T + 73, ui.S[j - 1]->text());
        if (punkte) {
            dr::CntrPrinting1(g, X(487), X(515), T + 64, QStringLiteral("Bewert."));
            dr::CntrPrinting1(g, X(485), X(515), T + 73, QStringLiteral("punkte"));
            dr::CntrPrinting1(g, X(colLeft(12)), X(colRight(12)), T + 73, QStringLiteral("Note"));
        } else {
            dr::CntrPrinting1(g, X(colLeft(11)), X(colRight(11)), T + 73, QStringLiteral("Note"));
        }
        setSize(g, F);
    };
    auto row = [&](int i, int slot) {
        const int y = T + 76 + slot * h;
        setSize(g, F - 2);
        dr::RightPrinting1(g, X(30), y, QString::number(i) + QStringLiteral("."));
        const QString cell = t->Cell(i - 1, 0);
        const int open = cell.indexOf(QLatin1Char('('));
        if (open >= 0) {
            const int close = cell.indexOf(QLatin1Char(')'), open + 1);
            dr::drawstring1(g, cell.left(open), X(32), y);
            // Without a closing parenthesis the rest of the cell is the addition.
            const QString addition = close >= 0 ? cell.mid(open + 1, close - open - 1) : cell.mid(open + 1);
            dr::RightPrinting1(g, X(161), y, addition);
        } else {
            dr::drawstring1(g, cell, X(32), y);
        }
        setSize(g, F);
        for (int j = 1; j <= 10; ++j)
            dr::CntrPrinting1(g, X(colLeft(j)), X(colRight(j)), y, t->Cell(i - 1, j));
        if (punkte) {
            dr::CntrPrinting1(g, X(colLeft(11)), X(colRight(11)), y, t->Cell(i - 1, 11));
            dr::CntrPrinting1(g, X(colLeft(12)), X(colRight(12)), y, t->Cell(i - 1, 12));
        } else {
            dr::CntrPrinting1(g, X(colLeft(11)), X(colRight(11)), y, t->Cell(i - 1, 12));
        }
        dr::drawline1(g, X(20), y + 2, X(560), y + 2);
    };
    auto verticals = [&](int bottom) {
        for (int j = 1; j <= 11; ++j)
            dr::drawline1(g, X(130 + 32 * j), T + 60, X(130 + 32 * j), bottom);
        dr::drawline1(g, X(484), T + 60, X(484), bottom);
        dr::drawline1(g, X(165), T + 60, X(165), bottom);
    };

    // Rows per page: a page that is not the last ends with its closing rule; the last one
    // also holds the weights row or the grade-step table.
    const int footRows = punkte ? 4 : 1;
    const int rowsOnPage = std::max(0, height - T - 90) / h;
    const int capacity = std::max(1, rowsOnPage);
    const int lastCapacity = std::max(1, rowsOnPage - footRows);

    int first = 1;
    int remaining = N;
    while (remaining > lastCapacity) {
        const int take = std::min(capacity, remaining - 1);
        head();
        for (int s = 1; s <= take; ++s)
            row(first + s - 1, s);
        dr::drawline1(g, X(20), T + 80 + take * h, X(560), T + 80 + take * h);
        verticals(T + 80 + take * h);
        first += take;
        remaining -= take;
        dr::neueSeite(g);
    }

    // The (last) table page, as one page when the whole table fits.
    head();
    const int n = remaining;
    for (int s = 1; s <= n; ++s)
        row(first + s - 1, s);
    dr::drawline1(g, X(20), T + 80 + n * h, X(560), T + 80 + n * h);
    const int r = n + 1;
    {
        // The weights in grade mode, the task maxima in points mode.
        const int yw = T + 78 + r * h;
        dr::RightPrinting1(g, X(161), yw, punkte ? QStringLiteral("P.") : QStringLiteral("%"));
        for (int j = 1; j <= 10; ++j)
            dr::CntrPrinting1(g, X(colLeft(j)), X(colRight(j)), yw, ui.pz[j - 1]->text());
        dr::drawline1(g, X(20), yw + 2, X(560), yw + 2);
    }
    verticals(T + 90 + r * h);
    if (punkte) {
        const int s = n + 3;
        dr::drawstring1(g, QStringLiteral("Note"), X(32), T + 76 + s * h);
        dr::drawstring1(g, QStringLiteral("Punkte"), X(32), T + 76 + (s + 1) * h);
        const int steps = egSkala() ? 19 : 16;
        for (int k = 0; k < steps; ++k) {
            dr::CntrPrinting1(g, X(90 + 25 * k), X(115 + 25 * k), T + 76 + s * h, ui.Z[k]->text());
            dr::CntrPrinting1(g, X(90 + 25 * k), X(115 + 25 * k), T + 76 + (s + 1) * h, ui.N[k]->text());
        }
        setSize(g, F);
    }

    dr::neueSeite(g);

    // Page 2: the distribution over the grade values or points.
    const bool levelled = stufenKurs();
    const int K = levelled ? 25 : 16;
    QStringList grades;
    for (int i = 0; i < N; ++i)
        grades << t->Cell(i, 12);
    const NotenRechnung::Verteilung d = NotenRechnung::verteilung(grades, mode());
    const int graded = d.graded;
    const double mean = d.mean, spread = d.spread;
    barChartZensuren(g, 400, 300, QStringLiteral("Auswertung"), d.percent, d.top, d.one, K,
        QColor(0, 0, 255));

    QString line;
    if (graded == 0) {
        line = QString::number(N) + QStringLiteral(" Schüler, keine Note vergeben");
    } else {
        const QString G = Zahlnote1(QString::number(int(std::floor(mean + 0.5))), levelled);
        if (sekiKurs())
            line = QString::number(N) + QStringLiteral(" Schüler, Durchschnittsnote: ") + G
                + QStringLiteral(" (Streuung: ") + spreadText(spread) + QStringLiteral(" Punkte)");
        else
            line = QString::number(N) + QStringLiteral(" Schüler, DurchschnittsNote: ") + G
                + QStringLiteral(" Punkte (Streuung: ") + spreadText(spread) + QStringLiteral(" Punkte)");
    }
    dr::drawstring1(g, line, L + 30, T + 355);
    setSize(g, F);
    if (!dr::Zusatztext.isEmpty())
        dr::druckeZusatz(g, dr::Zusatztext, T + 375);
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
            dr::RightPrinting1(g, L + 530, T + 50, ui.ListBox1->Cell(row, 0));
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
