// The step after a window's course-list save: what the window read from then on.
#include "CoreTestEnv.h"

#include "core/CourseLoad.h"
#include "core/CourseSave.h"
#include "core/CurrentCourse.h"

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
        const std::optional<QString> written = CourseList::sichern(s);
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

} // namespace
