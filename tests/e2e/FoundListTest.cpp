// A list found in the start window or picked in the list browser opens in its window, which
// shows that list, whatever course was loaded before; a window opened afterwards without a
// found list asks for one.
#include "e2e/E2EEnv.h"

#include "controls/DirViewList.h"
#include "controls/ListBrowser.h"
#include "core/CourseLoad.h"
#include "core/CurrentCourse.h"
#include "platform/WindowRegistry.h"
#include "exams/NotenPrufungenSEKI.h"
#include "exams/NotenschrAbitur.h"
#include "platform/Clock.h"
#include "platform/Grid.h"
#include "reportgrades/NotenSEKI.h"
#include "reportgrades/NotenStudienst.h"
#include "reportgrades/NotenVorstufe.h"

#include <QFileInfo>

#include <functional>

namespace {

// Chooses the branch openFound takes. It also works as a filter:
// AWindowBuiltOnAListReadsItWhateverCourseIsLoaded takes its files from the Search rows alone, so
// a window that had nothing but Browser rows would fail there.
enum class Entry { Search, Browser };

// One case of the table: a file, how it comes to be on disk, how it is opened and what must then
// be seen. The window's name is its class name, because it is compared with
// metaObject()->className() and looked up in shownBy.
struct Found {
    const char* file;  // below the program folder
    // Null means that writeLists leaves the file alone, so another row with the same path has to
    // supply it. Any other text is written as it stands, header line first and one student per
    // line after it.
    const char* text;  // "" when a fixture
    Entry entry;
    const char* window;
    // This name has to differ from the first student of the course loaded beforehand, or the check
    // could not tell the found list from the old one.
    const char* firstName; // the first row the window shows
};

// The order matters within a window's rows: the test that builds windows directly uses the first
// Search row it meets. For "NotenSEKI" that is the 071-WP2 list with "Meier, Anna", not the 07
// list with "Nagel, Nina". The Browser rows reuse files of Search rows, hence their null text.
const Found kFound[] = {
    { "Listen/SEK I/071-WP2 Mat 2 (Xy).txt",
        "Gy;1;Klasse 7;WP2;0;Mathematik 2;Frau Xy;3;Mo 1/2;0;;;;;;;;;ABC\n"
        "Meier, Anna;7a;;;;;;;;;;;;;;;;;;;;;;;;;;;;\n",
        Entry::Search, "NotenSEKI", "Meier, Anna" },
    { "Listen/SEK II/S1-K Bio 2 (Xy).txt",
        "Gy;1;S1;K;0;Biologie 2;Frau Xy;4;Mo 1/2;0;;;40:60;;;Zellen;60;-1;HH\n"
        "Adam, Eva;S1 (Ab);x3;10;2;1;12;11;;;12;13;12;1;f15\n",
        Entry::Search, "NotenStudienst", "Adam, Eva" },
    { "Listen/SEK II/VS1-G Mat 1 (Xy).txt",
        "Gy;1;VS1;G;0;Mathematik 1;Frau Xy;4;Mo 1/2;0;;;40:60;0;;;4/3;11;ABC\n"
        "Vogt, Ida;VS (Mü);;2;;;10;;;;10;11;10;;;;;;;;;;;;;;;;;\n",
        Entry::Search, "NotenVorstufe", "Vogt, Ida" },
    { "Pruefungen/Pr-101-Krs Mat 2 (Yi).txt", "", Entry::Search, "NotenPrufungenSEKI", "Ebert, Emil" },
    { "Abitur/schrAbi-Bio.txt", "", Entry::Search, "NotenschrAbitur", "Berg, Ben" },
    // names that give their stage without the half-year and the kind
    { "Listen/SEK I/07 Mat 2 (Xy).txt",
        "Gy;1;Klasse 7;;0;Mathematik 2;Frau Xy;3;Mo 1/2;0;;;;;;;;;ABC\n"
        "Nagel, Nina;7b;;;;;;;;;;;;;;;;;;;;;;;;;;;;\n",
        Entry::Search, "NotenSEKI", "Nagel, Nina" },
    { "Listen/SEK II/VS Mat 1 (Xy).txt",
        "Gy;1;Vorstufe;G;0;Mathematik 1;Frau Xy;4;Mo 1/2;0;;;40:60;0;;;4/3;11;ABC\n"
        "Wolf, Ute;VS (Mü);;2;;;10;;;;10;11;10;;;;;;;;;;;;;;;;;\n",
        Entry::Search, "NotenVorstufe", "Wolf, Ute" },
    { "Listen/SEK I/071-WP2 Mat 2 (Xy).txt", nullptr, Entry::Browser, "NotenSEKI", "Meier, Anna" },
    { "Listen/SEK I/07 Mat 2 (Xy).txt", nullptr, Entry::Browser, "NotenSEKI", "Nagel, Nina" },
    { "Listen/SEK II/VS Mat 1 (Xy).txt", nullptr, Entry::Browser, "NotenVorstufe", "Wolf, Ute" },
    { "Listen/SEK II/S1-K Bio 2 (Xy).txt", nullptr, Entry::Browser, "NotenStudienst", "Adam, Eva" },
    { "Listen/SEK II/VS1-G Mat 1 (Xy).txt", nullptr, Entry::Browser, "NotenVorstufe", "Vogt, Ida" },
};

// The window open under name: the path it read and its first row ("" when it has none).
struct Shown {
    // Stays false when there is no window and also when one exists but is hidden. In the hidden
    // case file and first are still filled in.
    bool open = false;
    QString file;
    QString first;
};
// The windows name their path getter differently (datei, loadedPath, pfad), so the getter is
// passed as a member pointer and W is deduced from it. W also needs a static existing() and a grid
// at ui.Listb. The result is a copy and can still be read after the window has been closed.
template <class W> Shown shownOf(QString (W::*file)() const)
{
    Shown s;
    W* w = W::existing();
    // Without a window the defaults go back: not open, and both texts empty.
    if (!w)
        return s;
    s.open = w->isVisible();
    s.file = (w->*file)();
    // The row count is looked at first because an empty grid has no cell (0, 0) to read. The empty
    // text returned instead is what the test for vanished lists expects.
    s.first = w->ui.Listb->RowCount() > 0 ? w->ui.Listb->Cell(0, 0) : QString();
    return s;
}
// Turns the class name used in the tables into the matching template call. The last return takes
// whatever name is left, so a further window needs a branch of its own above it.
Shown shownBy(const QString& name)
{
    if (name == "NotenSEKI")
        return shownOf(&NotenSEKI::datei);
    if (name == "NotenStudienst")
        return shownOf(&NotenStudienst::loadedPath);
    if (name == "NotenVorstufe")
        return shownOf(&NotenVorstufe::datei);
    if (name == "NotenPrufungenSEKI")
        return shownOf(&NotenPrufungenSEKI::pfad);
    return shownOf(&NotenschrAbitur::pfad);
}

// Brings two spellings of one path to the same form, since the tests hand over native separators
// while path() is written with "/". QFileInfo gives an empty text for a file that does not exist,
// so the comparison means something only for files that are on disk.
QString canonical(const QString& f) { return QFileInfo(f).canonicalFilePath(); }

// The list in file opened as the entry opens it: its row double-clicked in the start window's
// search results (found), or "Liste auswählen" opening the browser on the list's folder and
// the list's row double-clicked there.
// Closes every report window, whatever it asks.
void closeReportWindows()
{
    // topLevelWidgets() returns a list of its own, so closing a window inside the loop does not
    // disturb the iteration. The class name is tested because these windows share the prefix
    // "Noten", while the start window and the list browser do not have it and stay open.
    for (QWidget* t : QApplication::topLevelWidgets())
        if (QString(t->metaObject()->className()).startsWith("Noten")) {
            // Created per window and alive during its close(), so that a question asked on closing
            // is answered and does not block the test.
            ScriptedDialogs d;
            d.allowAnyMessage();
            t->close();
        }
    // The order counts: pending events run first, then the deferred deletes. processEvents()
    // called outside an event loop leaves deferred deletes waiting, so without the second call
    // existing() could still return the closed window in the next case.
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The grid is used for Entry::Search alone; the browser branch ignores it. The row text serves as
// the label in failure messages. An ASSERT here ends this function but not the calling test, which
// goes on to its own checks.
void openFound(Startfenster* s, Grid* found, const QString& file, Entry entry, const std::string& row)
{
    if (entry == Entry::Search) {
        // Old results are removed so that the added row is the sole one. Column 0 takes the full
        // path and column 1 the bare file name.
        found->DeleteAllRows();
        const int r = found->AddRow(QDir::toNativeSeparators(file));
        found->setCell(r, 1, QFileInfo(file).fileName());
        // The double-click handlers take no row argument, so the row has to be the current one
        // before they are called.
        found->setListIndex(r);
        // Each result grid has its own handler. The grid passed in therefore decides which one
        // runs, and the caller must pick the grid that fits the kind of list.
        if (found == s->ui.Listbox1)
            s->Listbox1_DoubleClick();
        else
            s->Listbox2_DoubleClick();
        return;
    }
    // Has to be set before the click, because the browser opens on this folder.
    gm::PfadStandard = QFileInfo(file).absolutePath();
    click(s->ui.SuchListe1);
    ASSERT_TRUE(ListBrowser::exists()) << row;
    DirViewList* l = ListBrowser::existing()->ui.DirView1;
    ASSERT_GT(l->RowCount(), 0) << row;
    // The entries below the first row become rows of their own once it is expanded, so the search
    // for the file name can start only after this.
    l->setExpanded(0, true);
    // Stays -1 when no row bears the file's name, which the ASSERT_GE below reports. Were there
    // several such rows, the last would be taken.
    int at = -1;
    for (int r = 0; r < l->RowCount(); ++r)
        if (l->Cell(r, 0) == QFileInfo(file).fileName())
            at = r;
    ASSERT_GE(at, 0) << row;
    l->setListIndex(at);
    l->DoubleClick(at, 0);
}

// The folders of every kind of list, set as the program's, and the lists of kFound in them.
class FoundLists : public E2ETest {
protected:
    // The paths lie below the test's own folder and are assigned to program-wide variables, so the
    // program looks nowhere else. mkpath also succeeds for a folder that is already there. The
    // assertion leaves only this method, hence the ASSERT_NO_FATAL_FAILURE around its calls.
    void folders()
    {
        for (const char* f : { "Listen/SEK I", "Listen/SEK II", "Pruefungen", "PoP-Themen", "Abitur" })
            ASSERT_TRUE(QDir().mkpath(path(f)));
        gm::PfadNoten = path("Listen/SEK I");
        gm::PfadNotenSEKII = path("Listen/SEK II");
        gm::PfadPruefnoten = path("Pruefungen");
        gm::PfadPoP = path("PoP-Themen");
        gm::PfadAbitur = path("Abitur");
    }
    // A SEK I course list beside them, of other students.
    QString otherCourse()
    {
        // "Zeh, Zoe" heads no list in kFound. If a window shows her after a found list was opened,
        // it took the loaded course and not the file.
        return writeFile("Listen/SEK I/081-K Deu 1 (Zz).txt",
            "Gy;1;Klasse 8;K;0;Deutsch 1;Herr Zz;3;Mo 3/4;0;;;;;;;;;ABC\n"
            "Zeh, Zoe;8a;;;;;;;;;;;;;;;;;;;;;;;;;;;;\n");
    }
    // Must run before the first list is opened. The clock it sets is program-wide and outlasts the
    // method, so the tests that call it finish with Clock::setNow(QDateTime()).
    void writeLists()
    {
        // The fixed day lies in 2025, the year in the name of the task file copied below, so the
        // result does not depend on the day the test runs.
        Clock::setNow(QDateTime(QDate(2025, 3, 10), QTime(9, 0)));
        ASSERT_NO_FATAL_FAILURE(folders());
        gm::PfadStandard = dir();
        copyFixture("exams/Abituraufgaben 2025.txt", "Abitur/Abituraufgaben 2025.txt");
        for (const Found& f : kFound) {
            // Null has to be ruled out before the text is dereferenced below. Three cases follow:
            // the browser row for the 071-WP2 list is null and skipped, its search row has text
            // and is written, and "Pr-101-Krs Mat 2 (Yi).txt" has an empty text and is copied from
            // the fixtures under exams/.
            if (!f.text)
                continue;
            if (*f.text)
                writeFile(f.file, f.text);
            else
                copyFixture(QString("exams/") + QFileInfo(f.file).fileName(), f.file);
        }
    }
};

} // namespace

// Runs all rows in one program session, so each round has to load the other course again, open the
// list, check it and clear away its window before the next begins.
TEST_F(FoundLists, AFoundListOpensInItsWindowOverTheCourseLoadedBefore)
{
    Startfenster* s = startProgram();
    ASSERT_TRUE(s);
    ASSERT_NO_FATAL_FAILURE(writeLists());
    const QString other = otherCourse();

    for (const Found& f : kFound) {
        const QString name = QString::fromLatin1(f.window);
        const QString file = path(f.file);
        // Names the case in failure messages, for example "07 Mat 2 (Xy).txt search", as the same
        // file occurs once for each way of opening it.
        const std::string row = QFileInfo(file).fileName().toStdString()
            + (f.entry == Entry::Search ? " search" : " browser");
        // another course loaded before, as its list's load makes it
        ASSERT_TRUE(gm::LeseDaten("UTF-8", other)) << row;
        {
            ScriptedDialogs d; // no message: the found list is read as it is
            // Exam and Abitur lists belong to the second result grid, course lists to the first.
            // "NotenPrufungenSEKI" therefore gives Listbox2 and "NotenSEKI" gives Listbox1.
            // Browser rows get a grid as well, but openFound does not touch it.
            Grid* found = name.startsWith("NotenPrufungen") || name == "NotenschrAbitur" ? s->ui.Listbox2
                                                                                         : s->ui.Listbox1;
            openFound(s, found, file, f.entry, row);
            // Lets work that the double-click has posted finish before the messages are counted
            // and the window is looked at.
            QApplication::processEvents();
            EXPECT_TRUE(d.messages().isEmpty()) << row << ": " << d.transcript.join(" / ").toStdString();
        }
        const Shown shown = shownBy(name);
        EXPECT_TRUE(shown.open) << row;
        EXPECT_EQ(canonical(shown.file), canonical(file)) << row;
        EXPECT_EQ(shown.first, QString(f.firstName)) << row;
        // Closes the expected window by its exact class name, not by the common prefix. The check
        // further down then shows that it has really gone and cannot pass for the window of the
        // next row.
        for (QWidget* t : QApplication::topLevelWidgets())
            if (QString(t->metaObject()->className()) == name) {
                ScriptedDialogs d;
                d.allowAnyMessage();
                t->close();
            }
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(shownBy(name).open) << row;
        // The browser is no "Noten..." window, so the loop above leaves it. It is closed here so
        // that the next browser row starts by opening it on its own folder.
        if (ListBrowser::exists())
            ListBrowser::existing()->close();
    }
    // Undoes the fixed time from writeLists, which would otherwise carry over into later tests in
    // the same process.
    Clock::setNow(QDateTime());
}

// A window built on a list (as a double-click opens it) reads that list, whatever course is
// loaded: a course list of its own stage or of another, or a course of names only.
TEST_F(FoundLists, AWindowBuiltOnAListReadsItWhateverCourseIsLoaded)
{
    ASSERT_TRUE(startProgram());
    ASSERT_NO_FATAL_FAILURE(writeLists());
    const QString seki = otherCourse();
    // "Yilmaz, Yan" again is a student of no list in kFound, so this course can be told from the
    // one the window should read.
    const QString upper = writeFile("Listen/SEK II/S3-P Bio 3 (Q).txt",
        "Gy;3;S3;P;0;Biologie 3;Herr Q;4;Di 3/4;0;;;40:60;;;;;-1;HH\n"
        "Yilmaz, Yan;S3;;;;;;;;;;;;;;;;;;;;;;;;;;;;\n");
    // Three states of the loaded course are crossed with five windows, fifteen cases in all. The
    // functions capture the local paths by reference and run while those are still in scope. An
    // ASSERT inside one leaves just that function.
    const struct {
        const char* how;
        std::function<void()> load;
    } loads[] = {
        { "a SEK I list", [&] { ASSERT_TRUE(gm::LeseDaten("UTF-8", seki)); } },
        { "an upper-school list", [&] { ASSERT_TRUE(gm::LeseDaten("UTF-8", upper)); } },
        { "the names of an exam list", [&] {
             ScriptedDialogs d;
             d.allowAnyMessage();
             // The exam window is opened only for the course it leaves behind. It has to be closed
             // again before the loop starts, since the loop builds a NotenPrufungenSEKI itself.
             NotenPrufungenSEKI::instanceWith(path("Pruefungen/Pr-101-Krs Mat 2 (Yi).txt"))->show();
             QApplication::processEvents();
             // Makes sure that names are in fact loaded; with an empty list this case would prove
             // nothing.
             ASSERT_FALSE(CurrentCourse::liste().isEmpty());
             closeReportWindows();
         } },
    };
    // The window classes offer instanceWith separately, so each call is wrapped to give the common
    // type QWidget*. The window is not visible until the test calls show().
    const struct {
        const char* window;
        std::function<QWidget*(const QString&)> open;
    } windows[] = {
        { "NotenSEKI", [](const QString& f) { return NotenSEKI::instanceWith(f); } },
        { "NotenStudienst", [](const QString& f) { return NotenStudienst::instanceWith(f); } },
        { "NotenVorstufe", [](const QString& f) { return NotenVorstufe::instanceWith(f); } },
        { "NotenPrufungenSEKI", [](const QString& f) { return NotenPrufungenSEKI::instanceWith(f); } },
        { "NotenschrAbitur", [](const QString& f) { return NotenschrAbitur::instanceWith(f); } },
    };
    for (const auto& load : loads) {
        for (const auto& w : windows) {
            const Found* f = nullptr;
            // Takes the first Search row for the window, and "!f" keeps later ones from replacing
            // it. "NotenVorstufe" thus gets the VS1-G list with "Vogt, Ida" and not the VS list
            // with "Wolf, Ute". Wrapping one name in QString makes this a comparison of text and
            // not of pointers.
            for (const Found& c : kFound)
                if (c.entry == Entry::Search && QString(c.window) == w.window && !f)
                    f = &c;
            ASSERT_TRUE(f) << w.window;
            const std::string row = std::string(w.window) + " over " + load.how;
            // Repeated for each window, because the window of the round before has read a list of
            // its own since.
            load.load();
            const QString file = path(f->file);
            {
                ScriptedDialogs d; // no question and no message: the list is the window's
                QWidget* opened = w.open(file);
                ASSERT_TRUE(opened) << row;
                // show() stays inside the lifetime of d, so a message that appears only on showing
                // is caught too.
                opened->show();
                QApplication::processEvents();
                EXPECT_TRUE(d.messages().isEmpty()) << row << ": " << d.transcript.join(" / ").toStdString();
            }
            const Shown shown = shownBy(w.window);
            EXPECT_EQ(canonical(shown.file), canonical(file)) << row;
            EXPECT_EQ(shown.first, QString(f->firstName)) << row;
            closeReportWindows(); // the exam windows' classes are "Noten..." too
        }
    }
    Clock::setNow(QDateTime());
}

// A found list whose name and header give no stage goes to the Vorstufe window, which reads it
// as a list of its kind: its folder is remembered as the upper school's, whatever course was
// loaded before.
TEST_F(FoundLists, AFoundListOfNoStageIsRememberedInTheFolderOfItsWindow)
{
    Startfenster* s = startProgram();
    ASSERT_TRUE(s);
    ASSERT_NO_FATAL_FAILURE(folders());
    // This folder is none of those set by folders(). If PfadNotenSEKII points to it afterwards,
    // opening the list is what changed it.
    ASSERT_TRUE(QDir().mkpath(path("Andere")));
    const QString seki = otherCourse();
    // The third header field, which names the stage in the other lists, is empty here, and so is
    // the student's second field. The file name holds no stage either.
    const QString file = writeFile("Andere/Bio Kurs (Xy).txt",
        "Gy;1;;K;0;Biologie 1;Frau X;4;Mo 1/2;0;;;40:60;0;;;;-1;HH\n"
        "Adam, Eva;;;;;3;;;;;;;2;;;;;;;;;;;;;;;\n");
    ASSERT_TRUE(gm::LeseDaten("UTF-8", seki));
    ASSERT_TRUE(gm::SEKI);
    {
        ScriptedDialogs d;
        // This message is expected, unlike in the tests above: the window says that the list is
        // not meant for it, yet it takes the list, as its path shows below. pending() is 0 once
        // the message has come.
        d.message("Die Liste ist nicht für die Vorstufe vorgesehen.");
        openFound(s, s->ui.Listbox1, file, Entry::Search, "no stage");
        QApplication::processEvents();
        EXPECT_EQ(d.pending(), 0) << d.transcript.join(" / ").toStdString();
    }
    EXPECT_EQ(canonical(shownBy("NotenVorstufe").file), canonical(file));
    EXPECT_EQ(gm::PfadNotenSEKII, QDir::toNativeSeparators(QFileInfo(file).absolutePath()));
    EXPECT_EQ(gm::PfadNoten, QDir::toNativeSeparators(path("Listen/SEK I")));
    closeReportWindows();
}

// A window opened from the menu after a found list was shown and closed is no found list: it asks
// which list to open.
TEST_F(E2ETest, AWindowOpenedAfterAFoundListAsksForItsList)
{
    Startfenster* s = startProgram();
    ASSERT_TRUE(s);
    ASSERT_TRUE(QDir().mkpath(path("Pruefungen")));
    ASSERT_TRUE(QDir().mkpath(path("PoP-Themen")));
    gm::PfadPruefnoten = path("Pruefungen");
    gm::PfadPoP = path("PoP-Themen");
    const QString file
        = copyFixture("exams/Pr-101-Krs Mat 2 (Yi).txt", "Pruefungen/Pr-101-Krs Mat 2 (Yi).txt");
    Grid* found = s->ui.Listbox2;
    const int r = found->AddRow(file);
    found->setCell(r, 1, "Pr-101-Krs Mat 2 (Yi).txt");
    found->setListIndex(r);
    {
        // No answer is prepared, as opening the found list is not supposed to need one.
        ScriptedDialogs d;
        s->Listbox2_DoubleClick();
    }
    ASSERT_TRUE(NotenPrufungenSEKI::exists());
    // Compared as plain text, without canonical(): the window has to keep the very path that stood
    // in the grid's row.
    EXPECT_EQ(NotenPrufungenSEKI::existing()->pfad(), file);
    NotenPrufungenSEKI::existing()->close();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Fatal on purpose. If the old window were still there, the steps below would look at it and
    // not at a newly opened one.
    ASSERT_FALSE(NotenPrufungenSEKI::exists());

    // Both ways in, the menu item and the start window's button, must lead to the same question.
    // The start window's pointer is captured by value.
    const struct {
        const char* how;
        std::function<void()> open;
    } ways[] = {
        { "menu item", [] { MenuBar1::instance().item("UeberPr")->trigger(); } },
        { "start button", [s] { click(s->ui.DruKompetnz1311); } },
    };
    for (const auto& way : ways) {
        {
            ScriptedDialogs d;
            // The null path plays a file dialog left without a choice. The window then exists with
            // an empty path and no rows, and pending() being 0 proves that the question was asked.
            d.openFile(QString(), "Wählen Sie eine Prüfungsnotenliste");
            way.open();
            QApplication::processEvents();
            EXPECT_EQ(d.pending(), 0) << way.how << ": " << d.transcript.join(" / ").toStdString();
        }
        ASSERT_TRUE(NotenPrufungenSEKI::exists()) << way.how;
        EXPECT_TRUE(NotenPrufungenSEKI::existing()->pfad().isEmpty()) << way.how;
        EXPECT_EQ(NotenPrufungenSEKI::existing()->ui.Listb->RowCount(), 0) << way.how;
        NotenPrufungenSEKI::existing()->close();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A list whose name gives no stage goes to the window of the stage its header names, from the
// list search and from the browser, and that window shows it without a word.
TEST_F(E2ETest, AFoundListWithoutAStageInItsNameOpensInTheWindowItsHeaderNames)
{
    Startfenster* s = startProgram();
    ASSERT_TRUE(s);
    Clock::setNow(QDateTime(QDate(2025, 3, 10), QTime(9, 0)));
    ASSERT_TRUE(QDir().mkpath(path("Listen")));
    // Both folder settings name the same folder, so where the file lies says nothing about its
    // stage; that leaves the header.
    gm::PfadNoten = path("Listen");
    gm::PfadNotenSEKII = path("Listen");
    // Six header values, three file names and two ways of opening make 36 cases. Each window is
    // reached through two spellings, such as "Klasse 9" and "081" for NotenSEKI.
    const struct {
        const char* field3;
        const char* window;
    } stages[] = {
        { "Klasse 9", "NotenSEKI" }, { "081", "NotenSEKI" }, { "Vorstufe", "NotenVorstufe" },
        { "VS1", "NotenVorstufe" }, { "S1", "NotenStudienst" }, { "Studienstufe", "NotenStudienst" },
    };
    // without a stage: a name of a class and subject, one starting with "S", one with neither
    const char* const names[] = { "Sport 9a (Xy).txt", "Stud Bio (Xy).txt", "Bio Kurs (Xy).txt" };
    const QString other = path("Listen/S3-P Bio 3 (Q).txt");
    writeFile("Listen/S3-P Bio 3 (Q).txt",
        "Gy;3;S3;P;0;Biologie 3;Herr Q;4;Di 3/4;0;;;40:60;;;;;-1;HH\nZeh, Zoe;S3;;;;;;;;;;;;;;;;;;;;;;;;;;;;\n");
    for (const auto& stage : stages) {
        for (const char* n : names) {
            for (Entry entry : { Entry::Search, Entry::Browser }) {
                const std::string row = std::string(n) + " / " + stage.field3
                    + (entry == Entry::Search ? " search" : " browser");
                const QString file = path(QString("Listen/") + n);
                // The same file is written anew for each case with the stage put in for %1, giving
                // "Gy;1;S1;K;..." for "S1". The students keep "9a" in their second field under all
                // six headers, so a choice made from that field would fail for four of them.
                writeFile(QString("Listen/") + n,
                    QString("Gy;1;%1;K;0;Deutsch 1;Frau X;4;Mo 1/2;0;;;40:60;0;;;;-1;HH\n"
                            "Adam, Eva;9a;;;;3;;;;;;;2;;;;;;;;;;;;;;;\n"
                            "Berg, Ann;9a;;;;1;;;;;;;4;;;;;;;;;;;;;;;\n")
                        .arg(stage.field3)
                        .toUtf8());
                ASSERT_TRUE(gm::LeseDaten("UTF-8", other)) << row;
                {
                    ScriptedDialogs d; // no message: the window is the list's
                    openFound(s, s->ui.Listbox1, file, entry, row);
                    QApplication::processEvents();
                    EXPECT_TRUE(d.messages().isEmpty()) << row << ": " << d.transcript.join(" / ").toStdString();
                }
                const Shown shown = shownBy(stage.window);
                EXPECT_TRUE(shown.open) << row;
                EXPECT_EQ(canonical(shown.file), canonical(file)) << row;
                EXPECT_EQ(shown.first, QString("Adam, Eva")) << row;
                // Also makes sure that neither of the other two course windows was opened beside
                // the right one. shownBy reports a missing window as not open, so no separate test
                // for existence is needed.
                for (const char* w : { "NotenSEKI", "NotenStudienst", "NotenVorstufe" }) {
                    if (QString(w) != stage.window) {
                        EXPECT_FALSE(shownBy(w).open) << row << ": " << w;
                    }
                }
                closeReportWindows();
                if (ListBrowser::exists())
                    ListBrowser::existing()->close();
            }
        }
    }
    Clock::setNow(QDateTime());
}

// A report window's own "Laden" of a list whose header names another stage shows it not: it
// says why, and the window and the program-wide course keep the list they had.
TEST_F(E2ETest, AReportWindowLoadsNoListWhoseHeaderNamesAnotherStage)
{
    ASSERT_TRUE(startProgram());
    ASSERT_TRUE(QDir().mkpath(path("Listen")));
    gm::PfadNoten = path("Listen");
    gm::PfadNotenSEKII = path("Listen");
    // The three own lists share the student "Zeh, Zoe" and differ in stage. The foreign list
    // starts with "Adam, Eva", so the first row alone shows whether the window kept its list.
    const QString seki = writeFile("Listen/081-K Deu 1 (Zz).txt",
        "Gy;1;Klasse 8;K;0;Deutsch 1;Herr Zz;3;Mo 3/4;0;;;;;;;;;ABC\nZeh, Zoe;8a;;;;;;;;;;;;;;;;;;;;;;;;;;;;\n");
    const QString vs = writeFile("Listen/VS1-K Deu 1 (Zz).txt",
        "Gy;1;VS1;K;0;Deutsch 1;Herr Zz;3;Mo 3/4;0;;;;;;;;;ABC\nZeh, Zoe;VS;;;;;;;;;;;;;;;;;;;;;;;;;;;;\n");
    const QString s1 = writeFile("Listen/S1-K Deu 1 (Zz).txt",
        "Gy;1;S1;K;0;Deutsch 1;Herr Zz;3;Mo 3/4;0;;;;;;;;;ABC\nZeh, Zoe;S1;;;;;;;;;;;;;;;;;;;;;;;;;;;;\n");
    // Each window meets one list of either other stage. The message depends on the window that
    // refuses, not on the stage of the list, so it is the same in both rows of a window.
    const struct {
        const char* window;
        QString own;
        const char* field3; // of the list without a stage in its name
        const char* message;
    } table[] = {
        { "NotenSEKI", seki, "S1", "Die Liste ist nicht für die Sekundarstufe I vorgesehen." },
        { "NotenSEKI", seki, "Vorstufe", "Die Liste ist nicht für die Sekundarstufe I vorgesehen." },
        { "NotenStudienst", s1, "Klasse 9", "Die Liste ist nicht für die Studienstufe vorgesehen." },
        { "NotenStudienst", s1, "VS1", "Die Liste ist nicht für die Studienstufe vorgesehen." },
        { "NotenVorstufe", vs, "091", "Die Liste ist nicht für die Vorstufe vorgesehen." },
        { "NotenVorstufe", vs, "Studienstufe", "Die Liste ist nicht für die Vorstufe vorgesehen." },
    };
    for (const auto& c : table) {
        const std::string row = std::string(c.window) + " / " + c.field3;
        // Written again in each round under one name. That name holds "9a" even when the header
        // says "S1", so for NotenSEKI the refusal has to come from the header.
        const QString foreign = writeFile("Listen/Sport 9a (Xy).txt",
            QString("Gy;2;%1;K;0;Deutsch 1;Frau X;4;Mo 1/2;0;;;40:60;0;;;;-1;HH\n"
                    "Adam, Eva;9a;;;;3;;;;;;;2;;;;;;;;;;;;;;;\n")
                .arg(c.field3)
                .toUtf8());
        ASSERT_TRUE(gm::LeseDaten("UTF-8", c.own)) << row;
        {
            ScriptedDialogs d;
            ASSERT_TRUE(WindowRegistry::openFile(c.window, c.own)) << row;
            QApplication::processEvents();
            EXPECT_TRUE(d.messages().isEmpty()) << row << ": " << d.transcript.join(" / ").toStdString();
        }
        // Confirms the starting state before the import; otherwise a window that was empty from
        // the start would be mistaken for one that lost its list.
        ASSERT_EQ(shownBy(c.window).first, QString("Zeh, Zoe")) << row;
        {
            ScriptedDialogs d;
            // The answers are queued before the import runs: first the file dialog, which hands
            // over the foreign list, then the refusal. pending() reaches 0 only if both have come.
            d.openFile(foreign, "Wählen Sie eine Kursliste");
            d.message(c.message);
            if (QString(c.window) == "NotenSEKI")
                NotenSEKI::existing()->Import_Action();
            else if (QString(c.window) == "NotenStudienst")
                NotenStudienst::existing()->Import_Action();
            else
                NotenVorstufe::existing()->Import_Action();
            QApplication::processEvents();
            EXPECT_EQ(d.pending(), 0) << row << ": " << d.transcript.join(" / ").toStdString();
        }
        const Shown shown = shownBy(c.window);
        // Three places have to agree that nothing changed: the window's path, its grid and the
        // program-wide course.
        EXPECT_EQ(canonical(shown.file), canonical(c.own)) << row;
        EXPECT_EQ(shown.first, QString("Zeh, Zoe")) << row;
        EXPECT_EQ(canonical(CurrentCourse::datei()), canonical(c.own)) << row;
        closeReportWindows();
    }
}

// A found list whose file has gone since the search is said to be gone, in the start window's
// search (the course loaded stays, no window opens) and in the window opened on it.
TEST_F(FoundLists, AFoundListWhoseFileHasGoneIsSaidToBeGone)
{
    Startfenster* s = startProgram();
    ASSERT_TRUE(s);
    // folders() is called and not writeLists(), so the folders exist but the lists named below do
    // not. What is missing is the file alone.
    ASSERT_NO_FATAL_FAILURE(folders());
    const QString other = otherCourse();
    const struct {
        const char* file;
        const char* window;
    } gone[] = {
        { "Listen/SEK I/071-WP2 Mat 2 (Xy).txt", "NotenSEKI" },
        { "Listen/SEK II/S1-K Bio 2 (Xy).txt", "NotenStudienst" },
        { "Listen/SEK II/VS1-G Mat 1 (Xy).txt", "NotenVorstufe" },
        { "Pruefungen/Pr-101-Krs Mat 2 (Yi).txt", "NotenPrufungenSEKI" },
        { "Abitur/schrAbi-Bio.txt", "NotenschrAbitur" },
    };
    for (const auto& g : gone) {
        const QString file = path(g.file);
        const QString name = QFileInfo(file).fileName();
        ASSERT_TRUE(gm::LeseDaten("UTF-8", other)) << g.window;
        {
            ScriptedDialogs d;
            d.message(QString::fromUtf8("Die Liste \"%1\" gibt es nicht mehr").arg(name));
            Grid* found = QString(g.window).startsWith("NotenPrufungen") || QString(g.window) == "NotenschrAbitur"
                ? s->ui.Listbox2
                : s->ui.Listbox1;
            // The row is built as in openFound's search branch, with a path that leads nowhere,
            // and goes through the same handlers.
            found->DeleteAllRows();
            const int r = found->AddRow(QDir::toNativeSeparators(file));
            found->setCell(r, 1, name);
            found->setListIndex(r);
            if (found == s->ui.Listbox1)
                s->Listbox1_DoubleClick();
            else
                s->Listbox2_DoubleClick();
            QApplication::processEvents();
            EXPECT_EQ(d.pending(), 0) << g.window << ": " << d.transcript.join(" / ").toStdString();
        }
        EXPECT_FALSE(shownBy(g.window).open) << g.window;
        // Path and data are both checked, since a failed load could keep the one and clear the
        // other. SchDat[1][1] is the name of the first student of the loaded course.
        EXPECT_EQ(gm::pfad, other) << g.window << ": the course loaded stays";
        EXPECT_EQ(gm::SchDat[1][1], "Zeh, Zoe") << g.window;
    }
    // the window opened on a list gone since it was found says so, and shows none
    const struct {
        const char* file;
        std::function<QWidget*(const QString&)> open;
        const char* window;
    } windows[] = {
        { "Listen/SEK I/071-WP2 Mat 2 (Xy).txt", [](const QString& f) { return NotenSEKI::instanceWith(f); }, "NotenSEKI" },
        { "Listen/SEK II/S1-K Bio 2 (Xy).txt", [](const QString& f) { return NotenStudienst::instanceWith(f); },
            "NotenStudienst" },
        { "Listen/SEK II/VS1-G Mat 1 (Xy).txt", [](const QString& f) { return NotenVorstufe::instanceWith(f); },
            "NotenVorstufe" },
        { "Pruefungen/Pr-101-Krs Mat 2 (Yi).txt",
            [](const QString& f) { return NotenPrufungenSEKI::instanceWith(f); }, "NotenPrufungenSEKI" },
        { "Abitur/schrAbi-Bio.txt", [](const QString& f) { return NotenschrAbitur::instanceWith(f); },
            "NotenschrAbitur" },
    };
    for (const auto& w : windows) {
        const QString file = path(w.file);
        // the window built on the list shows none, not the course loaded
        ASSERT_TRUE(gm::LeseDaten("UTF-8", other)) << w.window;
        // Declared outside the block because the window is still needed after the scripted dialogs
        // that accompany its opening have ended.
        QWidget* opened = nullptr;
        {
            ScriptedDialogs d;
            d.allowAnyMessage(); // the Abitur window's task file
            // Although other messages are allowed as well, this one stays required: pending() is 0
            // only after it has appeared.
            d.message(QString::fromUtf8("Die Liste \"%1\" gibt es nicht mehr").arg(QFileInfo(file).fileName()));
            opened = w.open(file);
            QApplication::processEvents();
            EXPECT_EQ(d.pending(), 0) << w.window << ": " << d.transcript.join(" / ").toStdString();
        }
        ASSERT_TRUE(opened) << w.window;
        opened->show();
        // Empty because the grid has no rows. "Zeh, Zoe" here would mean that the window had
        // fallen back on the loaded course.
        EXPECT_TRUE(shownBy(w.window).first.isEmpty()) << w.window;
        ScriptedDialogs d;
        d.allowAnyMessage();
        opened->close();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
