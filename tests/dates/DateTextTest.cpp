/*
 * Checks the date functions of KalenderDat, which pass dates around as dd.MM.yyyy text, mostly
 * through tables of input and expected result. Text that is no date is not an error: the weekday
 * functions answer 0, and the functions that shift a date return the text unchanged. Easter is
 * compared with an independent calculation, and the expected holidays and term starts build on the
 * same date arithmetic.
 */
#include "dates/KalenderDat.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace KalenderDat;

TEST(DateText, WeekdayAbbreviations)
{
    // Sunday is 1 and Saturday 7, one more than the column number in the calendar window. Upper
    // and lower case are equal, but the text has to be exactly two letters: blanks are not trimmed
    // and longer names give 0.
    const struct {
        const char* text;
        int nr;
    } cases[] = {
        { "So", 1 },
        { "Mo", 2 },
        { "mo", 2 },
        { "MO", 2 },
        { "Di", 3 },
        { "Mi", 4 },
        { "Do", 5 },
        { "Fr", 6 },
        { "Sa", 7 },
        { "sa", 7 },
        { " Mo", 0 },
        { "Mo ", 0 },
        { "Montag", 0 },
        { "", 0 },
        { "M", 0 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(tagnr(QString::fromUtf8(c.text)), c.nr) << c.text;
}

TEST(DateText, WeekdayOfDate)
{
    // Day and month may lack the leading zero, but the year needs four digits and the separator
    // must be a dot. A day that does not exist, such as 31 February, gives 0 and does not roll
    // over into March.
    const struct {
        const char* text;
        int nr;
    } cases[] = {
        { "01.08.2019", 5 },
        { "01.02.2020", 7 },
        { "01.08.2022", 2 },
        { "02.08.2020", 1 },
        { "29.02.2020", 7 },
        { "1.8.2019", 5 },
        { "", 0 },
        { "31.02.2020", 0 },
        { "01.08.19", 0 },
        { "Mo", 0 },
        { "01/08/2019", 0 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(WochenTag(QString::fromUtf8(c.text)), c.nr) << c.text;
}

TEST(DateText, AddingDays)
{
    // The result is padded even if the input was not: "5.1.2021" plus 1 is "06.01.2021". The leap
    // rule shows at the century years: 28 February is followed by the 29th in 2000, but by 1 March
    // in 2100.
    const struct {
        const char* text;
        int n;
        const char* result;
    } cases[] = {
        { "31.01.2020", 1, "01.02.2020" },
        { "01.03.2020", -1, "29.02.2020" },
        { "01.03.2019", -1, "28.02.2019" },
        { "29.07.2019", 188, "02.02.2020" },
        { "15.05.2021", 0, "15.05.2021" },
        { "31.12.2019", 1, "01.01.2020" },
        { "01.01.2020", -1, "31.12.2019" },
        { "28.02.2000", 1, "29.02.2000" },
        { "28.02.2100", 1, "01.03.2100" },
        { "27.03.2021", 1, "28.03.2021" }, // clocks change
        { "30.10.2021", 2, "01.11.2021" },
        { "5.1.2021", 1, "06.01.2021" },
        { "01.02.2020", -14, "18.01.2020" },
        { "29.02.2020", 365, "28.02.2021" },
        // not a date: unchanged
        { "", 3, "" },
        { "kein Datum", 1, "kein Datum" },
        { "31.02.2020", 1, "31.02.2020" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(Datumplusx(QString::fromUtf8(c.text), c.n), QString::fromUtf8(c.result))
            << c.text << " + " << c.n;
}

TEST(DateText, EasterSundayKnownYears)
{
    // 1981 and 1954 are the years in which the plain formula lands a week too late. 2038 is the
    // counterpart: there 25 April is right and must not be corrected.
    const struct {
        int year;
        const char* date;
    } cases[] = {
        { 2016, "27.03.2016" },
        { 2018, "01.04.2018" },
        { 2019, "21.04.2019" },
        { 1981, "19.04.1981" }, // day 26 corrected
        { 1954, "18.04.1954" }, // day 25 corrected
        { 2008, "23.03.2008" },
        { 2011, "24.04.2011" },
        { 2024, "31.03.2024" },
        { 2025, "20.04.2025" },
        { 2038, "25.04.2038" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(Ostersonntag(c.year), QString::fromLatin1(c.date)) << c.year;
}

// Independent reference: the anonymous Gregorian algorithm.
static QDate referenceEaster(int y)
{
    // The divisions are integer divisions and must stay so. For 2020: a = 6, h = 18, l = 3, m = 0,
    // so the sum is 18 + 3 + 114 = 135; 135 / 31 = 4 and 135 % 31 + 1 = 12, which is 12 April.
    const int a = y % 19, b = y / 100, c = y % 100, d = b / 4, e = b % 4;
    const int f = (b + 8) / 25, g = (b - f + 1) / 3, h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4, k = c % 4, l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    const int month = (h + l - 7 * m + 114) / 31, day = (h + l - 7 * m + 114) % 31 + 1;
    return QDate(y, month, day);
}

TEST(DateText, EasterSundayMatchesGregorianRule1900To2099)
{
    for (int y = 1900; y <= 2099; ++y) {
        const QString e = Ostersonntag(y);
        EXPECT_EQ(e, dateText(referenceEaster(y))) << y;
        EXPECT_EQ(WochenTag(e), 1) << y;
    }
}

TEST(DateText, PublicHolidays)
{
    // The comparison includes the order, which is not by date. Four entries hang on Easter, 12
    // April 2020: two days before it, and 1, 39 and 50 days after it.
    EXPECT_EQ(Feiertage(2020),
        (QStringList { "03.10.2020", "25.12.2020", "26.12.2020", "01.01.2020", "21.05.2020",
            "13.04.2020", "01.05.2020", "10.04.2020", "01.06.2020" }));
    EXPECT_FALSE(Feiertage(1994).contains("03.10.1994"));
    // Eight instead of nine: only 3 October is missing before 1995.
    EXPECT_EQ(Feiertage(1994).size(), 8);
    EXPECT_TRUE(Feiertage(1995).contains("03.10.1995"));
}

TEST(DateText, TotalSecondsSince1904)
{
    EXPECT_EQ(totalSeconds(QDateTime(QDate(1904, 1, 1), QTime(0, 0))), 0.0);
    // One day and five seconds: 86400 + 5.
    EXPECT_EQ(totalSeconds(QDateTime(QDate(1904, 1, 2), QTime(0, 0, 5))), 86405.0);
    const QDateTime dt(QDate(2021, 3, 31), QTime(10, 15, 30));
    EXPECT_EQ(fromTotalSeconds(totalSeconds(dt)), dt);
    EXPECT_EQ(fromTotalSeconds(0).date(), QDate(1904, 1, 1));
}

TEST(DateText, HalfYearStart)
{
    // An odd sem starts on 1 August of jahr and an even one on 1 February of the next year; for
    // the form "Tormelin", in any case of letters, it is the other way round. frueher counts only
    // for sem 4 and only when negative: -14 turns 01.02.2020 into 18.01.2020, while 5 changes
    // nothing.
    const struct {
        int sem;
        const char* form;
        int jahr;
        int frueher;
        const char* start;
        const char* monday;
    } cases[] = {
        { 1, "Gy", 2019, 0, "01.08.2019", "29.07.2019" },
        { 2, "Gy", 2019, 0, "01.02.2020", "03.02.2020" },
        { 1, "StS", 2022, 0, "01.08.2022", "01.08.2022" },
        { 3, "Gy", 2019, -14, "01.08.2019", "29.07.2019" },
        { 4, "Gy", 2019, -14, "18.01.2020", "20.01.2020" },
        { 4, "Gy", 2019, 0, "01.02.2020", "03.02.2020" },
        { 2, "Gy", 2019, -14, "01.02.2020", "03.02.2020" },
        { 4, "Gy", 2019, 5, "01.02.2020", "03.02.2020" },
        { 1, "Tormelin", 2019, 0, "01.02.2020", "03.02.2020" },
        { 3, "tormelin", 2019, 0, "01.02.2020", "03.02.2020" },
        { 2, "Tormelin", 2019, 0, "01.08.2019", "29.07.2019" },
        { 4, "TORMELIN", 2019, -7, "25.07.2019", "22.07.2019" },
        { 0, "Gy", 2019, 0, "01.02.2020", "03.02.2020" },
        { 7, "Tormelin", 2019, 0, "01.02.2020", "03.02.2020" },
        { 1, "Gy", 2020, 0, "01.08.2020", "03.08.2020" }, // a Saturday goes forward
        { 1, "Gy", 2021, 0, "01.08.2021", "02.08.2021" }, // a Sunday goes forward
    };
    for (const auto& c : cases) {
        const QString start = halfYearStart(c.sem, QString::fromLatin1(c.form), c.jahr, c.frueher);
        EXPECT_EQ(start, QString::fromLatin1(c.start))
            << c.sem << " " << c.form << " " << c.frueher;
        // Tuesday to Friday go back to the Monday of their week, Saturday and Sunday go on to the
        // next one: Thursday 01.08.2019 becomes 29.07.2019, Saturday 01.02.2020 becomes
        // 03.02.2020.
        EXPECT_EQ(toMonday(start), QString::fromLatin1(c.monday)) << c.start;
        EXPECT_EQ(WochenTag(toMonday(start)), 2) << c.start;
    }
    EXPECT_EQ(toMonday("kein Datum"), "kein Datum");
}
