#pragma once
// Shared set-up of the app tests: a fresh program folder, start values and the menu bar built
// anew (the shell's menu tests bind the handlers on top).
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
        Preferences::resetPrefsState();
        PrintSettings::resetStoredSettings();
        MenuBar1::reset();
        Preferences::installPrefsWriter();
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
