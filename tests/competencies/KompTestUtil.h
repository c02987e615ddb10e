/*
 * Gives each test a program folder of its own and drives the competency window in it. SetUp() lays
 * out the files and pins clock and date format, then open() queues the course list for the file
 * dialog and creates the window. The static helpers choose a student, click a level and read the
 * marks back from that window. Window, note editor, print settings and the gm values are shared by
 * the whole process, so TearDown() clears them for the next test.
 */
#pragma once
// Shared set-up of the competency window tests: a fresh program folder with the grid folder,
// a course list with a blank name line, a folder of SEK I lists, scripted dialogs.
#include "competencies/KompLibo.h"
#include "competencies/Kompetenzen.h"

#include "app/Preferences.h"
#include "controls/RemarkEditor.h"
#include "core/globalsModule.h"
#include "platform/ChoiceButton.h"
#include "platform/Clock.h"
#include "platform/FileIO.h"
#include "platform/PageSetupText.h"
#include "printing/Druckeinstellung.h"
#include "printing/Drucken.h"
#include "support/FirstStart.h"
#include "support/ScriptedDialogs.h"
#include "support/TestEnv.h"

#include "controls/SelectCellLB.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

namespace gm = globalsModule;

class KompTest : public ProgramFolderTest
{
protected:
    static constexpr const char* kCourse = "071-WP2 Deu 01 (Xy).txt";

    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        firstStartState();
        Clock::setNow(QDateTime(QDate(2021, 1, 31), QTime(10, 0)));
        Clock::setShortDateFormat("dd.MM.yyyy");
        for (const char* g : { "KompetenzenFueb.txt", "KompetenzIVK.txt", "KompetenzDeutsch.txt" })
            copyFixture(
                QString("competencies/Kompetenzraster/") + g, QString("Kompetenzraster/") + g);
        QDir().mkpath(path("Listen/SEKI"));
        gm::PfadNoten = path("Listen/SEKI");
        coursePath
            = copyFixture(QString("competencies/") + kCourse, QString("Listen/SEKI/") + kCourse);
    }
    void TearDown() override
    {
        // A test may end with the write failure still on; -1 turns it off before anything else is
        // taken down.
        FileIO::setFailAfterBytes(-1);
        // Deleting sends no close event, so unsaved levels raise no question here.
        delete Kompetenzen::existing();
        if (RemarkEditor::exists())
            delete RemarkEditor::instance();
        gm::windowisopen = false;
        Druckeinstellung::destroyInstance();
        QApplication::processEvents();
        // processEvents() alone can leave objects marked with deleteLater() alive; this destroys
        // them before the gm values are reset.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Clock::setNow({});
        Clock::setShortDateFormat({});
        gm::resetAllForTests();
        ProgramFolderTest::TearDown();
    }

    // Opens the window with no course loaded: the course list dialog loads the fixture.
    Kompetenzen* open(ScriptedDialogs& d)
    {
        // The answer must be queued before instance(), because creating the window already asks
        // for the course list.
        d.openFile(coursePath, "Kursliste");
        auto* w = Kompetenzen::instance();
        w->show();
        QApplication::processEvents();
        return w;
    }

    // Both names are compared, as two students share the surname "van Beispiel". Returns -1 if no
    // row matches.
    static int rowOf(Kompetenzen* w, const QString& surname, const QString& first)
    {
        for (int r = 0; r < w->ui.SchuelerList->RowCount(); ++r)
            if (w->ui.SchuelerList->Cell(r, 0) == surname
                && w->ui.SchuelerList->Cell(r, 1) == first)
                return r;
        return -1;
    }
    static void choose(Kompetenzen* w, int row)
    {
        // Clearing first leaves exactly one row selected; an empty selection keeps the student
        // shown.
        w->ui.SchuelerList->clearSelection();
        w->ui.SchuelerList->selectRow(row);
    }
    // A click on the cell as the user makes it.
    static void clickCell(Kompetenzen* w, int box, int row, int col)
    {
        KompLibo* lb = w->ui.Libo[std::size_t(box)];
        // visualRect() counts from the viewport, so the click goes there and not to the table
        // itself.
        const QRect r = lb->visualRect(lb->model()->index(row, col));
        QTest::mouseClick(lb->viewport(), Qt::LeftButton, {}, r.center());
    }
    // Reads the marks shown, saved or not. The nth character is the level of row n: level 4 in row
    // 1 and level 3 in row 2 give "43000000".
    static QString levels(Kompetenzen* w, int box)
    {
        std::array<QString, 5> c;
        w->KompAuswerten(c);
        return c[std::size_t(box)];
    }
    // The kind goes into both folder and file name: "Fueb" and "vanBeispielAnna.txt" give
    // "KompFueb Deu/KompFueb vanBeispielAnna.txt" in the course's folder.
    QString subjectFile(const QString& kind, const QString& name1) const
    {
        return path(QString("Listen/Komp-071 Deu (Xy)/Komp%1 Deu/Komp%1 %2").arg(kind, name1));
    }

    QString coursePath;
};
