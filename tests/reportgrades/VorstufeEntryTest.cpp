// The Vorstufe table's entry rules without widgets: cell colours, editor moves, the stage a
// clipboard list names, and what leaving a cell keeps.
#include "RulesTestEnv.h"

#include "reportgrades/VorstufeEntry.h"
#include "reportgrades/VorstufeTable.h"

using VorstufeEntry::Move;

TEST_F(RulesTest, VorstufeCellColoursFollowTheColumnGroups)
{
    // An empty colour means the function sets none of its own, as for the selected cell in column
    // 0. Selection does not do this everywhere: columns 1 and 23 still give a colour when
    // selected. In column 0 the colour also changes between rows 0 and 1.
    const struct {
        int row, col;
        bool selected;
        std::optional<QColor> colour;
    } cases[] = {
        { 0, 0, false, QColor(229, 252, 255) }, { 1, 0, false, QColor(255, 255, 255) },
        { 0, 0, true, std::nullopt }, { 3, 1, true, QColor(255, 255, 255) },
        { 1, 4, false, QColor(229, 252, 255) }, { 1, 15, false, QColor(229, 252, 255) },
        { 0, 8, false, QColor(255, 250, 234) }, { 0, 16, false, QColor(255, 250, 234) },
        { 0, 20, false, QColor(255, 255, 220) }, { 0, 10, false, QColor(190, 252, 229) },
        { 0, 22, false, QColor(255, 229, 226) }, { 5, 23, true, QColor(255, 179, 167) },
    };
    for (const auto& c : cases)
        EXPECT_EQ(VorstufeEntry::backgroundOf(c.row, c.col, c.selected), c.colour) << c.row << "," << c.col;
}

TEST_F(RulesTest, VorstufeEditorMovesRunThroughTheBlocks)
{
    using P = std::optional<std::pair<int, int>>;
    // An empty target means the key does not move the editor. Moving right out of the last column
    // of a block (4, 11, 15, 22) leads to the first column of that block in the next row (2, 5,
    // 13, 16), and from the last row back to row 0. Up does not wrap: it stays in row 0.
    const struct {
        int row, col;
        Move move;
        P to;
    } cases[] = {
        { 2, 7, Move::Down, P({ 0, 7 }) }, // after the last of three rows: row 0
        { 0, 7, Move::Up, P({ 0, 7 }) },
        { 1, 3, Move::Left, P({ 1, 2 }) },
        { 1, 2, Move::Left, P({ 2, 2 }) }, // first of a block: next row
        { 1, 16, Move::Left, P({ 2, 16 }) },
        { 1, 1, Move::Left, std::nullopt },
        { 1, 23, Move::Left, std::nullopt },
        { 1, 4, Move::Right, P({ 2, 2 }) },
        { 1, 11, Move::Right, P({ 2, 5 }) },
        { 2, 15, Move::Right, P({ 0, 13 }) },
        { 1, 22, Move::Right, P({ 2, 16 }) },
        { 1, 23, Move::Right, std::nullopt },
        { 1, 12, Move::Right, std::nullopt },
        { 1, 9, Move::Right, P({ 1, 10 }) },
    };
    // The last argument is the row count. With 3 rows, row 2 is the last, which is why (2, 15)
    // goes on to (0, 13).
    for (const auto& c : cases)
        EXPECT_EQ(VorstufeEntry::editorMove(c.row, c.col, c.move, 3), c.to) << c.row << "," << c.col;
}

TEST_F(RulesTest, VorstufeStageOfAClipboardList)
{
    const struct {
        const char* field;
        const char* kurz; // "" for none
        // A stage can be known with all three flags false, as S3 is. VJ sets both vorstuf and
        // voJa, VS and O only vorstuf.
        bool vorstuf, voJa, seki;
    } cases[] = {
        { "VS1", "VS", true, false, false }, { "vj2", "VJ", true, true, false },
        { "O1", "O", true, false, false }, { "S3", "S", false, false, false },
        { "091", "09", false, false, true }, { "Vorstufe", "VS", true, false, false },
        { "Klasse 7", "07", false, false, true }, { "Vorbereitungsjahr", "VJ", true, true, false },
        { "1", "", false, false, false }, { "", "", false, false, false }, { "VS", "", false, false, false },
        { "XY1", "", false, false, false }, { "041", "", false, false, false },
        // "Klasse " and the level as the program writes it: no sign, no leading zero, nothing
        // after it
        { "klasse 9", "09", false, false, true }, { "Klasse 10", "10", false, false, true },
        { "Klasse +8", "", false, false, false }, { "Klasse 08", "", false, false, false },
        { "Klasse 8a", "", false, false, false }, { "Klasse 1e1", "", false, false, false },
        { "Klasse 8,0", "", false, false, false }, { "Klasse", "", false, false, false },
    };
    for (const auto& c : cases) {
        const auto s = Kurs::leer().stufeAusFeld(QString::fromLatin1(c.field));
        // An expected "" starts with its terminating zero, so this compares "stage found" with
        // "short name expected". It must stop the test on a mismatch, because the lines below read
        // the optional.
        ASSERT_EQ(s.has_value(), *c.kurz != 0) << c.field;
        // For a field that names no stage there are no flags to compare.
        if (!s)
            continue;
        EXPECT_EQ(s->stufeKurz, QString::fromLatin1(c.kurz)) << c.field;
        EXPECT_EQ(s->vorstuf, c.vorstuf) << c.field;
        EXPECT_EQ(s->voJa, c.voJa) << c.field;
        EXPECT_EQ(s->seki, c.seki) << c.field;
    }
}
