// A course of names only (a test, half-year or exam list loaded after a course list) is what
// its list holds: the SEK I window that saves it proposes the list's name and writes the list's
// header, never the subject, teacher, timetable or weights of the course loaded before it.
#include "reportgrades/NotenSEKI.h"
#include "support/OtherCourse.h"

#include <gtest/gtest.h>

namespace gm = globalsModule;
using namespace othercourse;

namespace
{

class NamesOnlyCourse : public OtherCourseTest, public ::testing::WithParamInterface<OtherLoad>
{
};

TEST_P(NamesOnlyCourse, ItsSaveHoldsNothingOfTheCourseBefore)
{
    QDir().mkpath(path("Kurse"));
    gm::PfadNoten = path("Kurse");
    const QString before = writeList("Kurse/081-K Mat 3 (Qx).txt",
        "Gy;1;Klasse 8;K;0;Mathematik 3;Herr Qx;3;Mi 1-3;2;35;45;30:70;;;;;-1;HH",
        { "Alt, Anton;8a;2;3", "Bauer, Berta;8a;4;4", "Cohn, Clara;8b;1;2", "Dahl, Dora;8b;3;3" });
    {
        ScriptedDialogs quiet;
        quiet.allowAnyMessage();
        ASSERT_TRUE(gm::LeseDaten("UTF-8", before));
    }
    loadOtherBy(GetParam());
    if (HasFatalFailure())
        return;

    NotenSEKI* w = nullptr;
    {
        ScriptedDialogs d;
        d.allowAnyMessage();
        w = shown<NotenSEKI>();
    }
    ASSERT_GT(w->ui.Listb->RowCount(), 0);
    typeAndLeave(w->ui.Listb, 0, 10, "2");
    const QString saved = path("Kurse/Neu.txt");
    ScriptedDialogs d;
    d.allowAnyMessage();
    d.saveFile(saved, "Sichern Sie die Datei");
    ASSERT_TRUE(w->Sichern()) << d.transcript.join(" / ").toStdString();
    const QString asked = d.transcript.join('\n');
    EXPECT_FALSE(asked.contains(" Mat 3 ")) << asked.toStdString();
    EXPECT_TRUE(asked.contains("(?" "?)")) << asked.toStdString();

    const QString header = text("Kurse/Neu.txt").section('\n', 0, 0);
    const QString rest = text("Kurse/Neu.txt").section('\n', 1);
    for (const char* former : { "Mathematik 3", "Herr Qx", "Mi 1-3", "35;45;30:70" })
        EXPECT_FALSE(header.contains(former)) << former << " in " << header.toStdString();
    for (const char* former : { "Alt, Anton", "Bauer, Berta", "Cohn, Clara", "Dahl, Dora" })
        EXPECT_FALSE(rest.contains(former)) << former << " in " << rest.toStdString();
    const bool exam = GetParam() == OtherLoad::ExamList;
    EXPECT_TRUE(header.contains(exam ? ";Mathematik 2;Herr Yi;" : ";Biologie ;Frau Zz;")) << header.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Loads, NamesOnlyCourse,
    ::testing::Values(OtherLoad::TestList, OtherLoad::HalfYearList, OtherLoad::ExamList),
    [](const ::testing::TestParamInfo<OtherLoad>& info) { return std::string(nameOf(info.param)); });

} // namespace
