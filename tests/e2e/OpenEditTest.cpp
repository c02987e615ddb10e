// A value typed into a cell and not yet ended by Return counts: every window with a grade grid,
// closed by its title bar, by its exit button, by the program's quit, or loading another list,
// asks before the value is lost, and saved keeps it; a value its cell refuses is named and the
// window stays.
#include "support/OtherCourse.h"

#include "app/App.h"
#include "controls/AutoButton.h"
#include "controls/ToggleSwitch.h"
#include "exams/NotenPrufungenSEKI.h"
#include "exams/NotenschrAbitur.h"
#include "halfyear/NotenHalbjahr.h"
#include "reportgrades/NotenSEKI.h"
#include "reportgrades/NotenStudienst.h"
#include "reportgrades/NotenVorstufe.h"

#include <QCheckBox>
#include <QMenu>
#include <QRadioButton>
#include <QPointer>
#include <QTest>
#include <QToolButton>

namespace gm = globalsModule;

// Drives real windows through scripted dialogs to check when unsaved grades are asked about and
// what reaches the file. windows() describes each window as data and lambdas; rows() crosses that
// table with the four ways of leaving for OpenEdit, and backRows() joins it by name with
// takenBack() for TakenBackTest. Each test writes the list file afresh, opens the window on it,
// queues the dialog answers, acts, then compares file, grid and visibility. The answers have to be
// queued before the action, since the dialogs come up while it runs. The windows are
// application-wide instances, so the fixture's TearDown deletes whatever is still open before the
// next test.
class OpenEditBase;

namespace {

// rows() builds one test per value, so a new way needs its entry there, a case in go() and a name
// in nameOf().
enum class Way { CloseBox, ExitButton, Quit, Load };
const char* nameOf(Way w)
{
    switch (w) {
    case Way::CloseBox: return "CloseBox";
    case Way::ExitButton: return "ExitButton";
    case Way::Quit: return "Quit";
    case Way::Load: return "Load";
    }
    // Reached only by a value outside the four enumerators; the switch handles each of these
    // itself.
    return "";
}

// The close box, the exit button and the quit are all expected to ask this one question; only a
// load asks another, kept per window in replaceQuestion.
const char* kClose = "Wollen Sie das Fenster wirklich schließen?";

// One window of a grade grid, opened on its list file.
struct Window {
    // Serves as the key by which takenBack() finds its window and as the first part of the test
    // names, so it must be unique and hold only letters, digits or underscores, as GoogleTest
    // demands of parameter names.
    const char* name;
    QString file; // relative to the program folder
    // Written to disk before every opening, so no test sees what an earlier one saved.
    QByteArray text;
    // Opens the window on the file; dialogs of the opening answered quietly.
    std::function<QWidget*(OpenEditBase&, const QString& abs)> open;
    // The pointer belongs to the window: ask for it again after each action, and only while the
    // window still exists.
    std::function<Grid*(QWidget*)> grid;
    std::function<QWidget*(QWidget*)> exitButton, loadButton;
    // Both count from 0. Row 0 has to be the student whose line lineOfAdam() finds, as the file
    // check and the cell check speak of the same value.
    int row, col;
    // typed must be a value the cell accepts and the file does not hold yet. refused is one the
    // cell rejects; left empty, it says that the cells take any text.
    QString typed, refused;
    // Counts the parts between semicolons from 0 and need not equal col: column 6 of the Seki grid
    // is field 7, column 2 of the WrittenAbitur grid is field 1.
    int field; // the field of the student line the typed value goes to
    QString replaceQuestion; // the question before a load replaces unsaved data
    // Decides on which side of the question askedAndSaved() queues the answer to the open dialog.
    bool loadAsksFirst; // the load asks before its open dialog (else after it)
    bool saveDialog; // its save shows a save dialog
    // "Daten sichern" at the exit button saves and goes (else the window stays for the save
    // button)
    bool exitSaves = true;
};

template <class W> W* shown()
{
    ScriptedDialogs d;
    d.allowAnyMessage();
    W* w = W::instance();
    w->show();
    QApplication::processEvents();
    return w;
}

// The window opened on a list file, as a found list opens it; what it says is not the test's.
template <class W> W* shownOn(const QString& file)
{
    // The permission is meant for the opening alone; a test sets up its own script for what
    // follows.
    ScriptedDialogs d;
    d.allowAnyMessage();
    return othercourse::shownOn<W>(file);
}


// Needs at least 12 fields, because index 11 is written. Fields not set stay empty but keep their
// semicolons, so students(28) gives lines with 27 of them; field 7, the target of the three course
// windows, is empty and differs from any typed value.
QByteArray students(int fields)
{
    const char* names[] = { "Adam, Eva", "Berg, Ann" };
    QByteArray out;
    for (int s = 0; s < 2; ++s) {
        QList<QByteArray> f(fields);
        f[0] = names[s];
        f[1] = "9a";
        f[2] = "x";
        f[10] = QByteArray::number(10 + s);
        f[11] = "2";
        out += f.join(';') + '\n';
    }
    return out;
}

// A template, so that a table row can name the accessor for its class directly. The cast is
// unchecked: the class given must be the one that the row's open returns.
template <class W> Grid* listb(QWidget* w) { return static_cast<W*>(w)->ui.Listb; }
template <class W> Grid* listBox1(QWidget* w) { return static_cast<W*>(w)->ui.ListBox1; }

// Declared ahead because a fixture test below loops over the table, while the definition has to
// follow OpenEditBase, whose members its lambdas call.
std::vector<Window> windows();

} // namespace

// Holds its own copy of the Window, so a parameter stays valid after the vector from windows() is
// gone.
struct Row {
    Window w;
    Way way;
    std::string name;
};
// GoogleTest finds this by the namespace of Row; without it a failing case would be printed as raw
// bytes.
void PrintTo(const Row& r, std::ostream* os) { *os << r.name; }

class OpenEditBase : public OtherCourseTest
{
public:
    // Frees the windows a test left open, whatever state a failed check left them in. Messages are
    // allowed, since a window with unsaved data may still speak up as it goes.
    void TearDown() override
    {
        ScriptedDialogs d;
        d.allowAnyMessage();
        // Deleting one window can take others with it; the QPointer entries turn null then and the
        // loop below passes over them.
        QList<QPointer<QWidget>> open;
        // Collects first and deletes later, as the list of top-level widgets changes with each
        // delete. Menus are left out, and so are windows with a parent, which go together with
        // that parent.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (!qobject_cast<QMenu*>(w) && !w->parentWidget())
                open << w;
        for (const QPointer<QWidget>& w : open)
            if (w) {
                // Switched off first so that a close during the destruction cannot schedule a
                // second delete of the same object.
                w->setAttribute(Qt::WA_DeleteOnClose, false);
                delete w.data();
            }
        Druckeinstellung::destroyInstance();
        // processEvents() called outside an event loop leaves deferred deletes waiting. Sending
        // them here frees windows that closed themselves before the base class clears up.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        OtherCourseTest::TearDown();
    }
    // The window opened on its file, the typed value open in its cell.
    QWidget* typedAndOpen(const Window& w, const QString& abs)
    {
        // The function returns a value, so the fatal ASSERT macros cannot be used in it; it
        // reports the failure, returns null, and the callers assert on that.
        QWidget* win = w.open(*this, abs);
        EXPECT_TRUE(win);
        if (!win)
            return nullptr;
        Grid* g = w.grid(win);
        ::typeInto(g, w.row, w.col, w.typed);
        // The premise of these tests: no Return has been sent, so the value stands in the cell's
        // editor and is not yet ended.
        EXPECT_TRUE(g->isEditing());
        return win;
    }
    // The first student's line in the file, and a field of it.
    QString lineOfAdam(const QString& rel) const
    {
        // Two spellings are matched because the Abitur list puts a number and a colon before the
        // name, as in "12:Muster, Anna(w)". The pattern tries "\r\n" first, so that a Windows line
        // end counts as one break.
        for (const QString& l : QString::fromUtf8(readFile(rel)).split(QRegularExpression("\r\n|\n|\r")))
            if (l.startsWith("Adam, Eva") || l.contains(":Muster, Anna"))
                return l;
        // Has no semicolon, so for the fields in the table, all above 0, fieldOfAdam() yields an
        // empty string that matches no typed value.
        return "(no line)";
    }
    QString fieldOfAdam(const QString& rel, int field) const { return lineOfAdam(rel).split(';').value(field); }
    // The way done; d holds the answers.
    void askedAndSaved(const Row& r, const Window& w);
    // Only performs the action and answers nothing itself; the caller's ScriptedDialogs must
    // already hold the answers.
    static void go(const Window& w, QWidget* win, Way way)
    {
        switch (way) {
        case Way::CloseBox:
            win->close();
            break;
        case Way::ExitButton:
            QTest::mouseClick(w.exitButton(win), Qt::LeftButton);
            break;
        case Way::Quit:
            App::quit();
            break;
        case Way::Load:
            QTest::mouseClick(w.loadButton(win), Qt::LeftButton);
            break;
        }
        // Lets events posted by the action run before the caller looks at the window.
        QApplication::processEvents();
    }
};

// Kept apart from OpenEditBase so that the plain TEST_F tests on the base run once and not once
// per row.
class OpenEdit : public OpenEditBase, public ::testing::WithParamInterface<Row>
{
};

// The value w.typed, open in its cell, is asked for on the way r.way and saved.
void OpenEditBase::askedAndSaved(const Row& r, const Window& w)
{
    // Set before the opening. The exam window's opener later points PfadNoten at its own folder,
    // so these assignments must not move behind typedAndOpen().
    gm::PfadNoten = path("Kurse");
    gm::PfadNotenSEKII = path("Kurse");
    QDir().mkpath(path("Kurse"));
    const QString abs = writeFile(w.file, w.text);
    // Becomes null when the window is deleted on closing, which the checks after go() rely on.
    QPointer<QWidget> win = typedAndOpen(w, abs);
    ASSERT_TRUE(win);
    // Without this the final check would prove nothing. In ClassTest the field holds "9" and "7"
    // is typed, so finding "7" later means that it was saved.
    ASSERT_NE(fieldOfAdam(w.file, w.field), w.typed);
    ScriptedDialogs d;
    d.allowAnyMessage();
    const bool load = r.way == Way::Load;
    // This window shows its open dialog before the question, so the file is chosen first; the same
    // list is picked again.
    if (load && !w.loadAsksFirst)
        d.openFile(abs);
    d.message(load ? w.replaceQuestion : QString(kClose), "Daten sichern");
    // No save dialog is queued for Studienstufe and Vorstufe at the exit button, where "Daten
    // sichern" keeps the window open instead. At their close box, quit and load it is queued as
    // for the others.
    if (w.saveDialog && (r.way != Way::ExitButton || w.exitSaves))
        d.saveFile(abs);
    // An empty name cancels the open dialog. The question and the save are over by then, so the
    // file can be checked without another list being loaded.
    if (load && w.loadAsksFirst)
        d.openFile("");
    go(w, win, r.way);
    EXPECT_TRUE(d.shown(load ? w.replaceQuestion : QString(kClose))) << d.transcript.join(" / ");
    // Saved, or (an exit button whose "Daten sichern" leaves the saving to the save button)
    // still shown in the open window.
    const bool kept = fieldOfAdam(w.file, w.field) == w.typed
        || (win && win->isVisible() && w.grid(win)->Cell(w.row, w.col) == w.typed);
    EXPECT_TRUE(kept) << "file: " << lineOfAdam(w.file) << "; " << d.transcript.join(" / ");
}

TEST_P(OpenEdit, TheTypedValueIsAskedForAndSaved) { askedAndSaved(GetParam(), GetParam().w); }

// Escape on the question leaves the window as it is: open, the typed value in its cell, the
// file untouched.
TEST_P(OpenEdit, EscapeKeepsTheWindowAsItIs)
{
    const Row& r = GetParam();
    // The exit button and load rows are skipped, not left out of the table, as both parameterised
    // tests of this suite share the same rows.
    if (r.way != Way::CloseBox && r.way != Way::Quit)
        GTEST_SKIP() << "the close question";
    gm::PfadNoten = path("Kurse");
    gm::PfadNotenSEKII = path("Kurse");
    QDir().mkpath(path("Kurse"));
    const QString abs = writeFile(r.w.file, r.w.text);
    QPointer<QWidget> win = typedAndOpen(r.w, abs);
    ASSERT_TRUE(win);
    // Read after the typing, so the comparison below covers what the question and Escape do to the
    // file.
    const QByteArray before = readFile(r.w.file);
    ScriptedDialogs d;
    d.message(kClose, ScriptedDialogs::Escape);
    go(r.w, win, r.way);
    EXPECT_TRUE(win && win->isVisible()) << d.transcript.join(" / ");
    EXPECT_EQ(readFile(r.w.file), before);
    // A failed EXPECT does not end the test, so a window that did go must not be touched here.
    if (win) {
        EXPECT_EQ(r.w.grid(win)->Cell(r.w.row, r.w.col), r.w.typed);
    }
}

TEST_P(OpenEdit, ARefusedValueIsNamedAndTheWindowStays)
{
    const Row& r = GetParam();
    // A copy, because typedAndOpen() types w.typed and the value to refuse has to be put in its
    // place; the parameter itself is const.
    Window w = r.w;
    if (r.w.refused.isEmpty()) {
        // Its cells take any text (the computation names what it cannot use): such a value is
        // asked for as any other and saved as typed.
        w.typed = QStringLiteral("abc");
        askedAndSaved(r, w);
        return;
    }
    gm::PfadNoten = path("Kurse");
    gm::PfadNotenSEKII = path("Kurse");
    QDir().mkpath(path("Kurse"));
    const QString abs = writeFile(r.w.file, r.w.text);
    w.typed = r.w.refused;
    QPointer<QWidget> win = typedAndOpen(w, abs);
    ASSERT_TRUE(win);
    const QByteArray before = readFile(r.w.file);
    const QString cellBefore = r.w.grid(win)->Cell(w.row, w.col);
    ScriptedDialogs d;
    // The refusal is worded differently from window to window, so any message is let through. That
    // would let a close or load question pass too, hence the explicit checks below that neither
    // was shown.
    d.allowAnyMessage();
    if (r.way == Way::Load && !r.w.loadAsksFirst)
        d.openFile(abs);
    go(w, win, r.way);
    // Fatal, since the grid is read through this pointer further down.
    ASSERT_TRUE(win) << d.transcript.join(" / ");
    EXPECT_TRUE(win->isVisible()) << "the window stays";
    EXPECT_FALSE(d.messages().isEmpty()) << "the refused value is named";
    EXPECT_FALSE(d.shown(kClose)) << d.transcript.join(" / ");
    EXPECT_FALSE(d.shown(r.w.replaceQuestion)) << d.transcript.join(" / ");
    // The refused text must not have reached the cell: for Seki "9" is typed and the cell may hold
    // anything but that.
    EXPECT_NE(r.w.grid(win)->Cell(w.row, w.col), w.typed);
    EXPECT_EQ(readFile(r.w.file), before);
    (void)cellBefore;
}

// A count its cell takes with a warning beside it ("07" unexcused hours, put into its form "7",
// above the hours absent) is no refusal: the close goes on to its question and the window goes.
TEST_F(OpenEditBase, AValueTakenWithAWarningDoesNotStopTheClose)
{
    gm::PfadNoten = path("Kurse");
    gm::PfadNotenSEKII = path("Kurse");
    QDir().mkpath(path("Kurse"));
    for (const Window& base : windows()) {
        const QString name = QString::fromLatin1(base.name);
        // Only the three course windows have the column of hours this test types into.
        if (name != "Seki" && name != "Studienstufe" && name != "Vorstufe")
            continue;
        // Column and value are replaced in a copy; field still points at the old column, which
        // does no harm as this test does not read the file back.
        Window w = base;
        w.col = 3; // the unexcused hours of the first half-year
        w.typed = QStringLiteral("07");
        const QString abs = writeFile(w.file, w.text);
        QPointer<QWidget> win = typedAndOpen(w, abs);
        ASSERT_TRUE(win) << w.name;
        ScriptedDialogs d;
        // The message counts lines from 1, so grid row 0 appears as "Zeile 1". It comes before the
        // close question because the open value is taken first.
        d.message("Die unentschuldigten Fehlzeiten dürfen die Gesamtfehlzeiten nicht überschreiten! Zeile 1");
        d.message(kClose, "Schließen");
        go(w, win, Way::CloseBox);
        EXPECT_TRUE(d.shown(kClose)) << w.name << ": " << d.transcript.join(" / ").toStdString();
        // Covers both endings: the window already deleted, or hidden with its delete still
        // pending.
        EXPECT_TRUE(!win || !win->isVisible()) << w.name << " went";
        // Finishes that delete before the next turn of the loop opens another window.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

namespace {

// Builds only data and lambdas and opens nothing, so it can run while the tests are being
// registered and again inside a test.
std::vector<Window> windows()
{
    // One header line, then the two students. The header belongs to its window and its first line
    // must stay in front.
    const QByteArray seki = "Gy;2;Klasse 9;K;0;Deutsch 1;Frau X;4;Mo 1/2;0;;;40:60;0;;;;-1;HH\n" + students(28);
    const QByteArray stud = "Gy;1;S1;K;0;Biologie 2;Frau X;4;Mo 1/2;0;;;40:60;;;Zellen;60;-1;HH\n" + students(30);
    const QByteArray vs = "Gy;1;VS1;G;0;Mathematik 1;Herr Abc;4;Mo 1/2;2;;;40:60;0;;Zahlen;4/3;11;HH\n" + students(30);
    // The argument only carries a type: a null pointer cast to W* is passed, W is read from
    // decltype, and the pointer is never followed.
    auto report = [](auto* tag) {
        using W = std::remove_pointer_t<decltype(tag)>;
        return [](OpenEditBase&, const QString& abs) -> QWidget* {
            return othercourse::openWith<W>(abs, true);
        };
    };
    const QString reload = "Wollen Sie wirklich neu laden?";
    // The entries are filled by position, so a new member of Window belongs at the end with a
    // default. In ClassTest 0, 1, "7", "12", 1 stand for row, column, typed, refused and field.
    // The extra false closing Studienstufe and Vorstufe is exitSaves, which is true elsewhere.
    std::vector<Window> w {
        { "ClassTest", "Arbeiten/A1-T.txt",
            "StS;081;K;Mathematik 1;Herr Xy;1;P\nA1;A2;;;;;;;;\n10;10;;;;;;;;\n85;70;55;40;25;10;\n"
            "Adam, Eva;9;9;;;;;;;;;18;E1 \nBerg, Jan;5;4;;;;;;;;;9;E4-\n",
            [](OpenEditBase&, const QString& abs) -> QWidget* {
                NoteArbeit::vergessen();
                // The script has to stand before the window is created, because the question and
                // the open dialog belong to its opening; "Laden" chooses loading over a new list.
                ScriptedDialogs d;
                d.allowAnyMessage();
                d.message("Soll eine  Liste mit einer Arbeit geladen oder eine neu erstellt werden?", "Laden");
                d.openFile(abs, "Wählen Sie eine Liste mit einer Arbeit");
                NoteArbeit* n = NoteArbeit::instance();
                n->show();
                QApplication::processEvents();
                return n;
            },
            listBox1<NoteArbeit>,
            [](QWidget* w) -> QWidget* { return static_cast<NoteArbeit*>(w)->ui.Ausgang11; },
            [](QWidget* w) -> QWidget* { return static_cast<NoteArbeit*>(w)->ui.Import; },
            0, 1, "7", "12", 1, "Soll die Liste trotzdem ersetzt werden?", true, true },
        { "HalfYear", "Halbjahr/H-Liste.txt",
            "Gy;082;K;Mathematik 1;Herr Xy;N\nKA 1(s);mdl;;;;;;;;;;;;\n50;50;;;;;;;;;;;;\n"
            "Adam, Eva;2;3;;;;;;;;;;;;\nBerg, Jan;1;2;;;;;;;;;;;;\n",
            [](OpenEditBase& t, const QString& abs) -> QWidget* {
                gm::PfadHj = QDir::toNativeSeparators(t.path("Halbjahr"));
                ScriptedDialogs d;
                d.allowAnyMessage();
                d.message("Soll eine Halbjahresliste geladen oder eine neu erstellt werden?", "Laden");
                d.openFile(abs, "Wählen Sie eine Datei");
                NotenHalbjahr* n = NotenHalbjahr::instance();
                n->show();
                QApplication::processEvents();
                return n;
            },
            listBox1<NotenHalbjahr>,
            [](QWidget* w) -> QWidget* { return static_cast<NotenHalbjahr*>(w)->ui.Ausgang1; },
            [](QWidget* w) -> QWidget* { return static_cast<NotenHalbjahr*>(w)->ui.Import; },
            0, 1, "4", "", 1, "Soll die Liste trotzdem ersetzt werden?", false, false },
        { "Seki", "Kurse/092-K Deu 1 (Xy).txt", seki, report((NotenSEKI*)nullptr), listb<NotenSEKI>,
            [](QWidget* w) -> QWidget* { return static_cast<NotenSEKI*>(w)->ui.Ausgang1; },
            [](QWidget* w) -> QWidget* { return static_cast<NotenSEKI*>(w)->ui.Import; },
            0, 6, "4", "9", 7, reload, true, true },
        { "Studienstufe", "Kurse/S1-K Bio 2 (Xy).txt", stud, report((NotenStudienst*)nullptr), listb<NotenStudienst>,
            [](QWidget* w) -> QWidget* { return static_cast<NotenStudienst*>(w)->ui.Ausgang1; },
            [](QWidget* w) -> QWidget* { return static_cast<NotenStudienst*>(w)->ui.Import; },
            0, 6, "13", "16", 7, reload, true, true, false },
        { "Vorstufe", "Kurse/VS1-G Mat 1 (Abc).txt", vs, report((NotenVorstufe*)nullptr), listb<NotenVorstufe>,
            [](QWidget* w) -> QWidget* { return static_cast<NotenVorstufe*>(w)->ui.Ausgang1; },
            [](QWidget* w) -> QWidget* { return static_cast<NotenVorstufe*>(w)->ui.Import; },
            0, 6, "4", "abc", 7, reload, true, true, false },
        { "SekIExam", "Pruefungen/Pr-Liste.txt",
            "Gy;Klasse 10;Krs;Mathematik 2;Herr Yi;Pr\nAdam, Eva;;;2;;;3;2;;2;MSA;;;;;;;\n"
            "Berg, Ben;;;4;;;4;4;;4;ESA;;;;;;;\n",
            [](OpenEditBase& t, const QString& abs) -> QWidget* {
                QDir().mkpath(t.path("PoP-Themen"));
                gm::PfadPruefnoten = t.path("Pruefungen");
                gm::PfadPoP = t.path("PoP-Themen");
                // Replaces the course folder that a test may have set before calling open.
                gm::PfadNoten = t.dir();
                return shownOn<NotenPrufungenSEKI>(abs);
            },
            listb<NotenPrufungenSEKI>,
            [](QWidget* w) -> QWidget* { return static_cast<NotenPrufungenSEKI*>(w)->ui.Ausg; },
            [](QWidget* w) -> QWidget* { return static_cast<NotenPrufungenSEKI*>(w)->ui.Import; },
            0, 3, "4", "7", 3, reload, true, true },
        { "WrittenAbitur", "Abitur/schrAbi-Bio.txt",
            "GK;Biologie;3;Frau Xy;Bio;;;gA;Gymnasium Nord;B3;sAbi\n"
            "12:Muster, Anna(w);11;12;+1;;12;4;5;6;;;;;;;;;;;;;;Biologie gA Ökologie;-1\n"
            "1234:Berg, Ben(m);10;11;;;;;;;;;;;;;;;;;;;;Biologie gA Genetik\n",
            [](OpenEditBase& t, const QString& abs) -> QWidget* {
                // Fixes the date within 2025, the year in the name of the tasks file copied below,
                // so the result does not depend on the day of the run.
                Clock::setNow(QDateTime(QDate(2025, 3, 10), QTime(9, 0)));
                gm::PfadAbitur = t.path("Abitur");
                gm::start = false;
                t.copyFixture("exams/Abituraufgaben 2025.txt", "Abitur/Abituraufgaben 2025.txt");
                CurrentCourse::leeren(false);
                return shownOn<NotenschrAbitur>(abs);
            },
            listb<NotenschrAbitur>,
            [](QWidget* w) -> QWidget* { return static_cast<NotenschrAbitur*>(w)->ui.Ausgang1; },
            [](QWidget* w) -> QWidget* { return static_cast<NotenschrAbitur*>(w)->ui.Import; },
            0, 2, "9", "16", 1, reload, true, true },
    };
    return w;
}

// Seven windows times four ways make 28 cases, with names such as "Seki_Quit".
std::vector<Row> rows()
{
    std::vector<Row> r;
    for (const Window& w : windows())
        for (Way way : { Way::CloseBox, Way::ExitButton, Way::Quit, Way::Load })
            r.push_back({ w, way, std::string(w.name) + "_" + nameOf(way) });
    return r;
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Windows, OpenEdit, ::testing::ValuesIn(rows()),
    [](const ::testing::TestParamInfo<Row>& info) { return info.param.name; });

// What the teacher did and took back leaves the save writing what the file holds: the close
// asks nothing. Unsaved is what the save would write differing from the file as read or last
// saved.
namespace {

// A cell typed and ended by Return.
void enter(Grid* g, int row, int col, const QString& text)
{
    ::typeInto(g, row, col, text);
    // Return makes the cell take or refuse the value. A refusal brings a message, so callers need
    // a script that allows it.
    keyIntoGrid(g, Qt::Key_Return);
    QApplication::processEvents();
}
// The cursor goes to the end first, so the Backspaces remove just what was typed: a field reading
// "10" becomes "100" and then "10" again. The field must accept each character of text, or a
// Backspace would cut into the old content.
void typeAndDelete(QLineEdit* e, const QString& text)
{
    e->setFocus();
    e->end(false);
    QTest::keyClicks(e, text);
    for (int i = 0; i < text.size(); ++i)
        QTest::keyClick(e, Qt::Key_Backspace);
    QApplication::processEvents();
}
void clickTwice(QAbstractButton* b)
{
    QTest::mouseClick(b, Qt::LeftButton);
    QTest::mouseClick(b, Qt::LeftButton);
    QApplication::processEvents();
}

// run gets the open window and must leave it so that a save would write what the file already
// holds.
struct TakenBack {
    const char* window; // a name of windows()
    const char* what;
    std::function<void(QWidget*)> run;
};

// The lambdas capture by value because they outlive this function and its two local cast helpers.
std::vector<TakenBack> takenBack()
{
    auto arbeit = [](QWidget* w) { return static_cast<NoteArbeit*>(w); };
    auto halbjahr = [](QWidget* w) { return static_cast<NotenHalbjahr*>(w); };
    return {
        { "ClassTest", "TypedBack", [=](QWidget* w) {
              // The file holds "9" for this cell: "10" makes the list differ, the second entry
              // brings it back. The other TypedBack cases likewise end on the value of their file.
              enter(arbeit(w)->ui.ListBox1, 0, 1, "10");
              enter(arbeit(w)->ui.ListBox1, 0, 1, "9");
          } },
        { "ClassTest", "RefusedGivenBack", [=](QWidget* w) { enter(arbeit(w)->ui.ListBox1, 0, 1, "12"); } },
        { "ClassTest", "TaskNameTypedAndDeleted", [=](QWidget* w) { typeAndDelete(arbeit(w)->ui.S[0], "x"); } },
        { "ClassTest", "MaximumTypedAndDeleted", [=](QWidget* w) { typeAndDelete(arbeit(w)->ui.pz[0], "0"); } },
        { "ClassTest", "CornerTypedAndDeleted", [=](QWidget* w) { typeAndDelete(arbeit(w)->ui.E[0], "5"); } },
        { "ClassTest", "ModeSwitchedAndBack", [=](QWidget* w) {
              // The order matters: the last click has to return to the mode the list was opened
              // in.
              QTest::mouseClick(arbeit(w)->ui.RadioProzent, Qt::LeftButton);
              QTest::mouseClick(arbeit(w)->ui.RadioPunkte, Qt::LeftButton);
              QApplication::processEvents();
          } },
        { "ClassTest", "LevelBoxTickedAndUnticked", [=](QWidget* w) { clickTwice(arbeit(w)->ui.CheckBox2); } },
        { "HalfYear", "TypedBack", [=](QWidget* w) {
              enter(halbjahr(w)->ui.ListBox1, 0, 1, "3");
              enter(halbjahr(w)->ui.ListBox1, 0, 1, "2");
          } },
        { "HalfYear", "HeadingTypedAndDeleted", [=](QWidget* w) { typeAndDelete(halbjahr(w)->ui.S[0], "x"); } },
        { "HalfYear", "PercentageTypedAndDeleted", [=](QWidget* w) { typeAndDelete(halbjahr(w)->ui.p[0], "5"); } },
        { "HalfYear", "BoxTickedAndUnticked", [=](QWidget* w) { clickTwice(halbjahr(w)->ui.ImEx[0]); } },
        { "SekIExam", "TypedBack", [](QWidget* w) {
              Grid* g = static_cast<NotenPrufungenSEKI*>(w)->ui.Listb;
              enter(g, 0, 3, "3");
              enter(g, 0, 3, "2");
          } },
        { "SekIExam", "RefusedGivenBack", [](QWidget* w) { enter(static_cast<NotenPrufungenSEKI*>(w)->ui.Listb, 0, 3, "7"); } },
        { "SekIExam", "TypedAndDeleted", [](QWidget* w) {
              // Differs from TypedBack in that the detour happens inside one open editor: "2",
              // then "24", then "2" again, and only this last text is ended by Return.
              Grid* g = static_cast<NotenPrufungenSEKI*>(w)->ui.Listb;
              ::typeInto(g, 0, 3, "2");
              QTest::keyClick(g->ActiveEditor(), Qt::Key_4);
              QTest::keyClick(g->ActiveEditor(), Qt::Key_Backspace);
              keyIntoGrid(g, Qt::Key_Return);
          } },
        { "SekIExam", "SchoolFormSwitchedAndBack", [](QWidget* w) {
              ToggleSwitch* t = static_cast<NotenPrufungenSEKI*>(w)->ui.StS;
              QTest::mouseClick(t, Qt::LeftButton);
              QTest::mouseClick(t, Qt::LeftButton);
              QApplication::processEvents();
          } },
        { "WrittenAbitur", "TaskTickedAndUnticked", [](QWidget* w) {
              Grid* g = static_cast<NotenschrAbitur*>(w)->ui.Listb;
              clickGridCell(g, 0, NotenschrAbitur::ColA);
              clickGridCell(g, 0, NotenschrAbitur::ColA);
              QApplication::processEvents();
          } },
        { "WrittenAbitur", "TypedBack", [](QWidget* w) {
              Grid* g = static_cast<NotenschrAbitur*>(w)->ui.Listb;
              enter(g, 0, 2, "9");
              enter(g, 0, 2, "11");
          } },
        { "WrittenAbitur", "RefusedGivenBack", [](QWidget* w) { enter(static_cast<NotenschrAbitur*>(w)->ui.Listb, 0, 2, "16"); } },
    };
}

struct BackRow {
    Window w;
    TakenBack t;
    std::string name;
};
void PrintTo(const BackRow& r, std::ostream* os) { *os << r.name; }

// An entry whose window name matches no row of windows() yields no test at all, so the names must
// agree exactly. The result is one case per entry, such as "ClassTest_TypedBack".
std::vector<BackRow> backRows()
{
    std::vector<BackRow> out;
    for (const TakenBack& t : takenBack())
        for (const Window& w : windows())
            if (QLatin1String(w.name) == QLatin1String(t.window))
                out.push_back({ w, t, std::string(t.window) + "_" + t.what });
    return out;
}

} // namespace

class TakenBackTest : public OpenEditBase, public ::testing::WithParamInterface<BackRow>
{
};

TEST_P(TakenBackTest, TheCloseAsksNothing)
{
    const BackRow& r = GetParam();
    // No course folder is set here, as takenBack() names none of the windows whose lists lie in
    // "Kurse".
    const QString abs = writeFile(r.w.file, r.w.text);
    QPointer<QWidget> win = r.w.open(*this, abs);
    ASSERT_TRUE(win);
    const QByteArray before = readFile(r.w.file);
    {
        // The inner block ends this permissive script before the close, which must get by without
        // it.
        ScriptedDialogs d;
        d.allowAnyMessage(); // a refused entry is named
        r.t.run(win);
    }
    ScriptedDialogs d; // no question
    win->close();
    QApplication::processEvents();
    // A window deleted on closing and one merely hidden both count as closed.
    EXPECT_FALSE(win && win->isVisible()) << d.transcript.join(" / ");
    // Shows that the silent close did not write the file either.
    EXPECT_EQ(readFile(r.w.file), before);
}

// What the teacher changed and did not take back still asks.
TEST_P(TakenBackTest, AChangeLeftStandingStillAsks)
{
    const BackRow& r = GetParam();
    const QString abs = writeFile(r.w.file, r.w.text);
    QPointer<QWidget> win = r.w.open(*this, abs);
    ASSERT_TRUE(win);
    {
        ScriptedDialogs d;
        d.allowAnyMessage();
        r.t.run(win);
        // Typed after the change was taken back and ended by Return, so the window has to notice a
        // real difference even after an earlier one was undone: in ClassTest the cell ends on "7"
        // against "9" in the file.
        enter(r.w.grid(win), r.w.row, r.w.col, r.w.typed);
    }
    ScriptedDialogs d;
    // "Schließen" gives up the change, so no save dialog is queued.
    d.message(kClose, "Schließen");
    win->close();
    QApplication::processEvents();
    EXPECT_FALSE(win && win->isVisible()) << d.transcript.join(" / ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Windows, TakenBackTest, ::testing::ValuesIn(backRows()),
    [](const ::testing::TestParamInfo<BackRow>& info) { return info.param.name; });

// The enciphered form ticked alone changes what the save writes (the other file): the close
// asks; ticked back, it asks nothing.
TEST_F(OpenEditBase, TheEncipheredFormTickedIsUnsaved)
{
    for (const Window& w : windows()) {
        // Reset for each window; it stays null for those that are neither of the two exam classes
        // asked for below.
        QCheckBox* box = nullptr;
        const QString abs = writeFile(w.file, w.text);
        QPointer<QWidget> win = w.open(*this, abs);
        ASSERT_TRUE(win);
        if (auto* e = qobject_cast<NotenPrufungenSEKI*>(win.data()))
            box = e->ui.verschlu;
        else if (auto* a = qobject_cast<NotenschrAbitur*>(win.data()))
            box = a->ui.verschlu;
        if (!box) {
            // Without the box there is nothing to test. The window is deleted directly, with
            // delete on close switched off as in TearDown().
            win->setAttribute(Qt::WA_DeleteOnClose, false);
            delete win.data();
            continue;
        }
        // Only the box is changed, no grade, so the question can come from the form of the file
        // alone.
        QTest::mouseClick(box, Qt::LeftButton);
        {
            ScriptedDialogs d;
            d.message(kClose, "Daten sichern");
            d.saveFile(""); // the save cancelled: the window stays
            win->close();
            QApplication::processEvents();
        }
        EXPECT_TRUE(win && win->isVisible()) << w.name;
        // The cancelled save must have left the box ticked, since this click is meant to take it
        // back to the form the list was read in.
        QTest::mouseClick(box, Qt::LeftButton);
        {
            ScriptedDialogs d; // no question
            win->close();
            QApplication::processEvents();
        }
        EXPECT_FALSE(win && win->isVisible()) << w.name;
        // Frees the closed window before the next one is opened.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
