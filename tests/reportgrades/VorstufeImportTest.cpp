// The class-test import of the Vorstufe window: by name into the ticked column.
#include "RulesTestEnv.h"

#include "core/CourseLoad.h"
#include "reportgrades/SekiImport.h"
#include "reportgrades/StudienstDaten.h"
#include "reportgrades/VorstufeImport.h"
#include "reportgrades/VorstufeTable.h"

namespace
{
QByteArray testList(const QStringList& students)
{
    // Four header lines come before the students, so the first student is on the fifth line.
    QString t = "Gy;VS1;G;Deutsch 1;Herr Xyz;0;N\nA1;A2;;;;;;;;\n10;10;;;;;;;;\n1;2;3;4;5;6;\n";
    for (const QString& s : students)
        t += s + "\n";
    return t.toUtf8();
}

MemoryGradeTable table(const QStringList& names)
{
    // The table starts with no rows but with its full width, and each added row fills only the
    // name in column 0. The grade cells are empty until a test sets them.
    MemoryGradeTable t(0, VorstufeTable::Cells);
    for (const QString& n : names)
        t.addRow({ n });
    return t;
}

// One student line as the import expects it: the name first, the grade last, and empty fields
// between them. A line cut off before that field has no grade.
QString line(const QString& name, const QString& grade)
{
    return name + ";;;;;;;;;;;;" + grade;
}
} // namespace

TEST_F(RulesTest, VorstufeTestImportTargetIsTheHighestTickedBox)
{
    std::array<bool, 8> ticks {};
    // No box ticked gives -1 instead of a column.
    EXPECT_EQ(VorstufeImport::klausurSpalte(ticks), -1);
    ticks[4] = true;
    EXPECT_EQ(VorstufeImport::klausurSpalte(ticks), 16);
    // Boxes 1, 4 and 6 are now ticked, and 6 decides: column 18. The boxes do not map to one
    // unbroken run of columns, as box 3 gives 8 and box 4 gives 16.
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
    // A grade that is already there, to tell "kept" from "never filled" when the list has an empty
    // grade for this student.
    t.setText(4, 6, "07");
    // The last line names the first student again but ends before the grade field; it must not
    // disturb the 11 read earlier. The two lines for "Berg, Bo" fail because the table, not the
    // list, has that name twice.
    const QByteArray data = testList({ line("adam, ana (VS1)", "11"), line("Berg, Bo,", "09"),
        line("Cem, Cy", "05"), line("Dorn, Di", ""), line("Berg, Bo", "10"), "Adam, Ana;1;2" });
    ScriptedDialogs d;
    d.message("Im Kurs stehen mehrere Schüler mit demselben Namen: Berg, Bo");
    ASSERT_TRUE(VorstufeImport::klausur(t, data, 6, CourseMode()));
    EXPECT_EQ(t.text(0, 6), "11") << "letter case and the addition in parentheses";
    EXPECT_EQ(t.text(1, 6), "") << "two rows of that name: named, neither gets a grade";
    EXPECT_EQ(t.text(3, 6), "");
    EXPECT_EQ(t.text(2, 6), "") << "a row name with a trailing blank matches no line";
    EXPECT_EQ(t.text(4, 6), "07") << "an empty grade keeps the cell";
    EXPECT_EQ(t.text(0, 5), "");
    // Only the 11 in the first row was written. The kept 07 and the unmatched rows do not count as
    // changes.
    EXPECT_EQ(t.unsavedMarks(), 1);
}

TEST_F(RulesTest, VorstufeTestImportRefusedListChangesNothing)
{
    MemoryGradeTable t = table({ "Adam, Ana" });
    QByteArray blankHeader = testList({ line("Adam, Ana", "11") });
    // Replaces the text of the first line but keeps its line break, so the other lines stay where
    // they were and only the blank header can be the reason for the refusal.
    blankHeader.replace(0, blankHeader.indexOf('\n'), " ");
    ScriptedDialogs d;
    d.message("Liste kann nicht gelesen werden. Falsches Format.");
    EXPECT_FALSE(VorstufeImport::klausur(t, blankHeader, 5, CourseMode()));
    EXPECT_EQ(t.text(0, 5), "");
    EXPECT_EQ(t.unsavedMarks(), 0);
}

namespace
{
// The course passes through global state: the text is read into the globals and then taken from
// there as a Kurs. The reset must come first, or data of a course loaded earlier could remain.
Kurs loadCourse(const QString& file, const QStringList& names)
{
    globalsModule::resetAllForTests();
    QString t = "Gy;1;X;G;0;Deutsch 1;Herr Xyz;4;;;;;;;;;;;HH\n";
    for (const QString& n : names)
        t += n + ";VS\n";
    // EXPECT and not ASSERT, since a fatal assertion can't be used in a function that returns a
    // value.
    EXPECT_TRUE(globalsModule::LeseKurslisteText(t, file));
    return Kurs::fromGlobals();
}

// Three header lines here, not four as in a class-test list: course, column headings, percentages.
// Heading and percentage belong together by position.
QByteArray halfYearList(const QString& headings, const QString& percentages, const QStringList& students)
{
    QString t = "Gy;VS1;G;Deutsch 1;Herr Xyz;x\n" + headings + "\n" + percentages + "\n";
    for (const QString& s : students)
        t += s + "\n";
    return t.toUtf8();
}

// The three parts belong together: rows holds, for each table row, the student's index in kurs,
// and table has one row for each entry of rows. Whoever changes which students are shown must
// rebuild rows and table.
struct Imported {
    Kurs kurs;
    QVector<int> rows;
    MemoryGradeTable table { 0, VorstufeTable::Cells };
};

Imported open(const QString& file, const QStringList& names)
{
    Imported i;
    i.kurs = loadCourse(file, names);
    i.rows = VorstufeTable::shownRows(i.kurs);
    i.table = MemoryGradeTable(int(i.rows.size()), VorstufeTable::Cells);
    VorstufeTable::fill(i.table, i.kurs, i.rows);
    return i;
}
} // namespace

TEST_F(RulesTest, VorstufeHalfYearImportWorkedExamples)
{
    struct Case {
        const char* file;
        int hj;
        const char* headings;
        const char* percentages;
        const char* student;
        const char* gewicht;
        // Expected text by table column; an empty text means the cell must still be empty after
        // the import.
        std::map<int, QString> cells;
    };
    // Headings with (s) count as written, the others as oral: 20 + 20 against 10 + 50 gives
    // "40:60". In the second case S is (10 + 12) / 2 = 11, and M is 9 because the empty T is left
    // out. The third fills the columns of the second half-year and leaves 5 and 9 alone. In the
    // last no heading has (s), so all shares are oral and M is (4 + 8) / 2 = 6.
    const std::vector<Case> cases {
        { "VJ1-G Deu 1 (Xy).txt", 1, "KA1(s);KA2(s);Test;Mitarbeit", "20;20;10;50",
            "Adam, Ana;2;3-;nb;2+", "40:60", { { 5, "2" }, { 6, "3-" }, { 9, "3+" }, { 10, "2+" } } },
        { "VS1-G Deu 1 (Xy).txt", 1, "K1(s);K2(s);T;M", "30;30;15;25", "Adam, Ana;10;12;;9", "60:40",
            { { 5, "10" }, { 6, "12" }, { 9, "11" }, { 10, "9" } } },
        { "VS2-G Deu 1 (Xy).txt", 2, "K1(s);K2(s);T;M", "30;30;15;25", "Adam, Ana;10;12;;9", "60:40",
            { { 16, "10" }, { 17, "12" }, { 20, "11" }, { 21, "9" }, { 5, "" }, { 9, "" } } },
        { "VS1-G Deu 1 (Xy).txt", 1, "A;B;C;D", "25;25;25;25", "Adam, Ana;4;8;;", "0:100",
            { { 5, "" }, { 9, "" }, { 10, "6" } } },
    };
    for (const Case& c : cases) {
        Imported i = open(c.file, { "Blank placeholder", "Adam, Ana" });
        // Blanking the first student's name takes that student out of the shown rows. Table row 0
        // then belongs to student 2, so a row number can't be mistaken for a student number
        // unnoticed. Rows and table are built again because open() made them with the old name.
        i.kurs.SchDat[1][1] = "";
        i.rows = VorstufeTable::shownRows(i.kurs);
        i.table = MemoryGradeTable(int(i.rows.size()), VorstufeTable::Cells);
        VorstufeTable::fill(i.table, i.kurs, i.rows);
        i.table.setText(0, 11, "07");
        ScriptedDialogs d; // the cells the import fills are empty: nothing is asked
        // The list also has a student who is not in the course; that line must neither stop the
        // import nor land in a row.
        const auto g = VorstufeImport::halbjahr(i.table, i.kurs, i.rows,
            halfYearList(c.headings, c.percentages, { c.student, "Nobody, No;1;1;1;1" }), c.hj,
            CourseMode::of(i.kurs));
        ASSERT_TRUE(g) << c.file;
        EXPECT_EQ(*g, c.gewicht) << c.file;
        for (const auto& [cell, text] : c.cells)
            EXPECT_EQ(i.table.text(0, cell), text) << c.file << " cell " << cell;
        EXPECT_EQ(i.table.text(0, 11), "07") << "the half-year grade is not filled";
        // The written test reaches the row's student with the copy back, not the blank line before it.
        const int col = c.hj == 2 ? 18 : 7;
        // A student's field number is the table column plus 2: cell 5 goes to field 7 and cell 16
        // to field 18. The copy back finds the student through rows, so the blank student 1 gets
        // nothing.
        VorstufeTable::copyBack(i.table, i.kurs, i.rows);
        EXPECT_EQ(i.kurs.SchDat[2].value(col), i.table.text(0, col - 2));
        EXPECT_EQ(i.kurs.SchDat[1].value(col), "");
    }
}

TEST_F(RulesTest, VorstufeHalfYearImportRefusesWithoutChange)
{
    struct Case {
        const char* percentages;
        const char* answer; // "" : refused before the question
        const char* message;
    };
    // 60 + 50 = 110 is refused before any question. The second list adds up to 100, so it gets as
    // far as the question and ends with the answer "Abbruch".
    const std::vector<Case> cases { { "60;50;0;0", "", "mehr als 100" }, { "30;30;20;20", "Abbruch", "" } };
    for (const Case& c : cases) {
        Imported i = open("VS1-G Deu 1 (Xy).txt", { "Adam, Ana" });
        i.table.setText(0, 5, "7"); // a value the import would overwrite: it asks
        ScriptedDialogs d;
        if (*c.message)
            d.message(c.message);
        if (*c.answer)
            d.message("Wollen Sie die Halbjahresnoten wirklich laden?", c.answer);
        EXPECT_FALSE(VorstufeImport::halbjahr(i.table, i.kurs, i.rows,
            halfYearList("K1(s);K2(s);T;M", c.percentages, { "Adam, Ana;10;12;5;9" }), 1,
            CourseMode::of(i.kurs)));
        // Starts at 1 because column 0 holds the name. The 7 set above must be the only text left
        // in the row.
        for (int cell = 1; cell < VorstufeTable::Cells; ++cell)
            EXPECT_EQ(i.table.text(0, cell), cell == 5 ? "7" : "") << cell;
        EXPECT_EQ(i.table.unsavedMarks(), 0);
    }
    Imported i = open("VS1-G Deu 1 (Xy).txt", { "Adam, Ana" });
    ScriptedDialogs d;
    d.message("Liste kann nicht gelesen werden. Falsches Format.");
    EXPECT_FALSE(VorstufeImport::halbjahr(i.table, i.kurs, i.rows, " \nA;B\n1;2\n", 1, CourseMode::of(i.kurs)));
}

// The percentages of a half-year list count the same in the SEK I, Studienstufe and Vorstufe
// imports: a negative share or a number beyond 100 is no percentage and refuses the list, and
// the oral columns may add up to 100 at most, as the written ones may.
TEST_F(RulesTest, HalfYearPercentagesCountAlikeInTheThreeImports)
{
    using R = HalfYearImport::Halbjahr::Refusal;
    struct Case {
        const char* percentages;
        R refusal;
        const char* gewicht;
    };
    // Sums alone would not find the bad shares: -50 + 60 is 10 written and 90 + 0 is 90 oral, 100
    // together, and 3000000000 and -3000000000 cancel out to 0. Each share is therefore judged by
    // itself. 3000000000 is also too large for a 32-bit int. In "20;20;60;60" the written 40 is
    // fine, but the oral columns reach 120.
    const std::vector<Case> cases { { "20;20;30;30", R::None, "40:60" },
        { "-50;60;90;0", R::PercentInvalid, "" }, { "3000000000;0;0;0", R::PercentInvalid, "" },
        { "-3000000000;30;30;40", R::PercentInvalid, "" }, { "20;20;60;60", R::OralOver100, "" },
        { "0;0;3000000000;-3000000000", R::PercentInvalid, "" }, { "60;50;0;0", R::PercentOver100, "" } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.percentages);
        const QByteArray data = halfYearList("K1(s);K2(s);T;M", c.percentages, { "Adam, Ana;10;12;5;9" });
        HalfYearList::Content list;
        // Reading succeeds for every case, even with impossible percentages; it is the import step
        // that refuses them.
        ASSERT_EQ(HalfYearList::read(data, list), HalfYearList::Refusal::None);

        const HalfYearImport::Halbjahr st = HalfYearImport::halbjahrImport(list, { "Adam, Ana" }, CourseMode(), StudienstDaten::halbjahrZiel());
        EXPECT_EQ(st.refusal, c.refusal) << "Studienstufe";
        const SekiImport::Halbjahr se = SekiImport::halbjahrImport(list, { "Adam, Ana" }, 1, sekiMode());
        EXPECT_EQ(se.refusal, c.refusal) << "SEK I";
        if (c.refusal == R::None) {
            EXPECT_EQ(st.gewicht, c.gewicht) << "Studienstufe";
            EXPECT_EQ(se.gewicht, c.gewicht) << "SEK I";
        } else {
            // A refusal must have a text, or the user would see no reason.
            EXPECT_FALSE(HalfYearImport::refusalText(c.refusal).isEmpty());
        }

        // The Vorstufe import reads the raw data itself and writes into a table, so each case gets
        // a new course with empty cells.
        Imported i = open("VS1-G Deu 1 (Xy).txt", { "Adam, Ana" });
        ScriptedDialogs d;
        if (c.refusal != R::None) // an import into empty cells asks nothing
            d.message(c.refusal == R::OralOver100       ? "mündlichen Spalten ergeben mehr als 100"
                    : c.refusal == R::PercentInvalid ? "Ungültige Prozentzahl bei Spalte"
                                                     : "schriftlichen Spalten ergeben mehr als 100");
        const auto g = VorstufeImport::halbjahr(i.table, i.kurs, i.rows, data, 1, CourseMode::of(i.kurs));
        // A refused import returns no value, which becomes an empty string here and matches the
        // empty gewicht of the refused cases, so one comparison covers both outcomes.
        EXPECT_EQ(g.value_or(QString()), QString(c.gewicht)) << "Vorstufe";
    }
}

// Cell texts taken from a list are as long as a grade cell holds at most.
TEST_F(RulesTest, ImportedCellTextsAreBounded)
{
    // Far longer than any grade, and made of digits only, so it can't be turned away for its
    // characters.
    const QString huge(100000, u'1');
    const QByteArray data = halfYearList("K1(s);K2(s);T;M", "20;20;30;30", { "Adam, Ana;" + huge + ";12;5;9" });
    HalfYearList::Content list;
    ASSERT_EQ(HalfYearList::read(data, list), HalfYearList::Refusal::None);
    // Both list imports are checked on the cells they hand back, before these reach a table.
    for (const auto& e : HalfYearImport::halbjahrImport(list, { "Adam, Ana" }, CourseMode(), StudienstDaten::halbjahrZiel()).cells)
        EXPECT_LE(e.text.size(), StudienstDaten::ImportTextLength) << e.col;
    for (const auto& e : SekiImport::halbjahrImport(list, { "Adam, Ana" }, 1, sekiMode()).cells)
        EXPECT_LE(e.text.size(), StudienstDaten::ImportTextLength) << e.col;
    Imported i = open("VS1-G Deu 1 (Xy).txt", { "Adam, Ana" });
    ScriptedDialogs d;
    // The shortened text is still not a grade, so the import names the student, yet it goes
    // through and returns a weighting.
    d.message("Fehlerhafte Note bei Adam, Ana");
    ASSERT_TRUE(VorstufeImport::halbjahr(i.table, i.kurs, i.rows, data, 1, CourseMode::of(i.kurs)));
    // All columns are checked, the name in column 0 included, so an overlong text can't turn up in
    // a neighbouring or computed cell either.
    for (int cell = 0; cell < VorstufeTable::Cells; ++cell)
        EXPECT_LE(i.table.text(0, cell).size(), StudienstDaten::ImportTextLength) << cell;
}
