#pragma once
// The whole program in a test: a fresh program folder, the shell's start-up steps without the
// event loop, the windows as the teacher reaches them.
#include "app/shell/AppShell.h"

#include "app/App.h"
#include "app/MenuBar1.h"
#include "app/Preferences.h"
#include "core/globalsModule.h"
#include "courses/KursDaten.h"
#include "platform/ChoiceButton.h"
#include "platform/KeyState.h"
#include "printing/Drucken.h"
#include "start/StartControls.h"
#include "start/Startfenster.h"
#include "controls/AutoButton.h"
#include "support/ScriptedDialogs.h"
#include "support/Shots.h"
#include "support/TestEnv.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

namespace gm = globalsModule;

// Types text as key presses, umlauts included.
inline void typeText(QWidget* w, const QString& text)
{
    for (QChar c : text) {
        if (c.unicode() < 128) {
            QTest::keyClick(w, char(c.unicode()));
        } else {
            QTest::sendKeyEvent(QTest::Press, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
}

inline void click(QWidget* w)
{
    ASSERT_TRUE(w);
    ASSERT_TRUE(w->isVisible()) << w->objectName().toStdString();
    ASSERT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

// A picture of the window for looking at it (kept under ZEL_SHOTS_DIR).
inline void shot(QWidget* w, const QString& name)
{
    ASSERT_TRUE(w);
    EXPECT_TRUE(saveShot(w->grab(), "e2e/" + name + ".png")) << name.toStdString();
}

class E2ETest : public ProgramFolderTest {
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        static bool keys = false;
        if (!keys) {
            KeyState::install();
            keys = true;
        }
        gm::resetAllForTests();
        Preferences::resetPrefsState();
        PrintSettings::resetStoredSettings();
        MenuBar1::reset();
        gm::TermineDB.close();
        Clock::setNow(QDateTime(QDate(2021, 1, 31), QTime(10, 0)));
        QApplication::clipboard()->clear();
        // As the shell's run() does before the event loop.
        qApp->setQuitOnLastWindowClosed(false);
        m_last = QObject::connect(qApp, &QGuiApplication::lastWindowClosed,
                                  [] { AppShell::lastWindowClosed(); });
        AppShell::prepare();
    }
    void TearDown() override
    {
        delete KursDaten::existing();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && !qobject_cast<QMenu*>(w))
                w->close();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QObject::disconnect(m_last);
        qApp->setQuitOnLastWindowClosed(true);
        gm::TermineDB.close();
        MenuBar1::reset();
        gm::resetAllForTests();
        ProgramFolderTest::TearDown();
    }

    // The open handler of the program, with no message expected.
    Startfenster* startProgram()
    {
        ScriptedDialogs d;
        AppShell::Event_Open();
        EXPECT_TRUE(d.messages().isEmpty()) << d.transcript.join(" / ").toStdString();
        Startfenster* s = Startfenster::existing();
        EXPECT_TRUE(s && s->isVisible());
        return s;
    }

    // Puts text on the clipboard as the program does when it copies.
    static void programCopies(const QString& text)
    {
        QApplication::clipboard()->setText(text);
        gm::clip = true;
    }

    static QStringList visibleWindows()
    {
        QStringList names;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && !qobject_cast<QMenu*>(w))
                names << w->metaObject()->className();
        names.sort();
        return names;
    }

private:
    QMetaObject::Connection m_last;
};
