#pragma once
// A window shows course A while another window loads course B into the program-wide table.
// The fixture keeps the program folder with the absence database and the calendar, loads B as
// a course-list load does, and checks afterwards that B is still the program-wide course and
// its file unchanged. What the window does and shows is for the test to check.
#include "absences/AbsenceDatabase.h"
#include "app/App.h"
#include "app/MenuBar1.h"
#include "classtests/NoteArbeit.h"
#include "core/CourseLoad.h"
#include "core/CurrentCourse.h"
#include "core/ShownCourse.h"
#include "courses/KursDaten.h"
#include "exams/NotenPrufungenSEKI.h"
#include "halfyear/NotenHalbjahr.h"
#include "platform/ChoiceButton.h"
#include "core/globalsModule.h"
#include "platform/Clock.h"
#include "platform/FileIO.h"
#include "platform/PageSurface.h"
#include "printing/Druckeinstellung.h"
#include "printing/Drucken.h"
#include "printing/PrintPreview.h"
#include "support/FirstStart.h"
#include "support/GridInput.h"
#include "support/ProgramStateTest.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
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

// The window opened on a list file, as a found list opens it (the course as it stands).
template <class W> W* shownOn(const QString& file)
{
    W* w = W::instanceWith(file);
    w->show();
    QApplication::processEvents();
    return w;
}

// The window shown; what it says on opening is not the test's.
template <class W> W* shownQuietly()
{
    ScriptedDialogs told;
    told.allowAnyMessage();
    return shown<W>();
}

// The window as a found list opens it on its file; `quiet`: what it says on opening is not the
// test's.
template <class W> W* openWith(const QString& file, bool quiet = false)
{
    if (!quiet)
        return shownOn<W>(file);
    ScriptedDialogs told;
    told.allowAnyMessage();
    return shownOn<W>(file);
}

// Clicks a grid cell, types over what it held and leaves it with Tab.
template <class G> void typeAndLeave(G* g, int row, int col, const QString& text)
{
    ::typeInto(g, row, col, text);
    keyIntoGrid(g, Qt::Key_Tab);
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
    // The window W loads the list m_other as its opening question `ask` is answered "Laden".
    template <class W> void opensOther(const char* ask)
    {
        m_otherBytes = readFile(m_other);
        ScriptedDialogs d;
        d.allowAnyMessage();
        d.message(ask, "Laden");
        d.openFile(path(m_other));
        W::instance()->show();
        QApplication::processEvents();
    }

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
            if (!qobject_cast<QMenu*>(w) && !w->parentWidget()) // a combo box's popup goes with it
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
        QStringList s { gm::pfad, gm::Schulform, gm::StufeKurz, gm::KursNam, gm::Fachnam, gm::KursNr,
            gm::LehrerNam, gm::StuPlan, gm::GewKlaus1, gm::GewKlaus2, gm::GewichtLfkKl, gm::GewHj,
            QString::number(gm::sem), QString::number(gm::SEKI), QString::number(gm::KGroesse) };
        for (int i = 1; i <= gm::KGroesse; ++i)
            s << gm::SchDat[i].join(';');
        return s;
    }
    QString m_other;
    QByteArray m_otherBytes;
    QStringList m_otherState;
};

inline void OtherCourseTest::loadOtherBy(OtherLoad way, const QString& name)
{
    if (way == OtherLoad::File) {
        loadOther(name);
        return;
    }
    const quint64 stand = ShownCourse::stand();
    if (way == OtherLoad::Clipboard || way == OtherLoad::EditorImport) {
        m_other = name.isEmpty() ? QString(kOther) : name;
        if (name.isEmpty())
            copyFixture("courses/S3-P3 Bio (Xy).txt", m_other);
        m_otherBytes = readFile(m_other);
        ScriptedDialogs d;
        d.allowAnyMessage();
        if (way == OtherLoad::Clipboard) {
            QGuiApplication::clipboard()->setText(QString::fromUtf8(m_otherBytes));
            ASSERT_TRUE(globalsModule::LeseDatenClip());
        } else {
            KursDaten* e = KursDaten::instance();
            e->show();
            d.openFile(path(m_other), "Wählen Sie eine Kursliste");
            e->Import1_Action();
        }
    } else if (way == OtherLoad::TestList) {
        m_other = "Andere/A1-S3-P3 Bio (Zz).txt";
        writeFile(m_other, "Gy;S3;P3;Biologie;Frau Zz;3;P\nA1;A2;;;;;;;;\n10;10;;;;;;;;\n"
                           "8;7;6;5;4;3;\nZeh, Zoe;5;5;;;;;;;;;10;8\nYilmaz, Yan;4;4;;;;;;;;;8;6\n"
                           "Xu, Xia;3;3;;;;;;;;;6;4\n");
        opensOther<NoteArbeit>("Soll eine  Liste mit einer Arbeit geladen");
    } else if (way == OtherLoad::EditorTyped) {
        // a new course typed into the editor, which the start window's "Neuer Kurs" opens empty
        QDir().mkpath(path("Andere"));
        m_other = "Andere/092-K Deu 2 (Zz).txt";
        CurrentCourse::leeren();
        KursDaten* e = KursDaten::instance();
        e->show();
        QApplication::processEvents();
        e->ui.KlassStuf->choose(5); // 9
        e->ui.Hj->choose(2);
        e->ui.Kursart1->choose(1); // Klassenkurs
        e->ui.Kursnr1->choose(2);
        e->ui.Fach2kurz->setText("Deu");
        e->ui.Fach2->setText("Deutsch");
        e->ui.LKuerzel->setText("Zz");
        const QStringList names { "Zeh", "Zoe", "Yilmaz", "Yan" };
        for (int r = 0; r < 2; ++r) {
            e->ui.nam[r]->setText(names[2 * r]);
            e->ui.vornam[r]->setText(names[2 * r + 1]);
            e->ui.kls[r]->setText("9c");
        }
        ScriptedDialogs d;
        d.allowAnyMessage();
        d.saveFile(path(m_other));
        ASSERT_TRUE(e->sichern()) << d.transcript.join(" / ").toStdString();
        m_otherBytes = readFile(m_other);
        ASSERT_TRUE(QString::fromUtf8(m_otherBytes).contains("Zeh, Zoe")) << m_otherBytes.toStdString();
    } else if (way == OtherLoad::ExamList) {
        QDir().mkpath(path("PoP-Themen"));
        globalsModule::PfadPruefnoten = path("Pruefungen");
        globalsModule::PfadPoP = path("PoP-Themen");
        m_other = "Pruefungen/Pr-Andere.txt";
        writeFile(m_other, "Gy;Klasse 10;Krs;Mathematik 2;Herr Yi;Pr\nAbel, Anna;;;2;;;;;;;MSA\n");
        m_otherBytes = readFile(m_other);
        ScriptedDialogs d;
        d.allowAnyMessage();
        // opened from the start window's list chooser
        NotenPrufungenSEKI::instanceWith(path(m_other))->show();
        QApplication::processEvents();
    } else {
        QDir().mkpath(path("Andere"));
        globalsModule::PfadHj = QDir::toNativeSeparators(path("Andere"));
        m_other = "Andere/H-S3-P3 Bio (Zz).txt";
        writeFile(m_other, "Gy;S3;P3;Biologie;Frau Zz;P\nA;B;;;;;;;;;;;;\n50;50;;;;;;;;;;;;\n"
                           "Zeh, Zoe;12;13;;;;;;;;;;;;\nYilmaz, Yan;9;8;;;;;;;;;;;;\nXu, Xia;5;6;;;;;;;;;;;;\n");
        opensOther<NotenHalbjahr>("Soll eine Halbjahresliste geladen");
    }
    ASSERT_GT(ShownCourse::stand(), stand) << nameOf(way) << ": the load did not count";
    m_otherState = programWideCourse();
    if (way == OtherLoad::TestList || way == OtherLoad::HalfYearList || way == OtherLoad::ExamList) {
        // A course of names only is what its list holds: nothing of the course loaded before.
        namespace gm = globalsModule;
        const bool exam = way == OtherLoad::ExamList;
        EXPECT_EQ(QStringList({ gm::Fachnam, gm::KursNr, gm::StuPlan, gm::GewKlaus1, gm::GewKlaus2,
                      gm::GewichtLfkKl, gm::GewHj, gm::Thema, gm::KopfzeileGelesen }),
            QStringList({ exam ? "Mathematik" : "Biologie", exam ? "2" : "", "", "", "", "", "", "", "" }))
            << nameOf(way);
        EXPECT_EQ(gm::WoSt, 0) << nameOf(way);
        EXPECT_TRUE(CurrentCourse::datei().isEmpty()) << nameOf(way);
        for (int i = gm::KGroesse + 1; i < gm::SchDatRows; ++i)
            EXPECT_TRUE(gm::SchDat[i].join("").isEmpty()) << nameOf(way) << ": row " << i;
    }
}
