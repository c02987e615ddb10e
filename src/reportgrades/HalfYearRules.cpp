// Half-year proposals (the semester total in the Studienstufe): from all partial grades, the
// written ones first combined into S, or from the entered S and M alone.
#include "reportgrades/ReportRules.h"

#include "reportgrades/GradeKinds.h"

#include "core/Gewichtung.h"
#include "core/Means.h"

#include <algorithm>

using ZensurenDat::BerechneNotenSumme;

// A cell the grade kind refuses comes back as "", so the calculations below treat it like an empty
// one.
QString ReportRules::counted(int row, int col) const
{
    return GradeKinds::zelle(m_table.text(row, col), m_mode).value_or(QString());
}

// Combines the four written grades of each row into S, then S with M into the half-year grade.
// Leaves the table untouched when the half is out of range or a weighting is refused.
void ReportRules::BerechnungAlles(int half, bool fill)
{
    if (half < 0 || half >= m_cols.halfYears)
        return;
    int W = 0, O = 0;
    if (!writtenOral(W, O))
        return;
    const ZensurenDat::Teilgewichte t
        = ZensurenDat::leseTeilgewichte(half == 0 ? m_weights.gewichtS : m_weights.gewichtS2);
    // Entered weights replace these equal ones and must pass pruefegewichtung4; the defaults skip
    // that check, so 1, 1, 1, 1 need not add up to 100.
    std::array<int, 4> w { 1, 1, 1, 1 };
    if (m_cols.window == ReportWindow::Studienstufe)
        w = { 25, 25, 25, 25 };
    if (!t.leer) {
        w = t.w;
        if (!ZensurenDat::pruefegewichtung4(w[0], w[1], w[2], w[3]))
            return;
    }
    const HalfYearColumns& c = m_cols.half[size_t(half)];
    for (int row = 0; row < m_table.rowCount(); ++row) {
        const QString S = ZensurenDat::BerechneNotenSumme4(counted(row, c.written[0]),
            counted(row, c.written[1]), counted(row, c.written[2]),
            counted(row, c.written[3]), w[0], w[1], w[2], w[3], m_mode);
        // S is refreshed in both modes; only the half-year grade is compared.
        if (!S.isEmpty())
            put(row, c.S, S);
        // Takes the S just computed, not the cell: where no written grade counts, S is empty here
        // although the table keeps its old entry.
        const QString H = BerechneNotenSumme(counted(row, c.M), S, O, W, true, m_mode);
        EintrKontrolleErg(H, row, c.grade, fill);
    }
}

void ReportRules::BerechnungTeiln(int half, bool fill)
{
    if (half < 0 || half >= m_cols.halfYears)
        return;
    int W = 0, O = 0;
    if (!writtenOral(W, O))
        return;
    const HalfYearColumns& c = m_cols.half[size_t(half)];
    for (int row = 0; row < m_table.rowCount(); ++row) {
        const QString S = counted(row, c.S);
        const QString M = counted(row, c.M);
        // Needs both means, whereas BerechnungAlles also hands on an empty one.
        if (S.isEmpty() || M.isEmpty())
            continue;
        EintrKontrolleErg(BerechneNotenSumme(M, S, O, W, true, m_mode), row, c.grade, fill);
    }
}

// Follows the weight choice of BerechnungAlles but tests the sum itself instead of calling
// pruefegewichtung4: 25, 25, 25, 24 gives 99 and so nullopt, while an empty entry returns the
// defaults untested.
std::optional<std::array<int, 4>> ReportRules::stilleTeilgewichte(int half) const
{
    std::array<int, 4> w { 1, 1, 1, 1 };
    if (m_cols.window == ReportWindow::Studienstufe)
        w = { 25, 25, 25, 25 };
    const ZensurenDat::Teilgewichte t
        = ZensurenDat::leseTeilgewichte(half == 0 ? m_weights.gewichtS : m_weights.gewichtS2);
    if (t.leer)
        return w;
    // The first operand makes the whole sum 64 bits wide, so large entries cannot overflow int.
    if (qint64(t.w[0]) + t.w[1] + t.w[2] + t.w[3] != 100)
        return std::nullopt;
    return t.w;
}
