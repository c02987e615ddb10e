// The printouts on the recording surface (fixed text metrics: a character is half the text size
// wide, 0.6 when bold), and one PDF of each.
#include "ListeTestEnv.h"
#include "core/CourseLoad.h"
#include "support/PrintoutTest.h"
#include "lists/Telefonkette.h"

#include <QRegularExpression>

#include <set>
#include <tuple>

using namespace ListenDruck;
using Op = RecordingSurface::Op;

namespace
{

// Text ops whose text is t, in drawing order.
std::vector<Op> textOps(const RecordingSurface& g, const QString& t)
{
    // Ops are copied out, so a result stays usable after the temporary vector is gone. The whole
    // text must match: "1. " finds neither "61. " nor "1.", and the trailing blank counts.
    std::vector<Op> out;
    for (const Op& o : g.ops)
        if (o.kind == "text" && o.text == t)
            out.push_back(o);
    return out;
}

std::vector<Op> lineOps(const RecordingSurface& g, int page = 0)
{
    // Page 0, the default, takes the lines of all pages together; any other number keeps that page
    // alone.
    std::vector<Op> out;
    for (const Op& o : g.ops)
        if (o.kind == "line" && (page == 0 || o.page == page))
            out.push_back(o);
    return out;
}

// Vertical lines at x on a page, as (top, bottom).
std::vector<std::pair<double, double>> verticals(const RecordingSurface& g, double x, int page = 1)
{
    // For a line op, w and h hold its end point rather than a size, so a vertical line has x equal
    // to w. The comparison is exact, which works because the expected edges are whole units. A
    // rule drawn in two pieces gives two pairs.
    std::vector<std::pair<double, double>> out;
    for (const Op& o : lineOps(g, page))
        if (o.x == x && o.w == x)
            out.push_back({ o.y, o.h });
    return out;
}

// An A4 portrait sheet at factor 1, so recorded coordinates can be compared directly with the
// unscaled numbers in the tests. Setting the global factor here also undoes the 1.75 of the
// preview test.
RecordingSurface surface()
{
    RecordingSurface g(595, 842);
    Drucken::factor = 1;
    Drucken::Texteigenschaft(g);
    return g;
}

using PrintoutTest::pdfPages;

// The student lines with field `field` (1 the name) of student `student` (1 the first) set to
// value: what the list file holds before it is loaded.
QStringList withFields(QStringList lines, std::initializer_list<std::tuple<int, int, QString>> fields)
{
    // Both numbers count from 1, hence the two subtractions. The lines come in by value, so the
    // caller's list keeps its contents.
    for (const auto& [student, field, value] : fields) {
        QStringList f = lines[student - 1].split(u';');
        // Short lines are padded with empty fields up to the wanted one: a line of two fields
        // given field 7 grows to seven, and the value lands at index 6.
        while (f.size() < field)
            f << QString();
        f[field - 1] = value;
        lines[student - 1] = f.join(u';');
    }
    return lines;
}

} // namespace

// Fixture for the student list, adding a builder for the list description that Liste1 and
// spaltenKanten take.
class StudentList : public ListeTest
{
protected:
    // The names are read from the loaded students, so for n above 0 setStudents has to run first;
    // list(0) touches no student and suits the pure width tests. The default width of 133 is the
    // whole free width at print size 10, which puts the last column edge at 550.
    Schuelerliste list(int n, const QStringList& widths = { "133" })
    {
        Schuelerliste s;
        for (int i = 1; i <= n; ++i)
            s.zeilen.append({ gm::SchDat[i][1], i });
        s.spalten = namensSpalten(PrintSettings::FontSize);
        // The column count comes from the widths passed in. Taken from s.breiten after the padding
        // below, it would be 8 for any shorter list.
        s.anzahl = int(widths.size());
        s.breiten = widths;
        while (s.breiten.size() < 8)
            s.breiten << QString();
        s.titel = QStringList(8, QString());
        s.stand = "15.03.2021";
        return s;
    }
};

TEST_F(StudentList, FreeWidthFollowsThePrintSize)
{
    // Worked for size 10: the names end at 20 + 140 + 11 = 171, and the 379 units from there to
    // 550 make 133 mm at about 2.85 units each. At size 34 they end at 571, past 550, and the free
    // width goes negative (-7) instead of stopping at 0.
    const struct {
        int size, gap, name, extra, free;
    } cases[] = { { 7, 10, 120, 27, 140 }, { 8, 10, 126, 28, 138 }, { 9, 11, 133, 30, 135 },
        { 10, 11, 140, 31, 133 }, { 11, 12, 148, 33, 130 }, { 12, 13, 156, 35, 126 },
        { 14, 14, 174, 39, 120 }, { 34, 42, 509, 114, -7 } };
    for (const auto& c : cases) {
        const NamensSpalten s = namensSpalten(c.size);
        EXPECT_EQ(s.abstand, c.gap) << c.size;
        EXPECT_EQ(s.name, c.name) << c.size;
        EXPECT_EQ(s.klasse, c.extra) << c.size;
        EXPECT_EQ(freieBreite(s, 0), c.free) << c.size;
    }
    // every unit of left margin takes about 0.35 mm
    EXPECT_EQ(freieBreite(namensSpalten(10), 10), 129);
}

// Edge 0 is the end of the name column, and each further edge adds its width at about 2.85 units
// per mm, cut to a whole unit: 171 + 114 = 285, 285 + 114 = 399, 399 + 151 = 550.
TEST_F(StudentList, ColumnEdges)
{
    Schuelerliste s = list(0, { "40", "40", "53" });
    EXPECT_EQ(spaltenKanten(s, 0, 595), (QVector<int> { 171, 285, 399, 550 }));
    s = list(0, { "133" });
    // The class column takes 31 units (171 to 202). The 379 units of the 133 mm column would then
    // reach 581, one past the right margin, so the edge is held at 595 - 15 = 580.
    s.extra = Extra::Klasse;
    EXPECT_EQ(spaltenKanten(s, 0, 595), (QVector<int> { 171, 202, 580 })) << "held at the margin";
    // no number and a width below zero are columns of no width: never a rule left of the one
    // before, through the names
    s = list(0, { "abc", "-10" });
    EXPECT_EQ(spaltenKanten(s, 0, 595), (QVector<int> { 171, 171, 171 }));
    // The negative width counts as zero, so its edge repeats the 256 before it, and the next
    // column still gets its full 57 units.
    s = list(0, { "30", "-10", "20" });
    EXPECT_EQ(spaltenKanten(s, 0, 595), (QVector<int> { 171, 256, 256, 313 }));
    // widths beyond any page (and beyond the int range) keep the edges on the page
    s = list(0, { "99999999999", "-99999999999", "1e300" });
    EXPECT_EQ(spaltenKanten(s, 0, 595), (QVector<int> { 171, 580, 580, 580 }));
    s = list(0, { "40" });
    EXPECT_EQ(spaltenKanten(s, 10, 420), (QVector<int> { 181, 295 }));
    // On a sheet 420 wide the limit is 420 - 15 = 405; unheld, the edge would be 181 + 285 = 466.
    s = list(0, { "100" });
    EXPECT_EQ(spaltenKanten(s, 10, 420), (QVector<int> { 181, 405 }));
}

// With any left margin the row rules of the student and attendance lists end at the right margin.
TEST_F(StudentList, RulesEndAtTheRightMargin)
{
    setStudents(students(3));
    // Row rules are drawn with this switch on; they are the horizontal lines measured below.
    Drucken::DruckLinie = true;
    for (int left : { 0, 10, 30 }) {
        PrintSettings::RaLi = left;
        for (int kind = 0; kind < 2; ++kind) {
            RecordingSurface g = surface();
            if (kind == 0)
                Liste1(g, Kurs::fromGlobals(), list(3, { "60", "60" }), 595, 842);
            else
                Anwesenheit(g, Kurs::fromGlobals(), 595, 842);
            const auto lines = lineOps(g);
            ASSERT_FALSE(lines.empty());
            double right = 0; // the right end of the horizontal rules
            // Both ends of a line are compared, so it does not matter in which direction a rule
            // was drawn. Column rules are left out, as their y and h differ.
            for (const Op& o : lines)
                if (o.y == o.h)
                    right = std::max({ right, o.x, o.w });
            EXPECT_EQ(right, 580) << (kind == 0 ? "student list" : "attendance list")
                                  << ", left margin " << left;
        }
    }
    // The margin is a global setting and would otherwise keep the last value of the loop, 30.
    PrintSettings::RaLi = 0;
}

// At every left margin the palette allows, the largest print size and line spacing: every rule
// of every list printout and the phone chain lies between the sheet's left edge and the right
// margin (15 units from the edge of an A4 portrait sheet).
TEST_F(StudentList, EveryRuleEndsAtTheRightMarginWhateverTheLeftMargin)
{
    setStudents(students(30));
    Drucken::DruckLinie = true;
    // The printouts take different arguments, so each is wrapped into one signature. The student
    // list needs this because list() is a member of the fixture, and its middle column has a
    // negative width to bring that case in too.
    const struct {
        const char* name;
        std::function<void(PageSurface&, const Kurs&)> draw;
    } printouts[] = {
        { "student list", [this](PageSurface& g, const Kurs& k) {
             Liste1(g, k, list(30, { "40", "-10", "30" }), 595, 842);
         } },
        { "SEK I participants", [](PageSurface& g, const Kurs& k) { Teilnehmer(g, k, "2020 / 2021", 842); } },
        { "upper-school participants", [](PageSurface& g, const Kurs& k) { Teilnehmer2(g, k, 842); } },
        { "attendance list", [](PageSurface& g, const Kurs& k) { Anwesenheit(g, k, 595, 842); } },
        { "phone chain", [](PageSurface& g, const Kurs& k) {
             KettenDruck::Telefk(g, 595, k, QStringList(31, "Anna Berg"), "15.03.2021");
         } },
    };
    sekiCourse();
    // One snapshot of the course serves all printouts. It has to follow setStudents and
    // sekiCourse, which fill the globals it is read from.
    const Kurs seki = Kurs::fromGlobals();
    for (const auto& p : printouts) {
        for (int left : { -20, 0, 10, 30, 60 }) {
            PrintSettings::RaLi = left;
            PrintSettings::RaOb = left;
            // The widest margin is combined with print size 72 and line spacing 200; the other
            // margins run at size 10 with the spacing left to follow the size (0).
            PrintSettings::FontSize = left == 60 ? 72 : 10;
            Drucken::ZA = left == 60 ? 200 : 0;
            RecordingSurface g = surface();
            p.draw(g, seki);
            const auto lines = lineOps(g);
            ASSERT_FALSE(lines.empty()) << p.name;
            for (const Op& o : lines) {
                // The smaller end is held against the left edge and the larger against the right
                // margin, whichever way the line was drawn. The third check keeps rules above the
                // foot of the sheet.
                EXPECT_GE(std::min(o.x, o.w), 0) << p.name << ", left margin " << left;
                EXPECT_LE(std::max(o.x, o.w), 580) << p.name << ", left margin " << left;
                EXPECT_LE(std::max(o.y, o.h), 842) << p.name << ", left margin " << left;
            }
        }
    }
    PrintSettings::RaLi = PrintSettings::RaOb = 0;
    PrintSettings::FontSize = 10;
    Drucken::ZA = 0;
}

// A column of a width below zero draws no rule left of the columns before it.
TEST_F(StudentList, ANegativeColumnWidthDrawsNoRuleThroughTheNames)
{
    setStudents(students(3));
    RecordingSurface g = surface();
    Liste1(g, Kurs::fromGlobals(), list(3, { "40", "-60", "20" }), 595, 842);
    // A set, so rules standing at the same x count once: the edges here are 171, 285, 285 and 342,
    // with the zero-width column sharing 285.
    std::set<double> rules; // where the column rules stand
    for (const Op& o : lineOps(g))
        if (o.x == o.w)
            rules.insert(o.x);
    EXPECT_EQ(rules, (std::set<double> { 171, 285, 342 })) << "no rule left of the name column's end";
}

// At size 10 the rows are 12 apart from 78 on, so row 61 stands at 78 + 60 x 12 = 798 and row 62
// starts the next page at 78 again.
TEST_F(StudentList, SixtyTwoStudentsFillOnePageAndBeginTheNext)
{
    setStudents(students(62));
    const Kurs k = Kurs::fromGlobals();
    RecordingSurface g = surface();
    Liste1(g, k, list(62), 595, 842);
    ASSERT_EQ(g.PageCount(), 2);
    const auto nums = [&](const QString& t) { return textOps(g, t); };
    ASSERT_EQ(nums("1. ").size(), 1u);
    EXPECT_EQ(nums("1. ")[0].y, 78);
    // The number is right-aligned: three characters of 5 units ending at 28 start at 13.
    EXPECT_EQ(nums("1. ")[0].x, 28 - 3 * 5) << "ends at 28, the blank included";
    EXPECT_EQ(nums("2. ")[0].y, 90);
    EXPECT_EQ(nums("61. ")[0].y, 798);
    EXPECT_EQ(nums("61. ")[0].page, 1);
    EXPECT_EQ(nums("62. ")[0].page, 2);
    EXPECT_EQ(nums("62. ")[0].y, 78);
    EXPECT_EQ(textOps(g, "Name62, Vorname62")[0].x, 30);
    // the title block on every page
    for (const QString& t : { QStringLiteral("Stand: 15.03.2021"), QStringLiteral("Schülerliste"),
             QStringLiteral("Name") })
        EXPECT_EQ(textOps(g, t).size(), 2u) << t.toStdString();
    const Op stand = textOps(g, "Stand: 15.03.2021")[0];
    // Right-aligned as well: 17 characters of 5 units are 85, so the date line starts at 465.
    EXPECT_EQ(stand.x + 17 * 5, 550);
    EXPECT_EQ(stand.y, 30);
    EXPECT_EQ(textOps(g, "Schülerliste")[0].y, 50);
    EXPECT_EQ(textOps(g, "Name")[0].y, 66);
    // column rules from 55 down one pitch below the last row
    EXPECT_EQ(verticals(g, 171, 1), (std::vector<std::pair<double, double>> { { 55, 810 } }));
    EXPECT_EQ(verticals(g, 550, 1), (std::vector<std::pair<double, double>> { { 55, 810 } }));
    // The rules follow the rows of their own page: with one row on page 2 they end at 78 + 12 = 90
    // instead of running down to 810.
    EXPECT_EQ(verticals(g, 171, 2), (std::vector<std::pair<double, double>> { { 55, 90 } }));
    EXPECT_TRUE(verticals(g, 20, 1).empty()) << "no rule before the names";
}

// A heading replaces the default title and shifts rows and rules alike: the first row goes from 78
// to 88, the rules from 55-810 to 65-820. The number of rows per page does not change.
TEST_F(StudentList, ListHeadingMovesTheTableDownTenUnits)
{
    setStudents(students(62));
    Schuelerliste s = list(62);
    s.ueberschrift = "Exkursion 8a";
    RecordingSurface g = surface();
    Liste1(g, Kurs::fromGlobals(), s, 595, 842);
    const Op h = textOps(g, "Exkursion 8a")[0];
    EXPECT_EQ(h.x, 20);
    EXPECT_EQ(h.y, 54);
    EXPECT_TRUE(h.bold);
    EXPECT_EQ(h.size, 12);
    EXPECT_TRUE(textOps(g, "Schülerliste").empty());
    EXPECT_EQ(textOps(g, "1. ")[0].y, 88);
    EXPECT_FALSE(textOps(g, "1. ")[0].bold);
    EXPECT_EQ(textOps(g, "61. ")[0].page, 1) << "rows per page stay 61";
    EXPECT_EQ(verticals(g, 171, 1), (std::vector<std::pair<double, double>> { { 65, 820 } }));

    // a heading of blanks is no heading
    s.ueberschrift = "   ";
    RecordingSurface g2 = surface();
    Liste1(g2, Kurs::fromGlobals(), s, 595, 842);
    EXPECT_EQ(textOps(g2, "Schülerliste").size(), 2u);
    EXPECT_EQ(textOps(g2, "1. ")[0].y, 78);
}

// With 60 rows the end text stands at 66 + 10 + 61 x 12 + 20 = 828 and still fits. With 61 it
// would fall to 840, so row 61 moves to page 2 and the text follows it, never standing on a page
// without a row. With 62 students the last row is on page 2 anyway.
TEST_F(StudentList, EndTextUnderAFullLastPageTakesTheLastRowToANewPage)
{
    Drucken::Zusatztext = "Ende";
    const struct {
        int students;
        int lastPage; // of the last row and the end text
    } table[] = { { 60, 1 }, { 61, 2 }, { 62, 2 } };
    for (const auto& c : table) {
        setStudents(students(c.students));
        Schuelerliste s = list(c.students);
        s.ueberschrift = "Exkursion 8a";
        RecordingSurface g = surface();
        Liste1(g, Kurs::fromGlobals(), s, 595, 842);
        const QString last = QStringLiteral("%1. ").arg(c.students);
        EXPECT_EQ(textOps(g, last)[0].page, c.lastPage) << c.students;
        // Row 60 stays on page 1 in all three cases, which shows that one row at most is moved
        // over.
        EXPECT_EQ(textOps(g, "60. ")[0].page, 1) << c.students;
        const Op end = textOps(g, "Ende")[0];
        EXPECT_EQ(end.page, c.lastPage) << c.students;
        EXPECT_LE(end.y, 832) << c.students; // 66 + 10 + 62 x 12 + 20 = 840 with 61 rows
    }
}

TEST_F(StudentList, RowsPerPageFollowLineSpacingAndTopMarginButNeverDropBelowOne)
{
    EXPECT_EQ(zeilenProSeite(842, 0, 12), 61);
    EXPECT_EQ(zeilenProSeite(842, 0, 24), 30);
    // The top margin leaves no room for a row here, and in the next case the spacing is taller
    // than the sheet. The floor of one row keeps the printout moving on by at least a student per
    // page.
    EXPECT_EQ(zeilenProSeite(842, 800, 12), 1);
    EXPECT_EQ(zeilenProSeite(842, 0, 900), 1);
    // large spacing: the column rules, a row below the last one, end above the page's foot
    EXPECT_EQ(zeilenProSeite(842, 0, 200), 2); // 76 + 3 x 200 = 676; three rows: 876
    // Eight rows end their rules at 76 + 60 + 9 x 74 = 802; a ninth would bring them to 876, below
    // the foot at 842.
    EXPECT_EQ(zeilenProSeite(842, 60, 74), 8);

    // A line spacing above 0 replaces the pitch of 12 that size 10 gives, so 30 rows fit and the
    // 31st opens page 2.
    Drucken::ZA = 24;
    setStudents(students(31));
    RecordingSurface g = surface();
    Liste1(g, Kurs::fromGlobals(), list(31), 595, 842);
    EXPECT_EQ(textOps(g, "2. ")[0].y - textOps(g, "1. ")[0].y, 24);
    EXPECT_EQ(textOps(g, "30. ")[0].page, 1);
    EXPECT_EQ(textOps(g, "31. ")[0].page, 2);

    // Back to the pitch that follows the print size, so that the top margin alone brings the page
    // down to one row.
    Drucken::ZA = 0;
    PrintSettings::RaOb = 800;
    setStudents(students(3));
    RecordingSurface g2 = surface();
    Liste1(g2, Kurs::fromGlobals(), list(3), 595, 842);
    EXPECT_EQ(g2.PageCount(), 3) << "one student on every page";
}

TEST_F(StudentList, ExtraColumnClassOrTutorAndSelectedRowsOnly)
{
    setStudents({ "Berg, Ann;8a (Xyz)", "Celik, Ece;8b", "Dorn, Ida;9c (Mül", "Eck, Tom;8a (Ab)",
        "Falk, Udo;7d (Qr)", "Gans, Eva;7e" });
    const Kurs k = Kurs::fromGlobals();
    Schuelerliste s = list(0);
    // Each row carries the student's position in the course (2, 3, 5), and that position finds the
    // class or tutor. The printed numbers run 1, 2, 3 regardless, so a mix-up of the two would
    // show in the texts below.
    s.zeilen = { { "Celik, Ece", 2 }, { "Dorn, Ida", 3 }, { "Falk, Udo", 5 } };
    s.extra = Extra::Klasse;
    RecordingSurface g = surface();
    Liste1(g, k, s, 595, 842);
    // The texts are compared in drawing order: the head, then class, number and name for each row.
    // The untitled column adds no text.
    EXPECT_EQ(g.texts(),
        (QStringList { "Stand: 15.03.2021", "Schülerliste", "Name", "Klasse", "8b", "1. ",
            "Celik, Ece", "9c", "2. ", "Dorn, Ida", "7d", "3. ", "Falk, Udo" }));
    // centred between 171 and 202: (171 + 202 + 1 - width) / 2
    EXPECT_EQ(textOps(g, "8b")[0].x, 182);
    EXPECT_EQ(textOps(g, "Klasse")[0].x, 172);

    // "9c (Mül" has no closing parenthesis and still gives the tutor "Mül". "8b" has no
    // parenthesis at all, so the field is printed as it stands.
    s.extra = Extra::Tutor;
    RecordingSurface g2 = surface();
    Liste1(g2, k, s, 595, 842);
    // The first three texts are the head, which is the same as before.
    EXPECT_EQ(g2.texts().mid(3),
        (QStringList { "Tutor", "8b", "1. ", "Celik, Ece", "Mül", "2. ", "Dorn, Ida", "Qr", "3. ",
            "Falk, Udo" }));
}

TEST_F(StudentList, LongNameShrinksGridLinesAndEndText)
{
    // At size 10 the name is 45 x 5 = 225 units wide against a name column of 140. At size 7 it
    // still takes 157.5, so the shrinking stops at its floor before the name fits.
    const QString longName = "Abcdefghijklmnopqrstuvwxyzabcdefghijklmn, Zoe"; // 45 characters
    setStudents({ longName + ";8a", "Kurz, Al;8a" });
    Drucken::DruckLinie = true;
    Drucken::Zusatztext = "Bitte bis Freitag abgeben";
    RecordingSurface g = surface();
    Liste1(g, Kurs::fromGlobals(), list(2), 595, 842);
    EXPECT_EQ(textOps(g, longName)[0].size, 7) << "not below 7 points";
    EXPECT_EQ(textOps(g, "Kurz, Al")[0].size, 10);
    const auto lines = lineOps(g);
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const Op& o) {
        return o.x == 15 && o.y == 80 && o.w == 580 && o.h == 80;
    })) << "row line 2 below the first baseline";
    const Op end = textOps(g, "Bitte bis Freitag abgeben")[0];
    EXPECT_EQ(end.x, 40);
    // Two rows count as three pitches, since the rules run one pitch past the last row, and the
    // end text stands 20 below that.
    EXPECT_EQ(end.y, 66 + 3 * 12 + 20);
}

// ---- labels ------------------------------------------------------------------------------------

TEST_F(ListeTest, LabelSchoolYearTurnsInAugustOnlyForTheFirstHalf)
{
    // An odd half belongs to the year that began last August: in January 2021 that is 2020/21,
    // from 1 August 2021 it is 2021/22. An even half belongs to the school year begun in the
    // previous calendar year, even in September: 15 September 2020 gives 2019/20. Halves 3 and 4
    // behave like 1 and 2.
    const struct {
        QDate day;
        int sem;
        const char* text;
    } cases[] = {
        { { 2020, 10, 15 }, 1, "2020/21" },
        { { 2021, 1, 10 }, 1, "2020/21" },
        { { 2021, 3, 1 }, 2, "2020/21" },
        { { 2020, 9, 15 }, 2, "2019/20" },
        { { 2010, 3, 1 }, 2, "2009/10" },
        { { 2021, 7, 31 }, 1, "2020/21" },
        { { 2021, 8, 1 }, 1, "2021/22" },
        { { 2021, 8, 1 }, 2, "2020/21" },
        { { 2021, 8, 1 }, 3, "2021/22" },
        { { 2021, 8, 1 }, 4, "2020/21" },
        { { 2009, 9, 1 }, 1, "2009/10" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(aufkleberSchuljahr(c.day, c.sem), c.text) << c.day.toString().toStdString();
}

TEST_F(ListeTest, FourLabelsInTwoRows)
{
    upperCourse("Studienstufe", 3, false, "Deutsch 1", "Frau Abel");
    // Size 14 differs from the fixed 11 of the second row, so the two rows can be told apart
    // below.
    PrintSettings::FontSize = 14;
    Drucken::Zusatztext = "Ende";
    Kurs k = Kurs::fromGlobals();
    RecordingSurface g = surface();
    Aufkleber(g, k, QDate(2021, 3, 1));
    EXPECT_EQ(g.PageCount(), 1);
    std::vector<std::pair<double, double>> frames;
    for (const Op& o : g.ops)
        if (o.kind == "roundrect") {
            frames.push_back({ o.x, o.y });
            EXPECT_EQ(o.w, 220);
            EXPECT_EQ(o.h, 95);
        }
    // The frames come row by row, left before right, 250 units apart across and 110 down. The
    // indexes further down rely on this order: 0 and 1 are the top row, 2 and 3 the bottom one.
    EXPECT_EQ(frames,
        (std::vector<std::pair<double, double>> {
            { 30, 20 }, { 280, 20 }, { 30, 130 }, { 280, 130 } }));
    const auto stage = textOps(g, "Studienstufe, 3. Sem.");
    ASSERT_EQ(stage.size(), 4u);
    EXPECT_EQ(stage[0].x, 40);
    EXPECT_EQ(stage[0].y, 40);
    EXPECT_EQ(stage[0].size, 14) << "row 1 in the print size";
    EXPECT_EQ(stage[1].x, 290);
    EXPECT_EQ(stage[2].y, 150);
    EXPECT_EQ(stage[2].size, 11) << "row 2 always 11 points";
    const auto year = textOps(g, "2020/21");
    ASSERT_EQ(year.size(), 4u);
    EXPECT_EQ(year[0].x + 7 * 7, 240) << "ends at 240";
    // Seven characters at size 11 are 38.5 wide; 490 - 38.5 = 451.5, cut to 451.
    EXPECT_EQ(year[3].x, 451) << "ends at 490, cut to a whole unit";
    const auto course = textOps(g, "Deutsch 1");
    ASSERT_EQ(course.size(), 4u);
    EXPECT_EQ(course[0].size, 18);
    EXPECT_EQ(course[0].y, 70);
    // Nine characters of 9 units are 81, centred between 40 and 240: (281 - 81) / 2 = 100.
    EXPECT_EQ(course[0].x, int((40 + 240 + 1 - 9 * 9) / 2));
    EXPECT_EQ(textOps(g, "Frau Abel")[2].y, 210);
    EXPECT_TRUE(textOps(g, "Ende").empty()) << "no end text on labels";
}

TEST_F(ListeTest, LabelStageLineAndTeacher)
{
    // "Studienstufe" counts in "Sem.", other stages in "Hj". The teacher's full name comes before
    // the short one, which is printed when the name is empty. An empty stage leaves the comma
    // standing.
    const struct {
        const char* stufe;
        int sem;
        const char *lehrer, *kurz, *stage, *teacher;
    } cases[] = {
        { "Studienstufe", 4, "Frau A", "Ab", "Studienstufe, 4. Sem.", "Frau A" },
        { "Vorstufe", 2, "", "Ab", "Vorstufe, 2. Hj", "Ab" },
        { "", 1, "", "", ", 1. Hj", "" },
    };
    for (const auto& c : cases) {
        Kurs k;
        k.stufe = c.stufe;
        k.sem = c.sem;
        k.LehrerNam = c.lehrer;
        k.Lehrerkurz = c.kurz;
        k.KursNam = "Mathematik 2";
        RecordingSurface g = surface();
        Aufkleber(g, k, QDate(2021, 3, 1));
        EXPECT_EQ(textOps(g, c.stage).size(), 4u) << c.stage;
        if (QString(c.teacher).isEmpty())
            EXPECT_EQ(g.texts().size(), 12) << "no teacher line";
        else
            EXPECT_EQ(g.texts()[6], c.teacher) << c.stage;
    }
}

// A list whose file name gives no stage: the label and both participant heads name the stage
// its header gives, in either form.
TEST_F(ListeTest, LabelAndParticipantHeadsNameTheStageTheHeaderGives)
{
    for (const char* feld3 : { "Klasse 8", "081" }) {
        SCOPED_TRACE(feld3);
        // The length of the field (8 or 3) names the folder, so both rounds write the same file
        // name to different paths.
        const QString course = writeFile(QStringLiteral("kurs/%1/Mat 8b (Xy).txt").arg(QString(feld3).size()),
            QStringLiteral("Gy;1;%1;K;1;Mathematik 1;Herr Xy;4;;0;;;;;;;;;\nAdam, Eva;8a\n")
                .arg(feld3)
                .toUtf8());
        ASSERT_TRUE(gm::LeseDaten("UTF-8", course));
        const Kurs k = Kurs::fromGlobals();
        // Precondition of the test: were the stage known from the file name, the checks below
        // would not prove that it comes from the header.
        ASSERT_TRUE(k.StufeKurz.isEmpty()) << "the file name gives no stage";
        RecordingSurface label = surface();
        Aufkleber(label, k, QDate(2021, 3, 1));
        EXPECT_EQ(textOps(label, "Klasse 8, 1. Hj").size(), 4u);
        RecordingSurface seki = surface();
        Teilnehmer(seki, k, "2020 / 2021", 842);
        EXPECT_EQ(textOps(seki, "Jahrgang 08 / 1. Halbjahr").size(), 1u);
        RecordingSurface upper = surface();
        Teilnehmer2(upper, k, 842);
        EXPECT_EQ(textOps(upper, "Kursteilnehmerliste im 1.Semester der Klasse 8").size(), 1u);
    }
}

TEST_F(ListeTest, LabelsInThePreviewAreScaled)
{
    sekiCourse();
    const Kurs k = Kurs::fromGlobals();
    // Sheet and factor are scaled together. surface() cannot be used here, because it sets the
    // factor back to 1.
    RecordingSurface g(595 * 1.75, 842 * 1.75);
    Drucken::factor = 1.75;
    Drucken::Texteigenschaft(g);
    Aufkleber(g, k, QDate(2021, 3, 1));
    const Op* frame = nullptr;
    for (const Op& o : g.ops)
        if (o.kind == "roundrect" && !frame)
            frame = &o;
    ASSERT_TRUE(frame);
    // 220 x 1.75 = 385, 95 x 1.75 = 166.25, and the course name's 18 points become 31.5: frames
    // and text grow by the same factor.
    EXPECT_DOUBLE_EQ(frame->w, 385);
    EXPECT_DOUBLE_EQ(frame->h, 166.25);
    EXPECT_DOUBLE_EQ(textOps(g, "Deutsch 1")[0].size, 31.5);
}

// ---- participant lists -------------------------------------------------------------------------

TEST_F(ListeTest, SekIParticipantListOfTwentyFiveStudents)
{
    sekiCourse(1);
    setStudents(withFields(students(25), {
        { 2, 7, "USA (a)" }, // abroad
        { 3, 7, "2-" }, // a grade, not abroad
        { 4, 13, "1" }, // marked in half-year 1
        { 5, 13, "1+" },
        { 6, 23, "1" }, // half-year 2 only
    }));
    Drucken::Zusatztext = "Ende";
    const Kurs k = Kurs::fromGlobals();
    RecordingSurface g = surface();
    Teilnehmer(g, k, "2020 / 2021", 842);
    EXPECT_EQ(g.PageCount(), 1);
    EXPECT_EQ(textOps(g, "Schuljahr 2020 / 2021").size(), 1u);
    EXPECT_EQ(textOps(g, "Jahrgang 08 / 1. Halbjahr")[0].x + 25 * 5, 550);
    const Op course = textOps(g, "Kurs: K Deutsch 1")[0];
    EXPECT_TRUE(course.bold);
    EXPECT_EQ(course.size, 14);
    EXPECT_EQ(course.y, 50);
    // Rows are 15 apart from 150 on, so row 25 stands at 150 + 24 x 15 = 510, with its rule 2
    // below.
    EXPECT_EQ(textOps(g, "25.")[0].y, 510);
    EXPECT_EQ(textOps(g, "25.")[0].x + 3 * 4, 60);
    EXPECT_EQ(textOps(g, "Name02, Vorname02 (Ausl.)").size(), 1u);
    EXPECT_EQ(textOps(g, "Name03, Vorname03").size(), 1u);
    const auto stars = textOps(g, "*");
    ASSERT_EQ(stars.size(), 1u) << "only the exact 1 of half-year 1";
    // Student 4's baseline is 135 + 4 x 15 = 195; the star is raised 3 above it.
    EXPECT_EQ(stars[0].y, 135 + 4 * 15 - 3);
    EXPECT_EQ(stars[0].size, 5);
    // The field is cut at the parenthesis, so the blank before it stays part of the text and takes
    // up width in the right alignment.
    EXPECT_EQ(textOps(g, "8b ")[0].x + 3 * 4, 191) << "class without the tutor";
    const auto rows = lineOps(g);
    EXPECT_TRUE(std::any_of(rows.begin(), rows.end(),
        [](const Op& o) { return o.x == 45 && o.y == 512 && o.w == 550; }));
    EXPECT_EQ(verticals(g, 195), (std::vector<std::pair<double, double>> { { 75, 535 } }));
    // This rule starts at 102, under the grades heading, which spans 300 to 450 in half-year 1;
    // from 75 it would cut through that heading.
    EXPECT_EQ(verticals(g, 335), (std::vector<std::pair<double, double>> { { 102, 535 } }));
    EXPECT_EQ(textOps(g, "Ende")[0].y, 555);
    EXPECT_EQ(textOps(g, "Ende")[0].x, 40);
    // half-year 1 headings
    EXPECT_EQ(textOps(g, "N o t e n")[0].x, int((300 + 450 + 1 - 9 * 6) / 2));
    EXPECT_EQ(textOps(g, "Vor-").size(), 1u);
    EXPECT_EQ(textOps(g, "Halb-")[0].y, 114);
}

TEST_F(ListeTest, SekIParticipantListSecondHalfYear)
{
    sekiCourse(2);
    // Student 1 is marked in the field of half-year 1 and student 2 in that of half-year 2, so the
    // single star below tells which field was read.
    setStudents(withFields(students(3), { { 1, 13, "1" }, { 2, 23, "1" } }));
    RecordingSurface g = surface();
    Teilnehmer(g, Kurs::fromGlobals(), "2020 / 2021", 842);
    EXPECT_EQ(textOps(g, "N o t e n (2. Hj)")[0].x, int((335 + 450 + 1 - 17 * 6) / 2));
    EXPECT_TRUE(textOps(g, "Vor-").empty());
    EXPECT_EQ(textOps(g, "Halbj.").size(), 2u);
    EXPECT_EQ(textOps(g, "2.")[0].y, 122);
    // The grades heading now begins at 335, so the rule there is a border and runs from the top at
    // 75 down to 160 + 3 x 15.
    EXPECT_EQ(verticals(g, 335), (std::vector<std::pair<double, double>> { { 75, 160 + 45 } }));
    const auto stars = textOps(g, "*");
    ASSERT_EQ(stars.size(), 1u);
    EXPECT_EQ(stars[0].y, 135 + 2 * 15 - 3) << "column 23 in half-year 2";
}

TEST_F(ListeTest, UpperSchoolParticipantListHeadings)
{
    // Three layouts from two switches: Vorstufe in its second half has the wider grid with annual
    // grades, in its first half plain grades, and Studienstufe has points on that same plain grid.
    // The absent texts catch headings of another layout.
    const struct {
        const char* stufe;
        int sem;
        bool vorstuf;
        QStringList present, absent;
        std::vector<double> rules; // vertical rules right of the absences
    } cases[] = {
        { "Vorstufe", 2, true,
            { "Versäumnisse (2.Hj)", "J a h r e s n o t e n", "Hj", "Jahr.-",
                "Kursteilnehmerliste im 2.Semester der Vorstufe" },
            { "End-", "Halb-" }, { 319, 338, 357, 388, 421, 439, 457, 479 } },
        { "Vorstufe", 1, true, { "Versäumnisse", "N o t e n", "Halb-" }, { "Jahr.-", "Hj", "End-" },
            { 322, 344, 366, 400, 436, 472 } },
        { "Studienstufe", 3, false, { "P u n k t e", "End-", "punkt-" }, { "Jahr.-", "Halb-" },
            { 322, 344, 366, 400, 436, 472 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.stufe) + " " + std::to_string(c.sem));
        // Each case starts from empty globals; the reset has to come before the course and
        // students are loaded, or it would wipe them.
        gm::resetAllForTests();
        upperCourse(c.stufe, c.sem, c.vorstuf);
        setStudents({ "Kaya, Deniz;S1 (Mül);E", "Lund, Mia;S2;" });
        RecordingSurface g = surface();
        Teilnehmer2(g, Kurs::fromGlobals(), 842);
        for (const QString& t : c.present)
            EXPECT_FALSE(textOps(g, t).empty()) << t.toStdString();
        for (const QString& t : c.absent)
            EXPECT_TRUE(textOps(g, t).empty()) << t.toStdString();
        for (double x : c.rules)
            EXPECT_EQ(verticals(g, x).size(), 1u) << x;
        EXPECT_EQ(textOps(g, "Mül")[0].x, 177) << "the tutor, ending at 191";
        EXPECT_EQ(textOps(g, "S2").size(), 1u) << "a field without a tutor stays whole";
        // The second student's column 3 is empty, so the single "E" belongs to row 1 and stands 3
        // above its baseline of 150.
        EXPECT_EQ(textOps(g, "E")[0].y, 135 + 15 - 3) << "mark of column 3";
        EXPECT_EQ(textOps(g, "E")[0].size, 5);
        EXPECT_EQ(textOps(g, "2.").size(), 2u) << "row number and test heading";
    }
}

TEST_F(ListeTest, ParticipantAndAttendanceListsPassOverABlankNameAndPrintEveryone)
{
    sekiCourse();
    setStudents({ "Berg, Ann;8a", " ;", "Celik, Ece;8b" });
    const Kurs k = Kurs::fromGlobals();
    for (int kind = 0; kind < 3; ++kind) {
        RecordingSurface g = surface();
        if (kind == 0)
            Teilnehmer(g, k, "x", 842);
        else if (kind == 1)
            Teilnehmer2(g, k, 842);
        else
            Anwesenheit(g, k, 595, 842);
        // The blank student takes no number, so Celik gets 2, and number plus name make 2 texts.
        // The upper-school list has a further "2." among its test headings, hence 3.
        EXPECT_EQ(textOps(g, "2.").size() + textOps(g, "Celik, Ece").size(), kind == 1 ? 3u : 2u)
            << kind;
        EXPECT_EQ(textOps(g, "3.").size(), kind == 1 ? 1u : 0u) << "at most the test heading";
    }
    // no student at all: one empty row
    gm::resetAllForTests();
    sekiCourse();
    setStudents({});
    RecordingSurface g = surface();
    Anwesenheit(g, Kurs::fromGlobals(), 595, 842);
    EXPECT_EQ(textOps(g, "1.").size(), 1u);
    EXPECT_EQ(verticals(g, 205), (std::vector<std::pair<double, double>> { { 20, 160 } }));
}

TEST_F(ListeTest, ParticipantListContinuesUnderTheRepeatedHead)
{
    sekiCourse();
    setStudents(students(50));
    Drucken::Zusatztext = "Ende";
    // 44 rows of 15 bring the rules to 160 + 660 = 820 on a sheet of 842; the remaining 6 of the
    // 50 students go to page 2.
    EXPECT_EQ(teilnehmerProSeite(842, 0, 15), 44);
    RecordingSurface g = surface();
    Teilnehmer(g, Kurs::fromGlobals(), "2020 / 2021", 842);
    ASSERT_EQ(g.PageCount(), 2);
    EXPECT_EQ(textOps(g, "Kursteilnehmerliste").size(), 2u);
    EXPECT_EQ(textOps(g, "44.")[0].page, 1);
    EXPECT_EQ(textOps(g, "45.")[0].page, 2);
    EXPECT_EQ(textOps(g, "45.")[0].y, 150);
    EXPECT_EQ(textOps(g, "50.")[0].y, 225);
    EXPECT_EQ(
        verticals(g, 195, 1), (std::vector<std::pair<double, double>> { { 75, 160 + 44 * 15 } }));
    EXPECT_EQ(verticals(g, 195, 2), (std::vector<std::pair<double, double>> { { 75, 250 } }));
    ASSERT_EQ(textOps(g, "Ende").size(), 1u);
    // The end text comes once, on the last page, 20 below the end of the rules: 160 + 6 x 15 + 20
    // = 270.
    EXPECT_EQ(textOps(g, "Ende")[0].page, 2);
    EXPECT_EQ(textOps(g, "Ende")[0].y, 270);
}

TEST_F(ListeTest, ParticipantListLineSpacing)
{
    Drucken::ZA = 24;
    sekiCourse();
    setStudents(students(2));
    RecordingSurface g = surface();
    Teilnehmer(g, Kurs::fromGlobals(), "x", 842);
    EXPECT_EQ(textOps(g, "2.")[0].y - textOps(g, "1.")[0].y, 24);
    upperCourse("Studienstufe", 1, false);
    RecordingSurface g2 = surface();
    Teilnehmer2(g2, Kurs::fromGlobals(), 842);
    const auto two = textOps(g2, "2.");
    // The test headings also contain "1." and "2." and are drawn before the rows, so the last
    // match is the row number.
    EXPECT_EQ(two.back().y - textOps(g2, "1.").back().y, 15) << "the upper school ignores it";
}

// ---- attendance list ---------------------------------------------------------------------------

TEST_F(ListeTest, AttendanceListOfFortyFiveStudentsTakesTwoPages)
{
    sekiCourse(1);
    // Three marks in one go: "a" in field 7 counts as abroad, and of the two values in field 13
    // the 1 gives a star and the 0 gives none.
    setStudents(withFields(students(45), { { 3, 7, "a" }, { 2, 13, "1" }, { 4, 13, "0" } }));
    EXPECT_EQ(anwesenheitProSeite(842, 0), 29);
    RecordingSurface g = surface();
    Anwesenheit(g, Kurs::fromGlobals(), 595, 842);
    ASSERT_EQ(g.PageCount(), 2);
    EXPECT_EQ(textOps(g, "Anwesenheitsliste").size(), 2u);
    EXPECT_EQ(textOps(g, "schriftliche").size(), 2u);
    EXPECT_TRUE(textOps(g, "Klausuren").empty());
    const Op first = textOps(g, "1.")[0];
    EXPECT_EQ(first.y, 83);
    EXPECT_EQ(first.x + 2 * 5, 35);
    EXPECT_EQ(textOps(g, "25.")[0].y, 83 + 24 * 24);
    EXPECT_EQ(textOps(g, "29.")[0].page, 1);
    EXPECT_EQ(textOps(g, "30.")[0].page, 2);
    EXPECT_EQ(textOps(g, "30.")[0].y, 83);
    // With 29 rows on page 1, student 45 is the 16th row of page 2, 15 pitches of 24 below the
    // first at 83.
    EXPECT_EQ(textOps(g, "45.")[0].y, 83 + 24 * 15);
    EXPECT_EQ(textOps(g, "Name03, Vorname03 (Ausl.)").size(), 1u);
    EXPECT_EQ(textOps(g, "*").size(), 1u);
    EXPECT_EQ(textOps(g, "*")[0].y, 83 + 24);
    // SEK I: the class with the blank before the parenthesis
    EXPECT_EQ(textOps(g, "8b ").size() + textOps(g, "8c ").size() + textOps(g, "8a ").size(), 45u);
    EXPECT_EQ(
        verticals(g, 205, 1), (std::vector<std::pair<double, double>> { { 20, 160 + 24 * 28 } }));
    EXPECT_EQ(verticals(g, 347, 2),
        (std::vector<std::pair<double, double>> { { 60, 160 + 24 * 15 }, { 83, 160 + 24 * 15 } }));
    EXPECT_EQ(verticals(g, 567, 2).size(), 1u);
}

TEST_F(ListeTest, AttendanceListUpperSchoolAndLeftMargin)
{
    upperCourse("Studienstufe", 1, false);
    // The three values of column 3 cover a mark that is printed, a 0 that is suppressed and an
    // empty field.
    setStudents({ "Kaya, Deniz;S1 (Mül);12", "Lund, Mia;S2;0", "Roth, Ida;S2;" });
    PrintSettings::RaLi = 10;
    RecordingSurface g = surface();
    Anwesenheit(g, Kurs::fromGlobals(), 595, 842);
    EXPECT_EQ(textOps(g, "Klausuren").size(), 1u);
    EXPECT_EQ(textOps(g, "Mül").size(), 1u) << "the tutor alone";
    EXPECT_EQ(textOps(g, "S2").size(), 2u);
    EXPECT_EQ(textOps(g, "12")[0].x + 2 * 5, 210) << "mark of column 3";
    EXPECT_TRUE(textOps(g, "0").empty());
    // The names stand at 40 plus the margin of 10, while the numbers keep ending at 35.
    EXPECT_EQ(textOps(g, "Kaya, Deniz")[0].x, 50);
    EXPECT_EQ(textOps(g, "1.")[0].x + 2 * 5, 35) << "the number ignores the margin";
}

// ---- one PDF of each ---------------------------------------------------------------------------

TEST_F(ListeTest, EveryPrintoutGoesIntoAPdf)
{
    // Page counts for 62 students: the student list takes 61 + 1, the participant lists 44 + 18,
    // the attendance list 29 + 29 + 4, and the labels one sheet whatever the number.
    const struct {
        const char* name;
        int expectedPages;
        std::function<void(PageSurface&, const Kurs&)> draw;
    } cases[] = {
        { "schuelerliste", 2,
            [](PageSurface& g, const Kurs& k) {
                Schuelerliste s;
                for (int i = 1; i <= 62; ++i)
                    s.zeilen.append({ k.SchDat[i][1], i });
                s.extra = Extra::Klasse;
                s.spalten = namensSpalten(PrintSettings::FontSize);
                s.anzahl = 3;
                // At print size 10 with the class column, the edges run 202, 316, 430 and 549,
                // just inside 550.
                s.breiten = QStringList { "40", "40", "42", "", "", "", "", "" };
                s.titel = QStringList { "Geld", "Zettel", "Bemerkung", "", "", "", "", "" };
                s.ueberschrift = "Klassenfahrt";
                s.stand = "15.03.2021";
                Drucken::DruckLinie = true;
                Liste1(g, k, s, Drucken::pageWidth(), Drucken::pageHeight());
            } },
        { "aufkleber", 1,
            [](PageSurface& g, const Kurs& k) { Aufkleber(g, k, QDate(2021, 3, 1)); } },
        { "teilnehmer-seki", 2,
            [](PageSurface& g, const Kurs& k) {
                Teilnehmer(g, k, "2020 / 2021", Drucken::pageHeight());
            } },
        { "teilnehmer-oberstufe", 2,
            [](PageSurface& g, const Kurs& k) {
                // A copy is switched to the upper school, so the course shared by the other cases
                // stays SEK I.
                Kurs u = k;
                u.SEKI = false;
                u.vorstuf = true;
                u.stufe = "Vorstufe";
                u.sem = 2;
                Teilnehmer2(g, u, Drucken::pageHeight());
            } },
        { "anwesenheit", 3,
            [](PageSurface& g, const Kurs& k) {
                Anwesenheit(g, k, Drucken::pageWidth(), Drucken::pageHeight());
            } },
    };
    sekiCourse();
    setStudents(withFields(students(62), { { 2, 7, "A" }, { 3, 13, "1" } }));
    Drucken::Zusatztext = "Bitte bis Freitag abgeben";
    const Kurs k = Kurs::fromGlobals();
    for (const auto& c : cases) {
        const QString pdf = pdfPath(QString::fromLatin1(c.name));
        // The answer to the print dialog is scripted before Ausdruck runs, with a fresh script for
        // each case, and sends the output to that case's own file.
        ScriptedDialogs d;
        d.printDialog(true, toPdf(pdf));
        Drucken::Ausdruck([&](PageSurface& g) { c.draw(g, k); });
        // The pages are counted after Ausdruck has returned, when the drawing into the PDF is
        // over.
        EXPECT_EQ(pdfPages(pdf), c.expectedPages) << c.name;
    }
}
