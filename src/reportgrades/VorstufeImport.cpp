// The class-test import of the Vorstufe window.
#include "reportgrades/VorstufeImport.h"

#include "reportgrades/GradeEntry.h"

#include "reportgrades/HalbjahrDatei.h"
#include "reportgrades/VorstufeTable.h"
#include "reportgrades/StudienstDaten.h"

#include "core/Grades.h"
#include "core/HalfYearList.h"
#include "core/TestList.h"
#include "platform/Dialogs.h"

namespace VorstufeImport
{

int klausurSpalte(const std::array<bool, 8>& ticks)
{
    // The loop has no break, so a later tick overwrites an earlier one. Ticks at index 1 and 5
    // first give column 6, then 16 + 1 = 17, and 17 is returned.
    int col = -1;
    for (int i = 0; i < 8; ++i)
        if (ticks[std::size_t(i)])
            col = i < 4 ? GradeEntry::block(1).schr1 + i : GradeEntry::block(2).schr1 + (i - 4);
    return col;
}

bool klausur(GradeTable& table, const QByteArray& data, int spalte, const CourseMode& mode)
{
    // The list is read in full before the table is touched, so a refused list leaves both the
    // cells and the unsaved mark as they were.
    TestList::Content list;
    const TestList::Refusal r = TestList::read(data, list);
    if (r != TestList::Refusal::None) {
        Dialogs::msgBox(TestList::refusalText(r));
        return false;
    }
    klausur(table, list, spalte, mode);
    return true;
}

void klausur(GradeTable& table, const TestList::Content& list, int spalte, const CourseMode& mode)
{
    // One entry per table row, empty names included, because the row of each returned entry is
    // used directly as a table row. Leaving out a blank name would shift the grades below it to
    // other students.
    QStringList names;
    for (int t = 0; t < table.rowCount(); ++t)
        names << table.text(t, 0);
    QStringList refused;
    Namensgleich::Zuordnung gleich;
    for (const StudienstDaten::Eintrag& e : StudienstDaten::testImport(list, names, spalte, mode, &refused, &gleich))
        table.setText(e.row, e.col, e.text);
    // Set even when no entry was written, for example when no name of the list matches a row.
    table.markUnsaved();
    Namensgleich::melden(gleich);
    // Grades a typed entry would refuse are not taken; the cells keep what they held.
    if (!refused.isEmpty())
        Dialogs::msgBox(QStringLiteral("Ungültige Eingabe"),
            GradeEntry::refusedImportText(refused, VorstufeTable::captions().value(spalte), mode));
}

HalfYearImport::Ziel halbjahrZiel(int hj)
{
    // Any value of hj other than 2 means half-year 1.
    const GradeEntry::Block b = GradeEntry::block(hj == 2 ? 2 : 1);
    return { .columns = HalfYearImport::UpperSchoolColumns, .schr1 = b.schr1, .S = b.S, .M = b.M,
        .ges = -1, .wert = HalfYearImport::punkte };
}

QString refusalText(const HalfYearImport::Halbjahr& h)
{
    using Refusal = HalfYearImport::Halbjahr::Refusal;
    // There is no default branch: None, or a value not listed here, ends in the empty text after
    // the switch.
    switch (h.refusal) {
    case Refusal::PercentOver100:
        return QStringLiteral("Die Prozentsätze der schriftlichen Spalten ergeben mehr als 100.");
    case Refusal::OralOver100:
        return QStringLiteral("Die Prozentsätze der mündlichen Spalten ergeben mehr als 100.");
    case Refusal::PercentInvalid:
        return HalfYearImport::prozentFehlerText(h);
    case Refusal::None:
        break;
    }
    return {};
}

QString nichtGeladenText() { return QStringLiteral("Die Halbjahresnoten wurden nicht geladen."); }

std::optional<QString> halbjahr(GradeTable& table, Kurs& kurs, const QVector<int>& rows,
    const QByteArray& data, int hj, const CourseMode& mode)
{
    // A refused list returns before the table is passed on, so nothing in it can have changed by
    // then.
    HalfYearList::Content list;
    const HalfYearList::Refusal r = HalfYearList::read(data, list);
    if (r != HalfYearList::Refusal::None) {
        Dialogs::msgBox(HalfYearList::refusalText(r));
        return std::nullopt;
    }
    return halbjahr(table, kurs, rows, list, hj, mode);
}

std::optional<QString> halbjahr(GradeTable& table, Kurs& /*kurs*/, const QVector<int>& /*rows*/,
    const HalfYearList::Content& list, int hj, const CourseMode& mode)
{
    // What belongs to this window goes in as arguments: its target columns, the function that
    // words a refusal and the closing sentence. The result is handed up unchanged, nullopt
    // included.
    return HalbjahrDatei::uebernehmen(table, list, mode, halbjahrZiel(hj), refusalText, nichtGeladenText());
}

} // namespace VorstufeImport
