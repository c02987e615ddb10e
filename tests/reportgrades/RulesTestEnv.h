#pragma once
// Fixture of the report-grade rule tests: fresh globals, a program folder, a set clock and
// small grade tables built cell by cell.
#include "reportgrades/ReportRules.h"
#include "support/ProgramStateTest.h"

#include <map>
#include <vector>

// One student row: column -> text; column 0 (the name) is filled in when missing.
using Row = std::map<int, QString>;

class RulesTest : public ProgramStateTest
{
protected:
    void SetUp() override
    {
        ProgramStateTest::SetUp();
        setMonth(10);
    }
    static void setMonth(int month)
    {
        Clock::setNow(QDateTime(QDate(2026, month, 15), QTime(10, 0)));
    }
};

inline int columnsOf(const ColumnMap& m)
{
    switch (m.window) {
    case ReportWindow::SEKI:
        return 26;
    case ReportWindow::Vorstufe:
        return 24;
    case ReportWindow::Studienstufe:
        return 12;
    }
    return 26;
}

inline MemoryGradeTable makeTable(const ColumnMap& m, const std::vector<Row>& rows)
{
    MemoryGradeTable t(0, columnsOf(m));
    int n = 0;
    for (const Row& r : rows) {
        t.addRow();
        const int row = t.rowCount() - 1;
        t.setText(row, 0, QStringLiteral("Schüler%1, Vorname").arg(++n));
        for (const auto& [col, text] : r)
            t.setText(row, col, text);
    }
    t.clearUnsavedMarks();
    return t;
}

inline CourseMode sekiMode(
    const QString& schulform = "Gy", const QString& stufe = "08", int hj = 2, bool pruefung = false)
{
    CourseMode m;
    m.SEKI = true;
    m.Schulform = schulform;
    m.StufeKurz = stufe;
    m.Hj = hj;
    m.pruefung = pruefung;
    return m;
}

inline CourseMode vorstufeMode(bool voja, int hj = 2)
{
    CourseMode m;
    m.VoJa = voja;
    m.Schulform = "Gy";
    m.StufeKurz = voja ? "VJ" : "VS";
    m.Hj = hj;
    return m;
}

inline CourseMode studienstufeMode()
{
    CourseMode m;
    m.Schulform = "Gy";
    m.StufeKurz = "S";
    m.Hj = 1;
    return m;
}

inline Weightings weights(const QString& gewicht = "40:60", const QString& s1 = {},
    const QString& s2 = {}, bool gewauf2 = false)
{
    Weightings w;
    w.gewicht = gewicht;
    w.gewichtS = s1;
    w.gewichtS2 = s2;
    w.Gewauf2 = gewauf2;
    return w;
}

// Cell marks as one text: "" none, "bold", "italic", "both".
inline QString marks(const GradeTable& t, int row, int col)
{
    const bool b = t.computedLower(row, col), i = t.computedHigher(row, col);
    return b && i ? "both" : b ? "bold" : i ? "italic" : "";
}
