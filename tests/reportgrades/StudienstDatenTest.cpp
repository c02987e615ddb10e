// The Studienstufe grade list without widgets: level rule, saved and clipboard texts, the two
// imports' matching and the half-year means.
#include "reportgrades/StudienstDaten.h"

#include "core/CourseLoad.h"
#include "core/globalsModule.h"

#include <functional>

#include <gtest/gtest.h>

namespace
{

// Builds a course as test data, with two students around a blank line. SchDat has five entries: 1
// holds Adam, 3 holds Berg, 2 holds only empty fields, and 0 and 4 stay empty lists. The course is
// returned by value, so a test may change it without touching another test.
Kurs course(int niveau)
{
    Kurs k;
    k.Schulform = "Gy";
    k.sem = 3;
    k.Hj = 3;
    k.StufeKurz = "S";
    k.KuA = "K";
    k.KursNiveau = niveau;
    k.Fachnam = "Biologie";
    k.KursNr = "";
    k.KursNam = "Biologie ";
    k.LehrerNam = "Frau X";
    k.WoSt = 4;
    k.StuPlan = "Mo 1/2";
    k.GewKlaus1 = "30:70";
    k.GewKlaus2 = "lost";
    k.GewichtLfkKl = "40:60";
    k.Thema = "Zellen";
    k.WostSum = "60";
    k.ArtBerechn = 33;
    k.schulekurz = "HH";
    k.SchDat = QVector<QStringList>(5);
    // The leading ";" leaves index 0 empty, so columns count from 1: the name is at [1], the class
    // at [2], the total at [13] and the level at [14].
    auto line = [](const QString& t) { return (";" + t).split(';'); };
    k.SchDat[1] = line("Adam, Eva;S1 (Ab);x3;10;2;1;12;11;;;12;13;12;1;f15;;;;;;;;;;;;;;;p30");
    k.SchDat[2] = line(";;;;;;;;;;;;;;");
    // Berg's line stops at column 15 while Adam's reaches column 30, so the save test sees one
    // full line and one that has to be padded.
    k.SchDat[3] = line("Berg, Ann;S1 (Cd);y3;4;0;;9;;;;9;10;10;;g15");
    k.KGroesse = 4;
    return k;
}

} // namespace

TEST(StudienstDaten, LevelRuleBothWays)
{
    struct Case {
        int niveau;
        QString col14;
        bool mark;
        bool userMark;
        QString written;
    };
    // Level 1 marks a row and writes "1" whatever column 14 or the user's mark says. Level 2
    // ignores a "1" in column 14 when reading, but a mark set by the user is still written. Only
    // with level 0 does column 14 decide the mark, and 3 behaves like an unmarked row.
    const Case cases[] = {
        { 1, "2", true, false, "1" },
        { 2, "1", false, false, "2" },
        { 2, "1", false, true, "1" },
        { 0, "1", true, true, "1" },
        { 0, "", false, false, "2" },
        { 3, "x", false, false, "2" },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StudienstDaten::niveauMark(c.niveau, c.col14), c.mark) << c.niveau;
        EXPECT_EQ(StudienstDaten::niveauText(c.niveau, c.userMark), c.written) << c.niveau;
    }
}

TEST(StudienstDaten, SavedTextGoesThroughRowTags)
{
    Kurs k = course(0);
    // The row list ties table rows to SchDat: table row 1 is Berg at SchDat[3]. The same list has
    // to go to fill, copyBack and saveText, or grades would land on another student's line.
    const QVector<int> rows = StudienstDaten::shownRows(k);
    EXPECT_EQ(rows, QVector<int>({ 1, 3 }));
    MemoryGradeTable t(2, 12);
    StudienstDaten::fill(k, rows, t);
    // Column 1 of the table has no text; its computedLower flag carries the level mark. Adam has
    // "1" in column 14 and the course level is 0, so the flag is set.
    EXPECT_TRUE(t.computedLower(0, 1));
    EXPECT_EQ(t.text(1, 0), "Berg, Ann");
    // Table column 11 belongs to file column 13. The stray ";" would split the saved line into one
    // field too many, so it comes out as a space: "14;" is saved as "14 ".
    t.setText(1, 11, "14;");
    t.setComputedLower(1, 1, true);
    StudienstDaten::copyBack(t, k, rows);
    EXPECT_EQ(k.SchDat[2].join(';'), ";;;;;;;;;;;;;;;") << "the blank line stays untouched";
    const QString text = StudienstDaten::saveText(k, t, rows, false, "\n");
    const QStringList lines = text.split('\n');
    // Header, two students and the empty piece after the last line end make four. The blank line
    // of the course is not saved.
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0], "Gy;3;S3;K;0;Biologie ;Frau X;4;Mo 1/2;;30:70;;40:60;;;Zellen;60;33;HH");
    EXPECT_EQ(lines[1].split(';').size(), 30);
    EXPECT_EQ(lines[1].split(';').last(), "p30");
    // The cells come from the table, while the class, "y3" and "g15" have no table column and come
    // from SchDat. The mark set above becomes the "1" in column 14, and the short line is filled
    // up with empty fields.
    EXPECT_EQ(lines[2], "Berg, Ann;S1 (Cd);y3;4;0;;9;;;;9;10;14 ;1;g15;;;;;;;;;;;;;;;");
    EXPECT_EQ(lines[3], "");
    const QString bin = StudienstDaten::saveText(k, t, rows, true, "\n");
    // With the flag set, the header and both student lines end in a carriage return, although "\n"
    // is passed as the line end.
    EXPECT_EQ(bin.count('\r'), 3);
    EXPECT_TRUE(bin.endsWith('\r'));
}

TEST(StudienstDaten, EmptyCourseSavesTheHeaderAlone)
{
    Kurs k = course(1);
    k.KGroesse = 0;
    MemoryGradeTable t(0, 12);
    // The flag is set here too, so the single carriage return shows that nothing follows the
    // header.
    EXPECT_EQ(StudienstDaten::saveText(k, t, {}, true, "\n").count('\r'), 1);
    // With no students the header keeps its line end, whereas a clipboard text with students ends
    // without one.
    EXPECT_EQ(StudienstDaten::clipText(k, t, {}, "\n"),
        StudienstDaten::kopfzeile(k) + "\n");
}

TEST(StudienstDaten, ClipboardTextHasFourteenFieldsAndNoTrailingLineEnd)
{
    Kurs k = course(0);
    const QVector<int> rows = StudienstDaten::shownRows(k);
    MemoryGradeTable t(2, 12);
    StudienstDaten::fill(k, rows, t);
    StudienstDaten::copyBack(t, k, rows);
    const QString text = StudienstDaten::clipText(k, t, rows, "\n");
    const QStringList lines = text.split('\n');
    // Three pieces for header, Adam and Berg: a trailing line end would add an empty fourth.
    ASSERT_EQ(lines.size(), 3);
    // The line stops at the level in column 14, so "f15" to "p30" stay out of the clipboard,
    // unlike in the saved text.
    EXPECT_EQ(lines[1], "Adam, Eva;S1 (Ab);x3;10;2;1;12;11;;;12;13;12;1");
    EXPECT_EQ(lines[2].split(';').size(), 14);
}

TEST(StudienstDaten, ClipboardFieldsCarryNoSeparatorOrLineEnd)
{
    // Where a ";" or a line end stands: header field, name cell, student table cell.
    struct Case {
        const char* where;
        std::function<void(Kurs&, MemoryGradeTable&)> put;
    };
    const Case cases[] = {
        { "topic", [](Kurs& k, MemoryGradeTable&) { k.Thema = "Zellen;\nGene"; } },
        { "teacher", [](Kurs& k, MemoryGradeTable&) { k.LehrerNam = "Frau\r\nX"; } },
        { "school", [](Kurs& k, MemoryGradeTable&) { k.schulekurz = "H;H\r"; } },
        { "name cell", [](Kurs&, MemoryGradeTable& t) { t.setText(0, 0, "Adam;\nEva"); } },
        { "class", [](Kurs& k, MemoryGradeTable&) { k.SchDat[1][2] = "S1\r(Ab);"; } },
        { "column 3", [](Kurs& k, MemoryGradeTable&) { k.SchDat[3][3] = "\n;y3"; } },
        { "grade cell", [](Kurs&, MemoryGradeTable& t) { t.setText(1, 11, "1\n;4"); } },
    };
    for (const Case& c : cases) {
        Kurs k = course(0);
        const QVector<int> rows = StudienstDaten::shownRows(k);
        MemoryGradeTable t(2, 12);
        StudienstDaten::fill(k, rows, t);
        // The change has to come after fill, which would overwrite a table cell, and before
        // copyBack, which carries the cells into the course. Class and column 3 have no cell, so
        // they are changed in SchDat directly.
        c.put(k, t);
        StudienstDaten::copyBack(t, k, rows);
        const QString text = StudienstDaten::clipText(k, t, rows, "\n");
        EXPECT_FALSE(text.contains('\r')) << c.where;
        const QStringList lines = text.split('\n');
        ASSERT_EQ(lines.size(), 3) << c.where;
        // 18 separators are the 19 header fields, 13 are the 14 student fields. A ";" let through
        // from a value would raise one of these counts, and a line end would raise the number of
        // lines.
        EXPECT_EQ(lines[0].count(';'), 18) << c.where;
        EXPECT_EQ(lines[1].count(';'), 13) << c.where;
        EXPECT_EQ(lines[2].count(';'), 13) << c.where;
    }
}

TEST(StudienstDaten, HeaderOnlyListOnTheClipboardIsTheHeaderAndOneLineEnd)
{
    // A course list of one header line, as the grade tables' fuzz target met it.
    namespace g = globalsModule;
    // The loader fills program-wide variables, so they are reset before the load to keep out what
    // an earlier test left behind.
    g::resetAllForTests();
    ASSERT_TRUE(g::LeseKurslisteText(
        "Gy;1;S1;K;0;Biologie 2;Frau X;4;Mo 1/2;0;30:70;;40:60;;;Zellen;60;-1themati"
        "k 3;Herr Xyz;4;Mo 1/2,Do 1;3;25:25:50;30:70;40:60;50:50;Ann;S1;;4;0;;9;nb;*3;A;;10;;2\n",
        "S1-K Bio 2 (Xy).txt"));
    // The course is copied out of the globals first; the reset that follows would otherwise empty
    // it.
    const Kurs k = Kurs::fromGlobals();
    g::resetAllForTests();
    const QVector<int> rows = StudienstDaten::shownRows(k);
    EXPECT_TRUE(rows.isEmpty());
    MemoryGradeTable t(0, 12);
    StudienstDaten::fill(k, rows, t);
    const QString text = StudienstDaten::clipText(k, t, rows, "\n");
    EXPECT_EQ(text, StudienstDaten::kopfzeile(k, false) + "\n");
    EXPECT_EQ(text.count('\n'), 1);
    // The header line read above has far more fields than a header needs; the written one is back
    // to 19 fields.
    EXPECT_EQ(text.count(';'), 18);
}

TEST(StudienstDaten, TestListNamesMatchRows)
{
    struct Case {
        QString listName, rowName;
        bool match;
    };
    // Upper and lower case do not matter, and a bracketed addition is dropped on both sides. A
    // closing comma is dropped from the list's name only, so a row name that itself ends in a
    // comma finds no partner.
    const Case cases[] = {
        { "Name, Vorname,", "Name, Vorname", true },
        { "Name, Vorname (2b)", "Name, Vorname (Gast)", true },
        { "Name, Vorname,", "Name, Vorname,", false },
        { "NAME, VORNAME", "Name, Vorname", true },
        { "Name, Vorname (2b),", "Name, Vorname", true },
    };
    for (const Case& c : cases) {
        TestList::Content list;
        TestList::Row r;
        r.cells = QStringList(13);
        r.cells[0] = c.listName;
        r.cells[12] = "11";
        list.rows << r;
        const auto out = StudienstDaten::testImport(list, { "Other, One", c.rowName }, 7, CourseMode());
        ASSERT_EQ(out.size(), c.match ? 1 : 0) << c.listName.toStdString();
        if (c.match) {
            // The matching name stands second, so row 1 shows that the index refers to the given
            // names and not to the line in the list.
            EXPECT_EQ(out[0].row, 1);
        }
        // Two rows the line matches cannot be told apart: it goes to neither, they are named.
        Namensgleich::Zuordnung gleich;
        EXPECT_TRUE(StudienstDaten::testImport(list, { c.rowName, c.rowName }, 7, CourseMode(), nullptr, &gleich).isEmpty());
        // The shared name is reported once, not once for each row, and a name that matches no row
        // is not reported at all.
        EXPECT_EQ(gleich.imKurs, c.match ? QStringList { c.rowName } : QStringList {}) << c.listName.toStdString();
    }
}

namespace
{
HalfYearImport::Halbjahr imported(const QString& text, const QStringList& names)
{
    HalfYearList::Content c;
    // The text itself has to be readable in each call, so a refusal the tests below see comes from
    // the import and not from reading.
    EXPECT_EQ(HalfYearList::read(text.toUtf8(), c), HalfYearList::Refusal::None);
    return HalfYearImport::halbjahrImport(c, names, CourseMode(), StudienstDaten::halbjahrZiel());
}
} // namespace

TEST(StudienstDaten, HalfYearWorkedExampleAndEdges)
{
    const QStringList names = { "Adam, Eva", "Berg, Ann" };
    // Headings ending in "(s)" or "(S)" are written work: 20 + 20 gives the 40 in "40:60". For
    // Adam "nb" drops out of the written mean, leaving 12, and the oral 10 and 11 at 30 each give
    // 10.5, rounded to 11.
    const HalfYearImport::Halbjahr h = imported("Gy;S1;K;Bio;Frau X;P\nKlausur (s);Test (S);m1;m2\n"
                                                "20;20;30;30\nadam, eva;12;nb;10;11;9\n"
                                                "Berg, Ann (S1);15\n\nBerg, Ann;;;;;;;;;;;x\n",
        names);
    ASSERT_EQ(h.refusal, HalfYearImport::Halbjahr::Refusal::None);
    EXPECT_EQ(h.written, 2);
    EXPECT_EQ(h.gewicht, "40:60");
    QStringList cells;
    for (const auto& e : h.cells)
        cells << QString("%1,%2=%3").arg(e.row).arg(e.col).arg(e.text);
    // "x" is no points value: not written, its student named.
    EXPECT_EQ(cells.join(' '), "0,5=12 0,6=nb 0,9=12 0,10=11");
    EXPECT_EQ(h.fehler, QStringList { "Berg, Ann" });

    // Both headings are written ones, and 60 + 50 = 110.
    EXPECT_EQ(imported("x\na (s);b (s)\n60;50\n", names).refusal,
        HalfYearImport::Halbjahr::Refusal::PercentOver100);
    // Headings 1 and 3 marked: three written columns; heading 6 marked stays oral.
    EXPECT_EQ(imported("x\na (s);b;c (s)\n10;10;10\n", names).written, 3);
    const auto none = imported("x\na;b;c;d;e;f (s)\n50;50;;;;\n", names);
    EXPECT_EQ(none.written, 0);
    EXPECT_EQ(none.gewicht, "0:100");
}

TEST(StudienstDaten, HalfYearMeans)
{
    struct Case {
        QStringList texts;
        QVector<int> pct;
        QString mean;
    };
    // The points are weighted and divided by the percentages actually used, but by no less than
    // 100 once these pass 100: 10 x 80 + 12 x 40 = 1280 gives 12.8, where dividing by 120 would
    // give 10.67.
    const Case cases[] = {
        { { "10", "11" }, { 30, 30 }, "11" }, // 6.3 over 60 -> 10.5 -> 11
        { { "12", "nb" }, { 20, 20 }, "12" },
        { { "10", "12" }, { 80, 40 }, "13" }, // 12.8, no rescaling above 100
        { { "*3", "kB" }, { 50, 50 }, "" },
        { { "9", "" }, { 0, 50 }, "" }, // a field of percentage 0 never counts
        { { "9" }, { -10 }, "" }, // negative used sum: no result
    };
    for (const Case& c : cases)
        EXPECT_EQ(HalfYearImport::halbjahrMittel(c.texts, c.pct, CourseMode()), c.mean) << c.texts.join(',').toStdString();
}

// Every exact half of two neighbouring points rounds up, whatever the weighting of the two
// columns (equal percentages from 1 to 50, and those two joined by columns of other weights
// that hold nothing): the mean is taken on whole-number sums, not on rounded parts.
TEST(StudienstDaten, HalfYearMeansRoundExactHalvesUp)
{
    for (int p = 1; p <= 50; ++p)
        for (int v = 1; v <= 15; ++v) {
            const QString hi = QString::number(v), lo = QString::number(v - 1);
            EXPECT_EQ(HalfYearImport::halbjahrMittel({ hi, lo }, { p, p }, CourseMode()), hi) << p << "% " << v;
            // The third column takes the percentages up to 100 but is empty, so its share must not
            // enter the divisor. With p = 20 and v = 12 this is 460 / 40 = 11.5, which gives 12;
            // at p = 50 its weight is 0.
            EXPECT_EQ(HalfYearImport::halbjahrMittel({ lo, hi, "" }, { p, p, 100 - 2 * p }, CourseMode()), hi)
                << p << "% " << v << " beside an empty column";
        }
}
