// The SEK I grade table against the student table.
#include "RulesTestEnv.h"

#include "reportgrades/SekiTable.h"

using namespace SekiTable;
using WeightingFields::Box;
using WeightingFields::SourceBoxes;

namespace
{
QStringList studentLine(const QString& name, const QString& tag)
{
    QStringList s(32, QString());
    s[1] = name;
    s[2] = "7b";
    for (int c = 4; c <= 28; ++c)
        s[c] = tag + QString::number(c);
    s[29] = "keep29";
    return s;
}
} // namespace

// Every cell but the name and the level marks is one field of the student line: what a cell
// holds is written into its field alone, and that field reads back into the same cell.
TEST(SekiTable, EachCellIsWrittenIntoOneFieldThatReadsBackIntoIt)
{
    QStringList read = studentLine("Adam, Ana", "a");
    read[14] = read[25] = "2"; // levels as a Stadtteilschule writes them
    for (int cell = 1; cell < Cells; ++cell) {
        if (cell == LevelCell1 || cell == LevelCell2)
            continue;
        SCOPED_TRACE(cell);
        MemoryGradeTable t(1, Cells);
        fillRow(t, 0, read, true, 0);
        t.setText(0, cell, "neu");
        QStringList written = read;
        copyRowBack(t, 0, written, true, 0);
        int changed = 0;
        for (int f = 0; f < written.size(); ++f)
            if (written[f] != read.value(f))
                ++changed;
        EXPECT_EQ(changed, 1) << "the cell's text goes into one field";
        MemoryGradeTable back(1, Cells);
        fillRow(back, 0, written, true, 0);
        for (int c = 0; c < Cells; ++c)
            EXPECT_EQ(back.text(0, c), c == cell ? QStringLiteral("neu") : t.text(0, c)) << c;
    }
    // the name and the class are read, never written
    MemoryGradeTable t(1, Cells);
    fillRow(t, 0, read, true, 0);
    EXPECT_EQ(t.text(0, 0), "Adam, Ana");
    t.setText(0, 0, "Berg, Bo");
    QStringList written = read;
    copyRowBack(t, 0, written, true, 0);
    EXPECT_EQ(written[1], "Adam, Ana");
    EXPECT_EQ(written[2], "7b");
}

TEST(SekiTable, BlankLinesKeepEveryGradeWithItsStudent)
{
    // Student 2 is a blank line between two named students; 5 is beyond KGroesse.
    QVector<QStringList> schDat(6, QStringList(32, QString()));
    schDat[1] = studentLine("Adam, Ana", "a");
    schDat[2] = studentLine("   ", "blank");
    schDat[3] = studentLine("Berg, Bo", "b");
    schDat[4] = studentLine("", "");
    schDat[5] = studentLine("Zeh, Zoe", "z");
    const QVector<int> rows = shownRows(schDat, 4);
    ASSERT_EQ(rows, (QVector<int> { 1, 3 }));

    MemoryGradeTable t(int(rows.size()), Cells);
    for (int k = 0; k < rows.size(); ++k)
        fillRow(t, k, schDat[rows[k]], false, 0);
    EXPECT_EQ(t.text(1, 0), "Berg, Bo");
    EXPECT_EQ(t.text(1, 23), "b26");
    EXPECT_EQ(t.text(1, 25), "b28") << "exam cells are kept whether shown or not";

    t.setText(1, 11, "2+");
    const QVector<QStringList> before = schDat;
    for (int k = 0; k < rows.size(); ++k)
        copyRowBack(t, k, schDat[rows[k]], false, 0);
    EXPECT_EQ(schDat[3][13], "2+");
    EXPECT_EQ(schDat[2], before[2]) << "the blank line is not written";
    EXPECT_EQ(schDat[1][29], "keep29");
    EXPECT_EQ(schDat[3][2], "7b");
    EXPECT_EQ(schDat[1][14], "a14") << "no levels shown outside a Stadtteilschule: kept as read";
    EXPECT_EQ(schDat[1][25], "a25");
    for (int c : { 4, 12, 13, 15, 24, 26, 28 })
        EXPECT_EQ(schDat[1][c], before[1][c]) << c;
}

TEST(SekiTable, LevelMarksAtAStadtteilschule)
{
    struct Case {
        QString level;
        int kursNiveau;
        bool sts, bold;
        QString written;
    } cases[] = {
        { "1", 0, true, true, "1" },
        { "2", 0, true, false, "2" },
        // A level whose mark stays as the field reads is kept as read (an empty field is the
        // standard level, as "2" is; every level of a raised course is raised).
        { "", 0, true, false, "" },
        { "x", 0, true, false, "x" },
        { "2", 1, true, true, "2" },
        { "", 1, true, true, "" },
        // outside a Stadtteilschule none is shown: kept as read
        { "1", 0, false, false, "1" },
        { "x", 1, false, false, "x" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level.toStdString());
        QStringList s = studentLine("Adam, Ana", "a");
        s[14] = c.level;
        s[25] = c.level;
        MemoryGradeTable t(1, Cells);
        fillRow(t, 0, s, c.sts, c.kursNiveau);
        EXPECT_EQ(t.computedLower(0, LevelCell1), c.bold);
        EXPECT_EQ(t.computedLower(0, LevelCell2), c.bold);
        EXPECT_EQ(t.text(0, LevelCell1), "");
        copyRowBack(t, 0, s, c.sts, c.kursNiveau);
        EXPECT_EQ(s[14], c.written);
        EXPECT_EQ(s[25], c.written);
        if (c.sts && c.kursNiveau == 0) {
            // A mark the teacher changed is written.
            t.setComputedLower(0, LevelCell1, !c.bold);
            copyRowBack(t, 0, s, c.sts, c.kursNiveau);
            EXPECT_EQ(s[14], c.bold ? "2" : "1");
        }
    }
}

TEST(SekiTable, ExamColumns)
{
    struct Case {
        QString schulform, stufe, fach;
        bool shown;
    } cases[] = {
        { "StS", "09", "Eng", true },
        { "StS", "10", "Mat", true },
        { "StS", "08", "Deu", false },
        { "StS", "10", "Bio", false },
        { "Gy", "10", "Deu", true },
        { "Gy", "09", "Deu", false },
        { "Gy", "10", "Frz", false },
        { "StS", "", "Deu", false },
        { "StS", "VS", "Deu", false },
    };
    for (const Case& c : cases)
        EXPECT_EQ(examColumns(c.schulform, c.stufe, c.fach), c.shown)
            << (c.schulform + c.stufe + c.fach).toStdString();
}

TEST(SekiTable, CalculationModeRoundTrip)
{
    struct Case {
        int stored, hj;
        int written; // after fill and copy back; -1: the stored code stays
    } cases[] = {
        { 11, 1, 11 },
        { 12, 1, 12 },
        { 21, 2, 21 },
        { 22, 2, 22 },
        { 30, 2, 30 },
        { 31, 2, 31 },
        { 32, 2, 32 },
        { 33, 2, 33 },
        { 0, 2, 11 },
        { 1, 1, 21 },
        { 2, 1, 33 },
        { -1, 1, 11 },
        { -1, 2, 21 },
        { 13, 2, 21 },
        { 40, 1, 11 },
        { 31, 1, 31 },
        { 99, 4, 21 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stored << " in half-year " << c.hj);
        // The fill first selects the current half-year, then applies the stored mode.
        Target target = halfYearTarget(c.hj);
        SourceBoxes boxes;
        const StoredMode m = fromArtBerechn(c.stored, c.hj);
        if (m.target)
            target = *m.target;
        for (auto [box, on] : m.boxes)
            boxes.changed(box, on);
        EXPECT_EQ(artBerechn(target, boxes), c.written);
    }
    // ausallem1 is stored as 33 and comes back as ausallem.
    SourceBoxes b;
    b.changed(Box::ausallem1, true);
    EXPECT_EQ(artBerechn(Target::Jahr, b), 33);
    SourceBoxes again;
    for (auto [box, on] : fromArtBerechn(33, 2).boxes)
        again.changed(box, on);
    EXPECT_TRUE(again.ausallem);
    EXPECT_FALSE(again.ausallem1);
    EXPECT_EQ(artBerechn(Target::None, b), std::nullopt);
}

TEST(SekiTable, EditorMovesByKey)
{
    using Cell = std::optional<std::pair<int, int>>;
    struct Case {
        int row, col;
        Move move;
        Cell target;
    } cases[] = {
        { 2, 9, Move::Down, std::pair { 0, 9 } }, // last row: back to row 0
        { 0, 9, Move::Up, std::pair { 0, 9 } }, // row 0 stays
        { 1, 1, Move::Down, std::pair { 2, 1 } }, // level columns move up and down
        { 0, 4, Move::Right, std::pair { 1, 2 } },
        { 2, 22, Move::Right, std::pair { 0, 16 } },
        { 0, 11, Move::Right, std::pair { 1, 5 } },
        { 0, 15, Move::Right, std::pair { 1, 13 } },
        { 0, 23, Move::Right, std::pair { 1, 23 } },
        { 0, 7, Move::Right, std::pair { 0, 8 } },
        { 0, 5, Move::Left, std::pair { 1, 5 } }, // the block's first column goes down
        { 0, 6, Move::Left, std::pair { 0, 5 } },
        { 0, 23, Move::Left, std::nullopt },
        { 0, 24, Move::Right, std::nullopt },
        { 0, 0, Move::Right, std::nullopt },
        { 0, 12, Move::Left, std::nullopt },
    };
    for (const Case& c : cases)
        EXPECT_EQ(editorMove(c.row, c.col, c.move, 3), c.target) << c.row << "," << c.col;
}

TEST(SekiTable, CaptionsAndColours)
{
    EXPECT_EQ(captions().size(), Cells);
    EXPECT_EQ(captions()[24], "Prüfng");
    EXPECT_EQ(backgroundOf(0, 0, false), QColor(229, 252, 255));
    EXPECT_EQ(backgroundOf(1, 0, false), QColor(255, 255, 255));
    EXPECT_EQ(backgroundOf(1, 0, true), std::nullopt) << "the selected name cell is framed only";
    for (int row : { 0, 1 })
        EXPECT_EQ(backgroundOf(row, 9, row == 1), QColor(255, 255, 220));
    EXPECT_EQ(backgroundOf(0, 23, false), QColor(255, 179, 167));
}
