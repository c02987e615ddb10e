// What the course editor takes for its course and what its save leaves: only a course list is
// edited, no folder setting moves, and a first name without a surname is reported.
#include "KursTestUtil.h"
#include "support/CourseListText.h"
#include "support/GradeWindowTest.h"

#include "core/CourseLoad.h"
#include "halfyear/NotenHalbjahr.h"

#include <QDir>

// Adds to the course fixture a writer for list files and the removal of the half-year window,
// which one of these tests opens.
class KurslisteTest : public KursTest {
protected:
    // The half-year window is reached through a static existing() and would otherwise last into
    // the next test. It is deleted before the base class tears down, with scripted answers for
    // whatever messages the deletion brings up.
    void TearDown() override
    {
        if (NotenHalbjahr* h = NotenHalbjahr::existing()) {
            ScriptedDialogs d;
            d.allowAnyMessage();
            delete h;
        }
        KursTest::TearDown();
    }
    // Writes a list below the test folder and returns its path. The bytes are UTF-8, matching the
    // encoding name the tests pass to gm::LeseDaten; name may contain a subfolder such as "SEK
    // I/".
    QString courseList(const QString& name, const QString& header, const QStringList& students)
    {
        return writeFile(name, courseListText(header, students).toUtf8());
    }
};

TEST_F(KurslisteTest, AHalfYearListIsNoCourseTheEditorEdits)
{
    QDir(dir()).mkpath("Halbjahr");
    // The first three lines carry the settings of the half-year list and the last two its
    // students, which is why the table holds 2 rows later.
    const QString list = writeFile("Halbjahr/H-082-K Mat 1 (Xy).txt",
        "StS;082;K;Mathematik 1;Herr Xy;N\n"
        "A;B;C;;;;;;;;;;;\n"
        "30;30;40;;;;;;;;;;;\n"
        "Beispiel, Jana;2;3-;1-;;;;;;;;;;;\n"
        "Levelled, Lea;E3;G2;E2;;;;;;;;;;;\n");
    {
        // The script lives only in this block, so its tolerance for any message ends before the
        // editor opens, and the strict script further down stands alone.
        ScriptedDialogs d;
        d.allowAnyMessage();
        d.message("Soll eine Halbjahresliste geladen oder eine neu erstellt werden?", "Laden");
        d.openFile(list, "Wählen Sie eine Datei");
        NotenHalbjahr::instance()->show();
        QApplication::processEvents();
    }
    // Without this guard the test would prove nothing: an empty table would leave the editor empty
    // anyway.
    ASSERT_EQ(gm::KGroesse, 2) << "the half-year window filled the table with its names";

    KursDaten* w = open();
    for (int r = 0; r < 40; ++r)
        EXPECT_TRUE(w->ui.nam[r]->text().isEmpty()) << r;
    EXPECT_TRUE(w->ui.LName->text().isEmpty());
    // No path means that the editor has taken over no file as the origin of its course.
    EXPECT_TRUE(w->loadedPath().isEmpty());
    ScriptedDialogs d;
    // Only the message is scripted and no file dialog, because sichern() has to give up before it
    // asks for a file name.
    d.message("Die Liste enthält keine Schüler. Es wurde nichts gesichert.");
    EXPECT_FALSE(w->sichern());
}

TEST_F(KurslisteTest, ACourseListReadIsTheCourseTheEditorEdits)
{
    const QString file = courseList("082-K Mat 1 (Xy).txt",
        "Gy;2;Klasse 8;K;0;Mathematik 1;Herr Xy;4;Mo 1/2;0;;;;;;;;;", { "Adam, Eva;8a" });
    {
        // Nothing is scripted here, as a complete list is read without a message.
        ScriptedDialogs d;
        ASSERT_TRUE(gm::LeseDaten("UTF-8", file));
    }
    KursDaten* w = open();
    EXPECT_EQ(w->ui.nam[0]->text(), "Adam");
    EXPECT_EQ(w->ui.LName->text(), "Herr Xy");
    EXPECT_EQ(w->loadedPath(), QFileInfo(file).absoluteFilePath());
}

// The import dialog starts in the folder of the lists of the course the editor shows (SEK I
// here), also after another window read an upper-school list.
TEST_F(KurslisteTest, TheImportDialogStartsInTheFolderOfTheShownCoursesKind)
{
    const QString seki = courseList("SEK I/082-K Mat 1 (Xy).txt",
        "Gy;2;Klasse 8;K;0;Mathematik 1;Herr Xy;4;Mo 1/2;0;;;;;;;;;", { "Adam, Eva;8a" });
    const QString upper = courseList("Oberstufe/S1-GK Bio 2 (X).txt",
        "Gy;1;S1;K;0;Biologie 2;Frau X;4;Mo 1/2;0;;;40:60;;;Zellen;60;-1;HH", { "Kahn, Tom;S1" });
    {
        ScriptedDialogs quiet;
        quiet.allowAnyMessage();
        ASSERT_TRUE(gm::LeseDaten("UTF-8", upper));
        ASSERT_TRUE(gm::LeseDaten("UTF-8", seki));
    }
    KursDaten* w = open();
    ASSERT_TRUE(anotherWindowReads(upper));
    // Makes sure the global kind really has changed. A dialog that went by gm::SEKI would now
    // start in "Oberstufe", so the folder expected below can only come from the editor's own
    // course.
    ASSERT_FALSE(gm::SEKI);
    FolderDialogs d;
    d.openFile("", "Wählen Sie eine Kursliste");
    w->Import1_Action();
    EXPECT_EQ(d.folders, QStringList { QDir::toNativeSeparators(path("SEK I")) });
    EXPECT_EQ(w->ui.nam[0]->text(), "Adam");
}

TEST_F(KurslisteTest, SavingIntoAnotherFolderMovesNoFolderSetting)
{
    QDir(dir()).mkpath("SEK I");
    QDir(dir()).mkpath("Anderswo");
    // One setting has a value and the other is empty, so a change to either would be noticed after
    // the import and again after the save.
    gm::PfadNoten = QDir::toNativeSeparators(path("SEK I"));
    gm::PfadNotenSEKII.clear();
    const QString file = writeFile("SEK I/082-K Mat 1 (Xy).txt",
        "Gy;2;Klasse 8;K;0;Mathematik 1;Herr Xy;4;Mo 1/2;0;;;;;;;;;\nAdam, Eva;8a\n");
    KursDaten* w = open();
    {
        ScriptedDialogs d;
        d.openFile(file, "Wählen Sie eine Kursliste");
        w->Import1_Action();
    }
    EXPECT_EQ(gm::PfadNoten, QDir::toNativeSeparators(path("SEK I")));
    EXPECT_TRUE(gm::PfadNotenSEKII.isEmpty()) << "a SEK I list's folder is no upper-school folder";
    {
        ScriptedDialogs d;
        // The target lies outside the configured folder, the case in which a save could carry the
        // setting along.
        d.saveFile(path("Anderswo/082-K Mat 1 (Xy).txt"), "Sichern Sie die Datei");
        ASSERT_TRUE(w->sichern());
    }
    EXPECT_EQ(gm::PfadNoten, QDir::toNativeSeparators(path("SEK I")));
    EXPECT_TRUE(gm::PfadNotenSEKII.isEmpty());
}

TEST_F(KurslisteTest, AFirstNameWithoutSurnameIsReportedBeforeTheSave)
{
    setCourse(2);
    KursDaten* w = open();
    // setCourse(2) fills rows 0 and 1, so index 2 is the first free row. The message counts from
    // one and calls it "Zeile 3".
    w->ui.vornam[2]->setText("Tim");
    ScriptedDialogs d;
    d.message("Diese Zeilen stehen ohne Nachnamen und werden nicht gesichert: Zeile 3: Vorname "
              "\"Tim\".",
        "Ohne diese Zeilen sichern");
    d.saveFile("", "Sichern Sie die Datei");
    EXPECT_FALSE(w->sichern());
    // The transcript keeps the order of the dialogs: entry 0 is the report, entry 1 the file
    // dialog.
    ASSERT_EQ(d.transcript.size(), 2);
    EXPECT_TRUE(d.transcript[0].contains("Tim")) << "told before the save dialog";
}

TEST_F(KurslisteTest, ACourseLoadedElsewhereMeanwhileIsNotOverwrittenBySaveOrSort)
{
    // The values 1 and 2 at the end of the student lines mark whose data is whose, so the check
    // after sorting can tell whether they moved with the names. The header's 25:75 differs from
    // the other list's 40:60 for the same purpose.
    const QString mine = courseList("082-K Mat 1 (Xy).txt",
        "Gy;2;Klasse 8;K;0;Mathematik 1;Herr Xy;4;Mo 1/2;0;25:75;;;;;;;;", { "Zeh, Ida;8a;;1", "Adam, Eva;8a;;2" });
    const QString other = courseList("092-K Deu 1 (Ab).txt",
        "StS;2;Klasse 9;K;0;Deutsch 1;Frau Ab;4;Di 1/2;0;40:60;;;;;;;;", { "Berg, Bo;9b;;5" });
    {
        ScriptedDialogs d;
        ASSERT_TRUE(gm::LeseDaten("UTF-8", mine));
    }
    KursDaten* w = open();
    {
        ScriptedDialogs d; // another window reads another course
        ASSERT_TRUE(gm::LeseDaten("UTF-8", other));
    }
    // Sorts the rows of the editor's own course: Adam moves to row 0 and Zeh to row 1, although gm
    // now holds the other list.
    w->Ordnen_Action();
    EXPECT_EQ(w->ui.nam[0]->text(), "Adam");
    // The key lands at the end of the surname in row 1 and turns "Zeh" into "Zehr". A renamed
    // student with grades makes the save ask whether they still belong to the row; "Noten
    // behalten" keeps the 1.
    QTest::keyClicks(w->ui.nam[1], "r");
    ScriptedDialogs d;
    d.message("\"Zeh, Ida\" ist jetzt \"Zehr, Ida\"", "Noten behalten");
    d.saveFile(mine, "Sichern Sie die Datei");
    ASSERT_TRUE(w->sichern());
    const QStringList lines = QString::fromUtf8(readFile("082-K Mat 1 (Xy).txt")).split('\n');
    ASSERT_GE(lines.size(), 3);
    // Had the save taken its header from gm, the line would begin with "StS" and hold "Frau Ab"
    // and 40:60.
    EXPECT_TRUE(lines[0].startsWith("Gy;2;Klasse 8;K;0;Mathematik 1;Herr Xy;4;Mo 1/2;0;25:75;"));
    EXPECT_TRUE(lines[1].startsWith("Adam, Eva;8a;;2"));
    EXPECT_TRUE(lines[2].startsWith("Zehr, Ida;8a;;1"));
    // The program-wide course is still the other one, whole.
    EXPECT_EQ(gm::KGroesse, 1);
    // The table counts students from one, unlike the rows of the window: with KGroesse 1, the only
    // name is at [1][1].
    EXPECT_EQ(gm::SchDat[1][1], "Berg, Bo");
    EXPECT_EQ(gm::Schulform, "StS");
    EXPECT_EQ(gm::GewKlaus1, "40:60");
    EXPECT_EQ(gm::LehrerNam, "Frau Ab");
}
