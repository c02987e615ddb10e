#pragma once
// The update module in a test: a loopback web server, a stand-in start window and a fresh
// program folder. No test reaches another address.
#include "update/AboutWindow.h"
#include "update/Installer.h"
#include "update/ChangeLogWindow.h"
#include "update/AutoUpdate.h"

#include "app/MenuBar1.h"
#include "app/Preferences.h"
#include "platform/WindowRegistry.h"
#include "printing/Drucken.h"
#include "support/ProgramStateTest.h"
#include "update/LoopbackServer.h"

#include <QApplication>
#include <QMenu>
#include <QPrinter>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

// Stands in for the start window: counts how often it was brought up.
class StartStandIn : public QWidget, public SingleInstance<StartStandIn> {
public:
    StartStandIn() { setWindowTitle("Start"); }
    static inline int shown = 0;
};

class UpdateTest : public ProgramStateTest {
protected:
    void SetUp() override
    {
        ProgramStateTest::SetUp();
        Preferences::UpdateServer.clear();
        PrintSettings::resetStoredSettings();
        Clock::setShortDateFormat({});
        StartStandIn::shown = 0;
        WindowRegistry::add("Startfenster", {[]() -> QWidget* {
                                                  StartStandIn* w = StartStandIn::instance();
                                                  w->show();
                                                  w->raise();
                                                  ++StartStandIn::shown;
                                                  return w;
                                              },
                                              [] { return StartStandIn::exists(); },
                                              {}});
        registerWindow_AboutWindow();
        registerWindow_Textwindow1();
    }
    void TearDown() override
    {
        Installer::setRowForTests(std::nullopt);
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && !qobject_cast<QMenu*>(w))
                w->close();
        delete ChangeLogWindow::existing(); // made hidden, closing leaves it
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        WindowRegistry::remove("Startfenster");
        Preferences::UpdateServer.clear();
        Clock::setShortDateFormat({});
        ProgramStateTest::TearDown();
    }
    void serve(LoopbackServer& s) { Preferences::UpdateServer = s.address(); }
    static QByteArray index(const QByteArray& version, const QByteArray& more = {})
    {
        return "<version13>" + version + "</version13>\n" + more;
    }
    static bool aboutOpen() { return AboutWindow::exists() && AboutWindow::existing()->isVisible(); }
};

// After App::quit in a test: the quit request would end every later local event loop at once.
inline void forgetQuitRequest()
{
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}
