#pragma once
// Base fixture of the tests that use the program's globals: a fresh program folder and the
// globals reset before and after each test; preferences writes counted where a fixture asks.
#include "core/CourseLoad.h"
#include "core/Errors.h"
#include "core/globalsModule.h"
#include "support/CourseListText.h"
#include "support/ScriptedDialogs.h"
#include "support/TestEnv.h"

#include <ostream>

namespace gm = globalsModule;

// Lets QString texts follow gtest's << in failure notes.
inline std::ostream& operator<<(std::ostream& os, const QString& s)
{
    return os << '"' << s.toStdString() << '"';
}

class ProgramStateTest : public ProgramFolderTest {
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        globalsModule::resetAllForTests();
    }
    void TearDown() override
    {
        if (m_countingPrefs)
            globalsModule::setPrefsWriter({});
        globalsModule::resetAllForTests();
        ProgramFolderTest::TearDown();
    }

    // From here to the end of the test every preferences write is counted in prefsWrites
    // instead of written.
    void countPrefsWrites()
    {
        m_countingPrefs = true;
        globalsModule::setPrefsWriter([this] { ++prefsWrites; });
    }
    int prefsWrites = 0;

    // A course list written by hand into the program folder, in UTF-8 (see courseListText).
    QString writeCourseList(const QString& name, const QString& header, const QStringList& students)
    {
        return writeFile(name, courseListText(header, students).toUtf8());
    }
    // That list, then loaded as a load from the file makes it the current course (its name
    // tells its kind, as for any load); the course size.
    int loadCourseList(const QString& name, const QString& header, const QStringList& students)
    {
        EXPECT_TRUE(globalsModule::LeseDaten(QStringLiteral("UTF-8"), writeCourseList(name, header, students)))
            << name.toStdString();
        return globalsModule::KGroesse;
    }

private:
    bool m_countingPrefs = false;
};
