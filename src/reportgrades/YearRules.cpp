// Year proposals from the half-years or from all written grades, and the SEK I total grade
// with the examination.
#include "reportgrades/ReportRules.h"

#include "core/Grades.h"
#include "core/Means.h"

#include "platform/TextFuncs.h"

#include <QStringList>

#include <cstdlib>

using ZensurenDat::BerechneNotenSumme;

// The last step of the weighted year rules: it sends the computed text to the year column, with
// fill passed on unchanged.
void ReportRules::yearEntry(const QString& computed, int row, bool fill, bool trim)
{
    EintrKontrolleErg(trim ? computed.trimmed() : computed, row, m_cols.year, fill);
}

// Takes the second half-year's grade over as the year grade, as text and without any weighting. A
// blank grade leaves the year cell as it stands.
void ReportRules::Uebertrag2_gesamt()
{
    if (m_cols.year < 0 || m_cols.halfYears < 2)
        return;
    for (int row = 0; row < m_table.rowCount(); ++row) {
        const QString h2 = m_table.text(row, m_cols.half[1].grade);
        if (!h2.trimmed().isEmpty())
            put(row, m_cols.year, h2);
    }
}

// The year rules count a cell only when it holds a value of its kind (counted): a text the
// grade check named stays as it stands and counts as empty.
void ReportRules::Berechnung1_2(bool fill)
{
    if (m_cols.year < 0 || m_cols.halfYears < 2)
        return;
    int H2 = 0, H1 = 0;
    halfYearWeights(H2, H1);
    for (int row = 0; row < m_table.rowCount(); ++row) {
        const QString h2 = counted(row, m_cols.half[1].grade);
        // Without a second half-year grade the row is skipped and its year cell kept. A missing
        // first half-year grade does not stop the row; it goes into the sum as an empty text.
        if (h2.isEmpty())
            continue;
        const QString h1 = counted(row, m_cols.half[0].grade);
        yearEntry(BerechneNotenSumme(h2, h1, H2, H1, true, m_mode), row, fill, false);
    }
}

// Works in two stages: the half-years are joined separately for written and oral, then the two
// results are joined by the written:oral weights. Each weight stands in the same place as its
// grade, so oral goes with O and written with W; swapping one pair alone would change the result.
void ReportRules::Berechnung12(bool fill)
{
    if (m_cols.year < 0 || m_cols.halfYears < 2)
        return;
    int W = 0, O = 0;
    // Weights that cannot be read end the rule here, before a row has been touched.
    if (!writtenOral(W, O))
        return;
    int H2 = 0, H1 = 0;
    halfYearWeights(H2, H1);
    const HalfYearColumns &a = m_cols.half[0], &b = m_cols.half[1];
    for (int row = 0; row < m_table.rowCount(); ++row) {
        const QString S2 = counted(row, b.S), M2 = counted(row, b.M);
        if (S2.isEmpty() || M2.isEmpty())
            continue;
        const QString written = BerechneNotenSumme(S2, counted(row, a.S), H2, H1, true, m_mode);
        const QString oral = BerechneNotenSumme(M2, counted(row, a.M), H2, H1, true, m_mode);
        yearEntry(BerechneNotenSumme(oral, written, O, W, true, m_mode), row, fill, false);
    }
}

// Differs from Berechnung12 in the written part: all the single written grades of both half-years
// go into one weighted sum, while the oral grades are still joined by the half-year weights.
void ReportRules::Berechne12alles(bool fill)
{
    if (m_cols.year < 0 || m_cols.halfYears < 2)
        return;
    int W = 0, O = 0;
    if (!writtenOral(W, O))
        return;
    QStringList weights;
    if (!writtenWeightList(weights))
        return;
    int H2 = 0, H1 = 0;
    halfYearWeights(H2, H1);
    const HalfYearColumns &a = m_cols.half[0], &b = m_cols.half[1];
    const bool trim = m_cols.window == ReportWindow::Vorstufe;
    for (int row = 0; row < m_table.rowCount(); ++row) {
        // Element 0 is an empty placeholder, so the grades count from 1. With four written columns
        // in each half-year, the first half-year fills 1 to 4 and the second 5 to 8.
        QStringList grades(1, QString());
        for (int col : a.written)
            grades << counted(row, col);
        for (int col : b.written)
            grades << counted(row, col);
        const QString written = ZensurenDat::BerechneNotenSummealle(grades, weights, m_mode);
        const QString oral
            = BerechneNotenSumme(counted(row, b.M), counted(row, a.M), H2, H1, true, m_mode);
        yearEntry(BerechneNotenSumme(oral, written, O, W, true, m_mode), row, fill, trim);
    }
}

// As Berechne12alles, but only the second half-year's oral grade counts, so no half-year weights
// are needed. The result is trimmed in every window.
void ReportRules::Berechne12allesM2(bool fill)
{
    if (m_cols.year < 0 || m_cols.halfYears < 2)
        return;
    int W = 0, O = 0;
    if (!writtenOral(W, O))
        return;
    QStringList weights;
    if (!writtenWeightList(weights))
        return;
    const HalfYearColumns &a = m_cols.half[0], &b = m_cols.half[1];
    for (int row = 0; row < m_table.rowCount(); ++row) {
        QStringList grades(1, QString());
        for (int col : a.written)
            grades << counted(row, col);
        for (int col : b.written)
            grades << counted(row, col);
        const QString written = ZensurenDat::BerechneNotenSummealle(grades, weights, m_mode);
        yearEntry(BerechneNotenSumme(counted(row, b.M), written, O, W, true, m_mode), row, fill, true);
    }
}

// Turns a grade text into a number whose sign carries the level: 0 to 99 stay as they are, codes
// outside become negative. Codes -3 and 112 both give -12 (-3 - 9 and 100 - 112). The flag is only
// ever set, never cleared, so a value the caller put there survives.
int ReportRules::wert(const QString& text, const CourseMode& mode, bool* levelled)
{
    if (tk::SameText(text, QStringLiteral("kB")))
        return 0;
    const long long v = tk::IVal(ZensurenDat::ZahlNote(text, true, mode));
    if (levelled && (v < 0 || v > 99))
        *levelled = true;
    long long r = v;
    if (v < 0)
        r = v - 9;
    else if (v > 99)
        r = 100 - v;
    // Only a lower bound is needed before the cast to int, since r cannot exceed 99 here.
    if (r < -1000000)
        r = -1000000;
    return int(r);
}

void ReportRules::BerechnungPrf(bool fill)
{
    if (m_cols.year < 0 || m_cols.exam < 0 || m_cols.total < 0)
        return;
    // The exam's share in percent; the year grade gets the rest, 60 or 70.
    const int w = m_mode.stadtteilschule() ? 40 : 30;
    for (int row = 0; row < m_table.rowCount(); ++row) {
        const QString year = counted(row, m_cols.year);
        // A row that cannot have a total gets an empty one, whatever fill says, so that no old
        // total stays beside changed grades.
        if (!ZensurenDat::IstNote(year)) {
            put(row, m_cols.total, QString());
            continue;
        }
        const ZensurenDat::Wert y = ZensurenDat::WertSEKI(year, m_mode);
        const QString exam = m_table.text(row, m_cols.exam);
        if (!m_mode.pruefung || exam.isEmpty()) {
            put(row, m_cols.total, QString());
            continue;
        }
        // In a course with levels a grade written without its level gives no total.
        if (m_mode.levelled()
            && (ZensurenDat::NoteOhneNiveau(year) || ZensurenDat::NoteOhneNiveau(exam))) {
            put(row, m_cols.total, QString());
            continue;
        }
        // The total is levelled when the year grade or the exam grade is.
        bool levelled = y.levelled;
        // This must run before the total is encoded, because wert may set the flag that
        // codNoteAus25 receives. The absolute value drops the sign wert uses for levels.
        const long long x = std::llabs(wert(exam, m_mode, &levelled));
        // Whole-number arithmetic in hundredths: with w = 30, a year value of 10 and an exam value
        // of 7, the sum is 700 + 210 = 910, which is then rounded over 100.
        const long long t = ZensurenDat::gerundet((100 - w) * (long long)y.value + w * x, 100);
        const QString total
            = ZensurenDat::ZahlNote(ZensurenDat::codNoteAus25(int(t), levelled), false, m_mode);
        EintrKontrolleErg(total, row, m_cols.total, fill);
    }
}
