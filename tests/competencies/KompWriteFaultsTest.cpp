// The student's level file under the write-fault table: the old file stays whole, the user is
// told, and the levels stay unsaved.
#include "KompTestUtil.h"

#include "support/WriteFaults.h"

class KompWriteFaults : public KompTest, public WriteFaultParam
{
};

TEST_P(KompWriteFaults, KeepTheOldFileAndSaySo)
{
    ScriptedDialogs d;
    Kompetenzen* w = open(d);
    expectWriteFault(
        subjectFile("Fueb", "vanBeispielAnna.txt"),
        [&](ScriptedDialogs&) {
            // the student chosen once the old file is there: the save replaces what was read
            choose(w, 0);
            clickCell(w, 1, 1, 3);
            w->SchSpeichern_Action();
            EXPECT_FALSE(w->sicher());
        },
        "Die Kompetenzen konnten nicht gesichert werden");
}

ZEL_WRITE_FAULTS(KompWriteFaults, WriteFaults::MakesFolder);
