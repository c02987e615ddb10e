/*
 * Checks the school year and half-year calculations against tables of fixed dates, so no result
 * depends on the day the tests run. The first test takes the school year's text on both sides of
 * its turn. The second takes the half-year of a date, plain and shifted, and then that of a
 * semester, where the date decides if the semester is 0.
 */
#include "CoreTestEnv.h"

#include "core/SchoolYear.h"

// The year turns on 1 August; the turn of the calendar year changes nothing.
TEST(SchoolYear, TurnsWithAugust)
{
    const struct {
        QDate day;
        const char* year;
    } table[] = {
        {QDate(2026, 1, 1), "2025 / 2026"},    {QDate(2020, 3, 1), "2019 / 2020"},
        {QDate(2026, 7, 31), "2025 / 2026"},   {QDate(2026, 8, 1), "2026 / 2027"},
        {QDate(2026, 12, 19), "2026 / 2027"},  {QDate(2026, 12, 31), "2026 / 2027"},
        {QDate(2027, 1, 1), "2026 / 2027"},    {QDate(2020, 7, 31), "2019 / 2020"},
        {QDate(2020, 8, 1), "2020 / 2021"},    {QDate(1999, 8, 1), "1999 / 2000"},
        {QDate(2000, 7, 31), "1999 / 2000"},
    };
    for (const auto& c : table)
        EXPECT_EQ(SchoolYear::text(c.day), c.year) << c.day.toString(Qt::ISODate).toStdString();
}

// Half-year 2 from 1 February to 31 July; shifted half-years the other way round; a semester
// names its half-year whatever the date.
TEST(SchoolYear, HalfYearOfADateAndOfASemester)
{
    // The days stand at the edges of the half-years and of the calendar year. The two expected
    // values add up to 3 in each row.
    const struct {
        QDate day;
        int plain, shifted;
    } days[] = {
        {QDate(2026, 1, 31), 1, 2}, {QDate(2026, 2, 1), 2, 1}, {QDate(2026, 7, 31), 2, 1},
        {QDate(2026, 8, 1), 1, 2},  {QDate(2026, 12, 31), 1, 2}, {QDate(2027, 1, 1), 1, 2},
    };
    for (const auto& c : days) {
        const std::string d = c.day.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(SchoolYear::halbjahr(c.day), c.plain) << d;
        EXPECT_EQ(SchoolYear::halbjahr(c.day, true), c.shifted) << d;
    }
    // Semesters 1 to 4 are paired with a date in the other half-year, so a result taken from the
    // date would fail: semester 1 on 1 March gives 1, semester 0 on that day gives 2.
    const struct {
        int semester;
        QDate day;
        int half;
    } semesters[] = {
        {1, QDate(2026, 3, 1), 1}, {3, QDate(2026, 3, 1), 1}, {2, QDate(2026, 9, 1), 2},
        {4, QDate(2026, 9, 1), 2}, {0, QDate(2026, 3, 1), 2}, {0, QDate(2026, 9, 1), 1},
        {5, QDate(2026, 9, 1), 1}, {-1, QDate(2026, 2, 1), 2},
    };
    for (const auto& c : semesters)
        EXPECT_EQ(SchoolYear::halbjahrVon(c.semester, c.day), c.half) << c.semester;
}
