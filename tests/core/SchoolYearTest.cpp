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
