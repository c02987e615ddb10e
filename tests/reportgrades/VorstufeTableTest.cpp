// The Vorstufe grade table: filled from the course by row tags, written back, the fields
// beside it.
#include "RulesTestEnv.h"

#include "core/CourseLoad.h"
#include "reportgrades/VorstufeTable.h"

namespace g = globalsModule;

namespace
{
// Student columns 1..30 of a line whose column k holds "c<k>" (the name "N, <tag>").
QString line(const QString& tag)
{
    QStringList f { "N, " + tag };
    for (int c = 2; c <= 30; ++c)
        f << QString("%1c%2").arg(tag).arg(c);
    return f.join(';');
}

Kurs course(const QString& text, const QString& file = "VS1-G Deu 1 (Xy).txt")
{
    g::resetAllForTests();
    EXPECT_TRUE(g::LeseKurslisteText(text, file));
    return Kurs::fromGlobals();
}

const QString kHeader = "Gy;1;VS1;G;0;Deutsch 1;Herr Xyz;4;Mo 1/2;2;20:40:40;;50:50;2;;Lyrik;4/3;12;HH\n";
} // namespace

// Inside the two half-year blocks the column is the cell plus 2, as 2 to 4 and 22 to 24 show. The
// block marks, cells 1 and 12, break that pattern with columns 14 and 25, and a cell outside the
// table gives -1.
TEST_F(RulesTest, VorstufeCellsShowTheirStudentColumns)
{
    const std::vector<std::pair<int, int>> cases { { 0, 1 }, { 1, 14 }, { 2, 4 }, { 11, 13 },
        { 12, 25 }, { 13, 15 }, { 22, 24 }, { 23, 26 }, { 24, -1 }, { -1, -1 } };
    for (const auto& [cell, col] : cases)
        EXPECT_EQ(VorstufeTable::studentColumn(cell), col) << cell;
    EXPECT_EQ(VorstufeTable::captions().size(), VorstufeTable::Cells);
}

TEST_F(RulesTest, VorstufeFillSkipsBlankNamesAndCopyBackKeepsEachRowWithItsStudent)
{
    // The middle line has a class but only blanks as its name. It is not shown, yet it keeps index
    // 2, so the second table row belongs to student 3.
    Kurs k = course(kHeader + line("a") + "\n" + "   ;7b\n" + line("b") + "\n");
    const QVector<int> rows = VorstufeTable::shownRows(k);
    ASSERT_EQ(rows, (QVector<int> { 1, 3 }));
    MemoryGradeTable t(int(rows.size()), VorstufeTable::Cells);
    VorstufeTable::fill(t, k, rows);

    EXPECT_EQ(t.text(1, 0), "N, b");
    EXPECT_EQ(t.text(1, 1), "") << "block marks stay empty";
    EXPECT_EQ(t.text(1, 12), "");
    EXPECT_EQ(t.text(1, 2), "bc4");
    EXPECT_EQ(t.text(1, 11), "bc13");
    EXPECT_EQ(t.text(1, 13), "bc15");
    EXPECT_EQ(t.text(1, 23), "bc26");

    t.setText(1, 11, "09");
    t.setText(1, 23, "nb");
    t.setText(0, 5, "");
    VorstufeTable::copyBack(t, k, rows);
    EXPECT_EQ(k.SchDat[3][13], "09") << "the second row goes to the third student line";
    EXPECT_EQ(k.SchDat[3][26], "nb");
    EXPECT_EQ(k.SchDat[1][7], "");
    // Text typed into a block mark must not reach column 14, which holds a value of its own
    // ("ac14", "bc14") that the table never shows.
    t.setText(1, 1, "x");
    VorstufeTable::copyBack(t, k, rows);
    for (int c : { 1, 2, 3, 14, 25, 27, 28, 29, 30 }) { // levels of a SEK I list stay
        EXPECT_EQ(k.SchDat[1][c], c == 1 ? "N, a" : QString("ac%1").arg(c)) << c;
        EXPECT_EQ(k.SchDat[3][c], c == 1 ? "N, b" : QString("bc%1").arg(c)) << c;
    }
    EXPECT_EQ(k.SchDat[2].value(1).trimmed(), "") << "the blank line is not touched";
    EXPECT_EQ(k.SchDat[2].value(13), "");
}

// "Not readable" and "faulty" are different answers: "4" and the empty text give no sums but are
// not faulty, since they have no "/". "x/" has one and is both. An empty part counts as 0, so "/3"
// is 0 and 3.
TEST_F(RulesTest, VorstufeWeeklyLessonSums)
{
    struct Case {
        const char* text;
        std::optional<std::pair<int, int>> sums;
    };
    // Whole hours 0 to 99 or an empty part; anything else is faulty, never cut into a number.
    const std::vector<Case> cases { { "4/3", std::pair { 4, 3 } }, { "/3", std::pair { 0, 3 } },
        { "99/0", std::pair { 99, 0 } }, { "2.5/3", std::nullopt }, { "x/", std::nullopt },
        { "99999999999/3", std::nullopt }, { "-1/3", std::nullopt }, { "100/3", std::nullopt },
        { "4", std::nullopt }, { "", std::nullopt } };
    for (const Case& c : cases) {
        EXPECT_EQ(VorstufeTable::wochenstunden(c.text), c.sums) << c.text;
        EXPECT_EQ(VorstufeTable::wochenstundenFehlerhaft(c.text), !c.sums && QString(c.text).contains('/'))
            << c.text;
    }
}

TEST_F(RulesTest, VorstufeHeaderFieldsBothWays)
{
    Kurs k = course(kHeader + line("a") + "\n");
    VorstufeTable::Kopf h = VorstufeTable::kopfVon(k);
    EXPECT_EQ(h.kursart, "G");
    EXPECT_EQ(h.gewichtS, "20:40:40");
    EXPECT_EQ(h.gewicht, "50:50");
    EXPECT_EQ(h.thema, "Lyrik");
    EXPECT_EQ(h.wostu1, 4);
    EXPECT_EQ(h.wostu2, 3);
    EXPECT_TRUE(h.gewauf2);

    // Line ends in the topic would break the one-line header. Each becomes a single blank, and
    // "\r\n" counts as one line end, not two.
    h.thema = "Lyrik\nund\r\nProsa";
    h.wostu1 = 2;
    h.wostu2 = 7;
    h.gewauf2 = false;
    // Turns the fields back into header texts: 2 and 7 become "2/7", and a cleared gewauf2 is
    // stored as "0".
    VorstufeTable::uebernehmen(k, h);
    EXPECT_EQ(k.Thema, "Lyrik und Prosa");
    EXPECT_EQ(k.WostSum, "2/7");
    EXPECT_EQ(k.GewHj, "0");

    // Another course without sums starts at 0 and 0, and an empty weighting shows 40:60.
    Kurs other = course("Gy;2;VS2;G;0;Mathe 2;Frau Q;4;;;;;;1;;;4;;HH\n" + line("c") + "\n",
        "VS2-G Mat 2 (Qq).txt");
    // The sums field here is "4" without a "/", so it cannot be read and both values start at 0.
    // The 40:60 is only shown: kopfVon leaves the course's own weighting empty, as the check on
    // GewichtLfkKl requires.
    const VorstufeTable::Kopf o = VorstufeTable::kopfVon(other);
    EXPECT_EQ(o.wostu1, 0);
    EXPECT_EQ(o.wostu2, 0);
    EXPECT_EQ(o.gewicht, "40:60");
    EXPECT_EQ(other.GewichtLfkKl, "");
    EXPECT_FALSE(o.gewauf2);
}
