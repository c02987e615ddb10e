// The half-year list format: reading, writing and the level code.
#include "core/HalfYearList.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// Small list with the odd cases the tests below rely on: an upper-case "(S)", a mark in the fifth
// column, a blank line between two students and a last row with too few cells.
const char* kList = "Gy;082;K;Mathematik 8a;Herr Xy;N\n"
                    "KA 1(s);KA 2(S);mdl;HA(s);Test(s);;;;;;;;;\n"
                    "30;30;40;;;;;;;;;;;\n"
                    "Beispiel, Jana;2;3-;1-;;;;;;;;;;;\n"
                    "\n"
                    "Meier, Tom;E3;G2;;;;;;;;;\n";

// Builds a list of n student lines, each with its own name. The tail is appended unchanged after
// the last line break, so a tail starting with "\n" adds a blank line before its own text.
QByteArray students(int n, const char* tail = "")
{
    QByteArray s = "Gy;092;K;M;X;N\nA;B\n50;50\n";
    for (int i = 0; i < n; ++i)
        s += "S" + QByteArray::number(i) + ", V;1;2\n";
    return s + tail;
}

} // namespace

TEST(HalfYearListFormat, ReadsHeaderMarksPercentagesAndRows)
{
    HalfYearList::Content c;
    ASSERT_EQ(HalfYearList::read(kList, c), HalfYearList::Refusal::None);
    EXPECT_EQ(c.header, QStringList({"Gy", "082", "K", "Mathematik 8a", "Herr Xy", "N"}));
    // The mark of columns 1 to 4 (any case) is cut off; a later heading keeps it.
    EXPECT_EQ(c.headings.mid(0, 5), QStringList({"KA 1", "KA 2", "mdl", "HA", "Test(s)"}));
    // The third flag is false because "mdl" carries no mark.
    EXPECT_EQ(c.written, (std::array<bool, 4>{true, true, false, true}));
    EXPECT_EQ(c.percentages.mid(0, 4), QStringList({"30", "30", "40", ""}));
    EXPECT_EQ(c.studentLines, 3) << "the blank line counts";
    ASSERT_EQ(c.rows.size(), 2);
    EXPECT_EQ(c.rows[0].line, 1);
    EXPECT_EQ(c.rows[1].line, 3);
    // 15 cells are the name plus the 14 columns.
    EXPECT_EQ(c.rows[1].cells.size(), 15) << "a short line reads its missing cells as empty";
    EXPECT_EQ(c.rows[1].cells.mid(0, 4), QStringList({"Meier, Tom", "E3", "G2", ""}));
}

TEST(HalfYearListFormat, WritesWhatItReadsBack)
{
    HalfYearList::Content c;
    ASSERT_EQ(HalfYearList::read(kList, c), HalfYearList::Refusal::None);
    // Writing normalises what it read: "KA 2(S)" comes back as "(s)", rebuilt from the written
    // flag, and Meier's short row is filled up to 15 cells.
    const QString text = HalfYearList::write(c, "\r\n");
    EXPECT_TRUE(text.startsWith("Gy;082;K;Mathematik 8a;Herr Xy;N\r\n"
                                "KA 1(s);KA 2(s);mdl;HA(s);Test(s);;;;;;;;;\r\n"
                                "30;30;40;;;;;;;;;;;\r\n"
                                "Beispiel, Jana;2;3-;1-;;;;;;;;;;;\r\n\r\n"
                                "Meier, Tom;E3;G2;;;;;;;;;;;;\r\n"))
        << text.toStdString();
    HalfYearList::Content back;
    ASSERT_EQ(HalfYearList::read(text.toUtf8(), back), HalfYearList::Refusal::None);
    EXPECT_EQ(back.headings, c.headings);
    EXPECT_EQ(back.written, c.written);
    EXPECT_EQ(back.rows.size(), 2);
    EXPECT_EQ(back.rows[1].line, 3);
    EXPECT_EQ(back.rows[1].cells, c.rows[1].cells);
}

TEST(HalfYearListFormat, NoSeparatorInAFieldShiftsTheColumns)
{
    HalfYearList::Content c;
    // A ";" or a line break inside a field would split it on reading, so each is written as a
    // blank. "Name; Vor" already has a blank after the semicolon and therefore comes back with
    // two.
    c.header = {"Gy", "082", "K", "M;1", "X\nY", "N"};
    c.headings = QStringList(14);
    c.headings[0] = "a;b";
    c.percentages = QStringList(14);
    c.rows.push_back({1, QStringList({"Name; Vor", "2;3"})});
    HalfYearList::Content back;
    ASSERT_EQ(HalfYearList::read(HalfYearList::write(c, "\n").toUtf8(), back),
              HalfYearList::Refusal::None);
    EXPECT_EQ(back.header[3], "M 1");
    EXPECT_EQ(back.header[4], "X Y");
    EXPECT_EQ(back.headings[0], "a b");
    EXPECT_EQ(back.rows[0].cells.mid(0, 3), QStringList({"Name  Vor", "2 3", ""}));
}

TEST(HalfYearListFormat, RefusesWhatIsNoList)
{
    using R = HalfYearList::Refusal;
    // At least three lines are needed, and at most 71 student lines. Blank lines at the end don't
    // count towards the limit, but one between students does: 71 students, a blank line and one
    // more make 73 lines.
    const struct {
        const char* what;
        QByteArray data;
        R refusal;
    } cases[] = {
        {"empty", "", R::Format},
        {"blank first line", "  \nA\n1\nX;1\n", R::Format},
        {"two lines", "Gy;082;K;M;X;N\nA\n", R::Format},
        {"three lines, no student", "Gy;082;K;M;X;N\nA\n100\n", R::None},
        {"byte-order mark", "\xef\xbb\xbfGy;082;K;M;X;N\nA\n100\n", R::None},
        {"71 students", students(71), R::None},
        {"71 students and blank lines after", students(71, "\n\n  \n"), R::None},
        {"72 students", students(72), R::TooManyLines},
        {"71 students, a blank line, one more", students(71, "\nS, X;1\n"), R::TooManyLines},
    };
    for (const auto& c : cases) {
        HalfYearList::Content out;
        // No list has -7 student lines, so finding it afterwards shows that a refused read wrote
        // nothing there.
        out.studentLines = -7;
        EXPECT_EQ(HalfYearList::read(c.data, out), c.refusal) << c.what;
        if (c.refusal != R::None) {
            EXPECT_EQ(out.studentLines, -7) << c.what << ": a refusal leaves the result alone";
        }
    }
    EXPECT_EQ(HalfYearList::refusalText(R::Format), "Liste kann nicht gelesen werden. Falsches Format.");
    EXPECT_EQ(HalfYearList::refusalText(R::TooManyLines),
              "Die Halbjahresliste hat mehr als 71 Schülerzeilen und kann nicht geladen werden.");
    HalfYearList::Content bom;
    // The table above checks only that the mark is accepted; this checks that it doesn't stay in
    // front of the first header field.
    HalfYearList::read("\xef\xbb\xbfGy;082;K;M;X;N\nA\n100\n", bom);
    EXPECT_EQ(bom.header[0], "Gy");
}

TEST(HalfYearListFormat, LevelCode)
{
    // The last character is the number and the rest the short level: "082" gives "08" and 2. The
    // half-year follows from whether the number is odd or even, so "S3" has semester 3 but
    // half-year 1. A 0, a letter or an empty code falls back to 1, and "vj" is recognised in lower
    // case while its spelling is kept.
    const struct {
        const char* code;
        const char* stufeKurz;
        int sem, hj;
        bool seki, voJa;
    } cases[] = {
        {"082", "08", 2, 2, true, false}, {"S3", "S", 3, 1, false, false},
        {"VJ1", "VJ", 1, 1, false, true}, {"vj2", "vj", 2, 2, false, true},
        {"S0", "S", 1, 1, false, false},  {"VSx", "VS", 1, 1, false, false},
        {"", "", 1, 1, false, false},
    };
    for (const auto& c : cases) {
        const HalfYearList::Level l = HalfYearList::levelOf(c.code);
        EXPECT_EQ(l.stufeKurz, c.stufeKurz) << c.code;
        EXPECT_EQ(l.sem, c.sem) << c.code;
        EXPECT_EQ(l.hj, c.hj) << c.code;
        EXPECT_EQ(l.seki, c.seki) << c.code;
        EXPECT_EQ(l.voJa, c.voJa) << c.code;
    }
}
