// The exam windows after a save that kept both sides' changes, and what their close names when
// only the form box was switched.
#include "support/OtherCourse.h"

#include "core/CurrentCourse.h"
#include "exams/NotenPrufungenSEKI.h"
#include "exams/NotenschrAbitur.h"
#include "support/Said.h"

#include <QCheckBox>

namespace gm = globalsModule;

using othercourse::openWith;
using othercourse::typeAndLeave;

class KeepBothExam : public OtherCourseTest
{
public:
    // Cuts the test folder and the separator after it, so abs must lie below dir(). The path left
    // over, such as Pruefungen/Pr-Liste.txt, is what writeFile and text are given.
    QString rel(const QString& abs) const { return abs.mid(dir().size() + 1); }
    QString examList()
    {
        QDir().mkpath(path("PoP-Themen"));
        gm::PfadPruefnoten = path("Pruefungen");
        gm::PfadPoP = path("PoP-Themen");
        gm::PfadNoten = dir();
        return writeFile("Pruefungen/Pr-Liste.txt",
            "Gy;Klasse 10;Krs;Mathematik 2;Herr Yi;Pr\n"
            "Abel, Anna;;;2;;;;;;;MSA\n"
            "Berg, Ben;;;4;;;;;;;MSA\n");
    }
    // SchDat is read from index 1 up to KGroesse, with the name in field 1. Each call reads the
    // globals afresh, so the same helper serves before and after the save.
    static QStringList pupils()
    {
        QStringList out;
        for (int i = 1; i <= gm::KGroesse; ++i)
            out << gm::SchDat[i].value(1);
        return out;
    }
};

// Another program added a pupil and removed one; the teacher typed a grade and kept both: the
// program-wide course, the names of this window's list, is the list as written. A course loaded
// since stays as it is.
TEST_F(KeepBothExam, TheProgramWideCourseOfTheListFollowsTheMerge)
{
    // Each pass writes the list anew and closes the window at its end, so the second pass starts
    // again from Abel and Berg.
    for (const bool otherLoadedSince : { false, true }) {
        SCOPED_TRACE(otherLoadedSince ? "another course loaded since" : "the window's course");
        const QString f = examList();
        NotenPrufungenSEKI* e = openWith<NotenPrufungenSEKI>(f);
        ASSERT_EQ(pupils(), (QStringList { "Abel, Anna", "Berg, Ben" }));
        // Written only once the window has read the list, so the save meets a changed file: Berg
        // is gone, Cem is new, Abel's line is untouched.
        writeFile(rel(f),
            "Gy;Klasse 10;Krs;Mathematik 2;Herr Yi;Pr\n"
            "Abel, Anna;;;2;;;;;;;MSA\n"
            "Cem, Ali;;;3;;;;;;;ESA\n");
        // Taken after the other course is loaded and before the save, so that a save replacing
        // that course would show.
        QStringList before;
        if (otherLoadedSince) {
            loadOther();
            before = programWideCourse();
        }
        // Abel's 2 becomes 3. The other side left his line alone, so the merge has no field in
        // dispute and one answer to the changed-file question is enough.
        typeAndLeave(e->ui.Listb, 0, NotenPrufungenSEKI::ColWritten, "3");
        {
            ScriptedDialogs d;
            d.saveFile(f, "Sichern Sie die Noten");
            d.message(Said::changed(f), ScriptedDialogs::Return);
            EXPECT_TRUE(e->Sichern()) << d.transcript.join(" / ").toStdString();
            EXPECT_EQ(d.pending(), 0) << d.transcript.join(" / ").toStdString();
        }
        EXPECT_EQ(text(rel(f)),
            "Gy;Klasse 10;Krs;Mathematik 2;Herr Yi;Pr\n"
            "Abel, Anna;;;3;;;;;;;MSA\n"
            "Cem, Ali;;;3;;;;;;;ESA\n");
        if (otherLoadedSince) {
            EXPECT_EQ(programWideCourse(), before);
        } else {
            EXPECT_EQ(pupils(), (QStringList { "Abel, Anna", "Cem, Ali" }));
            EXPECT_EQ(CurrentCourse::liste(), f);
        }
        // No answer is scripted here: after the merged save the window must close as having
        // nothing unsaved.
        ScriptedDialogs d;
        EXPECT_TRUE(e->close()) << d.transcript.join(" / ").toStdString();
    }
}

// Only the form box switched: the close question says that the form changed.
TEST_F(KeepBothExam, AFormSwitchAloneIsNamedAsTheFormChanged)
{
    const QString f = examList();
    NotenPrufungenSEKI* e = openWith<NotenPrufungenSEKI>(f);
    Clock::setNow(QDateTime(QDate(2025, 3, 10), QTime(9, 0)));
    gm::PfadAbitur = path("Abitur");
    gm::start = false;
    copyFixture("exams/Abituraufgaben 2025.txt", "Abitur/Abituraufgaben 2025.txt");
    NotenschrAbitur* a = openWith<NotenschrAbitur>(copyFixture("exams/schrAbi-Bio.txt", "Abitur/schrAbi-Bio.txt"));
    const struct {
        const char* name;
        QWidget* window;
        QCheckBox* box;
    } rows[] = { { "SekIExamList", e, e->ui.verschlu }, { "WrittenAbiturList", a, a->ui.verschlu } };
    // Escape leaves the window open, which lets the same box be switched back below.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_FALSE(row.box->isChecked());
        row.box->click();
        ScriptedDialogs d;
        d.message("Wollen Sie das Fenster wirklich schließen?", ScriptedDialogs::Escape);
        EXPECT_FALSE(row.window->close());
        EXPECT_EQ(d.pending(), 0);
        // The expected ending runs from the heading to the end of the message, so a second unsaved
        // item would fail it. With no question asked, value(0) is empty and fails too.
        EXPECT_TRUE(d.transcript.value(0).endsWith(
            "Nicht gesicherte Daten gehen verloren.\nNicht gesichert:\nForm der Datei: verschlüsselt statt unverschlüsselt"))
            << d.transcript.value(0).toStdString();
        row.box->click(); // ticked back: nothing unsaved
        ScriptedDialogs quiet;
        EXPECT_TRUE(row.window->close()) << quiet.transcript.join(" / ").toStdString();
    }
}
