// Buttons into the working windows, "Neu", "Ende" and the phone-chain button.
#include "StartTestEnv.h"

#include "core/CoreEvents.h"
#include "core/ShownCourse.h"
#include "platform/Grid.h"

#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Presses buttons of the start window and checks what they enable, open, keep or reset. The tests
// share the global state in globalsModule (folder paths, course size, flags) and the fixture's
// windows map, whose records count how often a registered window was opened and which files it was
// given. A press runs from the button through a folder check, where one applies, to the window
// registry, so folders and windows are set up before the click. Course changes are read from
// KGroesse and from the counter ShownCourse::stand().
struct ButtonCase {
    const char* window;
    QPushButton* (Startfenster::*button)() const;
};

// Turns the derived pointer into QPushButton*. The loop over a braced list below deduces one
// element type, so a list mixing StartBevelButton* and QPushButton* would not compile without it.
QPushButton* bevel(StartBevelButton* b) { return b; }

} // namespace

TEST_F(StartWindowTest, ButtonsStayDisabledUntilTheirWindowExists)
{
    Startfenster* w = window();
    const QList<QPushButton*> buttons{
        w->ui.BerProgn,      w->ui.EingabVers,      w->ui.ZensImport,      bevel(w->ui.Mitteilng),
        bevel(w->ui.DruPrognose1), bevel(w->ui.DruSpiegel1), w->ui.EingabVers1, w->ui.Bearbeiten,
        w->ui.BerProgn11,    bevel(w->ui.DruKompetnz13), bevel(w->ui.DruSEKIlang),
        bevel(w->ui.DruKompetnz1312), bevel(w->ui.DruKompetnz131), bevel(w->ui.DruKompetnz1311),
        bevel(w->ui.DruKompetnz11), bevel(w->ui.SuchListe1)};
    for (QPushButton* b : buttons)
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    // Search, "Neu" and "Ende" need no other window.
    for (QPushButton* b : {bevel(w->ui.SuchListe), bevel(w->ui.SuchPrSEKI), bevel(w->ui.SuchPrAbi),
                           w->ui.PushButton1, w->ui.PushButton2})
        EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();

    addAllWindows();
    w->updateButtons();
    // True is expected for each button but Mitteilng. That one also waits for a course load, which
    // this test has not announced.
    for (QPushButton* b : buttons)
        EXPECT_EQ(b->isEnabled(), b != w->ui.Mitteilng) << b->objectName().toStdString();
}

TEST_F(StartWindowTest, EachButtonOpensItsWindowByName)
{
    addAllWindows();
    // These five folders are tested by some of the buttons before they open anything; with an
    // empty path the press would end in a message and opens would stay 0.
    globalsModule::PfadHj = folder("Hj");
    globalsModule::PfadNoten = folder("SekI");
    globalsModule::PfadNotenSEKII = folder("SekII");
    globalsModule::PfadAbitur = folder("Abi");
    globalsModule::PfadPruefnoten = folder("Pruef");
    Startfenster* w = window();
    // Enables Mitteilng. A disabled button ignores the mouse, so the Telefonkette row would fail
    // without this call.
    w->courseLoaded();
    const struct {
        QPushButton* b;
        const char* window;
    } table[] = {
        {w->ui.BerProgn, "NotenHalbjahr"},           {w->ui.EingabVers, "FehlzeitenEingabe"},
        {w->ui.ZensImport, "NoteArbeit"},            {w->ui.Mitteilng, "Telefonkette"},
        {w->ui.DruPrognose1, "Liste"},               {w->ui.DruSpiegel1, "FehlzeitenDrucken"},
        {w->ui.EingabVers1, "DatenKalender"},        {w->ui.Bearbeiten, "KursDaten"},
        {w->ui.BerProgn11, "Pfaddaten"},             {w->ui.DruKompetnz13, "NotenStudienst"},
        {w->ui.DruSEKIlang, "NotenSEKI"},            {w->ui.DruKompetnz1312, "NotenVorstufe"},
        {w->ui.DruKompetnz131, "NotenschrAbitur"},   {w->ui.DruKompetnz1311, "NotenPrufungenSEKI"},
        {w->ui.DruKompetnz11, "Kompetenzen"},
    };
    for (const auto& row : table) {
        QTest::mouseClick(row.b, Qt::LeftButton);
        EXPECT_EQ(windows[QString::fromLatin1(row.window)]->opens, 1) << row.window;
    }
    // A second press only brings the open window to the front.
    w->ui.ZensImport->click();
    EXPECT_EQ(windows["NoteArbeit"]->opens, 2);
    EXPECT_TRUE(windows["NoteArbeit"]->files.isEmpty());
    EXPECT_TRUE(w->isVisible());
}

// A course stays loaded if its level fits the window behind the button: SEKI for NotenSEKI and
// Kompetenzen, not SEKI for NotenStudienst. NotenVorstufe keeps neither, so both of its rows
// expect a drop.
TEST_F(StartWindowTest, ReportGradeButtonsDropACourseOfTheWrongLevel)
{
    addAllWindows();
    globalsModule::PfadNoten = folder("SekI");
    globalsModule::PfadNotenSEKII = folder("SekII");
    const struct {
        const char* window;
        bool seki;
        bool kept; // the loaded course stays
    } table[] = {
        {"NotenSEKI", true, true},      {"NotenSEKI", false, false},     {"NotenStudienst", true, false},
        {"NotenStudienst", false, true}, {"NotenVorstufe", false, false}, {"NotenVorstufe", true, false},
        {"Kompetenzen", true, true},    {"Kompetenzen", false, false},
    };
    Startfenster* w = window();
    for (const auto& row : table) {
        const int loaded = loadCourse(row.seki);
        const QString name = QString::fromLatin1(row.window);
        // Read after loadCourse(), so that a rise can come from the press alone.
        const quint64 before = ShownCourse::stand();
        if (name == "NotenSEKI")
            w->ui.DruSEKIlang->click();
        else if (name == "NotenStudienst")
            w->ui.DruKompetnz13->click();
        else if (name == "NotenVorstufe")
            w->ui.DruKompetnz1312->click();
        else
            w->ui.DruKompetnz11->click();
        RecordedWindow& rec = *windows[name];
        // kGroesse is the course size the window met when it was opened. For {"NotenStudienst",
        // true, false} a SEKI course is loaded, the press drops it and the window meets 0; for
        // {"NotenStudienst", false, true} it meets the loaded size.
        EXPECT_EQ(rec.kGroesse, row.kept ? loaded : 0) << row.window << " SEKI " << row.seki;
        // A dropped course counts as replaced, so no window hands it back later.
        EXPECT_EQ(ShownCourse::stand() > before, !row.kept) << row.window << " SEKI " << row.seki;
        // No list is handed over: a window without a course asks for one.
        EXPECT_EQ(rec.opens, 1) << row.window;
        EXPECT_TRUE(rec.files.isEmpty()) << row.window;
        // Each window name has two rows, so the counter goes back to 0 and the widget is deleted;
        // otherwise the second row would meet an open window and a count of 2.
        rec.opens = 0;
        delete rec.widget.data();
    }
}

// The folder test has to come before the course is dropped or prneu is reset. With their folders
// in order, DruSEKIlang would drop the Sek II course and DruKompetnz1311 would reset the flag.
TEST_F(StartWindowTest, FailedFolderTestOfAButtonChangesNothing)
{
    addAllWindows();
    Startfenster* w = window();
    const int loaded = loadCourse(false);
    globalsModule::prneu = true;
    {
        ScriptedDialogs d;
        // One message per press, in the order of the clicks: three buttons meet an empty path,
        // while DruKompetnz1312 meets PfadNotenSEKII, which is set to a folder that does not
        // exist.
        d.message("Der Pfad zu den Listen ist dem Programm nicht bekannt");
        d.message("Der Pfad zu den Listen ist dem Programm nicht bekannt");
        d.message("Der Ordner mit den Listen existiert nicht");
        d.message("Der Pfad zu den Listen ist dem Programm nicht bekannt");
        globalsModule::PfadNotenSEKII = path("fehlt");
        w->ui.DruSEKIlang->click();
        w->ui.BerProgn->click();
        w->ui.DruKompetnz1312->click();
        w->ui.DruKompetnz1311->click();
    }
    EXPECT_EQ(globalsModule::KGroesse, loaded);
    EXPECT_TRUE(globalsModule::prneu);
    for (auto& [n, rec] : windows)
        EXPECT_EQ(rec->opens, 0) << n.toStdString();
}

// This button adds its own explanation after the general folder message, so one press gives two
// messages in this order.
TEST_F(StartWindowTest, WrittenAbiturWithoutFolderShowsTwoMessages)
{
    addAllWindows();
    Startfenster* w = window();
    ScriptedDialogs d;
    d.message("Der Pfad zu den Listen ist dem Programm nicht bekannt");
    d.message("Bitte zuerst den Pfad zum Ordner mit den Prüfungslisten festlegen. \nIm Hauptmenü");
    w->ui.DruKompetnz131->click();
    EXPECT_EQ(windows["NotenschrAbitur"]->opens, 0);
    EXPECT_EQ(d.messages().last(), Startfenster::textAbiturFolder());
    EXPECT_EQ(Startfenster::textAbiturFolder().count('\n'), 2);
}

TEST_F(StartWindowTest, ExamButtonResetsTheExamFlag)
{
    addAllWindows();
    globalsModule::PfadPruefnoten = folder("Pruef");
    globalsModule::prneu = true;
    const int loaded = loadCourse(true);
    window()->ui.DruKompetnz1311->click();
    EXPECT_FALSE(globalsModule::prneu);
    EXPECT_EQ(windows["NotenPrufungenSEKI"]->opens, 1);
    EXPECT_TRUE(windows["NotenPrufungenSEKI"]->files.isEmpty());
    EXPECT_EQ(globalsModule::KGroesse, loaded);
}

TEST_F(StartWindowTest, FolderLockDisablesThePathButtonOnOpening)
{
    addAllWindows();
    // Set before window() is called, because the lock is read when the start window is built. With
    // the windows registered, it is the lone reason for a grey BerProgn11.
    globalsModule::pref = true;
    Startfenster* w = window();
    EXPECT_FALSE(w->ui.BerProgn11->isEnabled());
    EXPECT_TRUE(w->ui.Bearbeiten->isEnabled());
    globalsModule::pref = false; // decided when the window opens
    // updateButtons() does not lift the lock, although it works out the other states again.
    w->updateButtons();
    EXPECT_FALSE(w->ui.BerProgn11->isEnabled());
}

TEST_F(StartWindowTest, CourseLoadEnablesPhoneChainAndNeuDisablesIt)
{
    addAllWindows();
    Startfenster* w = window();
    EXPECT_FALSE(w->ui.Mitteilng->isEnabled());
    emit CoreEvents::instance().courseLoaded();
    EXPECT_TRUE(w->ui.Mitteilng->isEnabled());
    w->ui.PushButton1->click();
    EXPECT_FALSE(w->ui.Mitteilng->isEnabled());
}

TEST_F(StartWindowTest, CourseLoadMakesANewStartWindow)
{
    // The real start window goes into the registry here, because the course load has to be able to
    // open it by name. window() is not called: it would make the window too early.
    registerWindow_Startfenster();
    addAllWindows();
    EXPECT_FALSE(Startfenster::exists());
    emit CoreEvents::instance().courseLoaded();
    ASSERT_TRUE(Startfenster::exists());
    Startfenster* w = Startfenster::existing();
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->ui.Mitteilng->isEnabled());
    EXPECT_TRUE(WindowRegistry::isOpen("Startfenster"));
    // Closing it does not end the program; it is made anew by the next open.
    w->close();
    // A closed start window is deleted later through a posted event. No event loop runs in the
    // test, so the event is delivered by hand before exists() is asked.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(Startfenster::exists());
    QWidget* again = WindowRegistry::open("Startfenster");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(static_cast<Startfenster*>(again)->ui.Listbox1->RowCount(), 0);
}

TEST_F(StartWindowTest, NeuMakesTheProgramReadyForNewEntries)
{
    Startfenster* w = window();
    loadCourse(true);
    for (QString* p : {&globalsModule::PfadNoten, &globalsModule::PfadKlausur, &globalsModule::PfadHj,
                       &globalsModule::PfadFehlz, &globalsModule::PfadKomp, &globalsModule::PfadStandard,
                       &globalsModule::PfadNotenSEKII, &globalsModule::PfadPruefnoten,
                       &globalsModule::PfadAbitur})
        *p = "/ordner";
    w->ui.Listbox1->AddRow(QStringList{"/a", "a"});
    w->ui.Listbox1->setHeading(1, "Kurslisten: X");
    w->ui.Listbox2->AddRow(QStringList{"/b", "b"});
    w->ui.L_Name1->setText("X");
    w->ui.L_NamePr2->setText("Y");
    QApplication::clipboard()->setText("Liste des Programms");
    // clip marks the clipboard text as the program's own, which permits "Neu" to empty it.
    globalsModule::clip = true;
    writeFile("Zelmarant.pref", "#PfadNoten /ordner\n");

    const quint64 before = ShownCourse::stand();

    w->ui.PushButton1->click();

    EXPECT_EQ(globalsModule::KGroesse, 0);
    // The course is forgotten as a load: a window that showed it no longer hands it back.
    EXPECT_GT(ShownCourse::stand(), before);
    // The folders are settings, not the course: all stay.
    for (QString* p : {&globalsModule::PfadNoten, &globalsModule::PfadKlausur, &globalsModule::PfadHj,
                       &globalsModule::PfadFehlz, &globalsModule::PfadKomp, &globalsModule::PfadStandard,
                       &globalsModule::PfadNotenSEKII, &globalsModule::PfadPruefnoten,
                       &globalsModule::PfadAbitur})
        EXPECT_EQ(*p, "/ordner");
    for (Grid* g : {w->ui.Listbox1, w->ui.Listbox2}) {
        EXPECT_EQ(g->RowCount(), 0);
        EXPECT_EQ(g->heading(1), " ");
    }
    EXPECT_TRUE(w->ui.L_Name1->text().isEmpty());
    EXPECT_TRUE(w->ui.L_NamePr2->text().isEmpty());
    EXPECT_TRUE(QApplication::clipboard()->text().isEmpty());
    EXPECT_FALSE(globalsModule::clip);
    EXPECT_EQ(readFile("Zelmarant.pref"), "#PfadNoten /ordner\n"); // memory only

    // With the flag reset, the clipboard is someone else's again.
    QApplication::clipboard()->setText("fremder Text");
    // The first press set clip to false, so this one has no right to the new text and leaves it
    // there.
    w->ui.PushButton1->click();
    EXPECT_EQ(QApplication::clipboard()->text(), "fremder Text");
}

TEST_F(StartWindowTest, EndeQuitsThroughTheApplicationsQuitPath)
{
    Startfenster* w = window();
    // A plain window unknown to the registry, to show that quitting reaches more than the
    // program's registered windows.
    QWidget other;
    other.show();
    QApplication::clipboard()->setText("Liste des Programms");
    globalsModule::clip = true;
    w->ui.PushButton2->click();
    // The quit path closes every window and empties the clipboard the program filled.
    EXPECT_FALSE(other.isVisible());
    EXPECT_TRUE(QApplication::clipboard()->text().isEmpty());
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(Startfenster::exists());
}

TEST_F(StartWindowTest, EndeLeavesAForeignClipboardAlone)
{
    Startfenster* w = window();
    QApplication::clipboard()->setText("fremder Text");
    globalsModule::clip = false;
    w->ui.PushButton2->click();
    EXPECT_EQ(QApplication::clipboard()->text(), "fremder Text");
}
