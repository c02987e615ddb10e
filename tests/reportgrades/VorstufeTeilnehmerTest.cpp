// What the Vorstufe participant lists print: texts, columns, pages.
#include "RulesTestEnv.h"

#include "reportgrades/VorstufeTeilnehmer.h"

#include <set>

namespace T = VorstufeTeilnehmer;

// Index 1 holds the name, 2 the class and 7 the first written grade, counted as in the file, so
// index 0 stays empty. An "A" at index 7 adds "(Ausl.)" to the name, the points "09" do not. The
// class is cut at its bracket and trimmed: "VS (Tut)" gives "VS", " VS2 " gives "VS2".
TEST_F(RulesTest, VorstufeListNameAndClass)
{
    const QStringList abroad { "", "Adam, Ana", "VS (Tut)", "", "", "", "", "A" };
    const QStringList home { "", "Berg, Bo", " VS2 ", "", "", "", "", "09" };
    EXPECT_EQ(T::name("Adam, Ana", abroad), "Adam, Ana (Ausl.)");
    EXPECT_EQ(T::name("Berg, Bo", home), "Berg, Bo");
    EXPECT_EQ(T::klasse(abroad), "VS");
    EXPECT_EQ(T::klasse(home), "VS2");
}

TEST_F(RulesTest, VorstufeListWeightingNotes)
{
    // The last two arguments are the written weightings of half-years 1 and 2, and a half-year
    // note uses only its own. Here half-year 1 has none, so "30:30:40" must not show up; in the
    // fourth case half-year 2 ignores "20:40:40" in the same way.
    EXPECT_EQ(T::gewichtungHalbjahr(1, "40:60", "", "30:30:40"), "(s:m = 40:60)");
    EXPECT_EQ(T::gewichtungHalbjahr(1, "40:60", "20:40:40", ""), "(20:40:40;  s:m = 40:60)");
    EXPECT_EQ(T::gewichtungHalbjahr(2, "40:60", "20:40:40", "30:30:40"), "( 2.Hj 30:30:40;  s:m = 40:60)");
    EXPECT_EQ(T::gewichtungHalbjahr(2, "40:60", "20:40:40", ""), "(s:m = 40:60)");
    EXPECT_EQ(T::gewichtungJahr("40:60", "", ""), "(s:m = 40:60)");
    EXPECT_EQ(T::gewichtungJahr("40:60", "20:40:40", ""), "( 1. Hj s 20:40:40;  s:m = 40:60)");
    EXPECT_EQ(T::gewichtungJahr("40:60", "", "30:70"), "( , 2.Hj s 30:70;  s:m = 40:60)");
    EXPECT_EQ(T::gewichtungJahr("40:60", "20:40:40", "30:70"),
        "( 1. Hj s 20:40:40, 2.Hj s 30:70;  s:m = 40:60)");
}

TEST_F(RulesTest, VorstufeListColumnsShowTheirHalfYearsCells)
{
    auto cells = [](const std::vector<T::Spalte>& s) {
        std::vector<int> c;
        for (const T::Spalte& x : s)
            c.push_back(x.zelle);
        return c;
    };
    // A -1 stands for a column with no table cell behind it. The fourth column is such a gap in
    // half-year 1, with an empty heading, while in half-year 2 it shows cell 11, the grade of
    // half-year 1.
    EXPECT_EQ(cells(T::spaltenHalbjahr(1)), (std::vector<int> { 2, 3, 4, -1, 5, 6, 7, 8, 9, 10, 11, -1 }));
    EXPECT_EQ(cells(T::spaltenHalbjahr(2)), (std::vector<int> { 13, 14, 15, 11, 16, 17, 18, 19, 20, 21, 22, -1 }));
    EXPECT_TRUE(T::spaltenHalbjahr(1)[3].kopf.isEmpty());
    EXPECT_EQ(T::spaltenHalbjahr(2)[3].kopf, (QStringList { "Note", "1.", "Halbj." }));

    const auto year = T::spaltenJahr();
    ASSERT_EQ(year.size(), 21u);
    std::vector<int> expected;
    // Cells 2 to 23 are 22 numbers; without the block mark in cell 12 they leave the 21 columns
    // asserted above. The other block mark, cell 1, lies before the start of the loop.
    for (int c = 2; c <= 23; ++c)
        if (c != 12)
            expected.push_back(c);
    EXPECT_EQ(cells(year), expected) << "every grade cell but the block marks, left to right";
    // Neighbouring columns share their edge exactly, so a changed width has to move all columns to
    // its right as well.
    for (std::size_t i = 1; i < year.size(); ++i)
        EXPECT_EQ(year[i].von, year[i - 1].bis) << i;
    // Index 8 is cell 10, the oral grade of half-year 1. Behind the skipped cell 12 the offset
    // grows to three, so index 18 is cell 21, the oral grade of half-year 2.
    EXPECT_EQ(year[8].kopf.value(0), "mndl");
    EXPECT_EQ(year[18].kopf.value(0), "mndl.");
    EXPECT_EQ(T::jahrLinien().size(), 23u);
}

TEST_F(RulesTest, VorstufeListRowsContinueOnAFurtherPage)
{
    struct Case {
        int rows;
        double h;
        bool zusatz;
        // Rows expected on each page. No rows still give one page. The extra text lowers the limit
        // from 44 to 42 on each page, so 100 rows split into 42, 42 and 16. A row of height 900,
        // taller than the page, still gets a page to itself, so the paging always moves on.
        std::vector<int> perPage;
    };
    // A4 height 842; at size 10 rows are 15 apart: 44 rows fit above the foot.
    const std::vector<Case> cases { { 0, 15, false, { 0 } }, { 40, 15, false, { 40 } },
        { 44, 15, false, { 44 } }, { 45, 15, false, { 44, 1 } }, { 100, 15, true, { 42, 42, 16 } },
        { 3, 900, false, { 1, 1, 1 } } };
    for (const Case& c : cases) {
        const auto pages = T::seiten(c.rows, c.h, 0, 842, c.zusatz);
        std::vector<int> n;
        // Each page must start where the one before it ended, so no row is skipped or printed
        // twice.
        int next = 0;
        for (const T::Seite& p : pages) {
            EXPECT_EQ(p.ersteZeile, next) << c.rows;
            next += p.zeilen;
            n.push_back(p.zeilen);
        }
        EXPECT_EQ(n, c.perPage) << c.rows << " rows, h " << c.h;
    }
}

namespace
{
// Every drawing call as one text: "<kind> <text> @x,y size" (centred: x is the left end).
class Recorder : public T::Zeichner
{
public:
    // After the position come "s" with the text size, "b" if bold, and "p" with the page counted
    // from 0. Lines carry only their ends and the page.
    QStringList calls;
    int seite = 0;
    void groesse(double p) override { size = p; }
    void fett(bool on) override { bold = on; }
    void links(const QString& t, double x, double y) override { add("L", t, x, y); }
    // The right end is dropped here, as is the width in eingepasst(), so a change to either goes
    // unnoticed by these tests.
    void mitte(const QString& t, double x1, double, double y) override { add("C", t, x1, y); }
    void rechts(const QString& t, double x, double y) override { add("R", t, x, y); }
    void eingepasst(const QString& t, double x, double y, double) override { add("F", t, x, y); }
    void linie(double x1, double y1, double x2, double y2) override
    {
        calls << QString("line %1,%2-%3,%4 p%5").arg(x1).arg(y1).arg(x2).arg(y2).arg(seite);
    }
    void zusatz(const QString& t, double x, double y) override { add("Z", t, x, y); }
    void neueSeite() override { ++seite; }
    // The first call whose text part matches, or "".
    QString find(const QString& kindAndText) const
    {
        // The appended " @" closes the text, so "R 2." finds the row number and not "R 2.
        // Halbjahr", and "C r1c1" does not match "C r1c11".
        for (const QString& c : calls)
            if (c.startsWith(kindAndText + " @"))
                return c;
        return {};
    }
    int count(const QString& kindAndText) const
    {
        int n = 0;
        for (const QString& c : calls)
            n += c.startsWith(kindAndText + " @");
        return n;
    }

private:
    void add(const char* kind, const QString& t, double x, double y)
    {
        // arg() writes a double in the short "g" form, so 550.0 becomes "550" and the expected
        // texts need no decimals. Size and weight are whatever groesse() and fett() set last.
        calls << QString("%1 %2 @%3,%4 s%5%6 p%7").arg(kind, t).arg(x).arg(y).arg(size).arg(bold ? "b" : "").arg(seite);
    }
    double size = 0;
    bool bold = false;
};

// Half-year 0 stands for the year list. Each cell holds its own place, such as "r1c11" for row 1,
// cell 11, so a drawn text shows which cell it came from.
T::Liste liste(int hj, int rows)
{
    T::Liste l;
    l.hj = hj;
    l.schuljahr = "2026 / 2027";
    l.stufe = "Vorstufe";
    l.stufeKurz = "VS";
    l.kuA = "G";
    l.kursNam = "Deutsch 1";
    l.lehrer = "Herr Xyz";
    l.datum = "19.12.26";
    l.gewicht = "40:60";
    l.gewichtS2 = "30:30:40";
    for (int i = 0; i < rows; ++i) {
        QStringList cells;
        for (int c = 0; c < 24; ++c)
            cells << QString("r%1c%2").arg(i).arg(c);
        l.zeilen.push_back({ QString("Name %1").arg(i), "VS", cells });
    }
    return l;
}
} // namespace

TEST_F(RulesTest, VorstufeHalfYearListDrawsRowsGradesAndFoot)
{
    T::Liste l = liste(2, 2);
    l.zeilen[1].name = "Berg, Bo (Ausl.)";
    l.zusatz = "Extra";
    Recorder r;
    T::zeichne(r, l);
    // The first row stands at y 150 and rows are 15 apart, so row 1 is at 165. The foot follows
    // the last row: date 25 below it at 190, weighting at 205, extra text at 225.
    EXPECT_EQ(r.find("R Vorstufe / 2. Halbjahr"), "R Vorstufe / 2. Halbjahr @550,25 s10 p0");
    EXPECT_EQ(r.find("L Kurs: G Deutsch 1"), "L Kurs: G Deutsch 1 @50,50 s14b p0");
    EXPECT_EQ(r.find("R 2."), "R 2. @60,165 s8 p0");
    EXPECT_EQ(r.find("L Berg, Bo (Ausl.)"), "L Berg, Bo (Ausl.) @62,165 s8 p0");
    EXPECT_EQ(r.find("C r1c11"), "C r1c11 @270,165 s9 p0") << "half-year 1 grade beside half-year 2";
    EXPECT_EQ(r.find("C r1c13"), "C r1c13 @195,165 s9 p0");
    EXPECT_EQ(r.find("C r1c2"), "") << "half-year 1 absences are not on the half-year 2 list";
    EXPECT_EQ(r.find("R 19.12.26"), "R 19.12.26 @550,190 s9 p0");
    EXPECT_EQ(r.find("R ( 2.Hj 30:30:40;  s:m = 40:60)"), "R ( 2.Hj 30:30:40;  s:m = 40:60) @550,205 s9 p0");
    EXPECT_EQ(r.find("Z Extra"), "Z Extra @40,225 s10 p0");
    EXPECT_TRUE(r.calls.contains("line 194,75-194,190 p0"));
}

TEST_F(RulesTest, VorstufeYearListOfFortyRowsFitsOnePage)
{
    T::Liste l = liste(0, 40);
    l.zusatz = "Extra";
    Recorder r;
    T::zeichne(r, l);
    EXPECT_EQ(r.seite, 0);
    // Row 39 stands at 150 + 39 * 15 = 735. The foot keeps the distances of the half-year list:
    // 760, 775 and 795, still above the page height of 842.
    EXPECT_EQ(r.find("R 19.12.26"), "R 19.12.26 @530,760 s9 p0");
    EXPECT_EQ(r.find("R (s:m = 40:60)").isEmpty(), true);
    EXPECT_EQ(r.find("R ( , 2.Hj s 30:30:40;  s:m = 40:60)"), "R ( , 2.Hj s 30:30:40;  s:m = 40:60) @550,775 s9 p0");
    EXPECT_EQ(r.find("Z Extra"), "Z Extra @40,795 s10 p0");
    EXPECT_EQ(r.find("C r39c23"), "C r39c23 @525,735 s9 p0");
    EXPECT_EQ(r.find("C r39c13"), "C r39c13 @340,735 s7 p0");
    // The year list draws names with eingepasst(), hence "F", where the half-year list uses
    // links() and "L".
    EXPECT_EQ(r.find("F Name 0"), "F Name 0 @42,150 s8 p0");
}

TEST_F(RulesTest, VorstufeListsContinueOnAFurtherPage)
{
    for (int hj : { 1, 0 }) {
        Recorder r;
        // Without extra text 44 rows fit, so number 45 is the first row of the second page and
        // stands at y 150 again.
        T::zeichne(r, liste(hj, 60));
        EXPECT_EQ(r.seite, 1) << hj;
        EXPECT_EQ(r.count("C Schuljahr 2026 / 2027"), 2) << "the title on each page";
        EXPECT_EQ(r.count("R 19.12.26"), 1) << "the date once, after the last row";
        EXPECT_TRUE(r.find("R 19.12.26").endsWith("p1"));
        EXPECT_TRUE(r.find("R 45.").endsWith("p1")) << hj << ": numbering runs on";
        EXPECT_TRUE(r.find("R 45.").contains(",150 ")) << r.find("R 45.").toStdString();
        // Cell 11 is a column of both lists, so counting it once per row shows that the page break
        // neither loses nor repeats a row.
        for (int i = 0; i < 60; ++i)
            EXPECT_EQ(r.count(QString("C r%1c11").arg(i)), 1) << hj << " row " << i;
    }
}
