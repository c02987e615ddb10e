// The test list format: what is written reads back, what a reader accepts and refuses.
#include "core/TestList.h"

#include "core/HalfYearList.h"

#include <gtest/gtest.h>

namespace
{

// Builds a list in points mode (the P at the end of the header) with tasks at indexes 0, 1 and 9,
// so the gap of empty tasks has to survive writing and reading too.
TestList::Content sample(int students)
{
    TestList::Content c;
    c.header = { "StS", "071", "K", "Mathematik 1", "Herr Xy", "2", "P" };
    c.taskNames = { "A1", "A2 Text", "", "", "", "", "", "", "", "Zehn" };
    c.taskValues = { "10", "5", "", "", "", "", "", "", "", "3" };
    c.corners = { "87.5", "", "", "", "", "" };
    for (int i = 1; i <= students; ++i) {
        TestList::Row r;
        // line is the position in the file, not in rows: student 1 stands directly after the
        // header lines. The writer places the rows by it.
        r.line = i + TestList::HeaderLines;
        r.cells = QStringList { QString("Name%1, Vor").arg(i), "7", "4.5" };
        // Filled up to the full width first, because the assignment to cells[12] below needs that
        // cell to exist.
        while (r.cells.size() < TestList::Cells)
            r.cells << QString();
        r.cells[12] = "2-";
        c.rows << r;
    }
    return c;
}

} // namespace

TEST(TestListFormat, WrittenListReadsBack)
{
    TestList::Content c = sample(3);
    // The third student keeps his line number when the row before him goes, so the writer leaves a
    // blank line instead of moving him up.
    c.rows.removeAt(1); // student 2 has no row: his line stays empty
    const QString text = TestList::write(c, "\r\n");
    EXPECT_TRUE(
        text.startsWith("StS;071;K;Mathematik 1;Herr Xy;2;P\r\nA1;A2 Text;;;;;;;;Zehn\r\n"
                        "10;5;;;;;;;;3\r\n87.5;;;;;;\r\nName1, Vor;7;4.5;;;;;;;;;;2-\r\n\r\n"
                        "Name3, Vor;"))
        << text.toStdString();
    TestList::Content back;
    ASSERT_EQ(TestList::read(text.toUtf8(), back), TestList::Refusal::None);
    EXPECT_EQ(back.header, c.header);
    EXPECT_EQ(back.taskNames, c.taskNames);
    EXPECT_EQ(back.taskValues, c.taskValues);
    EXPECT_EQ(back.corners, c.corners);
    // students() counts lines up to the last student, blank ones included, while rows holds only
    // the filled ones: 3 against 2. The index in rows is therefore not the student's number, and
    // rows[1] is student 3.
    EXPECT_EQ(back.students(), 3);
    ASSERT_EQ(back.rows.size(), 2);
    EXPECT_EQ(back.rows[1].studentRow(), 3);
    EXPECT_EQ(back.rows[1].cells, c.rows[1].cells);
    EXPECT_TRUE(back.pointsMode());
}

TEST(TestListFormat, FieldsCannotCarryTheSeparator)
{
    // A separator or line break inside a field is written as one blank each, which is why the name
    // comes back with two. Left in, the semicolon in a;b would push A2 Text one field to the
    // right, and the line break would split the student's line; the checks of the neighbouring
    // fields watch for that.
    TestList::Content c = sample(1);
    c.taskNames[0] = "a;b";
    c.rows[0].cells[0] = "Name;\nmit Zeile";
    TestList::Content back;
    ASSERT_EQ(TestList::read(TestList::write(c, "\n").toUtf8(), back), TestList::Refusal::None);
    EXPECT_EQ(back.taskNames[0], "a b");
    EXPECT_EQ(back.taskNames[1], "A2 Text");
    EXPECT_EQ(back.rows[0].cells[0], "Name  mit Zeile");
    EXPECT_EQ(back.rows[0].cells[12], "2-");
}

TEST(TestListFormat, LinesAndLimits)
{
    // The four header lines that the cases below share; students(n) adds n short lines, each with
    // a name and one value.
    const QString head = "Gy;S3;P1;Bio;X;1;%\nT1;T2\n1;2;3\n50;40;;;;;\n";
    auto students = [](int n) {
        QString s;
        for (int i = 0; i < n; ++i)
            s += QString("N%1, V;1\n").arg(i);
        return s;
    };
    const struct {
        const char* what;
        QByteArray data;
        TestList::Refusal result;
        int students;
    } cases[] = {
        { "one student", (head + students(1)).toUtf8(), TestList::Refusal::None, 1 },
        { "full table", (head + students(71)).toUtf8(), TestList::Refusal::None, 71 },
        { "one too many", (head + students(72)).toUtf8(), TestList::Refusal::LineCount, 0 },
        { "blank lines past the table", (head + students(71) + "\n \n\n").toUtf8(),
            TestList::Refusal::None, 71 },
        { "blank lines at the end count", (head + students(2) + "\n\n").toUtf8(),
            TestList::Refusal::None, 4 },
        { "header lines only", head.toUtf8(), TestList::Refusal::LineCount, 0 },
        { "empty", QByteArray(), TestList::Refusal::LineCount, 0 },
        { "empty header", (" \t\n" + head.mid(head.indexOf('\n') + 1) + students(1)).toUtf8(),
            TestList::Refusal::EmptyHeader, 0 },
        { "byte-order mark, CR LF",
            "\xEF\xBB\xBF" + QString(head + students(2)).replace("\n", "\r\n").toUtf8(),
            TestList::Refusal::None, 2 },
        { "CR only", QString(head + students(2)).replace("\n", "\r").toUtf8(),
            TestList::Refusal::None, 2 },
    };
    for (const auto& c : cases) {
        TestList::Content out;
        EXPECT_EQ(TestList::read(c.data, out), c.result) << c.what;
        if (c.result == TestList::Refusal::None) {
            EXPECT_EQ(out.students(), c.students) << c.what;
            EXPECT_EQ(out.header.value(0), "Gy") << c.what << ": the mark is not part of the text";
        }
    }
    EXPECT_EQ(TestList::refusalText(TestList::Refusal::LineCount),
        "Die Liste ist keine für Arbeiten/Klausuren.");
}

TEST(TestListFormat, ShortLinesReadAsEmptyFields)
{
    TestList::Content c;
    ASSERT_EQ(TestList::read(
                  "Gy;S3\nT1\n4;4\n10;20;30;;;;\nN, V\nM, W;1;2;3;4;5;6;7;8;9;10;11;12;13;14\n", c),
        TestList::Refusal::None);
    // The header line has only two fields; the reader fills the list up, so Modus can be indexed
    // and is empty, which means no points mode.
    EXPECT_EQ(c.header.size(), TestList::HeaderFields);
    EXPECT_TRUE(c.header[TestList::Modus].isEmpty());
    EXPECT_FALSE(c.pointsMode());
    EXPECT_EQ(c.taskNames.size(), TestList::Tasks);
    // taskValueCount keeps how many maxima the line really had, before any filling up.
    EXPECT_EQ(c.taskValueCount, 2);
    EXPECT_TRUE(c.corners.isEmpty()) << "two maxima: the corner line is not read";
    ASSERT_EQ(c.rows.size(), 2);
    EXPECT_EQ(
        c.rows[0].cells, QStringList({ "N, V", "", "", "", "", "", "", "", "", "", "", "", "" }))
        << "no field of the line before";
    // The name is cell 0, so value n stands in cell n. The line carries 14 values, and 13 and 14
    // fall away.
    EXPECT_EQ(c.rows[1].cells.size(), TestList::Cells);
    EXPECT_EQ(c.rows[1].cells[12], "12") << "fields past the thirteenth are ignored";
}

TEST(TestListFormat, StageAndSemester)
{
    // The last character is taken off as the semester and the rest is the code, in the letter case
    // given: 102 is code 10, semester 2. Odd semesters give half-year 1, even ones 2. Where that
    // character is 0, no digit or absent, sem falls back to 1 while hj stays 0, so hj tells a
    // missing semester from a real 1.
    const struct {
        const char* field;
        const char* kurz;
        const char* stufe;
        bool seki, voJa;
        int sem, hj;
    } cases[] = {
        { "071", "07", "Klasse 7", true, false, 1, 1 },
        { "102", "10", "Klasse 10", true, false, 2, 2 },
        { "S4", "S", "Studienstufe", false, false, 4, 2 },
        { "VJ2", "VJ", "Vorbereitungsjahr", false, true, 2, 2 },
        { "o1", "o", "Orientierungsphase", false, false, 1, 1 },
        { "110", "11", "", false, false, 1, 0 },
        { "VSa", "VS", "Vorstufe", false, false, 1, 0 },
        { "3", "", "", false, false, 3, 1 },
        { "", "", "", false, false, 1, 0 },
    };
    for (const auto& c : cases) {
        const TestList::Stage s = TestList::stageOf(c.field);
        EXPECT_EQ(s.stufeKurz, c.kurz) << c.field;
        EXPECT_EQ(s.stufe, c.stufe) << c.field;
        EXPECT_EQ(s.seki, c.seki) << c.field;
        EXPECT_EQ(s.voJa, c.voJa) << c.field;
        EXPECT_EQ(s.sem, c.sem) << c.field;
        EXPECT_EQ(s.hj, c.hj) << c.field;
    }
}

// A test list and a half-year list are told apart by their shape: each reader refuses the
// other kind, whose lines it would read as its own (a corner line as a student, a student as
// the corner line) and whose next save would write rows of its kind into the other's lines.
TEST(TestListFormat, EachReaderRefusesTheOtherKind)
{
    const QByteArray test = TestList::write(sample(2), "\n").toUtf8();
    HalfYearList::Content h;
    // Six header fields, with the mode in the sixth; a test list has seven, with the mode in the
    // seventh.
    h.header = { "StS", "082", "K", "Mathematik 1", "Herr Xy", "N" };
    h.headings = QStringList(HalfYearList::Columns);
    h.headings[0] = "KA 1";
    h.percentages = QStringList(HalfYearList::Columns);
    h.percentages[0] = "100";
    h.rows = { { 1, { "Adam, Eva", "2" } }, { 2, { "Berg, Jan", "3" } } };
    const QByteArray half = HalfYearList::write(h, "\n").toUtf8();
    // Lists of either kind as tests and older versions write them: short lines, a blank
    // corner line, a points-mode half-year list.
    const QByteArray shortTest = "Gy;091;K;M;X;1;P\nA1;A2\n10;10\n\nAdam, Eva;7;8;;;;;;;;;15;2\n";
    // This header ends in P like that of a test list, but in the sixth field, so the letter alone
    // does not tell the kinds apart.
    const QByteArray pointsHalf = "Gy;S3;GK;Bio 1;Frau Ab;P\nKA;mdl\n50;50\nAdam, Eva;12;9\nBerg, Jan;10;11\n";

    // Each list is first read by its own reader, so that the refusal by the other one cannot come
    // from a list that is broken anyway.
    for (const QByteArray& data : { test, shortTest }) {
        TestList::Content t;
        EXPECT_EQ(TestList::read(data, t), TestList::Refusal::None) << data.constData();
        HalfYearList::Content out;
        EXPECT_EQ(HalfYearList::read(data, out), HalfYearList::Refusal::Format) << data.constData();
    }
    // A half-year list whose header ends in ";" (a level field no test list holds as text) and
    // whose first student line is blank is no test list.
    const QByteArray halfWithSemicolon = "Gy;082;K;Mathematik 8a;Herr Xy;N;\nKA 1;mdl\n50;50\n\nAdam, Eva;2;3\n";
    {
        HalfYearList::Content out;
        EXPECT_EQ(HalfYearList::read(halfWithSemicolon, out), HalfYearList::Refusal::None);
        // The blank first student line gives no row, which leaves Adam, Eva as the only one.
        EXPECT_EQ(out.rows.size(), 1);
    }
    for (const QByteArray& data : { half, pointsHalf }) {
        HalfYearList::Content out;
        EXPECT_EQ(HalfYearList::read(data, out), HalfYearList::Refusal::None) << data.constData();
        TestList::Content t;
        // The test list reader has no separate refusal for the other kind: it answers LineCount,
        // as for a list with too few or too many lines, while the half-year reader answers Format.
        EXPECT_EQ(TestList::read(data, t), TestList::Refusal::LineCount) << data.constData();
    }
}
