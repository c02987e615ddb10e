// Column maps, the result entry and the weighting reads shared by every rule.
#include "reportgrades/ReportRules.h"

#include "core/Gewichtung.h"
#include "core/Grades.h"
#include "core/Means.h"

#include "platform/TextFuncs.h"

#include <QStringList>

// Fixes which table column holds which grade for each window and supplies the steps the rules
// build on. The constructor keeps a reference to the grade table, so the table must outlive the
// rules, while columns, mode and weightings are copied. A computed text passes through
// EintrKontrolleErg, which either writes it with put or compares it through comparisonValue and
// marks the cell. The weighting reads return false when a rule has to stop.
ColumnMap ColumnMap::forSEKI()
{
    ColumnMap m = forVorstufe();
    m.window = ReportWindow::SEKI;
    m.exam = 24;
    m.total = 25;
    return m;
}

ColumnMap ColumnMap::forVorstufe()
{
    ColumnMap m;
    m.window = ReportWindow::Vorstufe;
    m.half[0] = { { 5, 6, 7, 8 }, 9, 10, 11 };
    m.half[1] = { { 16, 17, 18, 19 }, 20, 21, 22 };
    m.halfYears = 2;
    m.year = 23;
    return m;
}

ColumnMap ColumnMap::forStudienstufe()
{
    ColumnMap m;
    m.window = ReportWindow::Studienstufe;
    m.half[0] = { { 5, 6, 7, 8 }, 9, 10, 11 };
    m.halfYears = 1;
    return m;
}

ReportRules::ReportRules(GradeTable& table, const ColumnMap& columns, const CourseMode& mode,
    const Weightings& weightings)
    : m_table(table)
    , m_cols(columns)
    , m_mode(mode)
    , m_weights(weightings)
{
    // half has two entries and is indexed up to halfYears, so the count is held to 1 or 2.
    if (m_cols.halfYears < 1)
        m_cols.halfYears = 1;
    if (m_cols.halfYears > 2)
        m_cols.halfYears = 2;
}

void ReportRules::put(int row, int col, const QString& text)
{
    // Writing the same text again returns before markUnsaved, so a repeated run that changes
    // nothing does not mark the window unsaved.
    if (m_table.text(row, col) == text)
        return;
    m_table.setText(row, col, text);
    m_table.markUnsaved();
}

void ReportRules::clearMarks(int row, int col)
{
    m_table.setComputedLower(row, col, false);
    m_table.setComputedHigher(row, col, false);
}

int ReportRules::comparisonValue(const QString& text) const
{
    const int v = tk::IVal(ZensurenDat::ZahlNote(text, true, m_mode));
    // SEK I compares on the levelled 25-point scale: E grades above every G grade.
    if (m_cols.window == ReportWindow::SEKI)
        return ZensurenDat::PunkteNach25(v);
    return v;
}

void ReportRules::EintrKontrolleErg(const QString& computed, int row, int col, bool fill)
{
    const QString entered = m_table.text(row, col);
    // An empty computed text leaves the cell as it stands, even in fill mode: an old grade is not
    // cleared here.
    if (fill || entered.isEmpty()) {
        if (!computed.isEmpty())
            put(row, col, computed);
        return;
    }
    if (entered == computed)
        return;
    // Entered 8 against computed 7 marks the cell as computed lower. Texts that differ but compare
    // equal get no mark, and marks from an earlier run are not removed here.
    const int e = comparisonValue(entered);
    const int c = comparisonValue(computed);
    if (c < e)
        m_table.setComputedLower(row, col, true);
    else if (c > e)
        m_table.setComputedHigher(row, col, true);
}

bool ReportRules::writtenOral(int& written, int& oral) const
{
    // A sum other than 100 is refused and said; whether the written part should weigh more is
    // asked where the field is left, not at every run.
    if (!stilleGewichtung(written, oral))
        return ZensurenDat::pruefegewichtung(written, oral, true);
    return true;
}

bool ReportRules::writtenWeightList(QStringList& weights) const
{
    // Index 0 stays unused: half-year 1 takes 1 to 4 and half-year 2 takes 5 to 8, so h = 1, k = 2
    // lands on 7.
    weights = QStringList(9, QString());
    const QString fields[2] = { m_weights.gewichtS, m_weights.gewichtS2 };
    for (int h = 0; h < 2; ++h) {
        const ZensurenDat::Teilgewichte t = ZensurenDat::leseTeilgewichte(fields[h]);
        for (int k = 0; k < 4; ++k) {
            if (t.leer)
                weights[1 + 4 * h + k] = QStringLiteral("25");
            else if (k < t.teile)
                weights[1 + 4 * h + k] = QString::number(t.w[size_t(k)]);
        }
        // Returning at the first half-year leaves the entries of the second empty, so the list is
        // complete only on true.
        if (!t.leer && !ZensurenDat::pruefegewichtung4(t.w[0], t.w[1], t.w[2], t.w[3]))
            return false;
    }
    return true;
}

void ReportRules::halfYearWeights(int& h2, int& h1) const
{
    // Both pairs add up to 100. With 2 in half-year 1 and 3 in half-year 2, 50:50 gives the tie
    // 2.5, while 52:48 gives 2.52 and tips it towards half-year 2.
    h2 = m_weights.Gewauf2 ? 52 : 50;
    h1 = m_weights.Gewauf2 ? 48 : 50;
}
