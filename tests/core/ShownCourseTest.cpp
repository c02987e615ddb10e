// The course mode as a parameter of the grade functions, and the course a window shows.
#include "CoreTestEnv.h"
#include "core/CoreEvents.h"
#include "core/GradeInput.h"
#include "core/Grades.h"
#include "core/Means.h"
#include "core/ShownCourse.h"

using namespace ZensurenDat;
namespace g = globalsModule;

namespace {
CourseMode mode(const char* schulform, const char* stufe, bool seki, bool voja = false)
{
    CourseMode m;
    m.Schulform = schulform;
    m.StufeKurz = stufe;
    m.SEKI = seki;
    m.VoJa = voja;
    return m;
}

// The program-wide course is an upper-school course in points.
void upperSchoolIsCurrent()
{
    g::resetAllForTests();
    g::Schulform = "Gy";
    g::StufeKurz = "S";
    g::SEKI = false;
    g::VoJa = false;
}
} // namespace

TEST(CourseModeParameter, ConversionsFollowTheModeNotTheCurrentCourse)
{
    upperSchoolIsCurrent();
    const CourseMode sts8 = mode("StS", "08", true);
    const CourseMode gy8 = mode("Gy", "08", true);
    EXPECT_TRUE(sts8.levelled());
    EXPECT_FALSE(gy8.levelled());
    EXPECT_FALSE(mode("sts", "06", true).levelled());
    EXPECT_TRUE(mode("sts", "07", true).levelled());

    const Wert e3 = WertSEKI(QStringLiteral("E3"), sts8);
    EXPECT_TRUE(e3.levelled);
    EXPECT_EQ(ZahlNote(QStringLiteral("E3-"), true, sts8), QStringLiteral("-7"));
    EXPECT_EQ(ZahlNote(QStringLiteral("2 "), true, gy8), QStringLiteral("11"));
    EXPECT_EQ(ZahlNote(QStringLiteral("11"), false, gy8), QStringLiteral("2 "));
    // The points course in the globals changes none of it; its own mode converts nothing.
    EXPECT_EQ(ZahlNote(QStringLiteral("2 "), true, CourseMode::fromGlobals()), QStringLiteral("2 "));
    EXPECT_EQ(korrekteZensurSEKI1(QStringLiteral("e3-"), false, sts8), QStringLiteral("E3-"));
    EXPECT_EQ(korrekteZensurSEKI1(QStringLiteral("e3-"), false, gy8), QStringLiteral("3-"));
}

TEST(CourseModeParameter, MeansKeepTheLevelOfTheirOwnGrades)
{
    upperSchoolIsCurrent();
    const CourseMode sts8 = mode("StS", "08", true);
    const CourseMode gy8 = mode("Gy", "08", true);
    EXPECT_EQ(BerechneNotenSumme(QStringLiteral("E3"), QStringLiteral("E3"), 50, 50, true, sts8),
              QStringLiteral("E3 "));
    EXPECT_EQ(BerechneNotenSumme(QStringLiteral("2"), QStringLiteral("3"), 50, 50, true, gy8),
              QStringLiteral("2-"));
    EXPECT_EQ(BerechneNotenSumme4(QStringLiteral("G2"), QStringLiteral("G2"), {}, {}, 1, 1, 1, 1,
                                  sts8),
              QStringLiteral("G2 "));
    QStringList grades(9), weights(9);
    grades[1] = "2";
    grades[2] = "4";
    weights[1] = "1";
    weights[2] = "1";
    EXPECT_EQ(BerechneNotenSummealle(grades, weights, gy8), QStringLiteral("3 "));
    // Points: the same functions count the numbers.
    const CourseMode points = mode("Gy", "S", false);
    EXPECT_EQ(BerechneNotenSumme(QStringLiteral("10"), QStringLiteral("13"), 50, 50, true, points),
              QStringLiteral("12"));
}

TEST(ShownCourseTest, StaysCurrentUntilAnotherCourseIsLoaded)
{
    g::resetAllForTests();
    g::KursNam = "Mathematik 1";
    g::pfad = "/tmp/a.txt";
    g::clipIn = false;
    ShownCourse a = ShownCourse::nimmAktuellen();
    EXPECT_TRUE(a.hatKurs);
    EXPECT_EQ(a.datei, QStringLiteral("/tmp/a.txt"));
    EXPECT_TRUE(a.istAktuell());

    a.kurs.KursNam = "Mathematik 1 (gesichert)";
    EXPECT_TRUE(a.zurueckgeben());
    EXPECT_EQ(g::KursNam, QStringLiteral("Mathematik 1 (gesichert)"));

    // Another window loads course B: A never replaces it.
    emit CoreEvents::instance().courseLoaded();
    g::KursNam = "Biologie 2";
    EXPECT_FALSE(a.istAktuell());
    EXPECT_FALSE(a.zurueckgeben());
    EXPECT_EQ(g::KursNam, QStringLiteral("Biologie 2"));

    ShownCourse b = ShownCourse::nimmAktuellen();
    EXPECT_TRUE(b.istAktuell());
    b.loslassen();
    EXPECT_FALSE(b.istAktuell());
}

TEST(ShownCourseTest, AClipboardListHasNoFile)
{
    g::resetAllForTests();
    g::pfad = "/tmp/old.txt";
    g::clipIn = true;
    const ShownCourse c = ShownCourse::nimmAktuellen();
    EXPECT_TRUE(c.ausZwischenablage);
    EXPECT_TRUE(c.datei.isEmpty());
}
