#include "platform/TextFuncs.h"
#include "platform/Encodings.h"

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

TEST(TextFuncs, ToIntHoldsAtTheEndsOfTheRange)
{
    struct Case {
        double v;
        int want;
    } cases[] = {
        {0.0, 0},
        {2.9, 2},
        {-2.9, -2},
        {2147483647.0, 2147483647},
        {3e9, 2147483647},
        {99999999999.0, 2147483647},
        {1e300, 2147483647},
        {-3e9, -2147483647 - 1},
        {std::numeric_limits<double>::infinity(), 2147483647},
        {-std::numeric_limits<double>::infinity(), -2147483647 - 1},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tk::ToInt(c.v), c.want) << c.v;
    EXPECT_EQ(tk::IVal(QStringLiteral("99999999999")), 2147483647);
    EXPECT_EQ(tk::ToLong(1e300), std::numeric_limits<long long>::max());
    EXPECT_EQ(tk::ToLong(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(tk::ToLong(-7.5), -7);
}

TEST(Encodings, ListTextTable)
{
    using K = Encodings::ListText::Kind;
    struct Case {
        QByteArray bytes;
        K kind;
        QString text;
    } cases[] = {
        {"M\xC3\xBCller, J\xC3\xB6rg;5", K::Utf8, QString::fromUtf8("Müller, Jörg;5")},
        {"\xEF\xBB\xBFM\xC3\xBCller", K::Utf8, QString::fromUtf8("Müller")},
        {"M\xFCller, J\xF6rg;5", K::Latin1, QString::fromUtf8("Müller, Jörg;5")},
        {"Gymnasium S\xFC" "d\r\nFrau M\xFCller", K::Latin1,
         QString::fromUtf8("Gymnasium Süd\r\nFrau Müller")},
        {"\x80 und \x81", K::Latin1, QString::fromUtf8("€ und \u0081")},
        {"abc\xC3", K::Latin1, QString::fromUtf8("abcÃ")},
        {QByteArray("\xFF\xFEM\0\xFC\0", 6), K::Refused, QString()},
        {QByteArray("\xFE\xFF\0M", 4), K::Refused, QString()},
        {QByteArray("M\0\xFC\0", 4), K::Refused, QString()},
        {"", K::Utf8, QString()},
    };
    for (const Case& c : cases) {
        const Encodings::ListText t = Encodings::decodeList(c.bytes);
        EXPECT_EQ(t.kind, c.kind) << c.bytes.toHex().constData();
        EXPECT_EQ(t.text, c.text) << c.bytes.toHex().constData();
        EXPECT_FALSE(t.text.contains(QChar(0xFFFD))) << c.bytes.toHex().constData();
        EXPECT_EQ(t.message().isEmpty(), c.kind == K::Utf8);
    }
}
