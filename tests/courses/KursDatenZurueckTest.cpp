// After the editor's save the program-wide course is what the written file reads back: the rows
// the save left out are gone and every field is as the next load reads it.
#include "KursTestUtil.h"
#include "support/CourseListText.h"

#include "core/CourseLoad.h"
#include "core/CurrentCourse.h"
#include "core/FileStamp.h"
#include "walk/WalkOracle.h"

#include <QDir>

namespace {

// A course list of another course under the name the teacher picks.
const char* kForeign = "Gy;2;Klasse 9;K;0;Deutsch 1;Frau X;4;Mo 1/2;0;;;;;;;;;HH\n"
                       "Ohm, Udo;9c;;;;;;;;;;;3\n";

} // namespace

class KursZurueckTest : public KursTest {};

// The editor saves with a row that has a first name but no surname (left out), over a list of
// another course (replaced); the course's own fields read back otherwise than the form gives
// them: no stage and no half-year picked in a course typed in.
TEST_F(KursZurueckTest, TheSavedCourseIsWhatItsFileReadsBack)
{
    struct Case {
        const char* what;
        bool loaded; // a course list was loaded first; else the course is typed in
    } cases[] = { { "typed in", false }, { "loaded", true } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        delete KursDaten::existing();
        gm::resetAllForTests();
        gm::Faecher = startSubjects();
        if (c.loaded) {
            const QString list = writeFile("081-K Phy 2 (Yv).txt",
                courseListText("Gy;1;Klasse 8;K;0;Physik 2;Frau Y;2;Di 1;2;;;;;;;;;HH",
                    { "Adam, Eva;8a", "Berg, Ann;8b" })
                    .toUtf8());
            ScriptedDialogs quiet;
            quiet.allowAnyMessage();
            ASSERT_TRUE(gm::LeseDaten("UTF-8", list));
        }
        KursDaten* w = open();
        const int row = c.loaded ? 2 : 0;
        if (!c.loaded) {
            QTest::keyClicks(w->ui.Fach2, "Werken");
            QTest::keyClicks(w->ui.Fach2kurz, "Wer");
        }
        QTest::keyClicks(w->ui.vornam[row], "Vorname");
        QTest::keyClicks(w->ui.nam[row + 1], "Celik");
        QTest::keyClicks(w->ui.vornam[row + 1], "Ece");
        const QString target = writeFile("Listen/walk-3.txt", kForeign);
        ScriptedDialogs d;
        d.message("ohne Nachnamen", "Ohne diese Zeilen sichern");
        d.saveFile(target, "Sichern Sie die Datei");
        d.message(SaveCheck::foreignText(target), "Ersetzen");
        ASSERT_TRUE(w->sichern()) << qPrintable(d.transcript.join(" / "));
        ASSERT_NE(readFile("Listen/walk-3.txt"), QByteArray(kForeign));
        EXPECT_EQ(QFileInfo(CurrentCourse::datei()), QFileInfo(target));
        EXPECT_TRUE(CurrentCourse::gelesen().unchanged());
        EXPECT_EQ(WalkOracle::currentCourseFaults(), QStringList());
        EXPECT_EQ(gm::KGroesse, c.loaded ? 3 : 1) << "the row without a surname is not the course's";
        EXPECT_TRUE(w->sicher());
    }
}
