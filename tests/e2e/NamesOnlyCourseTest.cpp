// A course of names only (a test, half-year or exam list loaded after a course list) is what
// its list holds: the SEK I window that saves it proposes the list's name and writes the list's
// header, never the subject, teacher, timetable or weights of the course loaded before it.
#include "classtests/NoteArbeit.h"
#include "core/Cipher.h"
#include "core/CurrentCourse.h"
#include "reportgrades/NotenSEKI.h"
#include "reportgrades/NotenStudienst.h"
#include "reportgrades/NotenVorstufe.h"
#include "support/GradeWindowTest.h"
#include "support/OtherCourse.h"

#include <QCheckBox>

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
        d.message("besteht nur aus den Namen der Liste", "Nur die Namen");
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

// A report window opening on a course of names only says so and offers to load the course list;
// kept, its save starts in the list folder of the course's kind, in every report window.
template <class W> void namesOnlyIn(OtherCourseTest& t, const char* what)
{
    SCOPED_TRACE(what);
    {
        ScriptedDialogs d;
        d.allowAnyMessage();
        d.message("besteht nur aus den Namen der Liste", "Nur die Namen");
        W* w = shown<W>();
        ASSERT_GT(w->ui.Listb->RowCount(), 0);
        FolderDialogs f;
        f.allowAnyMessage();
        f.saveFile("", "Sichern Sie die Datei");
        EXPECT_FALSE(w->Sichern());
        EXPECT_EQ(f.folders, QStringList({ t.path("Oberstufe") })) << "the upper school's list folder";
        delete w;
    }
    {
        ScriptedDialogs d;
        d.allowAnyMessage();
        d.message("Wollen Sie seine Kursliste laden?", "Kursliste laden");
        d.openFile(t.path(OtherCourseTest::kOther), "Wählen Sie eine Kursliste");
        W* w = shown<W>();
        EXPECT_EQ(d.pending(), 0) << d.transcript.join(" / ").toStdString();
        EXPECT_EQ(QFileInfo(w->shown().datei).fileName(), QFileInfo(OtherCourseTest::kOther).fileName());
        delete w;
    }
}

class NamesOnlyInEveryWindow : public OtherCourseTest
{
};

TEST_F(NamesOnlyInEveryWindow, TheWindowSaysSoAndOffersTheCourseList)
{
    QDir().mkpath(path("Kurse"));
    QDir().mkpath(path("Oberstufe"));
    gm::PfadNoten = path("Kurse");
    gm::PfadNotenSEKII = path("Oberstufe");
    copyFixture("courses/S3-P3 Bio (Xy).txt", kOther);
    const auto names = [this] {
        gm::PfadNotenSEKII = path("Oberstufe"); // a load picked elsewhere moves it
        CurrentCourse::leeren();
        loadOtherBy(OtherLoad::TestList);
        delete NoteArbeit::existing();
        QApplication::processEvents();
    };
    names();
    namesOnlyIn<NotenSEKI>(*this, "SEK I");
    names();
    namesOnlyIn<NotenStudienst>(*this, "Studienstufe");
    names();
    namesOnlyIn<NotenVorstufe>(*this, "Vorstufe");
}

INSTANTIATE_TEST_SUITE_P(Loads, NamesOnlyCourse,
    ::testing::Values(OtherLoad::TestList, OtherLoad::HalfYearList, OtherLoad::ExamList),
    [](const ::testing::TestParamInfo<OtherLoad>& info) { return std::string(nameOf(info.param)); });

// A window opened on "X.bin" shows its box ticked whatever the preference said: the box shows
// the form of the list the window read, so a save writes that form and asks about no twin.
class ListForm : public OtherCourseTest
{
protected:
    template <class W> void expectTickedOn(const QString& name, const QString& header)
    {
        QDir().mkpath(path("Kurse"));
        const QString bin = path("Kurse/" + name);
        ASSERT_TRUE(gm::verschluesseln(header + "\rAdam, Eva;x;2\rBerg, Jan;x;3\r", bin));
        W* w = nullptr;
        {
            ScriptedDialogs d;
            d.allowAnyMessage();
            w = openWith<W>(bin);
        }
        EXPECT_TRUE(w->ui.verschlu->isChecked()) << name.toStdString();
        // the box changes what the save writes, not the data: the window stays saved
        w->ui.verschlu->setChecked(false);
        EXPECT_TRUE(w->sicher()) << name.toStdString();
        delete w;
    }
};

TEST_F(ListForm, TheBoxShowsTheFormOfTheListRead)
{
    expectTickedOn<NotenSEKI>("081-K Mat 1 (Xy).bin", "Gy;1;Klasse 8;K;0;Mathematik 1;Herr Xy;4;Mo 1/2;;;;40:60;;;;;-1;HH");
    expectTickedOn<NotenStudienst>("S1-K Bio 2 (Xy).bin", "Gy;1;S1;K;0;Biologie 2;Frau X;4;Mo 1/2;;;;40:60;;;;;-1;HH");
    expectTickedOn<NotenVorstufe>("VS1-G Deu 1 (Xy).bin", "Gy;1;Vorstufe;G;0;Deutsch 1;Herr Xy;4;Mo 1/2;;;;40:60;;;;;-1;HH");
}

} // namespace
