// The lessons a timetable text gives the absence reports: a day written without lessons
// ("Mi ") or whose lesson text reads as no positive number ("Mi 3-", "Mo 5-3") holds no lessons, in the letters' total and in the blank
// form's day columns alike.
#include "AbsTestEnv.h"

#include "absences/FehlzeitenDruckenReport.h"
#include "dates/KalenderDat.h"
#include "platform/PageSurface.h"
#include "printing/Drucken.h"

namespace {

class LessonCountTest : public AbsencesTest {};

TEST_F(LessonCountTest, ADayWithoutAPositiveLessonNumberCountsNoLessons)
{
    // 01.09. to 28.09.2025: four Mondays and four Wednesdays, no holidays.
    const struct {
        const char* plan;
        int total;
        int mondays, wednesdays; // the form's count under each day
    } cases[] = {
        {"Mo 1-2,Mi 3", 12, 2, 1},
        {"Mo 1-2,Mi 3-", 8, 2, 0},
        {"Mi 3-", 0, -1, 0},
        {"Mo 5-3,Mi 1/2", 8, 0, 2},
        {"Mo 4-4,Mi 4-3", 4, 1, 0},
        {"Mo ,Mi 3", 4, 0, 1}, // a day written without lessons
        {"Mo 1-2,Mi ", 8, 2, 0},
        {"Mi", 0, -1, 0},
    };
    Drucken::resetState();
    Drucken::factor = 1;
    PrintSettings::FontSize = 10;
    for (const auto& k : cases) {
        FehlzeitenReport::ReportCourse c;
        c.kurs.sem = c.kurs.Hj = 1;
        c.kurs.Schulform = QStringLiteral("Gy");
        c.kurs.KursNam = QStringLiteral("Deutsch");
        c.kurs.StuPlan = QString::fromLatin1(k.plan);
        c.kurs.SchDat.resize(2);
        c.kurs.SchDat[1] = QStringList{QString(), QStringLiteral("Berg, Anna")};
        c.kurs.KGroesse = 1;
        EXPECT_EQ(FehlzeitenReport::lessonTotal(db(), c, QStringLiteral("01.09.2025"),
                                                QStringLiteral("28.09.2025"), 2025, 0),
                  k.total)
            << k.plan;

        RecordingSurface f(842, 595);
        Drucken::Texteigenschaft(f);
        ASSERT_TRUE(FehlzeitenReport::DruckeFormular(f, db(), c, QStringLiteral("01.09.2025"),
                                                     QStringLiteral("28.09.2025"), QString(), 842, 595,
                                                     2025, 0));
        // The count row: every number drawn on the lowest line that holds numbers.
        QStringList counts;
        double row = -1;
        for (const auto& o : f.ops) {
            bool number = false;
            o.text.toInt(&number);
            if (o.kind != QLatin1String("text") || !number)
                continue;
            if (o.y > row) {
                row = o.y;
                counts.clear();
            }
            if (o.y == row)
                counts << o.text;
        }
        QStringList expected;
        for (int week = 0; week < 4; ++week) {
            if (k.mondays >= 0)
                expected << QString::number(k.mondays);
            expected << QString::number(k.wednesdays);
        }
        expected << QString::number(k.total);
        EXPECT_EQ(counts, expected) << k.plan;
    }
    // Without a timetable day the weekly lessons (header field 17) count over the period's
    // school days, 20 in four weeks; a negative number gives none.
    FehlzeitenReport::ReportCourse c;
    c.kurs.sem = c.kurs.Hj = 1;
    for (const auto& [wostSum, total] : {std::pair{"38", 4 * 38}, {"3/5", 4 * 3}, {"-5", 0}}) {
        c.kurs.WostSum = QString::fromLatin1(wostSum);
        EXPECT_EQ(FehlzeitenReport::lessonTotal(db(), c, QStringLiteral("01.09.2025"),
                                                QStringLiteral("28.09.2025"), 2025, 0),
                  total)
            << wostSum;
    }
}

} // namespace
