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
    int col = -1;
    for (int i = 0; i < 8; ++i)
        if (ticks[std::size_t(i)])
            col = i < 4 ? 5 + i : 12 + i;
    return col;
}

bool klausur(GradeTable& table, const QByteArray& data, int spalte, const CourseMode& mode)
{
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
    QStringList names;
    for (int t = 0; t < table.rowCount(); ++t)
        names << table.text(t, 0);
    QStringList refused;
    for (const StudienstDaten::Eintrag& e : StudienstDaten::testImport(list, names, spalte, mode, &refused))
        table.setText(e.row, e.col, e.text);
    table.markUnsaved();
    // Grades a typed entry would refuse are not taken; the cells keep what they held.
    if (!refused.isEmpty())
        Dialogs::msgBox(QStringLiteral("Ungültige Eingabe"),
            GradeEntry::refusedImportText(refused, VorstufeTable::captions().value(spalte), mode));
}

namespace
{
// A grade's value in the Vorstufe's means: its points, never levelled.
ZensurenDat::Wert punkte(const QString& grade, const CourseMode& mode)
{
    return { ZensurenDat::WertSEKII(grade, mode), false };
}

// Why the window refuses a half-year list.
QString refusal(const StudienstDaten::Halbjahr& h)
{
    switch (h.refusal) {
    case StudienstDaten::Halbjahr::Refusal::PercentOver100:
        return QStringLiteral("Die Prozentsätze der schriftlichen Spalten ergeben mehr als 100.");
    case StudienstDaten::Halbjahr::Refusal::OralOver100:
        return QStringLiteral("Die Prozentsätze der mündlichen Spalten ergeben mehr als 100.");
    case StudienstDaten::Halbjahr::Refusal::PercentInvalid:
        return StudienstDaten::prozentFehlerText(h);
    case StudienstDaten::Halbjahr::Refusal::None:
        break;
    }
    return {};
}
} // namespace

std::optional<QString> halbjahr(GradeTable& table, Kurs& kurs, const QVector<int>& rows,
    const QByteArray& data, int hj, const CourseMode& mode)
{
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
    const bool zwei = hj == 2;
    QStringList names;
    for (int t = 0; t < table.rowCount(); ++t)
        names << table.text(t, 0);
    const StudienstDaten::HalbjahrZiel ziel { 10, zwei ? 16 : 5, zwei ? 20 : 9, zwei ? 21 : 10, -1, punkte };
    const StudienstDaten::Halbjahr h = StudienstDaten::halbjahrImport(list, names, mode, ziel);
    // The written tests reach the students' lines with the copy back of the save.
    if (!HalbjahrDatei::uebernehmen(table, h, refusal(h), QStringLiteral("Die Halbjahresnoten wurden nicht geladen.")))
        return std::nullopt;
    return h.gewicht;
}

} // namespace VorstufeImport
