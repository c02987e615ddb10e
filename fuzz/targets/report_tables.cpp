// The report-grade tables on any text.
// 1. The SEK I grade table filled from the text as a course list and copied back: only the
//    shown students' grade columns change, nothing is written past the student table, and a
//    second fill and copy back changes nothing more. The rules run on the table in between.
// 2. The text as a grade table of each report window (lines are rows, ";" separates cells,
//    the first line holds the weighting texts): both commands never write a name or an
//    absence cell and keep the row count.
#include "FuzzHarness.h"

#include "core/CourseList.h"
#include "core/CourseLoad.h"
#include "core/globalsModule.h"

#include "reportgrades/SekiImport.h"
#include "reportgrades/SekiSave.h"
#include "reportgrades/SekiTable.h"
#include "reportgrades/StudienstDaten.h"
#include "reportgrades/VorstufeEntry.h"
#include "reportgrades/VorstufeSave.h"
#include "reportgrades/VorstufeTable.h"

namespace
{
namespace g = globalsModule;

// The entry target and sources, picked from the text so the fuzzer varies them.
Choice choiceOf(const QString& text)
{
    const uint h = qHash(text.left(16));
    return { Target(h % 4), (h >> 2) % 2 == 1, YearSource((h >> 3) % 6) };
}

void sekiCourseList(const QString& text, const Choice& choice)
{
    g::resetAllForTests();
    if (!g::LeseKurslisteText(text, QStringLiteral("092-K1 Deu1 (Mü).txt")))
        return;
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
    ReportRules r(table, ColumnMap::forSEKI(), mode, w);
    r.Vorschlag(choice);
    r.Kontrolle(choice);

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

    // The saved text: one line per row, 28 fields each (more where the line held more when
    // read, fewer only where it held fewer), read back to the same grades.
    const QString saved = SekiSave::text(Kurs::fromGlobals(), again, rows, false);
    const QStringList lines = saved.split(u'\n');
    fuzz::check(lines.size() == rows.size() + 2 && lines.last().isEmpty(),
        "the saved text has a line per row");
    for (int k = 1; k <= rows.size(); ++k)
        fuzz::check(lines[k].count(u';') >= std::min(qsizetype(27), g::ZeilenGelesen.value(rows[k - 1]).count(u';')),
            "a saved student line without 28 fields");
    const MemoryGradeTable shown = again;
    g::resetAllForTests();
    fuzz::check(g::LeseKurslisteText(saved, QStringLiteral("092-K1 Deu1 (Mü).txt")),
        "the saved text is refused");
    const QVector<int> reread = SekiTable::shownRows(g::SchDat, g::KGroesse);
    fuzz::check(reread.size() == rows.size(), "the saved text has other students");
    MemoryGradeTable back(int(reread.size()), SekiTable::Cells);
    for (int k = 0; k < reread.size(); ++k) {
        SekiTable::fillRow(back, k, g::SchDat[reread[k]], sts, g::KursNiveau);
        for (int c = 0; c < SekiTable::Cells; ++c)
            fuzz::check(back.text(k, c) == shown.text(k, c).trimmed()
                    && back.computedLower(k, c) == shown.computedLower(k, c),
                "a saved grade came back otherwise");
    }
}

void windowTables(const QString& text, const Choice& choice)
{
    g::resetAllForTests();
    const QStringList lines = text.split(u'\n').mid(0, 12);
    const QStringList head = lines.value(0).split(u';');
    Weightings w;
    w.gewicht = head.value(0);
    w.gewichtS = head.value(1);
    w.gewichtS2 = head.value(2);
    w.Gewauf2 = head.size() > 3;
    const ColumnMap maps[3]
        = { ColumnMap::forSEKI(), ColumnMap::forVorstufe(), ColumnMap::forStudienstufe() };
    const int widths[3] = { 26, 24, 12 };
    for (int m = 0; m < 3; ++m) {
        CourseMode mode;
        mode.SEKI = m == 0;
        mode.VoJa = m == 1 && head.size() % 2 == 0;
        mode.Schulform = head.size() > 4 ? QStringLiteral("StS") : QStringLiteral("Gy");
        mode.StufeKurz = QStringLiteral("09");
        mode.Hj = 2;
        mode.pruefung = true;
        MemoryGradeTable table(0, widths[m]);
        for (int i = 1; i < lines.size(); ++i)
            table.addRow(lines[i].split(u';'));
        const MemoryGradeTable before = table;
        ReportRules r(table, maps[m], mode, w);
        r.Vorschlag(choice);
        r.Kontrolle(choice);
        fuzz::check(table.rowCount() == before.rowCount(), "a rule changed the row count");
        for (int row = 0; row < table.rowCount(); ++row)
            for (int col : { 0, 1, 2, 3, 4, 12, 13, 14, 15 })
                if (col < widths[m])
                    fuzz::check(table.text(row, col) == before.text(row, col),
                        "a rule wrote a name or absence cell");
    }
}
// 3. The Studienstufe grade list: the text as a course list, filled, the rules run, copied
//    back into the window's course, saved and read back: the same names and cells, 30 fields
//    per line (fewer only where it held fewer) and those after the 30th it held when read; the
//    clipboard text has 14 fields per student line.
void studienstCourseList(const QString& text, const Choice& choice)
{
    g::resetAllForTests();
    if (!g::LeseKurslisteText(text, QStringLiteral("S1-K Bio 2 (Xy).txt")))
        return;
    Kurs kurs = Kurs::fromGlobals();
    const QVector<int> rows = StudienstDaten::shownRows(kurs);
    MemoryGradeTable table(int(rows.size()), StudienstDaten::Columns);
    StudienstDaten::fill(kurs, rows, table);
    Weightings w;
    w.gewicht = kurs.GewichtLfkKl.isEmpty() ? QStringLiteral("40:60") : kurs.GewichtLfkKl;
    w.gewichtS = kurs.GewKlaus1;
    Choice c = choice;
    c.target = Target::Hj1;
    ReportRules r(table, ColumnMap::forStudienstufe(), CourseMode::of(kurs), w);
    r.Vorschlag(c);
    const int students = int(kurs.SchDat.size());
    StudienstDaten::copyBack(table, kurs, rows);
    fuzz::check(kurs.SchDat.size() == students, "the copy back wrote past the student table");
    const QString saved = StudienstDaten::saveText(kurs, table, rows, false, QStringLiteral("\n"));
    const QStringList lines = saved.split(u'\n');
    for (int k = 1; k < lines.size() - 1 && k <= rows.size(); ++k)
        fuzz::check(lines[k].count(u';') >= std::min(qsizetype(29), kurs.ZeilenGelesen.value(rows[k - 1]).count(u';'))
                + CourseList::weitereFelder(kurs.SchDat[rows[k - 1]]).size(),
            "a saved student line without 30 fields (or those it held when read) and those after the 30th");
    for (const QString& l : StudienstDaten::clipText(kurs, table, rows, QStringLiteral("\n"))
                                .split(u'\n')
                                .mid(1, rows.size())) // no student line after a header alone
        fuzz::check(l.count(u';') == 13, "a clipboard student line without 14 fields");
    g::resetAllForTests();
    fuzz::check(g::LeseKurslisteText(saved, QStringLiteral("S1-K Bio 2 (Xy).txt")),
        "the saved text is refused");
    const Kurs back = Kurs::fromGlobals();
    const QVector<int> again = StudienstDaten::shownRows(back);
    fuzz::check(again.size() == rows.size(), "the saved text has other students");
    MemoryGradeTable reread(int(again.size()), StudienstDaten::Columns);
    StudienstDaten::fill(back, again, reread);
    for (int k = 0; k < again.size(); ++k)
        for (int col = 2; col < StudienstDaten::Columns; ++col)
            fuzz::check(reread.text(k, col) == table.text(k, col).trimmed()
                    || reread.text(k, col) == zeilenfeld(table.text(k, col)).trimmed(),
                "a saved cell reads back changed");
}
// 4. The Vorstufe grade table: the text as a course list, filled, every cell left as the
//    teacher leaves it, the rules run, copied back by row tag: nothing but grade columns of
//    shown students changes and nothing is written past the student table; the saved text (30
//    fields per student line and the fields after the 30th it held when read) and the
//    clipboard text (30 fields per student line), no ";" from a cell, read back to the same
//    cells, the clipboard text with the stage it was written with.
void vorstufeCourseList(const QString& text, const Choice& choice)
{
    g::resetAllForTests();
    if (!g::LeseKurslisteText(text, QStringLiteral("VS1-G Deu 1 (Xy).txt")))
        return;
    Kurs kurs = Kurs::fromGlobals();
    const Kurs before = kurs;
    const QVector<int> rows = VorstufeTable::shownRows(kurs);
    MemoryGradeTable table(int(rows.size()), VorstufeTable::Cells);
    VorstufeTable::fill(table, kurs, rows);
    const CourseMode mode = CourseMode::of(kurs);
    for (int k = 0; k < rows.size(); ++k)
        for (int c = 1; c < VorstufeTable::Cells; ++c)
            VorstufeEntry::cellLeft(table, k, c, mode);
    const VorstufeTable::Kopf kopf = VorstufeTable::kopfVon(kurs);
    Weightings w;
    w.gewicht = kopf.gewicht;
    w.gewichtS = kopf.gewichtS;
    w.gewichtS2 = kopf.gewichtS2;
    w.Gewauf2 = kopf.gewauf2;
    ReportRules r(table, ColumnMap::forVorstufe(), mode, w);
    r.Vorschlag(choice);
    r.Kontrolle(choice);
    for (int k = 0; k < rows.size(); ++k)
        for (int c : { 0, 1, 12 })
            fuzz::check(table.text(k, c) == (c == 0 ? before.SchDat[rows[k]].value(1) : QString()),
                "a name or block mark changed");
    VorstufeTable::copyBack(table, kurs, rows);
    VorstufeTable::uebernehmen(kurs, kopf);
    fuzz::check(kurs.SchDat.size() == before.SchDat.size(), "the copy back wrote past the student table");
    for (int i = 0; i < before.SchDat.size(); ++i) {
        const bool shown = rows.contains(i);
        for (int c = 0; c < before.SchDat[i].size(); ++c) {
            const bool grade = shown && c >= 4 && c <= 26 && c != 14 && c != 25;
            if (!grade)
                fuzz::check(kurs.SchDat[i].value(c) == before.SchDat[i][c], "a cell outside the grades changed");
        }
    }

    // The file keeps the fields after the 30th a line held when read (no writer drops what it
    // did not understand); the clipboard's fixed form has the 30 fields alone.
    const auto readsBack = [&](const QString& saved, const QString& fileName, const char* what, bool asRead) {
        const QStringList lines = saved.split(u'\n');
        for (int k = 1; k <= rows.size() && k < lines.size(); ++k) {
            const qsizetype kept = asRead ? CourseList::weitereFelder(kurs.SchDat[rows[k - 1]]).size() : 0;
            // The file's line has no fewer fields than read (a line it does not change is written
            // as read); the clipboard's has 30.
            const qsizetype least = asRead ? std::min(qsizetype(29), kurs.ZeilenGelesen.value(rows[k - 1]).count(u';')) : 29;
            fuzz::check(asRead ? lines[k].count(u';') >= least + kept : lines[k].count(u';') == least,
                "a student line without 30 fields and those after the 30th it held when read");
        }
        g::resetAllForTests();
        fuzz::check(g::LeseKurslisteText(saved, fileName), what);
        const Kurs back = Kurs::fromGlobals();
        const QVector<int> again = VorstufeTable::shownRows(back);
        fuzz::check(again.size() == rows.size(), "the saved text has other students");
        MemoryGradeTable reread(int(again.size()), VorstufeTable::Cells);
        VorstufeTable::fill(reread, back, again);
        for (int k = 0; k < again.size() && k < rows.size(); ++k)
            for (int c = 2; c < VorstufeTable::Cells; ++c)
                fuzz::check(reread.text(k, c) == zeilenfeld(table.text(k, c)).trimmed(),
                    "a saved cell reads back changed");
        return back;
    };
    readsBack(VorstufeSave::text(kurs, table, rows, false), QStringLiteral("VS1-G Deu 1 (Xy).txt"),
        "the saved text is refused", true);
    // The clipboard text has no file name: its stage is in header field 3.
    const QString clip = VorstufeSave::clipboardText(kurs, table, rows);
    if (rows.isEmpty())
        return;
    const Kurs back = readsBack(clip, QString(), "the clipboard text is refused", false);
    const auto stufe = back.stufeAusFeld(Kopfzeile::lies(back.KopfzeileGelesen)[KopfFeld::Stufe]);
    if (kurs.sem >= 0)
        fuzz::check(stufe && stufe->stufeKurz == QLatin1String("VS") && stufe->vorstuf,
            "the clipboard text lost its stage");
}

// 5. The SEK I clipboard: the text as a course list, filled, put on the clipboard as text and
//    read back as the clipboard load reads it: the same students with the same cells, each
//    student line as the file save writes it, and header field 3 tells a SEK I list.
void sekiClipboard(const QString& text)
{
    g::resetAllForTests();
    (void)SekiImport::clipSeki(text);
    if (!g::LeseKurslisteText(text, QStringLiteral("092-K1 Deu1 (Mü).txt")))
        return;
    const bool sts = g::Schulform == QLatin1String("StS");
    const Kurs kurs = Kurs::fromGlobals();
    const QVector<int> rows = SekiTable::shownRows(kurs.SchDat, kurs.KGroesse);
    MemoryGradeTable table(int(rows.size()), SekiTable::Cells);
    for (int k = 0; k < rows.size(); ++k)
        SekiTable::fillRow(table, k, kurs.SchDat[rows[k]], sts, kurs.KursNiveau);
    const QString clip = SekiSave::clipboardText(kurs, table, rows, QStringLiteral("\n"), QString());
    fuzz::check(!clip.endsWith(u'\n') || rows.isEmpty(), "the clipboard text ends with a line end");
    const QStringList lines = clip.split(u'\n');
    fuzz::check(lines.size() == qMax(2, int(rows.size()) + 1), "the clipboard text has a line per row");
    const QStringList saved = SekiSave::schuelerzeilen(kurs, table, rows);
    for (int k = 1; k <= rows.size(); ++k)
        fuzz::check(lines[k] == saved.value(k - 1), "a clipboard student line is not the line the save writes");
    // A negative semester is kept as the list holds it, and "09-1" names no stage: as for the
    // Vorstufe, a semester the header cannot carry after the stage is not read back.
    if (kurs.sem >= 0)
        fuzz::check(SekiImport::clipSeki(clip).value_or(false), "the clipboard header names no SEK I stage");
    g::resetAllForTests();
    fuzz::check(g::LeseKurslisteText(clip, QString()), "the clipboard text is refused");
    const QVector<int> back = SekiTable::shownRows(g::SchDat, g::KGroesse);
    fuzz::check(back.size() == rows.size(), "the clipboard text has other students");
    MemoryGradeTable reread(int(back.size()), SekiTable::Cells);
    for (int k = 0; k < back.size(); ++k) {
        SekiTable::fillRow(reread, k, g::SchDat[back[k]], sts, g::KursNiveau);
        for (int c = 0; c < SekiTable::Cells; ++c)
            fuzz::check(reread.text(k, c) == zeilenfeld(table.text(k, c)).trimmed()
                    || reread.text(k, c) == table.text(k, c).trimmed(),
                "a cell came back from the clipboard otherwise");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::begin();
    const QString text = fuzz::text(data, size);
    const Choice choice = choiceOf(text);
    sekiCourseList(text, choice);
    fuzz::begin();
    windowTables(text, choice);
    fuzz::begin();
    vorstufeCourseList(text, choice);
    fuzz::begin();
    studienstCourseList(text, choice);
    fuzz::begin();
    sekiClipboard(text);
    fuzz::noUnexpectedError();
    g::resetAllForTests();
    return 0;
}
