#pragma once
// The program's own state as at a first start, for the window tests that go through the
// preferences and the print settings.
#include "app/Preferences.h"
#include "app/PrintSettings.h"
#include "core/globalsModule.h"
#include "printing/Drucken.h"

// Globals and preferences reset, the preferences written into the test's program folder, the
// stored print settings and the print state reset.
inline void firstStartState()
{
    globalsModule::resetAllForTests();
    Preferences::resetPrefsState();
    Preferences::installPrefsWriter();
    PrintSettings::resetStoredSettings();
    Drucken::resetState();
}
