#pragma once
// Shared set-up of the half-year window tests: course list files, the window opened with a new
// or a loaded list, list files, weights and grades; the rest in support/GradeWindowTest.h.
#include "halfyear/NotenHalbjahr.h"

#include "support/GradeWindowTest.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>

class HalbjahrTest : public GradeWindowTest<NotenHalbjahr> {
protected:
    static constexpr const char* kAsk = "Soll eine Halbjahresliste geladen oder eine neu erstellt werden?";
    static constexpr const char* kClose = "Wollen Sie das Fenster wirklich schließen?";
    static constexpr const char* kCourse = "082-K Mat 1 (Xy).txt";
    // A Gymnasium class 8 course in half-year 2.
    static constexpr const char* kHeader = "Gy;2;Klasse 8;K;0;Mathematik 1;Herr Xy;4;Mo 1/2;0;;;;;;;;;";

    // A course list in the folder "Kurse": the header, then one line per student.
    QString courseFile(const QStringList& students, const QString& name = kCourse,
                       const QString& header = kHeader)
    {
        return writeCourse(students, name, header);
    }
    // Opens the window with a new list from that course file.
    NotenHalbjahr* openNew(const QString& course)
    {
        ScriptedDialogs d;
        d.message(kAsk, "Neue Liste");
        d.openFile(course, "Wählen Sie eine Kursliste");
        return open();
    }
    // Opens the window with the half-year list file loaded.
    NotenHalbjahr* openList(const QString& file)
    {
        ScriptedDialogs d;
        d.message(kAsk, "Laden");
        d.openFile(file, "Wählen Sie eine Datei");
        return open();
    }
    QString listFile(const QString& name, const QString& text)
    {
        return writeFile("Halbjahr/" + name, text.toUtf8());
    }
    static void setWeights(NotenHalbjahr* w, const QStringList& weights)
    {
        for (int i = 0; i < 14; ++i)
            w->ui.p[i]->setText(weights.value(i));
    }
    static void setRow(NotenHalbjahr* w, int r, const QStringList& grades)
    {
        for (int c = 1; c <= 14; ++c)
            w->ui.ListBox1->setCell(r, c, grades.value(c - 1));
    }
};
