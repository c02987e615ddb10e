// The saved text of a SEK I course list with grades, read back by the course list reader.
#include "RulesTestEnv.h"

#include "core/CourseLoad.h"
#include "reportgrades/SekiSave.h"
#include "reportgrades/SekiTable.h"

namespace g = globalsModule;

namespace
{
const QString kList = "StS;2;Klasse 9;G;0;Deutsch 9;Herr Xyz;4;Mo 1/2;3;25:25:50;30:70;50:50;2;"
                      "30:70;Thema;4;31;HH1\n"
                      "Adam, Ana;9a (Tut);;1;0;0;E2;G3;;;E3;2;E2;1;0;0;0;2-;;;;;;G2;;2;G3;;\n"
                      "\n"
                      "Berg, Bo;9a;;;;;3;4;;;;;;2;;;;4;;;;;;4;;4;;\n";

struct Loaded {
    Kurs kurs;
    QVector<int> rows;
    MemoryGradeTable table { 0, SekiTable::Cells };
};

Loaded load(const QString& text)
{
    // The reader works on globals. Without the reset, values of an earlier load could pass for
    // values read from this text.
    g::resetAllForTests();
    EXPECT_TRUE(g::LeseKurslisteText(text, "092-G Deu1 (Xy).txt"));
    Loaded l;
    l.kurs = Kurs::fromGlobals();
    l.rows = SekiTable::shownRows(l.kurs.SchDat, l.kurs.KGroesse);
    l.table = MemoryGradeTable(int(l.rows.size()), SekiTable::Cells);
    for (int k = 0; k < l.rows.size(); ++k)
        SekiTable::fillRow(l.table, k, l.kurs.SchDat[l.rows[k]], true, l.kurs.KursNiveau);
    return l;
}
} // namespace

TEST_F(RulesTest, SekiSaveAndReloadKeepsEveryGradeWithItsStudent)
{
    Loaded l = load(kList);
    ASSERT_EQ(l.rows, (QVector<int> { 1, 3 }));
    l.table.setText(1, 11, "G2;x"); // a ";" typed somehow must not split the line
    l.table.setText(1, 23, "G3");
    l.table.setComputedLower(1, SekiTable::LevelCell2, true);
    for (int k = 0; k < l.rows.size(); ++k)
        SekiTable::copyRowBack(l.table, k, l.kurs.SchDat[l.rows[k]], true, l.kurs.KursNiveau);
    const QString text = SekiSave::text(l.kurs, l.table, l.rows, false);
    const QStringList lines = text.split('\n');
    ASSERT_EQ(lines.size(), 4) << text.toStdString(); // header, two students, end
    EXPECT_EQ(lines[3], "");
    // Each line keeps the fields it held as read (29 and 28).
    EXPECT_EQ(lines[1].count(';'), 28) << lines[1].toStdString();
    EXPECT_EQ(lines[2].count(';'), 27) << lines[2].toStdString();
    const QStringList h = lines[0].split(';');
    EXPECT_EQ(h.size(), 19);
    EXPECT_EQ(h[1], "2");
    EXPECT_EQ(h[2], "Klasse 9") << "the long form of the stage stays as read";
    EXPECT_EQ(h[9], "3") << "the number of tests is kept";
    EXPECT_EQ(h[14], "30:70") << "the exam weighting is kept";
    EXPECT_EQ(h[17], "31");

    Loaded back = load(text);
    // The blank line is not written, so Bo moves from student 3 to student 2 while his table row
    // stays 1.
    ASSERT_EQ(back.rows, (QVector<int> { 1, 2 }));
    EXPECT_EQ(back.table.text(0, 0), "Adam, Ana");
    EXPECT_EQ(back.table.text(0, 5), "E2");
    EXPECT_EQ(back.table.text(0, 13), "0");
    EXPECT_TRUE(back.table.computedLower(0, SekiTable::LevelCell1));
    EXPECT_EQ(back.table.text(1, 0), "Berg, Bo");
    // The semicolon came back as a blank. Written as it was, it would have pushed x and all later
    // fields one place on.
    EXPECT_EQ(back.table.text(1, 11), "G2 x");
    EXPECT_EQ(back.table.text(1, 23), "G3");
    EXPECT_EQ(back.table.text(1, 22), "4");
    EXPECT_TRUE(back.table.computedLower(1, SekiTable::LevelCell2));
    EXPECT_FALSE(back.table.computedLower(1, SekiTable::LevelCell1));
    EXPECT_EQ(back.kurs.SchDat[1].value(2), "9a (Tut)");
}

TEST_F(RulesTest, SekiSaveOfAnEmptyTableAndTheEncipheredForm)
{
    Loaded l = load(kList);
    MemoryGradeTable empty(0, SekiTable::Cells);
    // The course still holds both students, but without table rows the header line is all that is
    // written.
    const QString plain = SekiSave::text(l.kurs, empty, {}, false);
    EXPECT_EQ(plain.count('\n'), 1);
    EXPECT_TRUE(plain.endsWith('\n'));
    const QString bin = SekiSave::text(l.kurs, l.table, l.rows, true);
    // One line end each for the header and the two students. This form uses a carriage return
    // where the plain one has a line feed.
    EXPECT_EQ(bin.count('\r'), 3);
    EXPECT_FALSE(bin.contains('\n'));
}
