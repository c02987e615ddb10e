// The course mode as a parameter of the grade functions, and the course a window shows.
#include "CoreTestEnv.h"
#include "core/CourseList.h"
#include "core/CourseSave.h"
#include "core/CurrentCourse.h"
#include "core/GradeInput.h"
#include "core/Grades.h"
#include "core/Means.h"
#include "core/ShownCourse.h"
#include "platform/FileIO.h"

#include <QFileInfo>
#include <QTemporaryDir>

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
    EXPECT_FALSE(mode("StS", "VJ", true).levelled());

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
    Kurs k = Kurs::fromGlobals();
    k.KursNam = "Mathematik 1";
    CurrentCourse::ausDatei(k, "/tmp/a.txt", FileStamp::of("/tmp/a.txt"), "UTF-8");
    ShownCourse a = ShownCourse::nimmAktuellen();
    EXPECT_TRUE(a.hatKurs);
    EXPECT_EQ(a.datei, QStringLiteral("/tmp/a.txt"));
    EXPECT_TRUE(a.istAktuell());

    // Another window loads course B: A never replaces it.
    k.KursNam = "Biologie 2";
    CurrentCourse::ohneDatei(k);
    EXPECT_FALSE(a.istAktuell());
    EXPECT_EQ(g::KursNam, QStringLiteral("Biologie 2"));

    ShownCourse b = ShownCourse::nimmAktuellen();
    EXPECT_TRUE(b.istAktuell());
    EXPECT_TRUE(b.datei.isEmpty()); // the names-only course keeps nothing of A's file
    EXPECT_FALSE(b.gelesen.isSet());
    b.loslassen();
    EXPECT_FALSE(b.istAktuell());
}

TEST(ShownCourseTest, AClipboardListHasNoFile)
{
    g::resetAllForTests();
    CurrentCourse::ausDatei(Kurs::fromGlobals(), "/tmp/old.txt", FileStamp::of("/tmp/old.txt"), "UTF-8");
    CurrentCourse::ausZwischenablage(Kurs::fromGlobals());
    const ShownCourse c = ShownCourse::nimmAktuellen();
    EXPECT_TRUE(c.ausZwischenablage);
    EXPECT_TRUE(c.datei.isEmpty());
    EXPECT_FALSE(c.gelesen.isSet());
}

// After a window's save the program-wide course is the saved one, read from the written file:
// a window that takes it then shows what the file holds and saves without a question; a save
// after another load leaves that load's course alone.
TEST(ShownCourseTest, ASavedCourseReplacesTheProgramWideOneWithItsFileAndStamp)
{
    g::resetAllForTests();
    QTemporaryDir dir;
    const QString p = dir.filePath("081-K Deu 1 (Xy).txt");
    Kurs k = Kurs::fromGlobals();
    k.KGroesse = 1;
    k.SchDat[1][1] = "Adler, Ben";
    CurrentCourse::ausZwischenablage(k);
    ShownCourse a = ShownCourse::nimmAktuellen();
    a.kurs.SchDat[1][2] = "2";
    const auto write = [&] {
        return FileIO::writeText(p,
            CourseList::text(a.kurs.kopfzeile().text(),
                { CourseList::schuelerzeile(a.kurs.SchDat[1][1], a.kurs.SchDat[1], 30) }, false),
            "UTF-8");
    };
    FileIO::WriteResult r = write();
    ASSERT_TRUE(r);
    EXPECT_TRUE(a.gesichert(p, r.written));
    EXPECT_TRUE(a.istAktuell()); // the window stays the current course's
    EXPECT_EQ(CurrentCourse::herkunft(), CurrentCourse::Herkunft::Datei);
    EXPECT_EQ(g::SchDat[1][2], "2");
    const ShownCourse b = ShownCourse::nimmAktuellen();
    EXPECT_EQ(QFileInfo(b.datei), QFileInfo(p));
    EXPECT_FALSE(b.ausZwischenablage);
    EXPECT_TRUE(b.gelesen.isFile(p));
    EXPECT_TRUE(b.gelesen.unchanged());
    EXPECT_EQ(b.kurs.SchDat[1][2], "2");

    // Another load, then the window saves again: the other course stays the program-wide one.
    Kurs other = Kurs::fromGlobals();
    other.SchDat[1][1] = "Berg, Ann";
    CurrentCourse::ohneDatei(other);
    a.kurs.SchDat[1][2] = "3";
    r = write();
    ASSERT_TRUE(r);
    EXPECT_FALSE(a.gesichert(p, r.written));
    EXPECT_TRUE(a.gelesen.unchanged()); // the window itself read what it wrote
    EXPECT_EQ(g::SchDat[1][1], "Berg, Ann");
    EXPECT_EQ(g::SchDat[1][2], "2");
    EXPECT_TRUE(CurrentCourse::datei().isEmpty());
}

// The program-wide course after a save is what the written file reads back: lines the save left
// out (no name) are not in it, and each header field is as the reader reads it.
TEST(ShownCourseTest, ASavedCourseIsWhatTheWrittenFileReadsBack)
{
    g::resetAllForTests();
    QTemporaryDir dir;
    const QString p = dir.filePath("VS1-K Deu 1 (Xy).txt");
    Kurs k = Kurs::fromGlobals();
    k.Schulform = "Gy";
    k.KursNam = "Deutsch 1";
    k.KGroesse = 2;
    k.SchDat[1][1] = "Adler, Ben";
    k.SchDat[1][3] = "2";
    k.SchDat[2][3] = "4"; // a line without a name: a save leaves it out
    CurrentCourse::ausZwischenablage(k);
    ShownCourse a = ShownCourse::nimmAktuellen();
    Kopfzeile kopf = a.kurs.kopfzeile();
    kopf[KopfFeld::Kursname] = "Deutsch  1"; // the header as written differs from the course
    const QString header = kopf.text();
    const FileIO::WriteResult r = FileIO::writeText(p,
        CourseList::text(header, { CourseList::schuelerzeile("Adler, Ben", a.kurs.SchDat[1], 30) }, false),
        "UTF-8");
    ASSERT_TRUE(r);
    CourseSave::gesichert(a, { p, r }, header);
    EXPECT_TRUE(a.istAktuell());
    EXPECT_EQ(g::KGroesse, 1);
    EXPECT_EQ(g::SchDat[1][1], "Adler, Ben");
    EXPECT_EQ(g::SchDat[1][3], "2");
    EXPECT_TRUE(g::SchDat[2][3].isEmpty());
    EXPECT_EQ(g::KursNam, "Deutsch  1");
    EXPECT_EQ(a.kurs.KGroesse, 2); // the window keeps its own course
    const ShownCourse b = ShownCourse::nimmAktuellen();
    EXPECT_TRUE(b.gelesen.isFile(p));
    EXPECT_TRUE(b.gelesen.unchanged());
}
