#pragma once
// Shared set-up of the app tests: a fresh program folder, start values, the menu bar built
// anew and the handlers bound.
#include "app/App.h"
#include "app/MenuBar1.h"
#include "app/Preferences.h"
#include "app/PrintSettings.h"
#include "core/globalsModule.h"
#include "platform/FileIO.h"
#include "platform/WindowRegistry.h"
#include "support/ScriptedDialogs.h"
#include "support/TestEnv.h"

#include <QAction>

class AppTest : public ProgramFolderTest {
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        globalsModule::resetAllForTests();
        globalsModule::resetPrefsState();
        Drucken::resetStoredSettings();
        MenuBar1::reset();
        App::addMenuHandlers();
        globalsModule::installPrefsWriter();
    }
    void TearDown() override
    {
        FileIO::setFailAfterBytes(-1);
        MenuBar1::reset();
        ProgramFolderTest::TearDown();
    }
    QString prefs() const { return QString::fromUtf8(readFile("Zelmarant.pref")); }
    static QString caption(QAction* a) { return a ? a->text() : QStringLiteral("<none>"); }
};
