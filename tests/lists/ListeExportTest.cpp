// The spreadsheet export of the selected students.
#include "ListeTestEnv.h"

#include "lists/ListeVorlage.h"

#include "controls/ToggleSwitch.h"
#include "platform/ChoiceButton.h"
#include "support/WriteFaults.h"

#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QTest>

// Runs the spreadsheet export of the course-list window from import to file: a course file comes
// in through a scripted open dialog, students are selected, a scripted folder dialog answers the
// export, and the bytes on disk are compared. An export needs an import and a selection before it;
// with nothing selected not even the dialog opens. The window tests check encoding, the optional
// class or tutor column, an existing file and failed writes, while the text rules of ExportDatei
// are called directly, without a window.
class ListeExportTest : public ListeTest
{
protected:
    // The window after an import of the fixture with a blank name between named students.
    Liste* imported()
    {
        Liste* w = open();
        ScriptedDialogs d;
        d.openFile(fixture("082-K Deu 1 (Ab).txt"));
        w->Import1_Action();
        return w;
    }
    void selectAll(Liste* w) { QTest::mouseClick(w->ui.Auswaehlen, Qt::LeftButton); }
    // The folder must exist beforehand, and the course must be "Deutsch 1", because the file name
    // is fixed here. A file that cannot be opened gives an empty array, so a missing export fails
    // the caller's comparison instead of stopping the test.
    QByteArray exportInto(Liste* w, const QString& folder)
    {
        ScriptedDialogs d;
        d.folder(folder);
        w->PushButton3_Action();
        EXPECT_TRUE(d.transcript.contains("folder:  [Auswählen]"))
            << d.transcript.join(" / ").toStdString();
        EXPECT_TRUE(d.messages().isEmpty()) << d.transcript.join(" / ").toStdString();
        QFile f(folder + "/Daten Deutsch 1.xls");
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(ListeExportTest, WindowsLatin2AndMacCentralEuropeanByteForByte)
{
    Liste* w = imported();
    selectAll(w);
    QDir().mkpath(path("win"));
    // Tab parts the columns and a lone carriage return ends a row; the blank name of the fixture
    // yields no row. The letter after a hex escape must not be a hex digit, or C++ would take it
    // into the escape: "\xfcl" ends after fc because l is none.
    EXPECT_EQ(exportInto(w, path("win")),
        QByteArray("Name\tVorname\r"
                   "M\xfcller\tAnna\r"
                   "\xd6zt\xfcrk\t\xdcmit\r"
                   "Schmidt\tJan\r"));
    w->ui.PopCode1->choose(1);
    EXPECT_EQ(w->ui.PopCode1->caption(), "Mac");
    w->ui.PopCode->choose(2); // the import's menu plays no part
    QDir().mkpath(path("mac"));
    EXPECT_EQ(exportInto(w, path("mac")),
        QByteArray("Name\tVorname\r"
                   "M\x9fller\tAnna\r"
                   "\x85zt\x9frk\t\x86mit\r"
                   "Schmidt\tJan\r"));
}

TEST_F(ListeExportTest, ClassOrTutorFromEachStudentsOwnLine)
{
    Liste* w = imported();
    selectAll(w);
    // The order matters: the extra column is clicked while the first list kind is on, since
    // switching to the second kind hides that choice.
    QTest::mouseClick(w->ui.Radiobutton1[0], Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseClick(w->ui.mitKlass[1], Qt::LeftButton, {}, QPoint(5, 5));
    // hidden again: the export still reads it
    QTest::mouseClick(w->ui.Radiobutton1[1], Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_FALSE(w->ui.mitKlass[1]->isVisible());
    QDir().mkpath(path("a"));
    // Latin 1 turns any byte into exactly one character, so comparing strings is as strict as
    // comparing bytes. "8a " keeps the space that stood before the bracket.
    EXPECT_EQ(QString::fromLatin1(exportInto(w, path("a"))),
        QString::fromLatin1("Name\tVorname\tKlasse\r"
                            "M\xfcller\tAnna\t8a \r"
                            "\xd6zt\xfcrk\t\xdcmit\t8b\r"
                            "Schmidt\tJan\t8c \r"));
    // Both members are left with the parts of the student exported last, here Schmidt with "8c
    // (Rab)".
    EXPECT_EQ(w->Klas, "8c ");
    EXPECT_EQ(w->Tutor, "Rab");

    // The choice is hidden now, so its handler is called directly instead of clicking.
    w->mitKlass_ValueChanged(2);
    w->ui.Listbox2->clearSelection();
    w->ui.Listbox2->selectionModel()->select(w->ui.Listbox2->model()->index(1, 0),
        QItemSelectionModel::Select | QItemSelectionModel::Rows);
    w->ui.Listbox2->selectionModel()->select(w->ui.Listbox2->model()->index(2, 0),
        QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QDir().mkpath(path("b"));
    // Öztürk's entry "8b" has no bracket, so the tutor column falls back to the whole text.
    EXPECT_EQ(QString::fromLatin1(exportInto(w, path("b"))),
        QString::fromLatin1("Name\tVorname\tTutor\r"
                            "\xd6zt\xfcrk\t\xdcmit\t8b\r"
                            "Schmidt\tJan\tRab\r"));
}

TEST_F(ListeExportTest, CellRules)
{
    using namespace ExportDatei;
    // The text is cut at the opening bracket: what stands before it is the class, untrimmed, and
    // what stands inside is the tutor. Without a bracket both parts are the whole text, and a
    // missing closing bracket does no harm.
    EXPECT_EQ(klasseTutor("8a (Xyz)").klasse, "8a ");
    EXPECT_EQ(klasseTutor("8a (Xyz)").tutor, "Xyz");
    EXPECT_EQ(klasseTutor("8b").klasse, "8b");
    EXPECT_EQ(klasseTutor("8b").tutor, "8b");
    EXPECT_EQ(klasseTutor("8c (Ab").tutor, "Ab");
    // The surname keeps its spaces and the first name loses them. A name without a comma goes into
    // the second column, behind an empty surname. A tab inside a name becomes a space, as it would
    // otherwise open another column.
    EXPECT_EQ(text({ { " Berg ,  Ann ", "" }, { "Ohnekomma", "" }, { "Tab\tName, Eva", "" } },
                  Extra::Keine),
        "Name\tVorname\r Berg \tAnn\r\tOhnekomma\rTab Name\tEva\r");
    EXPECT_EQ(text({}, Extra::Klasse), "Name\tVorname\r") << "no student, no class heading";
    // The slash is dropped, since it would make a folder out of part of the course name.
    EXPECT_EQ(dateiName("Mathe/Physik 2"), "Daten MathePhysik 2.xls");
    EXPECT_EQ(dateiName(""), "Daten .xls");
    EXPECT_EQ(encoding("Windows"), "windows-1250");
    EXPECT_EQ(encoding("Mac"), "x-mac-ce");
}

TEST_F(ListeExportTest, NothingSelectedDoesNothingAndACancelledFolderWritesNothing)
{
    Liste* w = imported();
    {
        ScriptedDialogs d; // no dialog expected
        QTest::mouseClick(w->ui.PushButton3, Qt::LeftButton);
        EXPECT_TRUE(d.transcript.isEmpty());
    }
    selectAll(w);
    const QStringList before = QDir(dir()).entryList();
    {
        ScriptedDialogs d;
        // A null path stands for a cancelled dialog.
        d.folder(QString());
        QTest::mouseClick(w->ui.PushButton3, Qt::LeftButton);
    }
    EXPECT_EQ(QDir(dir()).entryList(), before);
}

TEST_F(ListeExportTest, SecondExportIntoTheSameFolderLeavesTheFirstFile)
{
    Liste* w = imported();
    selectAll(w);
    QDir().mkpath(path("x"));
    const QByteArray first = exportInto(w, path("x"));
    ASSERT_FALSE(first.isEmpty());
    // The second export uses the other encoding so that its bytes would differ; with the same
    // bytes an overwritten file would go unnoticed.
    w->ui.PopCode1->choose(1);
    ScriptedDialogs d;
    d.folder(path("x"));
    d.message("„Daten Deutsch 1.xls“ gibt es in diesem Ordner schon");
    w->PushButton3_Action();
    EXPECT_EQ(readFile("x/Daten Deutsch 1.xls"), first);
    // Hidden files are listed too, so a leftover temporary file would show up.
    EXPECT_EQ(QDir(path("x")).entryList(QDir::Files | QDir::Hidden),
        QStringList { "Daten Deutsch 1.xls" });
}

TEST_F(ListeExportTest, FailedWriteIsReportedAndLeavesNoFile)
{
    Liste* w = imported();
    selectAll(w);
    QDir().mkpath(path("x"));
    // The heading row alone has 13 bytes, so the write breaks off inside it. The limit is global
    // to FileIO and has to be reset to -1, or later writes in the same run would fail as well.
    FileIO::setFailAfterBytes(5);
    ScriptedDialogs d;
    d.folder(path("x"));
    d.message("Die Exportdatei konnte nicht geschrieben werden.");
    w->PushButton3_Action();
    FileIO::setFailAfterBytes(-1);
    EXPECT_TRUE(
        QDir(path("x")).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
}

class ExportFaults : public ListeExportTest, public WriteFaultParam
{
};

TEST_P(ExportFaults, OldFileStaysAndTheUserIsTold)
{
    Liste* w = imported();
    selectAll(w);
    const QString folder = path("Export");
    // Two texts are passed because the export has two ways to stop: a write that fails and a file
    // of that name already in the folder.
    expectWriteFault(
        folder + "/Daten Deutsch 1.xls",
        [&](ScriptedDialogs& d) {
            d.folder(folder);
            w->PushButton3_Action();
        },
        QStringList {
            "Die Exportdatei konnte nicht geschrieben werden.", "gibt es in diesem Ordner schon" });
}
ZEL_WRITE_FAULTS(ExportFaults);

// Letters the encoding lacks become "?", and the students whose names lost them are named.
TEST_F(ListeExportTest, LettersTheEncodingLacksBecomeAQuestionMarkAndAreNamed)
{
    Liste* w = open();
    const QString course = writeFile("kurs/082-K Deu 1 (Ab).txt",
        QString::fromUtf8("Gy;1;Klasse 8;K;0;Deutsch 1;Frau Abel;4;Mo 1/2;0;;;;;;;;;\n"
                          "Núñez, Ana;8a\nYılmaz, Ğül;8b\nMüller, Jan;8c\n")
            .toUtf8());
    {
        ScriptedDialogs d;
        d.openFile(course);
        w->Import1_Action();
    }
    selectAll(w);
    // ñ, ı and Ğ are in neither encoding and become one "?" per letter, while ú and ü have a byte
    // in both. Müller therefore stays out of the message.
    struct Case {
        int menu;
        const char* folder;
        QByteArray bytes;
    } cases[] = {
        { 0, "win",
            QByteArray("Name\tVorname\r"
                       "N\xfa?ez\tAna\r"
                       "Y?lmaz\t?\xfcl\r"
                       "M\xfcller\tJan\r") },
        { 1, "mac",
            QByteArray("Name\tVorname\r"
                       "N\x9c?ez\tAna\r"
                       "Y?lmaz\t?\x9fl\r"
                       "M\x9fller\tJan\r") },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        w->ui.PopCode1->choose(c.menu);
        QDir().mkpath(path(c.folder));
        ScriptedDialogs d;
        d.folder(path(c.folder));
        d.message("Nicht alle Namen konnten genau geschrieben werden: Núñez, Ana; Yılmaz, Ğül");
        w->PushButton3_Action();
        EXPECT_EQ(readFile(QString(c.folder) + "/Daten Deutsch 1.xls"), c.bytes);
    }
}
