#include "platform/TextFuncs.h"

#include <cmath>
#include <limits>

#include "support/QtPrinters.h"
#include <gtest/gtest.h>

using namespace tk;

TEST(TextFuncs, NthFieldTable)
{
    struct Case { const char* s; const char* sep; int n; const char* want; };
    const Case cases[] = {
        {"a;b;c", ";", 1, "a"}, {"a;b;c", ";", 3, "c"}, {"a;b;c", ";", 4, ""},
        {"a;b;c", ";", 0, ""},  {"a;b;c", ";", -1, ""}, {";b", ";", 1, ""},
        {"a;;c", ";", 2, ""},   {"aXXbXXc", "xx", 2, "b"}, {"abc", "", 1, "abc"},
        {"abc", "", 2, ""},     {"", ";", 1, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NthField(c.s, c.sep, c.n), QString(c.want)) << c.s << " " << c.n;
}

TEST(TextFuncs, CountFieldsTable)
{
    EXPECT_EQ(CountFields("a;b;c", ";"), 3);
    EXPECT_EQ(CountFields("a;b;", ";"), 3);
    EXPECT_EQ(CountFields("abc", ";"), 1);
    EXPECT_EQ(CountFields("", ";"), 0);
    EXPECT_EQ(CountFields("abc", ""), 1);
}

TEST(TextFuncs, InStrMidOutOfRange)
{
    EXPECT_EQ(InStr("Hallo", "l"), 3);
    EXPECT_EQ(InStr(4, "Hallo", "l"), 4);
    EXPECT_EQ(InStr(0, "Hallo", "h"), 1);  // case-insensitive, start < 1 counts as 1
    EXPECT_EQ(InStr(9, "Hallo", "l"), 0);
    EXPECT_EQ(InStr("Hallo", ""), 0);
    EXPECT_EQ(InStrB(1, "Hallo", "h"), 0);
    EXPECT_EQ(Mid("Hallo", 2, 3), "all");
    EXPECT_EQ(Mid("Hallo", 0, 2), "Ha");
    EXPECT_EQ(Mid("Hallo", 4), "lo");
    EXPECT_EQ(Mid("Hallo", 6), "");
    EXPECT_EQ(Mid("Hallo", 3, 99), "llo");
    EXPECT_EQ(Left("Hallo", -2), "");
    EXPECT_EQ(Right("Hallo", 9), "Hallo");
}

TEST(TextFuncs, ValReadsLeadingNumber)
{
    EXPECT_DOUBLE_EQ(Val("12abc"), 12);
    EXPECT_DOUBLE_EQ(Val("  -3.5x"), -3.5);
    EXPECT_DOUBLE_EQ(Val("abc"), 0);
    EXPECT_DOUBLE_EQ(Val(""), 0);
    EXPECT_DOUBLE_EQ(Val("1e2"), 100);
    EXPECT_DOUBLE_EQ(Val("7."), 7);
    EXPECT_EQ(IVal("-2.9"), -2);
    EXPECT_EQ(RoundHalfAway(2.5), 3);
    EXPECT_EQ(RoundHalfAway(-2.5), -3);
    // Beyond the integers the result stops at their ends instead of being undefined.
    EXPECT_EQ(RoundHalfAway(8.125e40), std::numeric_limits<long long>::max());
    EXPECT_EQ(RoundHalfAway(-1e300), std::numeric_limits<long long>::min());
    EXPECT_EQ(RoundHalfAway(std::nan("")), 0);
}
