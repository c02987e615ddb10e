#pragma once
// Fixture of the core tests: fresh globals, a program folder and a counting preferences writer.
#include "support/ProgramStateTest.h"

class CoreTest : public ProgramStateTest {
protected:
    void SetUp() override
    {
        // The support library is built without the fixture folder; hand it over.
        if (qEnvironmentVariableIsEmpty("ZEL_FIXTURES"))
            qputenv("ZEL_FIXTURES", ZEL_FIXTURES);
        ProgramStateTest::SetUp();
        countPrefsWrites();
    }
};

// A course list as the writers produce it: 19 header fields, 30 fields per student.
QStringList sampleCourseLines(int students = 3);
