// The grade rules over their whole range: every grade a course can write, checked and tidied
// as the windows check a typed one, and the year mean from the written grades with a grade in
// each slot alone.
#include "CoreTestEnv.h"
#include "core/GradeInput.h"
#include "core/Means.h"

using namespace ZensurenDat;

namespace
{

CourseMode course(const char* schulform, const char* stufe)
{
    CourseMode m;
    m.SEKI = true;
    m.Schulform = schulform;
    m.StufeKurz = stufe;
    return m;
}

const QStringList kTendencies { "", "+", "-" };

} // namespace

// Every grade text of a letter ("", E, G), a digit 0 to 7 and a tendency: the plain grades
// 1 to 6, the E grades 1 to 4 and the G grades 1 to 6 are valid, the others not.
TEST(GradeRulesTable, NoteKorrektTakesEveryGradeOfItsRangeAndNoOther)
{
    for (const QString letter : { "", "E", "G" })
        for (int digit = 0; digit <= 7; ++digit)
            for (const QString& tendency : kTendencies) {
                const QString typed = letter + QString::number(digit) + tendency;
                const int top = letter == "E" ? 4 : 6;
                QString t = typed;
                bool valid = false;
                NoteKorrekt(t, valid);
                EXPECT_EQ(valid, digit >= 1 && digit <= top) << typed.toStdString();
                EXPECT_EQ(t, typed) << typed.toStdString();
            }
}

// A levelled course: each grade comes out as written, except that G6 has no tendency and E5,
// E6 are written G2, G3; a not levelled course: 6 has no tendency.
TEST(GradeRulesTable, KorrekteZensurSEKI1WritesEveryGradeOfTheMode)
{
    const CourseMode sts = course("StS", "08");
    const CourseMode gy = course("Gy", "08");
    for (int digit = 1; digit <= 6; ++digit)
        for (const QString& tendency : kTendencies) {
            const QString g = QString::number(digit) + tendency;
            const QString plain = digit == 6 ? "6" : g;
            EXPECT_EQ(korrekteZensurSEKI1(g, false, gy), plain) << g.toStdString();
            EXPECT_EQ(korrekteZensurSEKI1("*" + g, false, gy), "*" + plain) << g.toStdString();
            const QString gLevel = digit == 6 ? "G6" : "G" + g;
            EXPECT_EQ(korrekteZensurSEKI1("G" + g, false, sts), gLevel) << g.toStdString();
            EXPECT_EQ(korrekteZensurSEKI1("g" + g, true, gy), gLevel) << g.toStdString();
            EXPECT_EQ(korrekteZensurSEKI1("*G" + g, false, sts), "*" + gLevel) << g.toStdString();
            const QString eLevel = digit <= 4 ? "E" + g : "G" + QString::number(digit - 3) + tendency;
            EXPECT_EQ(korrekteZensurSEKI1("E" + g, false, sts), eLevel) << g.toStdString();
        }
    for (const char* refused : { "E7", "G7", "G0", "7", "0", "E", "3" })
        EXPECT_EQ(korrekteZensurSEKI1(refused, false, sts), "") << refused;
}

// The year proposal's mean of all written grades (slots 1 to 4 the first half-year's, 5 to 8
// the second's): a grade in one slot alone is the mean, in every slot.
TEST(GradeRulesTable, EveryWrittenSlotCountsInTheMeanOfAllWrittenGrades)
{
    struct Mode {
        CourseMode mode;
        QString grade, other, mean;
    };
    CourseMode points;
    points.SEKI = false;
    points.StufeKurz = "S";
    const Mode modes[] = {
        { course("Gy", "08"), "2-", "4", "3 " },
        { course("StS", "08"), "E2", "E4", "E3 " },
        { points, "11", "5", "8" },
    };
    for (const Mode& m : modes)
        for (int slot = 1; slot <= 8; ++slot) {
            SCOPED_TRACE("slot " + std::to_string(slot) + ", " + m.grade.toStdString());
            QStringList grades(10), weights(10);
            for (int i = 1; i <= 8; ++i)
                weights[i] = "25";
            grades[slot] = m.grade;
            EXPECT_EQ(BerechneNotenSummealle(grades, weights, m.mode).trimmed(), m.grade.trimmed());
            // With one other grade at the same weight, the mean lies between them.
            grades[slot == 1 ? 2 : 1] = m.other;
            EXPECT_EQ(BerechneNotenSummealle(grades, weights, m.mode), m.mean);
        }
}
