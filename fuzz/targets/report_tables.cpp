// The SEK I grade table filled from any course list text and copied back: only the shown
// students' grade columns change, nothing is written past the student table, and a second
// fill and copy back changes nothing more. The rules run on the filled table in between.
#include "FuzzHarness.h"

#include "core/globalsModule.h"

#include "reportgrades/SekiTable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    namespace g = globalsModule;
    fuzz::begin();
    g::resetAllForTests();
    if (!g::LeseKurslisteText(fuzz::text(data, size), QStringLiteral("09-K1 Deu1 (Mü).txt")))
        return 0;
    const bool sts = g::Schulform == QLatin1String("StS");
    const QVector<QStringList> before = g::SchDat;
    const QVector<int> rows = SekiTable::shownRows(g::SchDat, g::KGroesse);
    fuzz::note(QStringLiteral("%1 students, %2 rows shown").arg(g::KGroesse).arg(rows.size()));
    MemoryGradeTable table(int(rows.size()), SekiTable::Cells);
    for (int k = 0; k < rows.size(); ++k) {
        fuzz::check(rows[k] >= 1 && rows[k] <= g::KGroesse && rows[k] < g::SchDat.size(),
                    "a table row stands for no student line");
        SekiTable::fillRow(table, k, g::SchDat[rows[k]], sts, g::KursNiveau);
    }

    CourseMode mode = CourseMode::fromGlobals();
    mode.SEKI = true;
    mode.pruefung = true;
    Weightings w;
    w.gewicht = g::GewichtLfkKl;
    w.gewichtS = g::GewKlaus1;
    w.gewichtS2 = g::GewKlaus2;
    for (Target t : {Target::Hj1, Target::Hj2, Target::Jahr}) {
        ReportRules r(table, ColumnMap::forSEKI(), mode, w);
        r.Vorschlag({t, false, YearSource::ausallem});
        r.Kontrolle({t, true, YearSource::ausHj12});
    }

    for (int k = 0; k < rows.size(); ++k)
        SekiTable::copyRowBack(table, k, g::SchDat[rows[k]], sts, g::KursNiveau);
    fuzz::check(g::SchDat.size() == before.size(), "the student table changed its size");
    for (int i = 0; i < before.size(); ++i) {
        const bool shown = rows.contains(i);
        fuzz::check(g::SchDat[i].size() == before[i].size(), "a student line changed its size");
        for (int c = 0; c < before[i].size(); ++c)
            if (!shown || c < 4 || c > 28)
                fuzz::check(g::SchDat[i][c] == before[i][c], "a cell outside the grades changed");
    }
    // Round trip: what was copied back fills and copies back to the same.
    const QVector<QStringList> once = g::SchDat;
    MemoryGradeTable again(int(rows.size()), SekiTable::Cells);
    for (int k = 0; k < rows.size(); ++k)
        SekiTable::fillRow(again, k, g::SchDat[rows[k]], sts, g::KursNiveau);
    for (int k = 0; k < rows.size(); ++k)
        SekiTable::copyRowBack(again, k, g::SchDat[rows[k]], sts, g::KursNiveau);
    fuzz::check(g::SchDat == once, "a second fill and copy back changed the student table");
    return 0;
}
