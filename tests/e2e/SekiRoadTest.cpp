// The main road: a class test graded in its window reaches the SEK I report card and the
// course list file, plain and enciphered.
#include "E2EEnv.h"

#include "classtests/NoteArbeit.h"
#include "core/CourseLoad.h"
#include "reportgrades/NotenSEKI.h"

#include <QCheckBox>
#include <QRadioButton>

namespace
{

// Grades in the course: half-year 1 grade (field 13) and oral grade of half-year 2 (field 23).
QString student(const QString& name, const QString& hj1, const QString& m2)
{
    QStringList f(28);
    f[0] = name;
    f[1] = "9a";
    f[12] = hj1;
    f[22] = m2;
    return f.join(';');
}

} // namespace

TEST_F(E2ETest, AClassTestReachesTheReportCardAndTheCourseListFile)
{
    const QString course = writeFile("Kurse/092-K Deu 1 (Xy).txt",
        ("Gy;2;092;K;0;Deutsch 1;Frau Xy;4;Mo 1/2;0;;;40:60;;;;;;ABC\n" + student("Adler, Ben", "2", "3") + "\n\n"
            + student("Berg, Jan", "4", "2") + "\n" + student("Celik, Ece", "1", "1") + "\n")
            .toUtf8());
    Startfenster* s = startProgram();
    ASSERT_TRUE(s);

    // The class test, graded by weights in its window and saved as a test list.
    {
        ScriptedDialogs d;
        d.message("Soll eine  Liste mit einer Arbeit geladen oder eine neu erstellt werden?", "Neue Liste");
        d.openFile(course, "Wählen Sie eine Kursliste");
        click(s->ui.ZensImport);
    }
    ASSERT_TRUE(NoteArbeit::exists());
    NoteArbeit* a = NoteArbeit::existing();
    ASSERT_EQ(a->ui.ListBox1->RowCount(), 3);
    a->ui.RadioProzent->setChecked(true);
    a->ui.pz[0]->setText("50");
    a->ui.pz[1]->setText("50");
    const QStringList t1 = { "1", "4", "2" }, t2 = { "1", "4", "3" };
    for (int r = 0; r < 3; ++r) {
        a->ui.ListBox1->setCell(r, 1, t1[r]);
        a->ui.ListBox1->setCell(r, 2, t2[r]);
    }
    {
        ScriptedDialogs d;
        a->Berechne_Action();
    }
    ASSERT_TRUE(QDir().mkpath(path("Arbeiten")));
    const QString testList = path("Arbeiten/A1-092-K Deu 1 (Xy).txt");
    {
        ScriptedDialogs d;
        d.saveFile(testList);
        a->export_Action();
    }
    ASSERT_TRUE(QFileInfo(testList).isFile());
    ASSERT_TRUE(a->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // The SEK I window takes the grades into s1 of half-year 2: "Neu" first, so it asks for
    // the course list.
    {
        ScriptedDialogs d;
        click(s->ui.PushButton1);
        d.openFile(course, "Wählen Sie eine Kursliste");
        click(s->ui.DruSEKIlang);
    }
    ASSERT_TRUE(NotenSEKI::exists());
    NotenSEKI* w = NotenSEKI::existing();
    SekiGrid* g = w->ui.Listb;
    ASSERT_EQ(g->rowCount(), 3);
    EXPECT_EQ(w->rowTags(), (QVector<int> { 1, 3, 4 }));
    click(w->ui.AutoButton8);
    w->ui.Check[4]->setChecked(true);
    {
        ScriptedDialogs d;
        d.openFile(testList, "Wählen Sie die Klausurdatei mit den Noten");
        click(w->ui.BevelButton1);
    }
    EXPECT_EQ((QStringList { g->text(0, 16), g->text(1, 16), g->text(2, 16) }), (QStringList { "1", "4", "2-" }));
    EXPECT_FALSE(w->sicher());

    // The rules propose the half-year 2 grades, then the year grades from both half-years.
    ASSERT_TRUE(w->ui.Radio1[1]->isChecked());
    {
        ScriptedDialogs d;
        d.allowAnyMessage();
        click(w->ui.Vorschlag);
    }
    const QStringList hj2 = { g->text(0, 22), g->text(1, 22), g->text(2, 22) };
    // S2 from s1 alone; 40:60 with M2: 14 and 8 give 10, 5 and 11 give 9, 10 and 14 give 12.
    EXPECT_EQ((QStringList { g->text(0, 20), g->text(1, 20), g->text(2, 20) }), (QStringList { "1", "4", "2-" }));
    EXPECT_EQ(hj2, (QStringList { "2-", "3+", "2+" }));
    w->ui.Radio1[2]->setChecked(true);
    w->ui.ausHj->setChecked(true);
    {
        ScriptedDialogs d;
        d.allowAnyMessage();
        click(w->ui.Vorschlag);
    }
    const QStringList year = { g->text(0, 23), g->text(1, 23), g->text(2, 23) };
    // Half-year 1 and 2 alike: 11 and 10 give 10.5, rounded away from zero.
    EXPECT_EQ(year, (QStringList { "2 ", "3-", "1-" }));
    shot(w, "seki-after-test-import");

    // Saved plain, then enciphered: both read back with the grades on the right students.
    {
        ScriptedDialogs d;
        d.saveFile(course, "Sichern Sie die Datei");
        click(w->ui.export_);
    }
    EXPECT_TRUE(w->sicher());
    const QString bin = path("Kurse/092-K Deu 1 (Xy).bin");
    w->ui.verschlu->setChecked(true);
    {
        ScriptedDialogs d;
        d.saveFile(bin, "Sichern Sie die Datei");
        d.message("Soll die Textdatei mit dem selben Namen gelöscht werden?", "Abbruch");
        click(w->ui.export_);
    }
    ASSERT_TRUE(QFileInfo(bin).isFile());
    for (const QString& file : { course, bin }) {
        SCOPED_TRACE(file.toStdString());
        ASSERT_TRUE(gm::LeseDaten("UTF-8", file));
        // One line per student: the blank line is not written, no grade moves to a neighbour.
        ASSERT_EQ(gm::KGroesse, 3);
        for (int k = 0; k < 3; ++k) {
            const QStringList& l = gm::SchDat[k + 1];
            EXPECT_EQ(l.value(1), (QStringList { "Adler, Ben", "Berg, Jan", "Celik, Ece" })[k]);
            EXPECT_EQ(l.value(13), (QStringList { "2", "4", "1" })[k]) << "half-year 1 as loaded";
            EXPECT_EQ(l.value(18).trimmed(), g->text(k, 16).trimmed()) << "s1 of half-year 2";
            EXPECT_EQ(l.value(24), hj2[k].trimmed());
            EXPECT_EQ(l.value(26), year[k].trimmed());
        }
    }
}
