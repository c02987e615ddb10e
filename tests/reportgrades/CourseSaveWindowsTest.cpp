// The one course-list save procedure as the three report-grade windows use it: a window
// without students, the plain twin of an enciphered list, the encipherment box after a load.
#include "ReportCourseTest.h"
#include "StudienstTestEnv.h"

#include "core/CoreEvents.h"
#include "core/CourseLoad.h"
#include "core/ShownCourse.h"
#include "core/globalsModule.h"
#include "platform/Clock.h"
#include "platform/FileIO.h"
#include "printing/Druckeinstellung.h"
#include "printing/Drucken.h"
#include "core/FileStamp.h"
#include "support/GradeWindowTest.h"
#include "support/GridInput.h"
#include "support/ScriptedDialogs.h"
#include "support/TestEnv.h"
#include "support/Said.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <type_traits>

namespace gm = globalsModule;

namespace {

// The name starts with the stage code: 09 for the class followed by 2 for the half-year. The
// header gives the same class in its long form, "Klasse 9", in field 3 and the half-year in field
// 2.
const QString kSekiName = QStringLiteral("092-K Deu 1 (Xy).txt");
const QString kSekiHeader = QStringLiteral("Gy;2;Klasse 9;K;0;Deutsch 1;Frau X;4;Mo 1/2;0;;;40:60;0;;;;-1;HH");
const QString kStudName = QStringLiteral("S1-K Bio 2 (Xy).txt");
const QString kStudHeader = QStringLiteral("Gy;1;S1;K;0;Biologie 2;Frau X;4;Mo 1/2;0;;;40:60;;;Zellen;60;-1;HH");
// Here too the code ends in the half-year, VS plus 1, and the header repeats it in field 3. The
// student lines of this list have 30 cells, those of SEK I 28.
const QString kVsName = QStringLiteral("VS1-G Mat 1 (Abc).txt");
const QString kVsHeader = QStringLiteral("Gy;1;VS1;G;0;Mathematik 1;Herr Abc;4;Mo 1/2;2;;;40:60;0;;Zahlen;4/3;11;HH");

using reportcourse::students;

} // namespace

// The helpers are templates so that the same steps run through NotenSEKI, NotenStudienst and
// NotenVorstufe, which offer the save, the grid and the encipherment box under the same member
// names. Messages while a list is opened are tolerated in a script of their own; the script for
// the save then names what it expects.
class CourseSaveWindowsTest : public ReportCourseTest {
protected:
    // Opens the window without a course: the list dialog is cancelled.
    template <class W> W* openEmpty()
    {
        // The empty file name stands for a cancelled dialog. This script ends with the function,
        // so the caller sets up its own for what follows.
        ScriptedDialogs d;
        d.openFile("", "Wählen Sie eine Kursliste");
        return reportwindow::openWith<W>(QString());
    }

    template <class W> void emptyWindowSavesNothing(const char* what)
    {
        SCOPED_TRACE(what);
        W* w = openEmpty<W>();
        ScriptedDialogs d; // no save dialog
        d.message("Die Liste enthält keine Schüler. Es wurde nichts gesichert.");
        EXPECT_FALSE(w->Sichern());
        // The refusal has to come before the user is asked for a file name, so the transcript may
        // hold no save dialog.
        EXPECT_FALSE(d.transcript.join('|').contains("save:"));
        // Both places are searched, and for .bin too, so neither form of the list can have been
        // written. The helper runs for three windows in one test, so a file left by one would also
        // show up for the next.
        EXPECT_TRUE(QDir(path("Kurse")).entryList(QDir::Files).isEmpty());
        EXPECT_TRUE(QDir(dir()).entryList({ "*.txt", "*.bin" }, QDir::Files).isEmpty());
    }

    // A failing enciphered save over a plain list: the twin question comes before the write,
    // and the plain list stays.
    template <class W> void twinAskedBeforeAFailedWrite(const QString& name, const QString& header, int fields)
    {
        SCOPED_TRACE(name.toStdString());
        const QString plain = writeFile("Kurse/" + name, (header + "\n" + students(fields)).toUtf8());
        W* w = nullptr;
        {
            ScriptedDialogs told;
            told.allowAnyMessage();
            w = reportwindow::openWith<W>(plain);
        }
        // The list was read from a .txt; with the box ticked the save goes to the .bin beside it,
        // which makes the .txt a plain twin.
        w->ui.verschlu->setChecked(true);
        // Switched on after the list is read, so that just the save fails. The setting is static
        // and outlives the call, so it is taken back with -1 straight after Sichern; otherwise
        // later writes through FileIO would fail as well.
        FileIO::setFailAfterBytes(1);
        ScriptedDialogs d;
        d.saveFile(plain, "Sichern Sie die Datei");
        d.message("Soll die Textdatei mit dem selben Namen gelöscht werden?", "Löschen");
        d.message("Die Kursliste konnte nicht gesichert werden.");
        EXPECT_FALSE(w->Sichern());
        FileIO::setFailAfterBytes(-1);
        // Two messages in this order: first the question about the twin, then the failure. A
        // question asked after the write would not appear, since the write fails.
        ASSERT_EQ(d.messages().size(), 2) << d.transcript.join(" / ").toStdString();
        EXPECT_TRUE(d.messages()[0].contains("Textdatei mit dem selben Namen"));
        // The answer was "Löschen", yet the plain list must survive, because without a written
        // .bin it is the one copy left on disk.
        EXPECT_TRUE(QFile::exists(plain));
        EXPECT_FALSE(QFile::exists(QString(plain).replace(".txt", ".bin")));
        reportwindow::close<W>();
    }

    // Another program adds a student to the list the window shows; the window's save then
    // asks before it replaces that file, "Abbrechen" keeps it, "Ersetzen" writes, and a second
    // save over the file just written asks nothing.
    template <class W> void changedFileIsAskedFor(const QString& name, const QString& header, int fields,
        int col, const QString& typed)
    {
        SCOPED_TRACE(name.toStdString());
        const QString file = writeFile("Kurse/" + name, (header + "\n" + students(fields)).toUtf8());
        W* w = nullptr;
        {
            ScriptedDialogs told;
            told.allowAnyMessage();
            w = reportwindow::openWith<W>(file);
        }
        // The list starts with one empty cell per field, so the joined line has the same number of
        // separators as the other student lines.
        QStringList neu(fields);
        neu[0] = "Neumann, Ida";
        neu[1] = "9a";
        // Written past the window, which still holds the list as it was read without this student.
        writeFile("Kurse/" + name, (header + "\n" + students(fields) + neu.join(';') + "\n").toUtf8());
        // commitEdit ends the cell editor, so the typed text is in the grid, and processEvents
        // lets queued handlers run before a save looks at it.
        auto type = [&] {
            typeInto(w->ui.Listb, 0, col, typed);
            w->ui.Listb->commitEdit();
            QApplication::processEvents();
        };
        type();
        {
            // First round: the user declines. Nothing pending afterwards means that both the save
            // dialog and the question really came up.
            ScriptedDialogs d;
            d.saveFile(file, "Sichern Sie die Datei");
            d.message(Said::changed(file), "Abbrechen");
            EXPECT_FALSE(w->Sichern());
            EXPECT_EQ(d.pending(), 0) << d.transcript.join(" / ").toStdString();
        }
        EXPECT_TRUE(QString::fromUtf8(readFile("Kurse/" + name)).contains("Neumann, Ida"));
        // The declined save must leave the edit marked as unsaved, or closing could lose it
        // without a word.
        EXPECT_FALSE(w->sicher());
        {
            ScriptedDialogs d;
            d.saveFile(file, "Sichern Sie die Datei");
            // The same question has to come again: declining it once does not make the changed
            // file a known one.
            d.message(Said::changed(file), "Ersetzen");
            EXPECT_TRUE(w->Sichern());
        }
        // The window never read the added student, so replacing the file drops her line. This is
        // the loss the question warns of.
        EXPECT_FALSE(QString::fromUtf8(readFile("Kurse/" + name)).contains("Neumann, Ida"));
        // Gives the window an edit again for the third save. That save must know the file as the
        // one it wrote itself.
        type();
        ScriptedDialogs d;
        d.saveFile(file, "Sichern Sie die Datei");
        EXPECT_TRUE(w->Sichern());
        EXPECT_TRUE(d.messages().isEmpty()) << d.transcript.join(" / ").toStdString();
        reportwindow::close<W>();
    }

    // An edit reaches the program-wide course only with a successful save: a clipboard export
    // before it leaves the table as read.
    template <class W> void editReachesTheTableOnlyWithTheSave(const QString& name, const QString& header,
        int fields, int col, const QString& typed)
    {
        SCOPED_TRACE(name.toStdString());
        const QString file = writeFile("Kurse/" + name, (header + "\n" + students(fields)).toUtf8());
        W* w = nullptr;
        {
            ScriptedDialogs told;
            told.allowAnyMessage();
            w = reportwindow::openWith<W>(file);
        }
        // A copy by value, so later changes to the program-wide table show up as a difference.
        const QVector<QStringList> asRead = gm::SchDat;
        typeInto(w->ui.Listb, 0, col, typed);
        w->ui.Listb->commitEdit();
        QApplication::processEvents();
        // The export takes the window's content, typed grade included, but must not publish it as
        // the program-wide course on the way.
        w->clipb();
        EXPECT_EQ(gm::SchDat, asRead) << "not before the save";
        ScriptedDialogs d;
        d.saveFile(file, "Sichern Sie die Datei");
        ASSERT_TRUE(w->Sichern());
        EXPECT_NE(gm::SchDat, asRead) << "the saved course is the program-wide one";
        // Row 0 of the grid is entry 1 of the program-wide table. contains looks for a whole cell
        // equal to the typed text, and value gives an empty list if the entry is absent, so a
        // short table fails here instead of crashing.
        EXPECT_TRUE(gm::SchDat.value(1).contains(typed));
        reportwindow::close<W>();
    }
};

// The course-list dialog of a window, at its opening and at its load button, starts in the list
// folder of the window's kind, whatever kind of course was read last.
template <class W> void listDialogStartsInItsOwnFolder(const char* what, const QString& own,
    const QString& otherFolder, const QString& otherName, const QString& otherHeader, int fields)
{
    SCOPED_TRACE(what);
    const QString other = QDir(otherFolder).filePath(otherName);
    ASSERT_TRUE(FileIO::writeBytes(other, (otherHeader + "\n" + students(fields)).toUtf8()));
    // Reading a course of the other kind makes its folder the last one used, which is what the
    // dialog must not follow. A failed assertion inside the lambda leaves just the lambda, and the
    // helper goes on.
    const auto readOther = [&] {
        ScriptedDialogs told;
        told.allowAnyMessage();
        ASSERT_TRUE(gm::LeseDaten("UTF-8", other));
    };
    readOther();
    W* w = nullptr;
    {
        // FolderDialogs notes the folder in which each file dialog starts. The dialog is
        // cancelled, so the window loads no list of its own.
        FolderDialogs d;
        d.openFile("", "Wählen Sie eine Kursliste");
        w = reportwindow::openWith<W>(QString());
        EXPECT_EQ(d.folders, QStringList({ own })) << "at the opening";
    }
    // Read once more so that the load button, too, is pressed right after a course of the other
    // kind.
    readOther();
    {
        FolderDialogs d;
        d.openFile("", "Wählen Sie eine Kursliste");
        w->Import_Action();
        EXPECT_EQ(d.folders, QStringList({ own })) << "at the load button";
    }
    reportwindow::close<W>();
}

TEST_F(CourseSaveWindowsTest, TheCourseListDialogStartsInTheFolderOfTheWindowsKind)
{
    const QString seki = path("SEK I"), upper = path("Oberstufe");
    ASSERT_TRUE(QDir().mkpath(seki) && QDir().mkpath(upper));
    gm::PfadNoten = QDir::toNativeSeparators(seki);
    gm::PfadNotenSEKII = QDir::toNativeSeparators(upper);
    listDialogStartsInItsOwnFolder<NotenSEKI>("SEK I", seki, upper, kStudName, kStudHeader, 30);
    listDialogStartsInItsOwnFolder<NotenStudienst>("Studienstufe", upper, seki, kSekiName, kSekiHeader, 28);
    listDialogStartsInItsOwnFolder<NotenVorstufe>("Vorstufe", upper, seki, kSekiName, kSekiHeader, 28);
}

TEST_F(CourseSaveWindowsTest, AWindowWithoutStudentsSavesNothingAndSaysSo)
{
    emptyWindowSavesNothing<NotenSEKI>("SEK I");
    emptyWindowSavesNothing<NotenStudienst>("Studienstufe");
    emptyWindowSavesNothing<NotenVorstufe>("Vorstufe");
}

TEST_F(CourseSaveWindowsTest, ThePlainTwinIsAskedForBeforeTheWrite)
{
    twinAskedBeforeAFailedWrite<NotenSEKI>(kSekiName, kSekiHeader, 28);
    twinAskedBeforeAFailedWrite<NotenStudienst>(kStudName, kStudHeader, 30);
    twinAskedBeforeAFailedWrite<NotenVorstufe>(kVsName, kVsHeader, 30);
}

TEST_F(CourseSaveWindowsTest, AListChangedOnDiskSinceItWasReadIsNotReplacedWithoutAQuestion)
{
    // The typed text suits the window's scale: "2" is a school grade for SEK I, "14" a value in
    // points for the Studienstufe.
    changedFileIsAskedFor<NotenSEKI>(kSekiName, kSekiHeader, 28, 11, "2");
    changedFileIsAskedFor<NotenStudienst>(kStudName, kStudHeader, 30, 9, "14");
    changedFileIsAskedFor<NotenVorstufe>(kVsName, kVsHeader, 30, 2, "1");
}

TEST_F(CourseSaveWindowsTest, AnEditReachesTheProgramWideCourseOnlyWithTheSave)
{
    editReachesTheTableOnlyWithTheSave<NotenSEKI>(kSekiName, kSekiHeader, 28, 11, "2");
    editReachesTheTableOnlyWithTheSave<NotenVorstufe>(kVsName, kVsHeader, 30, 6, "12");
}

// A list whose name gives no stage keeps the stage its header gives: a grade typed and saved
// writes field 3 as read (a short form with the half-year or semester), and the list reads back
// as the same stage.
// hj2: the window's "2. Halbjahr" is pressed before the save; clip: field 3 of the clipboard
// export right after the opening.
template <class W> void stageFieldKept(ReportCourseTest& t, const QString& name, const QString& header,
    const QString& students, int col, const QString& typed, bool hj2, const QString& clip,
    const QString& feld3)
{
    SCOPED_TRACE((name + " / " + header.section(';', 2, 2) + (hj2 ? " / Hj2" : "")).toStdString());
    QStringList told;
    // The fixture gets the address of a local list, so the pointer is taken back right after the
    // opening. Left set, it would point to a dead object once this function returns.
    t.toldAtOpening = &told;
    W* w = t.open<W>(name, (header + "\n" + students).toUtf8());
    t.toldAtOpening = nullptr;
    const QString file = t.path("Kurse/" + name);
    // The stage as read, kept for the comparison at the end, when the saved file has been read
    // back.
    const QString stufe = gm::stufe, kurz = gm::StufeKurz;
    const bool seki = gm::SEKI;
    {
        ScriptedDialogs d;
        d.allowAnyMessage();
        w->clipb();
    }
    // Section 2 counts from zero and so is field 3. The export runs before the half-year button,
    // so it has to show the stage text as it was read, even when the save later writes "082" for
    // "081".
    EXPECT_EQ(QApplication::clipboard()->text().section('\n', 0, 0).section(';', 2, 2), clip) << "clipboard";
    // The branch is dropped at compile time for NotenStudienst, so that window needs no
    // PushButton1_Action.
    if constexpr (!std::is_same_v<W, NotenStudienst>) {
        if (hj2) {
            ScriptedDialogs d;
            d.message("Wollen Sie Noten für das 2. Halbjahr eingeben?", "Hj1->Hj2");
            w->PushButton1_Action();
            EXPECT_EQ(d.pending(), 0);
        }
    }
    typeInto(w->ui.Listb, 0, col, typed);
    w->ui.Listb->commitEdit();
    QApplication::processEvents();
    {
        ScriptedDialogs d;
        d.allowAnyMessage();
        d.saveFile(file, "Sichern Sie die Datei");
        ASSERT_TRUE(w->Sichern()) << d.transcript.join(" / ").toStdString();
    }
    reportwindow::close<W>();
    const QString saved = QString::fromUtf8(t.readFile("Kurse/" + name));
    // trimmed takes off a carriage return that may stand at the end of the line.
    EXPECT_EQ(saved.section('\n', 0, 0).trimmed().section(';', 2, 2), feld3) << saved.toStdString();
    EXPECT_TRUE(saved.contains(typed));
    // Without the reset, the values below could be left over from the window instead of coming
    // from the file.
    gm::resetAllForTests();
    {
        ScriptedDialogs d;
        d.allowAnyMessage();
        ASSERT_TRUE(gm::LeseDaten("UTF-8", file));
    }
    EXPECT_EQ(gm::stufe, stufe);
    // The short form does not change with the half-year: "081" and "082" both give "08".
    EXPECT_EQ(gm::StufeKurz, kurz);
    EXPECT_EQ(gm::SEKI, seki);
}

TEST_F(CourseSaveWindowsTest, AStageOnlyTheHeaderGivesIsKeptBySaveInEveryWindow)
{
    // %1 is field 3, so the stage text varies while the rest of the header stays the same.
    const QString mathe = "StS;1;%1;K;3;Mathematik ;Herr Xy;4;Mo 1/2;2;40;50;40:60;1:1;30;Zahlen;4/4;1;HH";
    // Built by hand because a course of this school form wants grades with their level, such as
    // E2, which is also why "G2" is typed below.
    QStringList ada(28);
    ada[0] = "Adam, Ada";
    ada[1] = "8a";
    ada[2] = "E2";
    ada[3] = "E3";
    const QString adaLine = ada.join(';') + "\n";
    for (const bool hj2 : { false, true }) {
        // a Stadtteilschule class 8: a grade with its level
        stageFieldKept<NotenSEKI>(*this, "Mathe 8a.txt", mathe.arg("Klasse 8"), adaLine, 11, "G2", hj2,
            "Klasse 8", "Klasse 8");
        stageFieldKept<NotenSEKI>(*this, "Mathe 8a.txt", mathe.arg("081"), adaLine, 11, "G2", hj2, "081",
            hj2 ? "082" : "081");
        const QString mat = "Gy;1;%1;G;0;Mathematik 1;Herr Abc;4;Mo 1/2;2;;;40:60;0;;Zahlen;4/3;11;HH";
        stageFieldKept<NotenVorstufe>(*this, "Mat 1.txt", mat.arg("VS1"), students(30), 2, "1", hj2, "VS1",
            hj2 ? "VS2" : "VS1");
        stageFieldKept<NotenVorstufe>(*this, "Mat 1.txt", mat.arg("Vorstufe"), students(30), 2, "1", hj2,
            "Vorstufe", "Vorstufe");
    }
    const QString bio = "Gy;1;%1;K;0;Biologie 2;Frau X;4;Mo 1/2;0;;;40:60;;;Zellen;60;-1;HH";
    // The list name "Bio 2.txt" carries no stage code, so field 3 is the one source. The half-year
    // switch stays off, as the helper skips it for this window.
    stageFieldKept<NotenStudienst>(*this, "Bio 2.txt", bio.arg("S1"), students(30), 9, "14", false, "S1", "S1");
    stageFieldKept<NotenStudienst>(*this, "Bio 2.txt", bio.arg("Studienstufe"), students(30), 9, "14", false,
        "Studienstufe", "Studienstufe");
}

// "2. Halbjahr" makes the list one of half-year 2 of the stage the course has: the stage keeps
// its text in the window, its printouts and captions, and the program-wide course after the
// save; only header field 3 takes the stage code with the half-year or semester.
template <class W> void secondHalfYear(W* w)
{
    {
        ScriptedDialogs d;
        d.message("Wollen Sie Noten für das 2. Halbjahr eingeben?", "Hj1->Hj2");
        w->PushButton1_Action();
        EXPECT_EQ(d.pending(), 0);
    }
    // The window's own course changes at once. The program-wide one follows with the save, which
    // the callers check through gm::Hj.
    EXPECT_EQ(w->shown().kurs.Hj, 2);
}

TEST_F(CourseSaveWindowsTest, TheSecondHalfYearKeepsTheStageTheCourseHas)
{
    // Generic over the window type. It returns field 3 of the header just written, so a caller can
    // compare the stage code with the stage kept in the window and in gm.
    const auto save = [this](auto* w, const QString& name) {
        ScriptedDialogs d;
        d.saveFile(path("Kurse/" + name), "Sichern Sie die Datei");
        EXPECT_TRUE(w->Sichern()) << d.transcript.join(" / ").toStdString();
        EXPECT_EQ(d.pending(), 0);
        return QString::fromUtf8(readFile("Kurse/" + name)).section('\n', 0, 0).trimmed().section(';', 2, 2);
    };
    {
        const QString name = "091-K Deu 1 (Xy).txt";
        // Name and header both start out as 091. The file keeps its name on saving, so a 092 in
        // field 3 must come from the half-year in the window.
        NotenSEKI* w = openOn<NotenSEKI>(name, "Gy;1;091;K;0;Deutsch 1;Frau X;4;Mo 1/2;0;;;40:60;0;;;;-1;HH", 28);
        secondHalfYear(w);
        // the caption of the remarks window
        EXPECT_EQ(w->remarkTitle(), "Anmerkungen Klasse 9/2 - Frau X (K Deutsch 1)");
        // The short stage 09 plus half-year 2 gives 092, while gm::stufe below stays "Klasse 9"
        // with no half-year in it.
        EXPECT_EQ(save(w, name), "092");
        EXPECT_EQ(gm::stufe, "Klasse 9");
        EXPECT_EQ(gm::StufeKurz, "09");
        EXPECT_EQ(gm::Hj, 2);
        reportwindow::close<NotenSEKI>();
    }
    {
        NotenVorstufe* w = openOn<NotenVorstufe>(kVsName, kVsHeader, 30);
        secondHalfYear(w);
        // The surface collects the drawn texts, so the printout can be searched without a printer.
        // Texteigenschaft prepares it before the page is drawn.
        RecordingSurface g;
        Drucken::Texteigenschaft(g);
        w->TeilnehmerMS(g, 2);
        // The printout puts the stage and the half-year side by side; "VS2" is left to the header.
        EXPECT_TRUE(g.texts().contains("Vorstufe / 2. Halbjahr")) << g.texts().join('|').toStdString();
        EXPECT_EQ(save(w, kVsName), "VS2");
        EXPECT_EQ(gm::stufe, "Vorstufe");
        EXPECT_EQ(gm::StufeKurz, "VS");
        // The semester moves along with the half-year, so that the two agree with the VS2 just
        // written.
        EXPECT_EQ(gm::sem, 2);
        EXPECT_EQ(gm::Hj, 2);
        EXPECT_EQ(w->shown().kurs.stufe, "Vorstufe");
        reportwindow::close<NotenVorstufe>();
    }
}

// A clipboard list names its stage in header field 3 only, in the short or the long form.
TEST_F(CourseSaveWindowsTest, AClipboardListTakesItsStageFromTheLongFormToo)
{
    // feld3 is the text put into the header; the other three are the values expected in gm. The
    // long and the short form of a stage must lead to the same three.
    const struct {
        const char* feld3;
        const char* kurz;
        const char* stufe;
        bool seki;
    } cases[] = { { "Klasse 8", "08", "Klasse 8", true }, { "081", "08", "Klasse 8", true },
        { "Studienstufe", "S", "Studienstufe", false }, { "S1", "S", "Studienstufe", false } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.feld3);
        // Keeps the first two fields, puts in the stage text, and takes the rest from the fourth
        // field on. For feld3 "081" the line starts "Gy;1;081;K;0;".
        const QString header = kStudHeader.section(';', 0, 1) + ';' + c.feld3 + ';' + kStudHeader.section(';', 3);
        const QString file = writeFile("Kurse/" + kStudName, (kStudHeader + "\n" + students(30)).toUtf8());
        // The cell count follows the stage, not the borrowed header. trimmed drops the line break
        // at the end, so the clipboard text stops with the last student.
        QApplication::clipboard()->setText(header + "\n" + students(c.seki ? 28 : 30).trimmed());
        if (c.seki) {
            NotenSEKI* w = openEmpty<NotenSEKI>();
            ScriptedDialogs d;
            d.allowAnyMessage();
            d.message("Wollen Sie eine Liste aus dem Clipboard laden?", "Laden");
            w->ClipImp_Action();
        } else {
            NotenStudienst* w = reportwindow::openWith<NotenStudienst>(file);
            ScriptedDialogs d;
            d.allowAnyMessage();
            d.message("Wollen Sie eine Liste aus dem Clipboard laden?", "Laden");
            w->ClipImp_Action();
        }
        EXPECT_EQ(gm::StufeKurz, QString::fromUtf8(c.kurz));
        EXPECT_EQ(gm::stufe, QString::fromUtf8(c.stufe));
        EXPECT_EQ(gm::SEKI, c.seki);
        // The windows go first and the program-wide values after them, so the next case finds
        // neither a window nor a stage from this one.
        closeAll();
        gm::resetAllForTests();
    }
}

// A list whose header line is blank takes nothing of the course read before it, its timetable
// included, and the half-year its file name gives: each report window saves it without the former
// course's name, weights, timetable, calculation mode and school.
template <class W> void blankHeaderSaved(ReportCourseTest& t, const QString& name, int fields, int col,
    const QString& typed, const QString& feld2, const QString& feld3)
{
    SCOPED_TRACE(name.toStdString());
    {
        // The course before is filled with values that are easy to recognise, such as Herr Q, Di
        // 3/4, Zellen and VQR. Finding one of them in the saved header would mean it was carried
        // over.
        ScriptedDialogs told;
        told.allowAnyMessage();
        ASSERT_TRUE(gm::LeseDaten("UTF-8",
            t.writeFile("Kurse/S3-P Bio 3 (Q).txt",
                ("StS;3;S3;P;0;Biologie 3;Herr Q;4;Di 3/4;2;25:75;30:70;40:60;1:1;50;Zellen;4;1;VQR\n"
                    + students(30)).toUtf8())));
    }
    // The file starts with a line break: its header line exists but is empty, and the students
    // follow as usual.
    const QString file = t.writeFile("Kurse/" + name, ("\n" + students(fields)).toUtf8());
    W* w = nullptr;
    {
        ScriptedDialogs told;
        told.allowAnyMessage();
        w = reportwindow::openWith<W>(file);
    }
    // With the header empty, the semester can only come from the file name: S4 gives 4, VS2 gives
    // 2 and 091 gives 1.
    EXPECT_EQ(QString::number(w->shown().kurs.sem), feld2);
    typeInto(w->ui.Listb, 0, col, typed);
    w->ui.Listb->commitEdit();
    QApplication::processEvents();
    {
        ScriptedDialogs d;
        d.allowAnyMessage();
        d.saveFile(file, "Sichern Sie die Datei");
        ASSERT_TRUE(w->Sichern()) << d.transcript.join(" / ").toStdString();
    }
    reportwindow::close<W>();
    // The header is parsed into its fields, so the checks name a field instead of counting
    // separators.
    const Kopfzeile h = Kopfzeile::lies(QString::fromUtf8(t.readFile("Kurse/" + name)).section(u'\n', 0, 0));
    // the window's own values where it writes some, none of the course before
    EXPECT_EQ(h[KopfFeld::Semester], feld2);
    EXPECT_EQ(h[KopfFeld::Stufe], feld3);
    EXPECT_EQ(h[KopfFeld::Kursname], "2") << "the number the file's name gives";
    EXPECT_EQ(h[KopfFeld::Lehrer], "");
    EXPECT_EQ(h[KopfFeld::Stundenplan], "");
    EXPECT_NE(h[KopfFeld::GewHj], "1:1");
    EXPECT_EQ(h[KopfFeld::Thema], "");
    EXPECT_NE(h[KopfFeld::Berechnung], "1");
    EXPECT_EQ(h[KopfFeld::Schulkurz], "");
    // Takes the saved course out of the program-wide values before the next call runs.
    gm::resetAllForTests();
}

TEST_F(CourseSaveWindowsTest, AListWithABlankHeaderSavesNothingOfTheCourseBefore)
{
    // S1 and S4 together show that the semester is read from the name and is not a fixed 1. The
    // course before is in semester 3, a number that none of the four calls expects.
    blankHeaderSaved<NotenStudienst>(*this, "S1-K Che 2 (Xy).txt", 30, 9, "14", "1", "S1");
    blankHeaderSaved<NotenStudienst>(*this, "S4-K Che 2 (Xy).txt", 30, 9, "14", "4", "S4");
    blankHeaderSaved<NotenVorstufe>(*this, "VS2-G Mat 2 (Xy).txt", 30, 2, "1", "2", "VS2");
    blankHeaderSaved<NotenSEKI>(*this, "091-K Deu 2 (Xy).txt", 28, 11, "2", "1", "091");
}

// The window's own clipboard export as a spreadsheet gives it back, its cells separated by tabs,
// loads as the list it is; a clipboard text that is no course list is refused with a word and
// changes nothing.
TEST_F(CourseSaveWindowsTest, AClipboardListWithTabsLoadsAndOtherTextIsRefused)
{
    NotenSEKI* w = openOn<NotenSEKI>(kSekiName, kSekiHeader, 28);
    // The typed grade is not in the file, so the round trip carries an edit that exists in the
    // window and the clipboard alone.
    typeInto(w->ui.Listb, 0, 11, "2");
    w->ui.Listb->commitEdit();
    QApplication::processEvents();
    {
        ScriptedDialogs d;
        d.allowAnyMessage();
        w->clipb();
    }
    const QString export1 = QApplication::clipboard()->text();
    ASSERT_TRUE(export1.contains("Deutsch 1")) << export1.toStdString();
    // Turns each separator into a tab, as a spreadsheet does. The spaces inside "Deutsch 1" and
    // "Adam, Eva" must not be taken for separators.
    QApplication::clipboard()->setText(QString(export1).replace(';', '\t'));
    {
        ScriptedDialogs d;
        d.allowAnyMessage();
        d.message("Wollen Sie eine Liste aus dem Clipboard laden?", "Laden");
        w->ClipImp_Action();
    }
    EXPECT_EQ(w->shown().kurs.KursNam, "Deutsch 1");
    EXPECT_EQ(w->shown().kurs.LehrerNam, "Frau X");
    EXPECT_EQ(w->shown().kurs.Schulform, "Gy");
    EXPECT_EQ(w->shown().kurs.KGroesse, 2);
    EXPECT_EQ(w->ui.Listb->Cell(0, 0), "Adam, Eva");
    {
        ScriptedDialogs d;
        d.allowAnyMessage();
        w->clipb();
    }
    // The second export is back to semicolons and has to match the first character for character,
    // the typed grade included.
    EXPECT_EQ(QApplication::clipboard()->text(), export1) << "the list as it was exported";

    // The counter goes up when the shown course is replaced, so an unchanged value proves that the
    // refused text never became the course, not even for a moment.
    const quint64 vorher = ShownCourse::stand();
    // One text of two lines without any separator, and one that looks like a student's name but
    // has no header line.
    for (const char* text : { "Hallo Welt\nZweite Zeile\n", "Adam, Eva" }) {
        QApplication::clipboard()->setText(QString::fromUtf8(text));
        ScriptedDialogs d;
        d.message("Wollen Sie eine Liste aus dem Clipboard laden?", "Laden");
        d.message("Die Daten im Clipboard sind keine Kursliste.");
        w->ClipImp_Action();
        EXPECT_EQ(d.pending(), 0) << text;
        EXPECT_EQ(ShownCourse::stand(), vorher) << text;
        EXPECT_EQ(w->ui.Listb->Cell(0, 0), "Adam, Eva") << text;
        EXPECT_EQ(w->shown().kurs.KursNam, "Deutsch 1") << text;
    }
    reportwindow::close<NotenSEKI>();
}

// A clipboard load in a report window is one load: it replaces the course once, and what hears of
// the load (the start window) finds the course with the stage header field 3 names, as the window
// shows it; a list that looks cut off is said once.
TEST_F(CourseSaveWindowsTest, AClipboardLoadIsOneLoadOfTheCourseWithItsStage)
{
    // mal counts the announcements, and stufeKurz is the stage a listener would see at that
    // moment.
    struct Gehoert {
        int mal = 0;
        QString stufeKurz;
    };
    const auto load = [&](auto* w, const QString& header, const QString& lines, const char* kurz) {
        QApplication::clipboard()->setText(header + "\n" + lines);
        Gehoert g;
        // The connection ends with ctx. ctx is declared after g and so is destroyed before it,
        // which means the slot can never write into a dead g.
        QObject ctx;
        QObject::connect(&CoreEvents::instance(), &CoreEvents::courseLoaded, &ctx, [&] {
            ++g.mal;
            // Read inside the slot on purpose: a stage set after the signal would be right at the
            // end, yet too late for the start window.
            g.stufeKurz = gm::StufeKurz;
        });
        // Taken after the window was opened, so what the opening did to the counter is left out.
        const quint64 vorher = ShownCourse::stand();
        ScriptedDialogs d;
        d.message("Wollen Sie eine Liste aus dem Clipboard laden?", "Laden");
        d.message("Die Kursliste sieht unvollständig aus");
        w->ClipImp_Action();
        EXPECT_EQ(ShownCourse::stand(), vorher + 1) << "one replacement of the course";
        EXPECT_EQ(g.mal, 1);
        EXPECT_EQ(g.stufeKurz, QString::fromUtf8(kurz)) << "the course the load announces";
        EXPECT_EQ(gm::StufeKurz, QString::fromUtf8(kurz));
        // The short second line still counts as a student; the list is loaded as it stands and the
        // user is told.
        EXPECT_EQ(gm::KGroesse, 2);
        // The transcript is counted because a second warning from another step of the same load
        // would otherwise be easy to miss.
        EXPECT_EQ(d.transcript.join('|').count("unvollständig"), 1);
        closeAll();
        gm::resetAllForTests();
    };
    // the last line stops inside a field: the list looks cut off
    const QString cut = "Adam, Ada;8a;1;2;3;4\nBerg, Ben;8a;1";
    {
        SCOPED_TRACE("SEK I");
        // 081 replaces the "Klasse 9" of the constant, so the expected 08 differs from the class
        // that the rest of the header was written for.
        load(openEmpty<NotenSEKI>(), kSekiHeader.section(';', 0, 1) + ";081;" + kSekiHeader.section(';', 3),
            cut, "08");
    }
    {
        SCOPED_TRACE("Vorstufe");
        load(openEmpty<NotenVorstufe>(), kVsHeader, cut, "VS");
    }
    {
        SCOPED_TRACE("Studienstufe");
        load(openEmpty<NotenStudienst>(), kStudHeader, cut, "S");
    }
}

TEST_F(CourseSaveWindowsTest, StudienstufeBoxFollowsAClipboardListAndTheSaveWritesWhatItShows)
{
    const QString file = writeFile("Kurse/" + kStudName, (kStudHeader + "\n" + students(30)).toUtf8());
    NotenStudienst* w = reportwindow::openWith<NotenStudienst>(file);
    // Ticked by hand and never saved, so the load below has something to undo.
    w->ui.verschlu->setChecked(true);
    QApplication::clipboard()->setText(kStudHeader + "\n" + students(30).trimmed());
    {
        ScriptedDialogs d;
        d.message("Wollen Sie eine Liste aus dem Clipboard laden?", "Laden");
        w->ClipImp_Action();
    }
    EXPECT_FALSE(w->ui.verschlu->isChecked()) << "a clipboard list is plain";
    // Another name than the list that was opened, so the file can only come from this save.
    const QString target = path("Kurse/S1-K Bio 2 (Ab).txt");
    ScriptedDialogs d;
    d.message("in der Klammer durch das Lehrerkürzel");
    d.saveFile(target);
    ASSERT_TRUE(w->Sichern());
    // A readable header at the start shows that the file was written plain, and the missing .bin
    // that no enciphered one was made beside it.
    EXPECT_TRUE(readFile("Kurse/S1-K Bio 2 (Ab).txt").startsWith("Gy;1;"));
    EXPECT_FALSE(QFile::exists(path("Kurse/S1-K Bio 2 (Ab).bin")));
}

// ---- the Studienstufe window hands its saved course back -----------------------------------

class StudienstHandBackTest : public StudienstTest {};

TEST_F(StudienstHandBackTest, AReopenedWindowShowsTheSavedGrades)
{
    const QString file = courseFile(threeWithGap());
    NotenStudienst* w = openOn(file);
    enter(w, 1, 9, "14"); // S of Berg, Ann (the file holds 9)
    {
        ScriptedDialogs d;
        d.saveFile(file, "Sichern Sie die Datei");
        ASSERT_TRUE(w->Sichern());
    }
    w->close();
    // Closing leaves the window to be deleted later, and Qt holds such deletions back until
    // control returns to the event loop. Sending them by hand destroys it here. If it still
    // existed, instance() could hand back the old window and the grade below would prove nothing.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(NotenStudienst::exists());

    // Opened again from the menu or the start window: the program-wide course, no file asked.
    NotenStudienst* again = NotenStudienst::instance();
    again->show();
    QApplication::processEvents();
    EXPECT_EQ(again->ui.Listb->text(1, 9), "14");
    // Filling the grid from the program-wide course is not an edit, so the new window must count
    // as saved.
    EXPECT_TRUE(again->sicher());
    // Marks the course as changed without touching a cell, so the save writes exactly what the
    // reopened window holds.
    again->markUnsaved();
    ScriptedDialogs d;
    d.saveFile(file, "Sichern Sie die Datei");
    ASSERT_TRUE(again->Sichern());
    // The other cells of the row are compared too, so a save from the reopened window may not lose
    // what stood beside the new grade.
    EXPECT_TRUE(QString::fromUtf8(readFile("Kurse/S1-K Bio 2 (Xy).txt"))
                    .contains("Berg, Ann;S1 (Cd);y3;4;0;;9;;;;14;"));
}

TEST_F(StudienstHandBackTest, ACourseLoadedElsewhereSinceKeepsItsPlace)
{
    const QString file = courseFile(threeWithGap());
    NotenStudienst* w = openOn(file);
    enter(w, 1, 9, "14");
    // Another window reads another course meanwhile.
    const QString other = courseFile({ "Zeh, Ida;S1;;;;;;;;;;;;;" }, "S1-K Che 1 (Xy).txt");
    {
        ScriptedDialogs told;
        told.allowAnyMessage();
        // From here on the program-wide course is no longer the one the window shows.
        ASSERT_TRUE(gm::LeseDaten("UTF-8", other));
    }
    ScriptedDialogs d;
    d.saveFile(file, "Sichern Sie die Datei");
    ASSERT_TRUE(w->Sichern());
    // The save writes the window's own file but must not put its course over the one read since.
    // Entry 1 is the first student of the other list.
    EXPECT_EQ(gm::SchDat[1][1], "Zeh, Ida");
    EXPECT_EQ(gm::KGroesse, 1);
    // Compared as file infos, so a different spelling of the same path does not matter.
    EXPECT_EQ(QFileInfo(gm::pfad), QFileInfo(other));
}

TEST_F(CourseSaveWindowsTest, ABoxTickedAndNotSavedLeavesTheFormOfTheCourseForTheNextWindow)
{
    NotenVorstufe* vs = openOn<NotenVorstufe>(kVsName, kVsHeader, 30);
    ASSERT_FALSE(vs->ui.verschlu->isChecked()) << "a plain list";
    vs->ui.verschlu->setChecked(true); // not saved
    // Opened without a file, so the window takes the program-wide course, which here is the
    // Vorstufe list.
    NotenStudienst* st = NotenStudienst::instance();
    st->show();
    QApplication::processEvents();
    // An empty window would have an unticked box as well, so the check below counts only if
    // students are shown.
    ASSERT_GT(st->ui.Listb->rowCount(), 0) << "opened on the current course";
    // The box follows how the course was read, not the tick in the other window, which is still
    // open and unsaved.
    EXPECT_FALSE(st->ui.verschlu->isChecked()) << "the course was read plain";
}
