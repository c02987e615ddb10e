// The class-test window from the start window and from the menu.
#include "E2EEnv.h"

#include "classtests/NoteArbeit.h"
#include "printing/Druckeinstellung.h"

TEST_F(E2ETest, ClassTestWindowOpensFromTheButtonAndTheMenu)
{
    Startfenster* s = startProgram();
    ASSERT_TRUE(s);
    {
        ScriptedDialogs d;
        // Two dialogs come in order: the question is answered with "Laden", then the file choice
        // is cancelled. The window must open even so.
        d.message(
            "Soll eine  Liste mit einer Arbeit geladen oder eine neu erstellt werden?", "Laden");
        d.openFile("", "Wählen Sie eine Liste mit einer Arbeit");
        click(s->ui.ZensImport);
    }
    ASSERT_TRUE(NoteArbeit::exists());
    NoteArbeit* w = NoteArbeit::existing();
    EXPECT_TRUE(w->isVisible());
    // The print settings window has to appear together with the class-test window.
    EXPECT_TRUE(Druckeinstellung::exists() && Druckeinstellung::instance()->isVisible());
    shot(w, "class-test-window");
    EXPECT_TRUE(w->close());
    // Completes the deferred delete, so the menu call below has to create the window anew.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(NoteArbeit::exists());

    {
        ScriptedDialogs d;
        d.message(
            "Soll eine  Liste mit einer Arbeit geladen oder eine neu erstellt werden?", "Laden");
        d.openFile("");
        // Takes the same two dialogs as the button, so both ways in behave alike.
        MenuBar1::instance().item("NotenArbeit")->trigger();
    }
    ASSERT_TRUE(NoteArbeit::exists());
    EXPECT_TRUE(NoteArbeit::existing()->isVisible());
}
