#pragma once
// Shared set-up of the class-test window tests: course list files, the window opened with a new
// or a loaded list, test list files; the rest in support/GradeWindowTest.h.
#include "classtests/Bewertungstext.h"
#include "classtests/NoteArbeit.h"

#include "app/MenuBar1.h"
#include "controls/PhotoWell.h"
#include "support/GradeWindowTest.h"

#include <QDir>
#include <QFileInfo>

class ArbeitTest : public GradeWindowTest<NoteArbeit> {
protected:
    static constexpr const char* kAsk
        = "Soll eine  Liste mit einer Arbeit geladen oder eine neu erstellt werden?";
    static constexpr const char* kCourse = "081-K Mat 1 (Xy).txt";

    // A course list in the folder "Kurse": header of a Stadtteilschule class 8 course at the
    // G level, then one line per student ("Name, Vorname;Klasse").
    QString courseFile(const QStringList& students, const QString& name = kCourse,
        const QString& header = "StS;1;Klasse 8;K;2;Mathematik 1;Herr Xy;4;Mo 1/2;0;;;;;;;;;")
    {
        return writeCourse(students, name, header);
    }
    // That course file, loaded as a load from the file makes it the current course; its size.
    int loadCourse(const QStringList& students)
    {
        EXPECT_TRUE(gm::LeseDaten(QStringLiteral("UTF-8"), courseFile(students)));
        return gm::KGroesse;
    }
    // Opens the window with a new list from that course file.
    NoteArbeit* openNew(const QString& course)
    {
        ScriptedDialogs d;
        d.message(kAsk, "Neue Liste");
        d.openFile(course, "Wählen Sie eine Kursliste");
        return open();
    }
    // A test list file in the program folder.
    QString listFile(const QString& name, const QString& text)
    {
        return writeFile("Arbeiten/" + name, text.toUtf8());
    }
    // Adam, Eva's assessment text of these contents in "Texte", imported by the window's button;
    // d answers the folder dialog (the caller scripts the messages).
    void importAssessmentText(NoteArbeit* w, const Bewertungstext::Inhalt& t, ScriptedDialogs& d)
    {
        ASSERT_TRUE(QDir().mkpath(path("Texte")));
        writeFile("Texte/Adam_Eva", Bewertungstext::text(t, "\n").toUtf8());
        d.folder(path("Texte"));
        w->PushButton2_Action();
    }
};
