#pragma once
// Fixture of the tests that open the report-grade windows on course lists: a program folder
// with the list folder "Kurse" every window starts in (SEK I, upper school, half-year lists),
// the windows opened as the start window opens them, and all three closed at the end.
#include "reportgrades/NotenSEKI.h"
#include "reportgrades/NotenStudienst.h"
#include "reportgrades/NotenVorstufe.h"
#include "ReportWindowTest.h"

#include "app/PrintSettings.h"
#include "core/globalsModule.h"
#include "platform/Clock.h"
#include "platform/FileIO.h"
#include "printing/Druckeinstellung.h"
#include "support/ScriptedDialogs.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QDir>

namespace reportcourse
{

// Adam and Berg of class 9a, `fields` fields each, the others empty.
inline QString students(int fields)
{
    QStringList a(fields), b(fields);
    a[0] = "Adam, Eva";
    a[1] = "9a";
    b[0] = "Berg, Ann";
    b[1] = "9a";
    return a.join(';') + "\n" + b.join(';') + "\n";
}

} // namespace reportcourse

class ReportCourseTest : public ProgramFolderTest
{
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        globalsModule::resetAllForTests();
        FileIO::setFailAfterBytes(-1);
        PrintSettings::druckfenster = false;
        Clock::setNow(QDateTime(QDate(2026, 10, 15), QTime(10, 0)));
        QDir().mkpath(path("Kurse"));
        globalsModule::PfadNoten = path("Kurse");
        globalsModule::PfadNotenSEKII = path("Kurse");
        globalsModule::PfadHj = path("Kurse");
    }
    void TearDown() override
    {
        closeAll();
        Druckeinstellung::destroyInstance();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        FileIO::setFailAfterBytes(-1);
        globalsModule::resetAllForTests();
        ProgramFolderTest::TearDown();
    }

public:
    using ProgramFolderTest::path;
    using ProgramFolderTest::readFile;
    using ProgramFolderTest::writeFile;

    // Every report window goes through its close question.
    static void closeAll()
    {
        reportwindow::close<NotenSEKI>();
        reportwindow::close<NotenStudienst>();
        reportwindow::close<NotenVorstufe>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Window W opened on the course list Kurse/name holding text; it opens without a message
    // (an unexpected one fails the test) unless toldAtOpening is set, which then receives the
    // messages shown.
    template <class W> W* open(const QString& name, const QByteArray& text)
    {
        const QString file = writeFile("Kurse/" + name, text);
        ScriptedDialogs told;
        told.allowAnyMessage(toldAtOpening != nullptr);
        W* w = reportwindow::openWith<W>(file);
        if (toldAtOpening)
            *toldAtOpening = told.messages();
        return w;
    }
    QStringList* toldAtOpening = nullptr;
    // The same on the header and reportcourse::students(fields).
    template <class W> W* openOn(const QString& name, const QString& header, int fields)
    {
        return open<W>(name, (header + "\n" + reportcourse::students(fields)).toUtf8());
    }
};
