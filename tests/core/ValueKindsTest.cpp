// The checks of the kinds of value, with the bad values every entry point is run against.
#include "core/ValueKinds.h"

#include <gtest/gtest.h>

namespace {
// Shared by the tests of zahl, of the ranged whole-number kinds and of ganzeAufgabenpunkte.
// "1e300", "NaN", "inf" and "0x10" are forms that strtod takes, so a check resting on such a
// parser alone fails here. The last entry ends in the letter O, not in a zero.
const char* const kBad[] = { "abc", "1e300", "99999999999", "NaN", "inf", "0x10", "12,5,5", "",
                             "1O" };
}

TEST(ValueKinds, NumbersTakeADecimalCommaAndNothingElse)
{
    // An empty optional never equals a number, so each comparison proves both that the text is
    // taken and what it becomes.
    EXPECT_EQ(ValueKinds::zahl("7,5"), 7.5);
    EXPECT_EQ(ValueKinds::zahl(" 7.5 "), 7.5);
    EXPECT_EQ(ValueKinds::zahl("-3"), -3.0);
    for (const char* bad : kBad) {
        // Eleven nines are a well-formed number, merely too big for a 32-bit int, so only
        // ganzeZahl has to refuse them, below.
        if (QString(bad) != "99999999999") {
            EXPECT_FALSE(ValueKinds::zahl(bad).has_value()) << bad;
        }
    }
    EXPECT_FALSE(ValueKinds::ganzeZahl("99999999999").has_value());
    EXPECT_FALSE(ValueKinds::ganzeZahl("7,5").has_value());
}

TEST(ValueKinds, TheFormsOfANumber)
{
    // A number needs a digit and at most one separator: ",5" and "5." pass, "," does not. Any
    // separator rules out a whole number, so "1," is a zahl but not a ganzeZahl. Blanks and a line
    // end are dropped at the edges, not inside, as "1 2" shows. The escapes are digits of other
    // scripts and a superscript; only 0 to 9 count.
    struct C {
        const char16_t* text;
        bool zahl;
        bool ganz;
    } table[] = {
        {u"5.", true, false},  {u",5", true, false},   {u"+,5", true, false}, {u"-0", true, true},
        {u"+7", true, true},   {u" 12 ", true, true},  {u"5\n", true, true},  {u".", false, false},
        {u"+", false, false},  {u"-", false, false},   {u"+-1", false, false}, {u"1.2.3", false, false},
        {u"1 2", false, false}, {u"1,", true, false},  {u",", false, false},  {u"\u0663", false, false},
        {u"\uFF11", false, false}, {u"1\u00B2", false, false}, {u"5-", false, false},
    };
    for (const C& c : table) {
        const QString t = QString::fromUtf16(c.text);
        EXPECT_EQ(ValueKinds::zahl(t).has_value(), c.zahl) << t.toStdString();
        EXPECT_EQ(ValueKinds::ganzeZahl(t).has_value(), c.ganz) << t.toStdString();
    }
}

TEST(ValueKinds, EachKindHoldsItsRangeWithBothBoundsIn)
{
    struct Case { std::optional<int> (*check)(const QString&); int lo, hi; };
    for (const Case c : { Case { ValueKinds::punkte, 0, 15 }, Case { ValueKinds::prozent, 0, 100 },
                          Case { ValueKinds::semester, 1, 4 }, Case { ValueKinds::stunden, 0, 99 },
                          Case { ValueKinds::fehlzeiten, 0, 9999 } }) {
        EXPECT_EQ(c.check(QString::number(c.lo)), c.lo);
        EXPECT_EQ(c.check(QString::number(c.hi)), c.hi);
        // One step outside each bound: semester refuses 0 and 5, punkte -1 and 16.
        EXPECT_FALSE(c.check(QString::number(c.lo - 1)).has_value());
        EXPECT_FALSE(c.check(QString::number(c.hi + 1)).has_value());
        // 7.5 lies within every range here but that of semester, so there the fraction alone is
        // the reason to refuse.
        EXPECT_FALSE(c.check("7,5").has_value());
        for (const char* bad : kBad)
            EXPECT_FALSE(c.check(bad).has_value()) << bad;
    }
    EXPECT_EQ(ValueKinds::aufgabenpunkte("10", 10), 10.0);
    EXPECT_EQ(ValueKinds::aufgabenpunkte("0", 10), 0.0);
    EXPECT_EQ(ValueKinds::aufgabenpunkte("7,5", 10), 7.5);
    EXPECT_FALSE(ValueKinds::aufgabenpunkte("-9", 10).has_value());
    EXPECT_FALSE(ValueKinds::aufgabenpunkte("10.5", 10).has_value());
    // a task's maximum: 0 to 999, a decimal comma taken, blanks around it aside
    EXPECT_EQ(ValueKinds::hoechstpunkte("0"), 0.0);
    EXPECT_EQ(ValueKinds::hoechstpunkte(" 999 "), 999.0);
    EXPECT_EQ(ValueKinds::hoechstpunkte("7,5"), 7.5);
    for (const char* bad : { "", "1000", "-1", "abc" })
        EXPECT_FALSE(ValueKinds::hoechstpunkte(bad).has_value()) << bad;
}

TEST(ValueKinds, WholeTaskPointsUpToTheTasksMaximum)
{
    // An empty points means refused, which is distinct from 0 points. The maximum may be a
    // fraction: 7.5 admits 7 but not 8, and a maximum of 0 still admits 0. "7.0" is refused for
    // its separator, though its value is whole.
    struct C {
        const char* text;
        double maximum;
        std::optional<int> points;
    } table[] = {
        {"0", 10, 0},       {"10", 10, 10},       {" 7 ", 10, 7},        {"+3", 10, 3},
        {"11", 10, {}},     {"-1", 10, {}},       {"7,5", 10, {}},       {"7.0", 10, {}},
        {"7", 7.5, 7},      {"8", 7.5, {}},       {"1", 0, {}},          {"0", 0, 0},
        {"99999999999", 1e12, {}},
    };
    for (const C& c : table)
        EXPECT_EQ(ValueKinds::ganzeAufgabenpunkte(c.text, c.maximum), c.points)
            << c.text << " / " << c.maximum;
    // With a maximum of 1e12 even 99999999999 is below the limit, so its refusal has to come from
    // the size of an int.
    for (const char* bad : kBad)
        EXPECT_FALSE(ValueKinds::ganzeAufgabenpunkte(bad, 1e12).has_value()) << bad;
}

TEST(ValueKinds, GradesFollowTheCoursesMode)
{
    CourseMode gy8;
    gy8.Schulform = "Gy";
    gy8.StufeKurz = "08";
    gy8.SEKI = true;
    // A copy that differs in Schulform alone, so the opposite answers to "E2" can come from
    // nothing else.
    CourseMode sts8 = gy8;
    sts8.Schulform = "StS";
    EXPECT_EQ(ValueKinds::note("2-", gy8), QString("2-"));
    EXPECT_FALSE(ValueKinds::note("E2", gy8).has_value());
    EXPECT_TRUE(ValueKinds::note("E2", sts8).has_value());
    for (const char* bad : { "7", "0", "abc", "", "-3", "1e300", "22", "2x", "1O" })
        EXPECT_FALSE(ValueKinds::note(bad, gy8).has_value()) << bad;
    // Each character would do in a grade; the length must be what refuses it.
    EXPECT_FALSE(ValueKinds::note(QString(5000, u'2'), gy8).has_value());
    EXPECT_EQ(ValueKinds::note(" 2 ", gy8), QString("2"));
    EXPECT_EQ(ValueKinds::note("e5", sts8), ValueKinds::note("G2", sts8));
}

TEST(ValueKinds, DatesBecomeDayMonthYearOrAreRefused)
{
    // The day is padded and the short year completed: "6.10.25" gives "06.10.2025".
    EXPECT_EQ(ValueKinds::datum("6.10.25"), QString("06.10.2025"));
    EXPECT_EQ(ValueKinds::datum("07.10.2025"), QString("07.10.2025"));
    // 2024 is a leap year. "31.02.2025" below has the right form too, but names no day of the
    // calendar.
    EXPECT_EQ(ValueKinds::datum("29.2.2024"), QString("29.02.2024"));
    for (const char* bad : { "31.02.2025", "99.99.9999", "abc", "x", "6.10.", "6-10-2025", "" })
        EXPECT_FALSE(ValueKinds::datum(bad).has_value()) << bad;
}
