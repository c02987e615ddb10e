// Half-year proposals (the semester total in the Studienstufe): from all partial grades, the
// written ones first combined into S, or from the entered S and M alone.
#include "reportgrades/ReportRules.h"

#include "reportgrades/GradeKinds.h"

#include "core/Gewichtung.h"
#include "core/Means.h"

#include <algorithm>

using ZensurenDat::BerechneNotenSumme;

QString ReportRules::counted(int row, int col) const
{
    return GradeKinds::zelle(m_table.text(row, col), m_mode).value_or(QString());
}

void ReportRules::BerechnungAlles(int half, bool fill)
{
    if (half < 0 || half >= m_cols.halfYears)
        return;
    int W = 0, O = 0;
    if (!writtenOral(W, O))
        return;
    const ZensurenDat::Teilgewichte t
        = ZensurenDat::leseTeilgewichte(half == 0 ? m_weights.gewichtS : m_weights.gewichtS2);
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
        if (S.isEmpty() || M.isEmpty())
            continue;
        EintrKontrolleErg(BerechneNotenSumme(M, S, O, W, true, m_mode), row, c.grade, fill);
    }
}

std::optional<std::array<int, 4>> ReportRules::stilleTeilgewichte(int half) const
{
    std::array<int, 4> w { 1, 1, 1, 1 };
    if (m_cols.window == ReportWindow::Studienstufe)
        w = { 25, 25, 25, 25 };
    const ZensurenDat::Teilgewichte t
        = ZensurenDat::leseTeilgewichte(half == 0 ? m_weights.gewichtS : m_weights.gewichtS2);
    if (t.leer)
        return w;
    if (qint64(t.w[0]) + t.w[1] + t.w[2] + t.w[3] != 100)
        return std::nullopt;
    return t.w;
}

void ReportRules::eintragGeaendert(int row, int col, const QString& before)
{
    const QString now = m_table.text(row, col);
    if (now == before || row < 0 || row >= m_table.rowCount())
        return;
    for (int h = 0; h < m_cols.halfYears; ++h) {
        const HalfYearColumns& c = m_cols.half[size_t(h)];
        const auto k = std::find(c.written.begin(), c.written.end(), col);
        if (k == c.written.end() && col != c.S && col != c.M)
            continue;
        // What a cell counts, with `text` in column `col`.
        auto zaehlt = [&](int cell, const QString& text) {
            return GradeKinds::zelle(cell == col ? text : m_table.text(row, cell), m_mode).value_or(QString());
        };
        QString sVorher = zaehlt(c.S, before);
        QString sJetzt = counted(row, c.S);
        if (k != c.written.end()) {
            // the written mean the written grades gave goes once they give another
            const std::optional<std::array<int, 4>> w = stilleTeilgewichte(h);
            if (!w)
                return;
            auto mittel = [&](const QString& text) {
                return ZensurenDat::BerechneNotenSumme4(zaehlt(c.written[0], text), zaehlt(c.written[1], text),
                    zaehlt(c.written[2], text), zaehlt(c.written[3], text), (*w)[0], (*w)[1], (*w)[2], (*w)[3], m_mode);
            };
            const QString gab = mittel(before);
            if (gab.isEmpty() || m_table.text(row, c.S) != gab || mittel(now) == gab)
                return;
            put(row, c.S, QString());
            sVorher = gab;
            sJetzt = mittel(now); // what a proposal would now give
        }
        // the half-year grade the written and oral grades gave goes once they give another
        const ZensurenDat::Gewichtung g = ZensurenDat::leseGewichtung(m_weights.gewicht);
        int W = g.schriftlich;
        int O = g.muendlich;
        if (W == O) {
            W -= 2;
            O += 2;
        }
        if (qint64(W) + O != 100)
            return;
        const QString mVorher = zaehlt(c.M, before);
        const QString gab = ZensurenDat::BerechneNotenSumme(mVorher, sVorher, O, W, true, m_mode);
        const QString jetzt = ZensurenDat::BerechneNotenSumme(counted(row, c.M), sJetzt, O, W, true, m_mode);
        if (!gab.isEmpty() && m_table.text(row, c.grade) == gab && jetzt != gab)
            put(row, c.grade, QString());
        return;
    }
}
