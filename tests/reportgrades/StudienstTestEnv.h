#pragma once
// Shared set-up of the Studienstufe window tests: a fresh program folder, a course list
// written for the test, the window opened with scripted answers, and its list's cells.
#include "reportgrades/NotenStudienst.h"

#include "core/CurrentCourse.h"
#include "platform/Clock.h"
#include "printing/Drucken.h"
#include "support/GridInput.h"
#include "support/WindowTest.h"

#include <QApplication>
#include <QDir>

class StudienstTest : public WindowTest<NotenStudienst> {
protected:
    static constexpr const char* kCourse = "S1-K Bio 2 (Xy).txt";
    static constexpr const char* kHeader
        = "Gy;1;S1;K;0;Biologie 2;Frau X;4;Mo 1/2;0;;;40:60;;;Zellen;60;-1;HH";

    void SetUp() override
    {
        WindowTest::SetUp();
        gm::PfadNotenSEKII = QDir::toNativeSeparators(path("Kurse"));
        QDir(dir()).mkpath("Kurse");
        PrintSettings::druckfenster = false;
        Clock::setNow(QDateTime(QDate(2024, 10, 15), QTime(10, 0)));
    }
    // The window is deleted marked unsaved.
    void closeWindow() override
    {
        if (NotenStudienst* w = NotenStudienst::existing()) {
            w->markUnsaved();
            delete w;
        }
    }

    // A course list in "Kurse": the header, then the given student lines.
    QString courseFile(const QStringList& students, const QString& name = kCourse,
        const QString& header = kHeader)
    {
        return writeCourseList("Kurse/" + name, header, students);
    }
    // Three students with a blank line between the first two.
    static QStringList threeWithGap()
    {
        return { "Adam, Eva;S1 (Ab);x3;10;2;1;12;11;;;12;13;12;1;f15",
            ";;;;;;;;;;;;;;",
            "Berg, Ann;S1 (Cd);y3;4;0;;9;;;;9;10;10;2;g15",
            "Chen, Li;(Ef);z3;;;;A;;;;;;;;" };
    }

    // Opens the window on that file, as a found list does.
    NotenStudienst* openOn(const QString& file)
    {
        NotenStudienst* w = NotenStudienst::instanceWith(file);
        w->show();
        QApplication::processEvents();
        return w;
    }

    static QStringList row(const NotenStudienst* w, int r)
    {
        QStringList cells;
        for (int c = 0; c < 12; ++c)
            cells << w->ui.Listb->text(r, c);
        return cells;
    }
    static void clickCell(NotenStudienst* w, int r, int c)
    {
        clickGridCell(w->ui.Listb, r, c);
        QApplication::processEvents();
    }
    static void key(NotenStudienst* w, Qt::Key k, Qt::KeyboardModifiers m = {})
    {
        keyIntoGrid(w->ui.Listb, k, m);
        QApplication::processEvents();
    }
    // Types into a cell and leaves it.
    static void enter(NotenStudienst* w, int r, int c, const QString& text)
    {
        clickCell(w, r, c);
        typeOverInGrid(w->ui.Listb, text);
        w->ui.Listb->commitEdit();
        QApplication::processEvents();
    }
    static QPoint editing(const NotenStudienst* w)
    {
        const Grid* g = w->ui.Listb;
        if (!g->isEditing())
            return { -1, -1 };
        return { g->currentRow(), g->currentColumn() };
    }
};
