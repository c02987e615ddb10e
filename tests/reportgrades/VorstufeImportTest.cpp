// The class-test import of the Vorstufe window: by name into the ticked column.
#include "RulesTestEnv.h"

#include "reportgrades/VorstufeImport.h"
#include "reportgrades/VorstufeTable.h"

namespace
{
QByteArray testList(const QStringList& students)
{
    QString t = "Gy;VS1;G;Deutsch 1;Herr Xyz;0;N\nA1;A2;;;;;;;;\n10;10;;;;;;;;\n1;2;3;4;5;6;\n";
    for (const QString& s : students)
        t += s + "\n";
    return t.toUtf8();
}

MemoryGradeTable table(const QStringList& names)
{
    MemoryGradeTable t(0, VorstufeTable::Cells);
    for (const QString& n : names)
        t.addRow({ n });
    return t;
}

QString line(const QString& name, const QString& grade)
{
    return name + ";;;;;;;;;;;;" + grade;
}
} // namespace

TEST_F(RulesTest, VorstufeTestImportTargetIsTheHighestTickedBox)
{
    std::array<bool, 8> ticks {};
    EXPECT_EQ(VorstufeImport::klausurSpalte(ticks), -1);
    ticks[4] = true;
    EXPECT_EQ(VorstufeImport::klausurSpalte(ticks), 16);
    ticks[1] = true;
    ticks[6] = true;
    EXPECT_EQ(VorstufeImport::klausurSpalte(ticks), 18);
    ticks = {};
    ticks[3] = true;
    EXPECT_EQ(VorstufeImport::klausurSpalte(ticks), 8);
}

TEST_F(RulesTest, VorstufeTestImportMatchesByName)
{
    MemoryGradeTable t = table({ "Adam, Ana", "Berg, Bo", "Cem, Cy ", "Berg, Bo", "Dorn, Di" });
    t.setText(4, 6, "07");
    const QByteArray data = testList({ line("adam, ana (VS1)", "11"), line("Berg, Bo,", "09"),
        line("Cem, Cy", "05"), line("Dorn, Di", ""), line("Berg, Bo", "10"), "Adam, Ana;1;2" });
    ScriptedDialogs d;
    ASSERT_TRUE(VorstufeImport::klausur(t, data, 6));
    EXPECT_EQ(t.text(0, 6), "11") << "letter case and the addition in parentheses";
    EXPECT_EQ(t.text(1, 6), "10") << "a later line wins";
    EXPECT_EQ(t.text(3, 6), "10") << "both rows of that name";
    EXPECT_EQ(t.text(2, 6), "") << "a row name with a trailing blank matches no line";
    EXPECT_EQ(t.text(4, 6), "07") << "an empty grade keeps the cell";
    EXPECT_EQ(t.text(0, 5), "");
    EXPECT_EQ(t.unsavedMarks(), 1);
}

TEST_F(RulesTest, VorstufeTestImportRefusedListChangesNothing)
{
    MemoryGradeTable t = table({ "Adam, Ana" });
    QByteArray blankHeader = testList({ line("Adam, Ana", "11") });
    blankHeader.replace(0, blankHeader.indexOf('\n'), " ");
    ScriptedDialogs d;
    d.message("Liste kann nicht gelesen werden. Falsches Format.");
    EXPECT_FALSE(VorstufeImport::klausur(t, blankHeader, 5));
    EXPECT_EQ(t.text(0, 5), "");
    EXPECT_EQ(t.unsavedMarks(), 0);
}
