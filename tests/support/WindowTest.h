#pragma once
// Base fixture of one window's tests: the program's state as ProgramStateTest keeps it, the
// window opened as its openers open it, and at the end the window and the print settings
// window deleted, deferred deletes done and write faults off.
#include "platform/FileIO.h"
#include "printing/Druckeinstellung.h"
#include "support/GridInput.h"
#include "support/ProgramStateTest.h"

#include <QApplication>

template <class W> class WindowTest : public ProgramStateTest {
protected:
    void SetUp() override
    {
        ProgramStateTest::SetUp();
        FileIO::setFailAfterBytes(-1);
    }
    void TearDown() override
    {
        closeWindow();
        Druckeinstellung::destroyInstance();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        FileIO::setFailAfterBytes(-1);
        ProgramStateTest::TearDown();
    }

    // How the window goes at the end of a test: deleted as it stands, no close question.
    virtual void closeWindow() { discard(W::existing()); }
    static void discard(QWidget* w)
    {
        if (!w)
            return;
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        delete w;
    }

    // Opens the window; the dialogs of the opening are answered by the script in force.
    W* open()
    {
        W* w = W::instance();
        w->show();
        QApplication::processEvents();
        return w;
    }
};
