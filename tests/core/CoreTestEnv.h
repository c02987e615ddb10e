#pragma once
// Fixture of the core tests: fresh globals, a program folder and a recording preferences writer.
#include "core/globalsModule.h"
#include "support/ScriptedDialogs.h"
#include "support/TestEnv.h"

// Lets QString texts follow gtest's << in failure notes.
inline std::ostream& operator<<(std::ostream& os, const QString& s)
{
    return os << '"' << s.toStdString() << '"';
}

class CoreTest : public ProgramFolderTest {
protected:
    void SetUp() override
    {
        // The support library is built without the fixture folder; hand it over.
        if (qEnvironmentVariableIsEmpty("ZEL_FIXTURES"))
            qputenv("ZEL_FIXTURES", ZEL_FIXTURES);
        ProgramFolderTest::SetUp();
        globalsModule::resetAllForTests();
        globalsModule::setPrefsWriter([this] { ++prefsWrites; });
    }
    void TearDown() override
    {
        globalsModule::setPrefsWriter({});
        globalsModule::resetAllForTests();
        ProgramFolderTest::TearDown();
    }
    int prefsWrites = 0;
};

// A course list as the writers produce it: 19 header fields, 30 fields per student.
QStringList sampleCourseLines(int students = 3);
