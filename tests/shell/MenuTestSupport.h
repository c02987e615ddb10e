#pragma once
// The app tests' set-up with the menu bar's handlers bound.
#include "app/AppTestSupport.h"
#include "app/shell/MenuHandlers.h"

#include <QCoreApplication>
#include <QTimer>

class MenuTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        MenuHandlers::addMenuHandlers();
    }
};

// After App::quit in a test: the quit request would end every later local event loop of the
// test program at once (the calendar's, a dialog's).
inline void forgetQuitRequest()
{
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}
