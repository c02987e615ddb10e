/*
 * Gives each test a program folder with an Abitur folder, the 2025 task file and a fixed clock, so
 * that results don't depend on the day of the run. A test usually copies or writes a list, opens
 * the window on it with openOn(), acts through the helpers and reads the grid. Dialogs are
 * answered from the script in d, so an answer has to be queued before the step that asks for it.
 */
#pragma once
// The written-Abitur window tests' set-up: a fresh program folder with the Abitur folder and the
// task file, exam lists copied from the fixtures, the window opened on a handed list, and
// clicks into it.
#include "exams/NotenschrAbitur.h"

#include "controls/AutoButton.h"
#include "app/Preferences.h"
#include "controls/ListBoxHeader.h"
#include "controls/ToggleSwitch.h"
#include "platform/Clock.h"
#include "support/Shots.h"
#include "controls/InfoWindow.h"
#include "support/WindowTest.h"
#include "support/WriteFaults.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

class AbiturTest : public WindowTest<NotenschrAbitur>
{
protected:
    ScriptedDialogs d;

    void SetUp() override
    {
        WindowTest::SetUp();
        Preferences::resetPrefsState();
        Preferences::installPrefsWriter();
        // The date lies in 2025, the year in the name of the task file copied below.
        Clock::setNow(QDateTime(QDate(2025, 3, 10), QTime(9, 0)));
        QDir().mkpath(path("Abitur"));
        gm::PfadAbitur = path("Abitur");
        gm::start = false;
        copyFixture("exams/Abituraufgaben 2025.txt", "Abitur/Abituraufgaben 2025.txt");
    }
    void closeWindow() override
    {
        WindowTest::closeWindow();
        QApplication::processEvents();
    }
    QString list(const char* name)
    {
        return copyFixture(QStringLiteral("exams/") + QString::fromUtf8(name),
            QStringLiteral("Abitur/") + QString::fromUtf8(name));
    }
    NotenschrAbitur* openOn(const QString& file)
    {
        auto* w = NotenschrAbitur::instanceWith(file);
        w->show();
        QApplication::processEvents();
        return w;
    }
    // Tests that loop over cases call this last and take a new pointer from openOn() in the next
    // round.
    void reopen() { discard(NotenschrAbitur::existing()); }
    static void choose(NotenschrAbitur* w, const QString& task)
    {
        // Of equal names this finds the first row. Choosing the row already shown sends no change
        // signal, so tests choose "" before they repeat a choice.
        const int i = w->ui.PopupMenu3->findText(task);
        ASSERT_GE(i, 0) << task.toStdString();
        w->ui.PopupMenu3->setCurrentIndex(i);
    }
    static void clickCell(NotenschrAbitur* w, int r, int c)
    {
        clickGridCell(w->ui.Listb, r, c);
        QApplication::processEvents();
    }
    static void press(AutoButton* b)
    {
        QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
        QApplication::processEvents();
    }
    // One entry per row from the check box in column 1, such as x, x, - for three pupils with the
    // last unticked.
    static QStringList ticks(NotenschrAbitur* w)
    {
        QStringList t;
        for (int r = 0; r < w->ui.Listb->RowCount(); ++r)
            t << (w->ui.Listb->CellCheck(r, 1) ? "x" : "-");
        return t;
    }
    QString text(const QString& name) const { return QString::fromUtf8(readFile(name)); }
    // Saves to a target through the save dialog.
    bool saveTo(NotenschrAbitur* w, const QString& target)
    {
        // Queued first, because Sichern() asks for the target while it runs.
        d.saveFile(target, "Sichern Sie die Prüfungsnoten");
        return w->Sichern();
    }
};
