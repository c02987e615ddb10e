// A course of names only, built from its list alone, and the list names that follow the
// program-wide course's file.
#include "CoreTestEnv.h"

#include "core/CourseList.h"
#include "core/CurrentCourse.h"
#include "core/ExamList.h"
#include "core/HalfYearList.h"
#include "core/TestList.h"

#include <QDir>

#include <functional>

#include <gtest/gtest.h>

namespace gm = globalsModule;

namespace
{

// Fixture that makes a filled course the program-wide one, so that a value left over from it shows
// up in a course built later.
class NamesOnlyCourse : public CoreTest
{
protected:
    // A course list with subject, number, timetable and weights, read from a file.
    void loadFormerCourse()
    {
        // Timetable, weights, topic and students have to be filled here, or the checks for empty
        // fields below would prove nothing.
        const QStringList lines { "Gy;1;Klasse 8;K;0;Mathematik 3;Herr Qx;3;Mi 1-3;2;35;45;30:70;;;Thema;;-1;HH",
            "Alt, Anton;8a;2;3", "Bauer, Berta;8a;4;4", "Cohn, Clara;8b;1;2", "Dahl, Dora;8b;3;3" };
        const Kurs k = CourseList::lies(lines, "081-K Mat 3 (Qx).txt", Kurs::fromGlobals());
        // This makes the course the program-wide one; the H- and A4- names checked below are this
        // path's file name with a prefix.
        CurrentCourse::ausDatei(k, dir() + "/Kurse/081-K Mat 3 (Qx).txt", {}, "UTF-8");
    }
};

TEST_F(NamesOnlyCourse, EachListGivesOnlyWhatItHolds)
{
    struct Case {
        const char* name;
        Kurs kurs;
        QString proposal;
        QString fachnam, kursNr;
        QString fachkurz; // the code of the subject's name: the windows' subject
        QStringList students;
    };
    // The blank line between the two students keeps its place: it counts as student 2 with an
    // empty name, so the course has 3 students.
    TestList::Content test;
    ASSERT_EQ(TestList::read("Gy;082;K;Biologie 2;Frau Zz;1;P\nA1;;;;;;;;;\n10;;;;;;;;;\n"
                             "1;2;3;4;5;6;\nZeh, Zoe;5;;;;;;;;;;5;3\n\nXu, Xia;3;;;;;;;;;;3;4\n",
                  test),
        TestList::Refusal::None);
    // This course name has no number, so KursNr stays empty and the proposed file name has two
    // blanks after Bio.
    HalfYearList::Content half;
    ASSERT_EQ(HalfYearList::read("Gy;082;K;Biologie;Frau Zz;N\nA;;;;;;;;;;;;;\n50;;;;;;;;;;;;;\n"
                                 "Zeh, Zoe;2;;;;;;;;;;;;;\nYilmaz, Yan;3;;;;;;;;;;;;;\n",
                  half),
        HalfYearList::Refusal::None);
    ExamList::Header exam;
    exam.schoolForm = "StS";
    exam.level = "Klasse 10";
    exam.courseKind = "Krs";
    exam.courseName = "Mathematik 2";
    exam.teacher = "Herr Yi";
    // Has to come before the array: its initialisers call the kurs functions, which must work
    // while another course is the program-wide one.
    loadFormerCourse();
    const Case cases[] = {
        { "test list", TestList::kurs(test), "082-K Bio 2 (?" "?).bin", "Biologie", "2", "Bio",
            { "Zeh, Zoe", "", "Xu, Xia" } },
        { "half-year list", HalfYearList::kurs(half), "082-K Bio  (?" "?).bin", "Biologie", "",
            "Bio", { "Zeh, Zoe", "Yilmaz, Yan" } },
        { "exam list", ExamList::kurs(exam, { "Abel, Anna" }), "100-Krs Mat 2 (?" "?).bin", "Mathematik",
            "2", "Mat", { "Abel, Anna" } },
    };
    for (const Case& c : cases) {
        const Kurs& k = c.kurs;
        EXPECT_EQ(CourseList::zwischenablageName(k), c.proposal) << c.name;
        EXPECT_EQ(k.Fachnam, c.fachnam) << c.name;
        EXPECT_EQ(k.KursNr, c.kursNr) << c.name;
        EXPECT_EQ(k.Fachkurz, c.fachkurz) << c.name;
        EXPECT_EQ(k.KGroesse, c.students.size()) << c.name;
        // A row of SchDatCols columns has SchDatCols - 1 separators, one before the name and the
        // rest after it. A grade taken over, such as Zoe's 5 in the test list, would stand between
        // them and fail the comparison.
        for (int i = 0; i < c.students.size(); ++i)
            EXPECT_EQ(k.SchDat[i + 1].join(';'), ';' + c.students[i] + QString(gm::SchDatCols - 2, ';')) << c.name;
        // nothing of the course loaded before
        EXPECT_EQ(QStringList({ k.StuPlan, k.GewKlaus1, k.GewKlaus2, k.GewichtLfkKl, k.Thema, k.schulekurz,
                      k.KopfzeileGelesen, k.Lehrerkurz }),
            QStringList(8))
            << c.name;
        EXPECT_EQ(k.WoSt, 0) << c.name;
        EXPECT_EQ(k.SchDat.size(), gm::SchDatRows) << c.name;
        // The former course has four students, so after the exam list's single name an uncleared
        // row 2 would still hold Bauer, Berta.
        EXPECT_EQ(k.SchDat[c.students.size() + 1].join(""), "") << c.name;
        EXPECT_FALSE(k.ausKursliste) << c.name;
    }
}

TEST_F(NamesOnlyCourse, TheListNamesFollowTheCoursesFile)
{
    loadFormerCourse();
    EXPECT_EQ(gm::HjDateiname, "H-081-K Mat 3 (Qx).txt");
    EXPECT_EQ(gm::KlausurDateiname.value(4), "A4-081-K Mat 3 (Qx).txt");

    const std::function<void()> withoutFile[] = {
        [] { CurrentCourse::ohneDatei(Kurs::leer()); },
        [] { CurrentCourse::leeren(); },
    };
    for (const auto& replace : withoutFile) {
        // Loaded anew in each pass: the first replacement clears the names, and the second would
        // then have nothing left to clear.
        loadFormerCourse();
        replace();
        EXPECT_EQ(gm::HjDateiname, "");
        EXPECT_EQ(gm::KlausurDateiname, QStringList(6));
    }
    // a clipboard list leaves the names of the list loaded last
    loadFormerCourse();
    CurrentCourse::ausZwischenablage(Kurs::leer());
    EXPECT_EQ(gm::HjDateiname, "H-081-K Mat 3 (Qx).txt");

    // The course passed is empty, so the new names can come only from the path of the save.
    CurrentCourse::gesichert(Kurs::leer(), dir() + "/Neu/082-K Bio 1 (Zz).txt", {});
    EXPECT_EQ(gm::HjDateiname, "H-082-K Bio 1 (Zz).txt");
    EXPECT_EQ(gm::KlausurDateiname.value(1), "A1-082-K Bio 1 (Zz).txt");
}

} // namespace
