// What the Vorstufe participant lists print: texts, columns, pages.
#include "RulesTestEnv.h"

#include "reportgrades/VorstufeTeilnehmer.h"

#include <set>

namespace T = VorstufeTeilnehmer;

TEST_F(RulesTest, VorstufeListSchoolYearTurnsInAugust)
{
    EXPECT_EQ(T::schuljahr(QDate(2026, 8, 1)), "2026 / 2027");
    EXPECT_EQ(T::schuljahr(QDate(2026, 12, 31)), "2026 / 2027");
    EXPECT_EQ(T::schuljahr(QDate(2026, 7, 31)), "2025 / 2026");
    EXPECT_EQ(T::schuljahr(QDate(2026, 1, 1)), "2025 / 2026");
}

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
    EXPECT_EQ(cells(T::spaltenHalbjahr(1)), (std::vector<int> { 2, 3, 4, -1, 5, 6, 7, 8, 9, 10, 11, -1 }));
    EXPECT_EQ(cells(T::spaltenHalbjahr(2)), (std::vector<int> { 13, 14, 15, 11, 16, 17, 18, 19, 20, 21, 22, -1 }));
    EXPECT_TRUE(T::spaltenHalbjahr(1)[3].kopf.isEmpty());
    EXPECT_EQ(T::spaltenHalbjahr(2)[3].kopf, (QStringList { "Note", "1.", "Halbj." }));

    const auto year = T::spaltenJahr();
    ASSERT_EQ(year.size(), 21u);
    std::vector<int> expected;
    for (int c = 2; c <= 23; ++c)
        if (c != 12)
            expected.push_back(c);
    EXPECT_EQ(cells(year), expected) << "every grade cell but the block marks, left to right";
    for (std::size_t i = 1; i < year.size(); ++i)
        EXPECT_EQ(year[i].von, year[i - 1].bis) << i;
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
        std::vector<int> perPage;
    };
    // A4 height 842; at size 10 rows are 15 apart: 44 rows fit above the foot.
    const std::vector<Case> cases { { 0, 15, false, { 0 } }, { 40, 15, false, { 40 } },
        { 44, 15, false, { 44 } }, { 45, 15, false, { 44, 1 } }, { 100, 15, true, { 42, 42, 16 } },
        { 3, 900, false, { 1, 1, 1 } } };
    for (const Case& c : cases) {
        const auto pages = T::seiten(c.rows, c.h, 0, 842, c.zusatz);
        std::vector<int> n;
        int next = 0;
        for (const T::Seite& p : pages) {
            EXPECT_EQ(p.ersteZeile, next) << c.rows;
            next += p.zeilen;
            n.push_back(p.zeilen);
        }
        EXPECT_EQ(n, c.perPage) << c.rows << " rows, h " << c.h;
    }
}
