#pragma once
// A window shows course A while another window loads course B into the program-wide table.
// The fixture keeps the program folder with the absence database and the calendar, loads B as
// a course-list load does, and checks afterwards that B is still the program-wide course and
// its file unchanged. What the window does and shows is for the test to check.
#include "absences/AbsenceDatabase.h"
#include "app/App.h"
#include "app/MenuBar1.h"
#include "core/CourseLoad.h"
#include "core/globalsModule.h"
#include "platform/Clock.h"
#include "platform/FileIO.h"
#include "platform/PageSurface.h"
#include "printing/Druckeinstellung.h"
#include "printing/Drucken.h"
#include "printing/PrintPreview.h"
#include "support/FirstStart.h"
#include "support/ProgramStateTest.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <functional>

// The openers of the windows in these tests.
namespace othercourse {

template <class W> W* shown()
{
    W* w = W::instance();
    w->show();
    QApplication::processEvents();
    return w;
}

// The window as the start window opens it on a list file; `quiet`: what it says on opening is
// not the test's.
template <class W> W* openWith(const QString& file, bool quiet = false)
{
    globalsModule::KGroesse = 0;
    globalsModule::absfile = file;
    if (!quiet)
        return shown<W>();
    ScriptedDialogs told;
    told.allowAnyMessage();
    return shown<W>();
}

// Clicks a grid cell, types into its edit field and leaves it with Tab.
template <class G> void typeInto(G* g, int row, int col, const QString& text)
{
    g->scrollTo(g->model()->index(row, col));
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(row, col)).center());
    QLineEdit* ed = g->ActiveEditor();
    ASSERT_TRUE(ed) << row << "," << col;
    ed->selectAll();
    QTest::keyClicks(ed, text);
    QTest::keyClick(ed, Qt::Key_Tab);
    QApplication::processEvents();
}

} // namespace othercourse

// The ways another window replaces the program-wide course by B.
// EditorTyped: the course editor, opened without a course, saves a course typed in.
enum class OtherLoad { File, Clipboard, TestList, HalfYearList, EditorImport, ExamList, EditorTyped };
inline const char* nameOf(OtherLoad w)
{
    switch (w) {
    case OtherLoad::File: return "File";
    case OtherLoad::Clipboard: return "Clipboard";
    case OtherLoad::TestList: return "TestList";
    case OtherLoad::HalfYearList: return "HalfYearList";
    case OtherLoad::EditorImport: return "EditorImport";
    case OtherLoad::ExamList: return "ExamList";
    case OtherLoad::EditorTyped: return "EditorTyped";
    }
    return "";
}

class OtherCourseTest : public ProgramStateTest
{
public:
    // B by default: a Gymnasium upper-school course of semester 3, graded in points.
    static constexpr const char* kOther = "Andere/S3-P3 Bio (Xy).txt";

    // The program folder's helpers, for the lambdas of a table of windows.
    using ProgramFolderTest::copyFixture;
    using ProgramFolderTest::dir;
    using ProgramFolderTest::path;
    using ProgramFolderTest::readFile;
    using ProgramFolderTest::writeFile;

    // A list file in the program folder: the header, then one line per student.
    QString writeList(const QString& name, const QString& header, const QStringList& students)
    {
        return writeCourseList(name, header, students);
    }
    QString text(const QString& name) const { return QString::fromUtf8(readFile(name)); }

    // Loads B (a course list in the program folder, the upper-school course when none is
    // given) into the program-wide table as another window's list load does.
    void loadOther(const QString& name = {})
    {
        m_other = name.isEmpty() ? QString(kOther) : name;
        if (name.isEmpty())
            copyFixture("courses/S3-P3 Bio (Xy).txt", m_other);
        m_otherBytes = readFile(m_other);
        ScriptedDialogs d;
        ASSERT_TRUE(globalsModule::LeseDaten("UTF-8", path(m_other)));
        m_otherState = programWideCourse();
    }
    // Loads B in the given way: a course list from a file or the clipboard, a test list in the
    // class-test window, a half-year list in the half-year window, or the course editor's
    // import, or an exam list in the SEK I exam window (the window of that way is opened for it
    // and stays open). The test and half-year lists hold B's students under names of their own;
    // the exam list changes the school form and level of the course before and names no file.
    void loadOtherBy(OtherLoad way, const QString& name = {});

    // B is still the program-wide course and its file holds what it held.
    void expectOtherUntouched() const
    {
        EXPECT_EQ(readFile(m_other), m_otherBytes) << m_other.toStdString();
        EXPECT_EQ(programWideCourse(), m_otherState);
    }

    // What a printout routine draws on an A4 recording surface.
    static RecordingSurface drawn(const std::function<void(PageSurface&)>& routine,
        double width = 595, double height = 842)
    {
        RecordingSurface g(width, height);
        Drucken::factor = 1;
        Drucken::Texteigenschaft(g);
        routine(g);
        return g;
    }
    static bool drew(const RecordingSurface& g, const QString& part)
    {
        for (const QString& t : g.texts())
            if (t.contains(part))
                return true;
        return false;
    }

protected:
    void SetUp() override
    {
        ProgramStateTest::SetUp();
        firstStartState();
        MenuBar1::reset();
        FileIO::setFailAfterBytes(-1);
        Clock::setNow(QDateTime(QDate(2025, 10, 6), QTime(9, 0)));
        Clock::setShortDateFormat("dd.MM.yyyy");
        globalsModule::Schuljahr = "2025/2026";
        globalsModule::Jahr = 2025;
        globalsModule::verschluesselt = false;
        PrintSettings::druckfenster = false;
        {
            ScriptedDialogs quiet;
            quiet.allowAnyMessage();
            ASSERT_TRUE(AbsenceDatabase::openOrCreate(globalsModule::TermineDB));
        }
        App::fehlok = true;
        for (const char* row : { "1, 1, 'F', 'Sommerferien', '10.07.2025', '10.08.2025'",
                 "2, 1, 'F', 'Herbstferien', '20.10.2025', '31.10.2025'",
                 "3, 2, 'F', 'Winterferien', '26.01.2026', '06.02.2026'" })
            ASSERT_TRUE(globalsModule::TermineDB.exec(QString("INSERT INTO Termine (TerminNummer, "
                "Semester, TerminArt, TerminText, TerminDat1, TerminDat2) VALUES (%1)").arg(row)));
    }
    void TearDown() override
    {
        ScriptedDialogs d;
        d.allowAnyMessage();
        PrintPreview::setShowHook(nullptr);
        Druckeinstellung::destroyInstance();
        QList<QPointer<QWidget>> windows;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (!qobject_cast<QMenu*>(w))
                windows << w;
        for (const QPointer<QWidget>& w : windows)
            delete w.data();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        FileIO::setFailAfterBytes(-1);
        Clock::setNow({});
        Clock::setShortDateFormat({});
        Drucken::resetState();
        globalsModule::TermineDB.close();
        MenuBar1::reset();
        ProgramStateTest::TearDown();
    }

protected:
    // The parts of the program-wide course a window could overwrite.
    static QStringList programWideCourse()
    {
        namespace gm = globalsModule;
        QStringList s { gm::pfad, gm::Schulform, gm::StufeKurz, gm::KursNam, gm::LehrerNam,
            QString::number(gm::sem), QString::number(gm::SEKI), QString::number(gm::KGroesse) };
        for (int i = 1; i <= gm::KGroesse; ++i)
            s << gm::SchDat[i].join(';');
        return s;
    }
    QString m_other;
    QByteArray m_otherBytes;
    QStringList m_otherState;
};
