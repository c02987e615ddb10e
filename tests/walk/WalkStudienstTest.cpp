// The ways a text can reach the Studienstufe window's grade table, tried with a text no column
// takes ("1e300"): typed into a cell and the edit ended each way the window allows, the
// class-test import and the half-year list import. What the save writes then holds no value
// outside its column.
#include "WalkOracle.h"

#include "reportgrades/NotenStudienst.h"

#include "app/PrintSettings.h"
#include "controls/AutoButton.h"
#include "core/CurrentCourse.h"
#include "WalkReportWindow.h"
#include "printing/Druckeinstellung.h"
#include "support/GridInput.h"
#include "support/ProgramStateTest.h"
#include "support/ScriptedDialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QPushButton>

#include <functional>
#include <gtest/gtest.h>

namespace
{

const char* kHeader = "Gy;1;S1;K;0;Biologie 2;Frau X;4;Mo 1/2;0;;;40:60;;;Zellen;60;-1;HH";

class WalkStudienstTest : public ProgramStateTest
{
protected:
    void SetUp() override
    {
        ProgramStateTest::SetUp();
        PrintSettings::druckfenster = false;
        QDir(dir()).mkpath(QStringLiteral("Listen"));
        gm::PfadNoten = gm::PfadNotenSEKII = gm::PfadHj = path(QStringLiteral("Listen"));
        m_dialogs.allowAnyMessage();
    }
    void TearDown() override
    {
        dropReportWindow<NotenStudienst>();
        ProgramStateTest::TearDown();
    }
    // The window opened on its list of two students, written anew.
    NotenStudienst* open()
    {
        m_file = writeCourseList(QStringLiteral("Listen/S1-K Bio 2 (Xy).txt"), QString::fromLatin1(kHeader),
            { QStringLiteral("Adam, Eva;S1 (Ab);;10;2;1;12;11;;;12;13;12;1"),
                QStringLiteral("Berg, Ann;S1 (Cd);;4;0;;9;;;;9;10;10;2") });
        CurrentCourse::leeren();
        NotenStudienst* w = NotenStudienst::instanceWith(m_file);
        w->show();
        QApplication::processEvents();
        return w;
    }
    // The window's save into the file it read; its faults as the walk reads them back.
    QStringList savedFaults(NotenStudienst* w)
    {
        ScriptedDialogs d;
        d.allowAnyMessage();
        d.saveFile(m_file);
        EXPECT_TRUE(w->Sichern()) << d.transcript.join(" / ").toStdString();
        const QByteArray bytes = readFile(QStringLiteral("Listen/S1-K Bio 2 (Xy).txt"));
        QStringList faults = WalkOracle::faultsOf(m_file, bytes, {});
        if (bytes.contains("1e300"))
            faults << QString::fromUtf8(bytes);
        return faults;
    }

    QString m_file;
    ScriptedDialogs m_dialogs;
};

TEST_F(WalkStudienstTest, ATypedTextNoColumnTakesIsNeverSaved)
{
    const struct {
        const char* how;
        std::function<void(NotenStudienst*)> end;
    } ends[] = {
        { "Return", [](NotenStudienst* w) { keyIntoGrid(w->ui.Listb, Qt::Key_Return); } },
        { "Tab", [](NotenStudienst* w) { keyIntoGrid(w->ui.Listb, Qt::Key_Tab); } },
        { "Down", [](NotenStudienst* w) { keyIntoGrid(w->ui.Listb, Qt::Key_Down); } },
        { "Escape", [](NotenStudienst* w) { keyIntoGrid(w->ui.Listb, Qt::Key_Escape); } },
        { "a click on another cell", [](NotenStudienst* w) { clickGridCell(w->ui.Listb, 1, 9); } },
        { "a click on the name", [](NotenStudienst* w) { clickGridCell(w->ui.Listb, 1, 0); } },
        { "a click on the level", [](NotenStudienst* w) { clickGridCell(w->ui.Listb, 0, 1); } },
        { "the focus elsewhere", [](NotenStudienst* w) { w->ui.Thema1->setFocus(); } },
        { "the clipboard export", [](NotenStudienst* w) { w->ClipExp_Action(); } },
        { "the proposal", [](NotenStudienst* w) { w->Vorschlag_Action(); } },
        { "the check", [](NotenStudienst* w) { w->Kontrolle_Action(); } },
        { "a larger text", [](NotenStudienst* w) { w->Plus_Action(); } },
        { "a resize", [](NotenStudienst* w) { w->resize(400, 300); } },
        { "the import bar", [](NotenStudienst* w) { w->AutoButton8_Action(); } },
        { "the save itself", [](NotenStudienst*) {} },
    };
    {
        // The read-back sees a text that passed round the checks.
        NotenStudienst* w = open();
        w->ui.Listb->setText(0, 6, QStringLiteral("1e300"));
        w->markUnsaved();
        EXPECT_EQ(savedFaults(w).value(0),
            QStringLiteral("S1-K Bio 2 (Xy).txt line 2 field 8: \"1e300\" is no value of any column"));
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        delete w;
    }
    for (const int col : { 3, 6, 11 }) {
        for (const auto& e : ends) {
            SCOPED_TRACE(std::string(e.how) + ", column " + std::to_string(col));
            NotenStudienst* w = open();
            ASSERT_EQ(w->ui.Listb->rowCount(), 2);
            typeInto(w->ui.Listb, 0, col, QStringLiteral("1e300"));
            e.end(w);
            QApplication::processEvents();
            EXPECT_EQ(savedFaults(w), QStringList());
            w->setAttribute(Qt::WA_DeleteOnClose, false);
            w->markUnsaved();
            delete w;
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
}

// The class-test import: a grade the column does not take stays out.
TEST_F(WalkStudienstTest, ATestListGradeNoColumnTakesIsNeverSaved)
{
    const QString list = writeFile(QStringLiteral("Listen/KA1-S1-K Bio 2 (Xy).txt"),
        "Gy;S1;K;Biologie 2;Frau X;0;P\n"
        "A1;A2;;;;;;;;\n"
        "10;10;;;;;;;;\n"
        "0;0;0;0;0;0;\n"
        "Adam, Eva;5;5;;;;;;;;;10;1e300\n"
        "Berg, Ann;5;5;;;;;;;;;10;inf\n");
    NotenStudienst* w = open();
    w->ui.Check[1]->setChecked(true);
    ScriptedDialogs d;
    d.allowAnyMessage();
    d.openFile(list);
    w->BevelButton1_Action();
    EXPECT_TRUE(d.shown(QStringLiteral("Nicht übernommen bei Adam, Eva, Berg, Ann"))) << d.transcript.join(" / ").toStdString();
    EXPECT_EQ(savedFaults(w), QStringList());
}

// The half-year list import: a written test or a total the column does not take stays out.
TEST_F(WalkStudienstTest, AHalfYearListTextNoColumnTakesIsNeverSaved)
{
    const QString list = writeFile(QStringLiteral("Listen/H-S1-K Bio 2 (Xy).txt"),
        "Gy;S1;K;Biologie 2;Frau X;P\n"
        "Arbeit 1 (s);Arbeit 2 (s);Test;Mitarbeit;;;;;;;;;;\n"
        "25;25;30;20;0;0;0;0;0;0;0;0;0;0\n"
        "Adam, Eva;1e300;12;1e300;11;;;;;;;1e300\n"
        "Berg, Ann;9;inf;10;NaN;;;;;;;-5\n");
    NotenStudienst* w = open();
    ScriptedDialogs d;
    d.allowAnyMessage();
    d.openFile(list);
    d.message(QStringLiteral("Halbjahresnoten wirklich laden"), QStringLiteral("Laden"));
    w->impor1_Action();
    EXPECT_TRUE(d.shown(QStringLiteral("Fehlerhafte Note"))) << d.transcript.join(" / ").toStdString();
    EXPECT_EQ(savedFaults(w), QStringList());
}

} // namespace
