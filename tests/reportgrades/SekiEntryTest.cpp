// The entry checks of the SEK I grade table.
#include "RulesTestEnv.h"

#include "reportgrades/SekiEntry.h"

namespace
{
const ColumnMap kSeki = ColumnMap::forSEKI();
const QString kInvalid = "Ungültige Eingabe";
} // namespace

TEST_F(RulesTest, SekiEntryChecks)
{
    // An empty expect means that the cell is cleared, and an empty message that this happens
    // silently: "x" as a grade is cleared with a message, an absence of "0" or a level at Gy
    // without one. At StS "3" needs a level in class 08 but not in 06, and "e5" is rewritten as
    // "G2".
    struct Case {
        const char* what;
        QString schulform, stufe;
        int col;
        QString typed, expect, message;
    } cases[] = {
        { "tendency kept", "Gy", "08", 9, "2 +", "2+", "" },
        { "n.b.", "Gy", "08", 10, "n.b.", "nb", "" },
        { "kb", "Gy", "08", 11, "kb", "kB", "" },
        { "K.B.", "Gy", "08", 23, "K.B.", "kB", "" },
        { "star alone", "Gy", "08", 5, "*", "*", "" },
        { "starred grade", "Gy", "08", 6, "*3", "*3", "" },
        { "no grade", "Gy", "08", 7, "x", "", kInvalid },
        { "StS needs a level", "StS", "08", 20, "2+", "", kInvalid },
        { "E5 is G2", "StS", "08", 21, "e5", "G2", "" },
        { "starred level", "StS", "08", 22, "*E3", "*E3", "" },
        { "starred without level", "StS", "08", 16, "*3", "", kInvalid },
        { "StS class 6 is plain", "StS", "06", 16, "2-", "2-", "" },
        { "exam with a tendency is refused", "Gy", "10", 24, "3+", "", "„3+“ wird nicht übernommen" },
        { "exam sign alone", "Gy", "10", 24, "+", "", kInvalid },
        // what is left after the sign is checked as an exam grade, and the refusal names what
        // was typed
        { "exam with two signs", "Gy", "10", 24, "3++", "", "„3++“ wird nicht übernommen" },
        { "exam with a tendency and a sign", "StS", "10", 24, "E3+-", "", "„E3+-“ wird nicht übernommen" },
        { "levelled exam with a tendency is refused", "StS", "10", 24, "E3-", "", "„E3-“ wird nicht übernommen" },
        { "absence 0", "Gy", "08", 2, "0", "", "" },
        { "absence 3a is refused, not cut", "Gy", "08", 4, "3a", "", kInvalid },
        { "absence of 9999 hours", "Gy", "08", 2, "9999", "9999", "" },
        { "absence beyond any school year", "Gy", "08", 2, "99999999999", "", kInvalid },
        { "level at StS", "StS", "08", 1, "2", "2", "" },
        { "other level text", "StS", "08", 12, "E", "", "" },
        { "level at Gy", "Gy", "08", 1, "1", "", "" },
        { "name untouched", "Gy", "08", 0, "Adam; Ana", "Adam; Ana", "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Made anew for each case, so the number of messages checked below belongs to this case
        // alone.
        ScriptedDialogs d;
        if (!c.message.isEmpty())
            d.message(c.message);
        // For column 0 the typed text replaces the name that makeTable fills in.
        MemoryGradeTable t = makeTable(kSeki, { { { c.col, c.typed } } });
        // Set beforehand so that a lost mark would show. In the cases for column 1 it sits on the
        // very cell being checked.
        t.setComputedLower(0, 1, true);
        SekiEntry::cellLeft(t, 0, c.col, sekiMode(c.schulform, c.stufe), true);
        EXPECT_EQ(t.text(0, c.col), c.expect);
        EXPECT_EQ(d.messages().size(), c.message.isEmpty() ? 0 : 1);
        EXPECT_EQ(t.computedLower(0, 1), true) << "the check does not touch a level mark";
    }
}

TEST_F(RulesTest, SekiUnexcusedHoursAndTheTotal)
{
    // Absent 2, unexcused 3 in half-year 1: either cell gives the message, "Versp." not.
    for (int col : { 2, 3 }) {
        // 3 unexcused out of 2 absences is impossible, but the check cannot know which of the two
        // is mistyped. It only reports the row, counted from 1, and both numbers stay.
        ScriptedDialogs d;
        d.message("Die unentschuldigten Fehlzeiten dürfen die Gesamtfehlzeiten nicht "
                  "überschreiten! Zeile 1");
        MemoryGradeTable t = makeTable(kSeki, { { { 2, "2" }, { 3, "3" }, { 4, "9" } } });
        SekiEntry::cellLeft(t, 0, col, sekiMode(), false);
        EXPECT_EQ(t.text(0, 2), "2");
        EXPECT_EQ(t.text(0, 3), "3");
    }
    // Half-year 2 has the same contradiction in columns 13 and 14, but the cell left is 15, so no
    // message is scripted.
    MemoryGradeTable t = makeTable(kSeki, { { { 13, "2" }, { 14, "3" }, { 15, "9" } } });
    SekiEntry::cellLeft(t, 0, 15, sekiMode(), false);

    // A total needs the year and the exam grade.
    {
        ScriptedDialogs d;
        d.message("Eine Gesamtnote kann nur als vorläufiger Wert berechnet werden");
        // Column 24, the exam grade, is empty, so the total in 25 is cleared although the year
        // grade in 23 is there.
        MemoryGradeTable u = makeTable(kSeki, { { { 23, "2" }, { 25, "2" } } });
        SekiEntry::cellLeft(u, 0, 25, sekiMode("Gy", "10"), true);
        EXPECT_EQ(u.text(0, 25), "");
    }
    // With 2 and 3 in place the typed total is accepted, and " 2 -" loses its blanks to become
    // "2-".
    MemoryGradeTable u = makeTable(kSeki, { { { 23, "2" }, { 24, "3" }, { 25, " 2 -" } } });
    SekiEntry::cellLeft(u, 0, 25, sekiMode("Gy", "10"), true);
    EXPECT_EQ(u.text(0, 25), "2-");
}

// Two cells carry different marks, bold in column 11 and italic in 22. Editing 11 must remove the
// first and leave the second, so a call that cleared the whole row would be noticed.
TEST_F(RulesTest, SekiEditingClearsTheMarksOfThatCellOnly)
{
    MemoryGradeTable t = makeTable(kSeki, { { { 11, "2" }, { 22, "3" } } });
    t.setComputedLower(0, 11, true);
    t.setComputedHigher(0, 22, true);
    SekiEntry::cellEdited(t, 0, 11);
    EXPECT_EQ(marks(t, 0, 11), "");
    EXPECT_EQ(marks(t, 0, 22), "italic");
}
