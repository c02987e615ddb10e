// The preferences file under every write fault.
#include "AppTestSupport.h"
#include "core/Errors.h"
#include "support/WriteFaults.h"

// The preferences file, in a program folder of its own.
class PrefsWriteFaults : public AppTest, public WriteFaultParam {};

TEST_P(PrefsWriteFaults, KeepTheOldFileAndSaySo)
{
    ProgramFolder::setPath(path("Programm"));
    const QString target = path("Programm/Zelmarant.pref");
    globalsModule::PfadNoten = "/neu";
    expectWriteFault(target, [&](ScriptedDialogs&) { globalsModule::prefspeichern(false); },
                     QStringList{"schreibgeschützt",
                                 "Die Einstellungen konnten nicht in Zelmarant.pref gespeichert "
                                 "werden."},
                     {"#PfadNoten /alt\n", {}});
}
ZEL_WRITE_FAULTS(PrefsWriteFaults, WriteFaults::ReadOnlyFolder);
