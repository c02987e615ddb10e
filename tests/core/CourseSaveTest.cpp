// The step after a window's course-list save: what the window read from then on.
#include "CoreTestEnv.h"

#include "core/CourseLoad.h"
#include "core/CourseSave.h"
#include "core/CurrentCourse.h"
#include "platform/FileIO.h"

#include <QDir>

#include <gtest/gtest.h>

namespace gm = globalsModule;

namespace
{

class CourseSaveTest : public CoreTest
{
};

// A list that looked cut off asks once before it is replaced: the saved file is whole, so the
// window's next save asks nothing.
TEST_F(CourseSaveTest, AfterASaveTheListNoLongerLooksCutOff)
{
    QDir(dir()).mkpath("Kurse");
    const QString file = path("Kurse/081-K Mat 1 (Xy).txt");
    const QString kopf = "Gy;1;Klasse 8;K;0;Mathematik 1;Herr Xy;4;Mo 1/2;;;;40:60;;;;;-1;HH";
    // the last line stops inside its name, without its line end
    writeFile("Kurse/081-K Mat 1 (Xy).txt", (kopf + "\nAdam, Eva;8a;2;3;4\nBerg, J").toUtf8());
    {
        ScriptedDialogs d;
        d.allowAnyMessage();
        ASSERT_TRUE(gm::LeseDaten("UTF-8", file));
    }
    ShownCourse shown = ShownCourse::nimmAktuellen();
    ASSERT_TRUE(shown.kurs.ListeUnvollstaendig);
    const QStringList zeilen { "Adam, Eva;8a;2;3;4", "Berg, J;8a" };
    const auto save = [&](ScriptedDialogs& d) {
        CourseList::Sicherung s = CourseSave::sicherung(shown, false);
        s.kopf = kopf;
        s.zeilen = zeilen;
        const std::optional<CourseList::Geschrieben> written = CourseList::sichern(s);
        ASSERT_TRUE(written) << d.transcript.join(" / ").toStdString();
        CourseSave::gesichert(shown, *written, kopf);
    };
    {
        ScriptedDialogs d;
        d.saveFile(file, "Sichern Sie die Datei");
        d.message("sah beim Laden unvollständig aus", "Ersetzen");
        save(d);
    }
    EXPECT_FALSE(gm::ListeUnvollstaendig) << "the program-wide course is the saved file";
    ScriptedDialogs none;
    none.saveFile(file, "Sichern Sie die Datei");
    save(none);
    EXPECT_EQ(none.messages(), QStringList()) << none.transcript.join(" / ").toStdString();
}

// What a save wrote is what the window read from then on, not a second reading of the file:
// another program that changes the list right after the write is named at the next save, and
// the program-wide course is what the window wrote.
TEST_F(CourseSaveTest, AChangeRightAfterTheWriteIsNotTakenForTheWindowsOwn)
{
    QDir(dir()).mkpath("Kurse");
    const QString file = path("Kurse/081-K Mat 1 (Xy).txt");
    const QString kopf = "Gy;1;Klasse 8;K;0;Mathematik 1;Herr Xy;4;Mo 1/2;;;;40:60;;;;;-1;HH";
    writeFile("Kurse/081-K Mat 1 (Xy).txt", (kopf + "\nAdam, Eva;8a;2\nBerg, Jan;8a;3\n").toUtf8());
    {
        ScriptedDialogs d;
        d.allowAnyMessage();
        ASSERT_TRUE(gm::LeseDaten("UTF-8", file));
    }
    ShownCourse shown = ShownCourse::nimmAktuellen();
    const QByteArray other = (kopf + "\nAdam, Eva;8a;1\nBerg, Jan;8a;5\n").toUtf8();
    struct NoHook {
        ~NoHook() { FileIO::setAfterWrite({}); }
    } noHook;
    FileIO::setAfterWrite([&](const QString& p) {
        FileIO::setAfterWrite({});
        ASSERT_TRUE(FileIO::writeBytes(p, other));
    });
    {
        ScriptedDialogs d;
        d.saveFile(file, "Sichern Sie die Datei");
        CourseList::Sicherung s = CourseSave::sicherung(shown, false);
        s.kopf = kopf;
        s.zeilen = QStringList { "Adam, Eva;8a;1", "Berg, Jan;8a;3" };
        ASSERT_TRUE(CourseSave::sichern(shown, shown.kurs, s)) << d.transcript.join(" / ").toStdString();
    }
    ASSERT_EQ(readFile("Kurse/081-K Mat 1 (Xy).txt"), other);
    EXPECT_FALSE(shown.gelesen.unchanged()) << "the window's stamp is of what it wrote";
    EXPECT_FALSE(CurrentCourse::gelesen().unchanged()) << "so is the program-wide course's";
    ScriptedDialogs again;
    again.saveFile(file, "Sichern Sie die Datei");
    again.message("Seit dieses Fenster die Liste gelesen hat, wurde in der Datei geändert:", "Abbrechen");
    CourseList::Sicherung s = CourseSave::sicherung(shown, false);
    s.kopf = kopf;
    s.zeilen = QStringList { "Adam, Eva;8a;1", "Berg, Jan;8a;3" };
    EXPECT_FALSE(CourseSave::sichern(shown, shown.kurs, s));
    EXPECT_TRUE(again.shown("Berg, Jan")) << again.transcript.join(" / ").toStdString();
    EXPECT_EQ(readFile("Kurse/081-K Mat 1 (Xy).txt"), other);
}

} // namespace
