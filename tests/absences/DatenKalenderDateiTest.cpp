// The school calendar window's files: the holiday file and the other school-free days.
#include "AbsTestEnv.h"

#include "controls/ToggleSwitch.h"
#include "dates/Calendar.h"
#include "platform/ChoiceButton.h"
#include "platform/FileIO.h"
#include "support/AfterWrite.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLineEdit>
#include <QTextEdit>
#include <QMenu>
#include <QToolButton>

#include <functional>

namespace {

// Gives one text per row with the cells joined by "|", so a single comparison checks content and
// row order together. In the holiday list the columns run first day, last day, year, name; an
// empty cell stays as an empty place, as in "||2024|Pfingsten".
QStringList listed(const Grid* g)
{
    QStringList out;
    for (int r = 0; r < g->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < g->columnCount(); ++c)
            cells << g->Cell(r, c);
        out << cells.join(u'|');
    }
    return out;
}

// Clicks the middle of the row's last cell with a real mouse event, so the grid's own selection
// handling runs. Passing Qt::ControlModifier adds the row to the selection instead of replacing
// it. The position comes from visualRect(), so the row has to lie in the visible part of the grid.
void clickRow(Grid* g, int row, Qt::KeyboardModifiers mods = {})
{
    const QRect r = g->visualRect(g->model()->index(row, g->columnCount() - 1));
    QTest::mouseClick(g->viewport(), Qt::LeftButton, mods, r.center());
}

// Picks a menu entry by its exact caption. A caption that matches no entry triggers nothing and
// leaves the earlier choice in force, so the texts passed here must equal the menu's.
void choose(ChoiceButton* b, const QString& item)
{
    for (QAction* a : b->itemMenu()->actions())
        if (a->text() == item)
            a->trigger();
}

// Replaces the field's text by key presses, as a user would, so that the field's input rules apply
// and textEdited is emitted, which setText() does not do. The Backspace over the selection comes
// first so that an empty text also leaves the field empty.
void retype(QLineEdit* f, const QString& text)
{
    f->setFocus();
    f->selectAll();
    QTest::keyClick(f, Qt::Key_Backspace);
    QTest::keyClicks(f, text);
}

class HolidayFileWindow : public AbsencesTest {
protected:
    // Tests that type into the holiday fields come through here. Those that merely pick rows from
    // the holiday list and enter them into the calendar get by with open() alone.
    DatenKalender* openPanel()
    {
        DatenKalender* w = open();
        QTest::mouseClick(w->ui.class_iOS_Button1[0], Qt::LeftButton);
        return w;
    }
    // Types all three fields anew and clicks the save button. A question or error is shown during
    // that click, so a caller that expects one must have its ScriptedDialogs in place before
    // calling this.
    void savePeriod(DatenKalender* w, const QString& name, const QString& from, const QString& to)
    {
        retype(w->ui.NamFerien, name);
        retype(w->ui.FerienVon, from);
        retype(w->ui.FerienBIs, to);
        QTest::mouseClick(w->ui.FerienSpeichern1, Qt::LeftButton);
    }
};

} // namespace

// A holiday period or an entry typed and not stored is not dropped unasked when the window
// closes: "Abbrechen" (the default) keeps the window as it is; what was stored, chosen or
// cleared asks nothing.
TEST_F(HolidayFileWindow, ClosingOverAPeriodOrAnEntryNotStoredAsks)
{
    // The transcript joins a message's main text and its explanation with " | ", so these
    // constants hold both parts of the question.
    const QString period = "Der Ferientermin „Herbstferien“ (20.10.2025 - 31.10.2025) ist nicht "
                           "gesichert. | Nur „Ferientermin sichern“ trägt ihn in die Ferienliste "
                           "ein. Soll das Fenster trotzdem geschlossen werden?";
    const QString entry = "Der Termin „Studientag“ (05.11.2025) ist nicht gesichert. | Nur „Text / "
                          "Termin sichern“ trägt ihn in den Kalender ein. Soll das Fenster "
                          "trotzdem geschlossen werden?";
    DatenKalender* w = openPanel();
    retype(w->ui.NamFerien, "Herbstferien");
    retype(w->ui.FerienVon, "20.10.2025");
    retype(w->ui.FerienBIs, "31.10.2025");
    {
        // Each block has its own dialog script, so the transcript holds what this one close()
        // asked and nothing from earlier steps.
        ScriptedDialogs d;
        d.message("Der Ferientermin „Herbstferien“", "Abbrechen");
        // QWidget::close() returns false when the window refuses the close event, which is how the
        // "Abbrechen" answer becomes visible here.
        EXPECT_FALSE(w->close());
        EXPECT_EQ(d.transcript, QStringList{period});
    }
    EXPECT_TRUE(DatenKalender::exists());
    EXPECT_EQ(w->ui.NamFerien->text(), "Herbstferien");
    // Stored, the period asks nothing; an entry typed then does.
    QTest::mouseClick(w->ui.FerienSpeichern1, Qt::LeftButton);
    // Textdaten is a QTextEdit, which retype() does not take; the field is still empty, so typing
    // the keys is enough.
    w->ui.Textdaten->setFocus();
    QTest::keyClicks(w->ui.Textdaten, "Studientag");
    retype(w->ui.Datum1, "05.11.2025");
    {
        ScriptedDialogs d;
        // The saved period still stands in its fields, yet the question names the entry alone:
        // holiday fields and entry fields are judged separately.
        d.message("Der Termin „Studientag“", "Abbrechen");
        EXPECT_FALSE(w->close());
        EXPECT_EQ(d.transcript, QStringList{entry});
    }
    QTest::mouseClick(w->ui.TerminSpeichern, Qt::LeftButton);
    // An entry typed without a last day ends in an empty field here, while rows made by an import
    // show "~" in that place.
    EXPECT_EQ(rows(), QStringList{"1|1|A|Studientag|05.11.2025|"});
    {
        ScriptedDialogs d; // nothing asked
        EXPECT_TRUE(w->close());
    }
    // The close leaves the window's deletion in the event queue, and no event loop runs between
    // these steps. Delivering it here lets the old window go before openPanel() is called again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // "Schließen" closes over what was typed; fields filled from the lists or cleared ask nothing.
    w = openPanel();
    // With a name and no dates the message leaves out the bracket with the days, as the text
    // expected below shows.
    retype(w->ui.NamFerien, "Winter");
    {
        ScriptedDialogs d;
        d.message("Der Ferientermin „Winter“ ist nicht gesichert.", "Schließen");
        EXPECT_TRUE(w->close());
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    w = openPanel();
    // Row 0 is the period stored in the first part. Clicking it and then the stored entry fills
    // both groups of fields, which must not count as typing that is still to be saved.
    clickRow(w->ui.FerienList, 0);
    EXPECT_EQ(w->ui.NamFerien->text(), "Herbstferien");
    clickRow(w->ui.ListBox1, 0);
    EXPECT_EQ(w->ui.Textdaten->toPlainText(), "Studientag");
    {
        ScriptedDialogs d; // nothing asked
        EXPECT_TRUE(w->close());
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The third way to an unquestioned close: the typed entry is cleared with TerminNeu before the
    // window closes.
    w = openPanel();
    w->ui.Textdaten->setFocus();
    QTest::keyClicks(w->ui.Textdaten, "Projekttag");
    QTest::mouseClick(w->ui.TerminNeu, Qt::LeftButton);
    {
        ScriptedDialogs d; // nothing asked
        EXPECT_TRUE(w->close());
    }
}

TEST_F(HolidayFileWindow, SavingReplacesByKeyAndTheListIsSortedByYear)
{
    DatenKalender* w = openPanel();
    // There is no holiday file yet; the window opens with an empty list and without a message.
    EXPECT_EQ(w->ui.FerienList->rowCount(), 0);
    savePeriod(w, "Herbstferien", "20.10.2025", "31.10.2025");
    // The first field is the year of the first day, not something the user types: 20.10.2025 gives
    // 2025.
    EXPECT_EQ(readFile("Ferien.txt"), "2025;Herbstferien;20.10.2025;31.10.2025\n");
    savePeriod(w, "Sommerferien", "10.07.2025", "20.08.2025");
    savePeriod(w, "Winter", "01.02.2024", "02.02.2024");
    // The same year and name in other letters replaces the line, which stands last then.
    savePeriod(w, "HERBSTferien", "20.10.2025", "30.10.2025");
    // The file keeps the order of saving, not the order of the list. The replaced Herbstferien
    // line was first; its successor is appended, so 2024 stands between two lines of 2025.
    EXPECT_EQ(readFile("Ferien.txt"), "2025;Sommerferien;10.07.2025;20.08.2025\n"
                                      "2024;Winter;01.02.2024;02.02.2024\n"
                                      "2025;HERBSTferien;20.10.2025;30.10.2025\n");
    // Sorting goes by year and leaves the file's order within a year: 2024 moves to the top, while
    // Sommerferien stays before HERBSTferien because its line comes first in the file.
    EXPECT_EQ(listed(w->ui.FerienList),
              (QStringList{"01.02.2024|02.02.2024|2024|Winter",
                           "10.07.2025|20.08.2025|2025|Sommerferien",
                           "20.10.2025|30.10.2025|2025|HERBSTferien"}));
    // The first-day field takes digits in the places of a date only.
    retype(w->ui.FerienVon, "1x2;.03.20266");
    // Traced through the typed keys: "x" and ";" are refused, "12", "." , "03", "." and "2026" are
    // taken, and the last "6" finds no place after the tenth character.
    EXPECT_EQ(w->ui.FerienVon->text(), "12.03.2026");

    // A new window reads the file back, and so does the month calendar.
    delete w;
    w = openPanel();
    EXPECT_EQ(w->ui.FerienList->rowCount(), 3);
    clickRow(w->ui.FerienList, 2);
    EXPECT_EQ(w->ui.NamFerien->text(), "HERBSTferien");
    EXPECT_EQ(w->ui.FerienVon->text(), "20.10.2025");
    EXPECT_EQ(w->ui.FerienBIs->text(), "30.10.2025");
    Calendar* c = Calendar::instance();
    // The calendar has to be opened on October 2025 before its days are asked for. It is opened
    // after the saves, so it sees the file in its final state.
    c->openOn(QDateTime(QDate(2025, 10, 1), QTime(12, 0)));
    EXPECT_TRUE(c->isFerientag(QDate(2025, 10, 20)));
    EXPECT_TRUE(c->isFerientag(QDate(2025, 10, 30)));
    // The first version of the period ran to 31.10.; the replacement ends on 30.10. A true here
    // would mean that the old line is still in effect.
    EXPECT_FALSE(c->isFerientag(QDate(2025, 10, 31)));
    // instance() hands out a shared object, so it is deleted here rather than left to outlive the
    // test.
    delete c;
}

TEST_F(HolidayFileWindow, ASaveOrDeleteKeepsTheFilesLineEndAndByteOrderMark)
{
    // Each case gives the file's bytes before, after a save and after a deletion. The first uses
    // CR LF with a blank line, which a save keeps and a deletion drops. The second has a
    // byte-order mark, bare CR and no line end after its last line; the save must add that CR
    // first, or the new period would run into the Ostern line.
    const struct {
        QByteArray before, saved, deleted;
    } cases[] = {
        {"2024;Pfingsten;20.05.2024;21.05.2024\r\n\r\n2025;Ostern;01.04.2025;11.04.2025\r\n",
         "2024;Pfingsten;20.05.2024;21.05.2024\r\n\r\n2025;Ostern;01.04.2025;11.04.2025\r\n"
         "2025;Herbst;20.10.2025;31.10.2025\r\n",
         "2025;Ostern;01.04.2025;11.04.2025\r\n2025;Herbst;20.10.2025;31.10.2025\r\n"},
        {"\xef\xbb\xbf" "2024;Pfingsten;20.05.2024;21.05.2024\r2025;Ostern;01.04.2025;11.04.2025",
         "\xef\xbb\xbf" "2024;Pfingsten;20.05.2024;21.05.2024\r2025;Ostern;01.04.2025;11.04.2025\r"
         "2025;Herbst;20.10.2025;31.10.2025\r",
         "\xef\xbb\xbf" "2025;Ostern;01.04.2025;11.04.2025\r2025;Herbst;20.10.2025;31.10.2025\r"},
    };
    for (const auto& c : cases) {
        writeFile("Ferien.txt", c.before);
        DatenKalender* w = openPanel();
        savePeriod(w, "Herbst", "20.10.2025", "31.10.2025");
        // The comparison is on raw bytes, as a text comparison could hide a changed line end or a
        // lost byte-order mark.
        EXPECT_EQ(readFile("Ferien.txt"), c.saved);
        clickRow(w->ui.FerienList, 0); // 2024 Pfingsten
        QTest::mouseClick(w->ui.FerienLoeschen1, Qt::LeftButton);
        EXPECT_EQ(readFile("Ferien.txt"), c.deleted);
        // The window has to go before the next case writes its file, so that openPanel() reads
        // that file from the start.
        delete w;
    }
}

TEST_F(HolidayFileWindow, APeriodWithItsDaysTheWrongWayRoundIsSavedAndEnteredFromItsFirstDay)
{
    DatenKalender* w = openPanel();
    // The two days are exchanged before the line is built, so the earlier one is written first
    // whichever field it was typed in.
    savePeriod(w, "Herbstferien", "17.10.2025", "06.10.2025");
    // The exchange has to come before the year is taken: by the typed first day, 06.01.2026, the
    // period would be filed under 2026 instead of 2025.
    savePeriod(w, "Weihnachten", "06.01.2026", "22.12.2025"); // filed under the year it begins
    EXPECT_EQ(readFile("Ferien.txt"), "2025;Herbstferien;06.10.2025;17.10.2025\n"
                                      "2025;Weihnachten;22.12.2025;06.01.2026\n");
    // The window shows the exchanged days as well, so its fields agree with the line just written.
    EXPECT_EQ(w->ui.FerienVon->text(), "22.12.2025");
    EXPECT_EQ(w->ui.FerienBIs->text(), "06.01.2026");
    delete w;

    // A line written so before is entered from its first day as well.
    writeFile("Ferien.txt", "2025;Herbstferien;17.10.2025;06.10.2025\n");
    w = open();
    clickRow(w->ui.FerienList, 0);
    {
        ScriptedDialogs d;
        // The period entered is not the summer holidays, so the reminder appears and has to be
        // scripted, or the click would meet an unexpected dialog.
        d.message("Bitte auch die Sommerferien eintragen lassen.");
        QTest::mouseClick(w->ui.FerienEintrag, Qt::LeftButton);
    }
    // The days are put in order on the way into the calendar too, which covers a file whose line
    // was never saved by this window.
    EXPECT_EQ(rows(), QStringList{"1|1|F|Herbstferien|06.10.2025|17.10.2025"});
    // The month calendar marks the days between the two.
    Calendar* c = Calendar::instance();
    c->openOn(QDateTime(QDate(2025, 10, 1), QTime(12, 0)));
    // Both ends belong to the period: 06.10. and 17.10. count, and 18.10. is the first day outside
    // it.
    EXPECT_TRUE(c->isFerientag(QDate(2025, 10, 6)));
    EXPECT_TRUE(c->isFerientag(QDate(2025, 10, 16)));
    EXPECT_TRUE(c->isFerientag(QDate(2025, 10, 17)));
    EXPECT_FALSE(c->isFerientag(QDate(2025, 10, 18)));
    delete c;
}

TEST_F(HolidayFileWindow, DeletingFindsLinesWithBlanksAndFewFields)
{
    // Four awkward lines in one file: blanks around the fields, an empty line, a line of two
    // fields and one of separators alone. The last period is well formed.
    writeFile("Ferien.txt", " 2025 ; Herbstferien ; 20.10.2025 ;31.10.2025 \r\n\r\n"
                            "2024;Pfingsten\r\n;;;\r\n2026;Osterferien;30.03.2026;10.04.2026\r\n");
    DatenKalender* w = openPanel();
    // Fields are trimmed for display, the two-field line gets empty dates, and the empty line and
    // ";;;" get no row. ASSERT is used because the row numbers clicked below depend on this list.
    ASSERT_EQ(listed(w->ui.FerienList),
              (QStringList{"||2024|Pfingsten", "20.10.2025|31.10.2025|2025|Herbstferien",
                           "30.03.2026|10.04.2026|2026|Osterferien"}));
    QTest::mouseClick(w->ui.FerienLoeschen1, Qt::LeftButton); // nothing selected
    // The leading blank shows that the file was not rewritten: deleting without a selection does
    // nothing, not even tidying up.
    EXPECT_TRUE(readFile("Ferien.txt").startsWith(" 2025"));

    // Of two selected rows the topmost goes.
    clickRow(w->ui.FerienList, 1);
    clickRow(w->ui.FerienList, 2, Qt::ControlModifier);
    QTest::mouseClick(w->ui.FerienLoeschen1, Qt::LeftButton);
    // The file's line end stays; only the blank and yearless lines go with the period.
    EXPECT_EQ(readFile("Ferien.txt"),
              "2024;Pfingsten\r\n2026;Osterferien;30.03.2026;10.04.2026\r\n");
    // After the deletion the list has moved up; row 0 is now 2024 Pfingsten, the line without
    // dates. It can be deleted like a complete one.
    clickRow(w->ui.FerienList, 0);
    EXPECT_EQ(w->ui.FerienVon->text(), ""); // a line of two fields has no dates
    QTest::mouseClick(w->ui.FerienLoeschen1, Qt::LeftButton);
    clickRow(w->ui.FerienList, 0);
    QTest::mouseClick(w->ui.FerienLoeschen1, Qt::LeftButton);
    // Deleting the last period leaves no stray line end behind.
    EXPECT_EQ(readFile("Ferien.txt"), "");
    EXPECT_EQ(w->ui.FerienList->rowCount(), 0);
}

TEST_F(HolidayFileWindow, AFileChangedSinceTheWindowReadItIsReplacedOnlyWhenTheTeacherSays)
{
    writeFile("Ferien.txt", "2025;Herbstferien;20.10.2025;31.10.2025\n");
    // The window reads the file here. That state is what later writes compare the file on disk
    // with.
    DatenKalender* w = openPanel();
    // Another window or program adds a period meanwhile.
    const QByteArray other = "2025;Herbstferien;20.10.2025;31.10.2025\n"
                             "2026;Osterferien;30.03.2026;10.04.2026\n";
    writeFile("Ferien.txt", other);
    {
        ScriptedDialogs d;
        d.message("Die Datei \"Ferien.txt\" wurde geändert", "Abbrechen");
        // The save runs inside the block because the question appears during the click, while the
        // script is alive.
        savePeriod(w, "Winter", "02.02.2026", "03.02.2026");
    }
    EXPECT_EQ(readFile("Ferien.txt"), other);
    // Deletion rewrites the whole file just as a save does, so it must ask the same question
    // before it may drop the other program's line.
    clickRow(w->ui.FerienList, 0);
    {
        ScriptedDialogs d;
        d.message("Die Datei \"Ferien.txt\" wurde geändert", "Abbrechen");
        QTest::mouseClick(w->ui.FerienLoeschen1, Qt::LeftButton);
    }
    EXPECT_EQ(readFile("Ferien.txt"), other);
    {
        ScriptedDialogs d;
        d.message("Die Datei \"Ferien.txt\" wurde geändert", "Ersetzen");
        savePeriod(w, "Winter", "02.02.2026", "03.02.2026");
    }
    // "Ersetzen" writes the window's own periods, so Osterferien is lost as the teacher agreed.
    // Herbstferien is still there, which shows that the cancelled deletion did not remove it from
    // the window's data either.
    EXPECT_EQ(readFile("Ferien.txt"), "2025;Herbstferien;20.10.2025;31.10.2025\n"
                                      "2026;Winter;02.02.2026;03.02.2026\n");
    // What the window wrote is what it read: the next save asks nothing.
    savePeriod(w, "Sommer", "10.07.2026", "20.08.2026");
    EXPECT_TRUE(readFile("Ferien.txt").endsWith("2026;Sommer;10.07.2026;20.08.2026\n"));
}

// What a save or a deletion wrote is what the window read from then on: a period another
// program adds right after the write is named at the next save.
TEST_F(HolidayFileWindow, APeriodAddedRightAfterTheWriteIsNamedAtTheNextSave)
{
    // Both ways of writing the file run through the same check. The save needs the captured this
    // because savePeriod() is a member of the fixture; the deletion works on the window alone.
    const struct {
        const char* write;
        std::function<void(DatenKalender*)> run;
    } cases[] = {
        { "save", [this](DatenKalender* w) { savePeriod(w, "Winter", "02.02.2026", "03.02.2026"); } },
        { "delete", [](DatenKalender* w) {
             clickRow(w->ui.FerienList, 0);
             QTest::mouseClick(w->ui.FerienLoeschen1, Qt::LeftButton);
         } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.write);
        writeFile("Ferien.txt", "2025;Herbstferien;20.10.2025;31.10.2025\n"
                                "2025;Weihnachten;22.12.2025;06.01.2026\n");
        DatenKalender* w = openPanel();
        {
            // The helper adds its line directly after the window's write. If the window read the
            // file again to learn its state, it would take Osterferien for known and drop it
            // unasked at the next save. It has to remember the bytes it wrote itself.
            const AppendedAfterWrite other("2026;Osterferien;30.03.2026;10.04.2026\n");
            // The helper lives just for this one write; the save further down must meet the file
            // as it then stands, without a second added line.
            c.run(w);
        }
        const QByteArray theirs = readFile("Ferien.txt");
        // Makes sure the foreign line really arrived. Without it the question below would have no
        // cause and the case would prove nothing.
        ASSERT_TRUE(theirs.endsWith("2026;Osterferien;30.03.2026;10.04.2026\n"));
        ScriptedDialogs d;
        d.message("Die Datei \"Ferien.txt\" wurde geändert", "Abbrechen");
        savePeriod(w, "Sommer", "10.07.2026", "20.08.2026");
        // "Abbrechen" leaves the file byte for byte with the other program's line, and the period
        // is named so that the teacher can tell what replacing would cost.
        EXPECT_EQ(readFile("Ferien.txt"), theirs);
        EXPECT_TRUE(d.shown("Ferientermin „Osterferien“ 2026")) << d.transcript.join(" / ").toStdString();
        delete w;
    }
}

TEST_F(HolidayFileWindow, AFailedWriteIsReportedAndKeepsTheFile)
{
    const QByteArray old = "2025;Herbstferien;20.10.2025;31.10.2025\n"
                           "2026;Osterferien;30.03.2026;10.04.2026\n";
    writeFile("Ferien.txt", old);
    DatenKalender* w = openPanel();
    // The list before the failures is kept for comparison, since a failed write must undo the
    // change in the window as well as spare the file.
    const QStringList shown = listed(w->ui.FerienList);
    ASSERT_EQ(shown.size(), 2);
    // Writing breaks off after five bytes. A write straight onto Ferien.txt would leave a stump of
    // the first line, so the old content surviving shows that the file is not replaced until the
    // new one is complete.
    FileIO::setFailAfterBytes(5);
    {
        ScriptedDialogs d;
        d.message("Die Datei Ferien.txt konnte nicht gespeichert werden.");
        savePeriod(w, "Weihnachten", "22.12.2025", "06.01.2026");
    }
    EXPECT_EQ(readFile("Ferien.txt"), old);
    // The period that could not be saved must not appear in the list, or the window would show
    // something that the file does not hold.
    EXPECT_EQ(listed(w->ui.FerienList), shown);
    {
        ScriptedDialogs d;
        d.message("Die Datei Ferien.txt konnte nicht gespeichert werden.");
        clickRow(w->ui.FerienList, 0);
        QTest::mouseClick(w->ui.FerienLoeschen1, Qt::LeftButton);
    }
    EXPECT_EQ(readFile("Ferien.txt"), old);
    EXPECT_EQ(listed(w->ui.FerienList), shown);
    // The setting belongs to FileIO and not to this window, so it has to be switched off again;
    // otherwise later writes would fail too.
    FileIO::setFailAfterBytes(-1);
    savePeriod(w, "Weihnachten", "22.12.2025", "06.01.2026");
    // Two old periods and the new one make three. A deletion that had gone through in memory
    // despite its error would leave two.
    EXPECT_EQ(w->feriendat().size(), 3);
}

TEST_F(HolidayFileWindow, ALatinOneFileIsReadAndSaidAndAUtf16OneIsNotWrittenOver)
{
    // The byte 0xFC is "ü" in Latin 1 and cannot occur in valid UTF-8, so this one byte forces the
    // fallback. The year field says 2025 although the days lie in 2026.
    writeFile("Ferien.txt", "2025;Gr\xfcne Woche;01.06.2026;05.06.2026\n");
    DatenKalender* w = nullptr;
    {
        ScriptedDialogs d;
        d.message("Die Datei \"Ferien.txt\" ist nicht in UTF-8 geschrieben");
        // The message comes up while the window is opening, so the script is set up first and w is
        // declared outside the block.
        w = openPanel();
    }
    // The year column shows the file's own field, 2025, and is not worked out from the dates.
    EXPECT_EQ(listed(w->ui.FerienList),
              QStringList{"01.06.2026|05.06.2026|2025|Grüne Woche"});
    savePeriod(w, "Herbstferien", "20.10.2025", "31.10.2025");
    // The save changes the old line too: the single byte 0xFC becomes the two UTF-8 bytes C3 BC,
    // so the file ends up in one encoding.
    EXPECT_EQ(readFile("Ferien.txt"), "2025;Gr\xc3\xbcne Woche;01.06.2026;05.06.2026\n"
                                      "2025;Herbstferien;20.10.2025;31.10.2025\n");
    delete w;

    // The length is given because the text contains zero bytes, at which the plain constructor
    // would stop. Six bytes are the mark FF FE and two characters of two bytes each. The literals
    // are split so that "\0" is not read together with the "0" that follows.
    const QByteArray utf16("\xff\xfe" "2\0" "0\0", 6);
    writeFile("Ferien.txt", utf16);
    {
        ScriptedDialogs d;
        d.message("Die Datei Ferien.txt kann nicht gelesen werden");
        w = openPanel();
    }
    EXPECT_EQ(w->ui.FerienList->rowCount(), 0);
    // Since the content could not be read, the empty list says nothing about what is in the file.
    // A save from it would wipe the file out, so the window refuses and explains why.
    ScriptedDialogs d;
    d.message("wird daher nicht verändert");
    savePeriod(w, "Herbstferien", "20.10.2025", "31.10.2025");
    EXPECT_EQ(readFile("Ferien.txt"), utf16);
}

// The message over a holiday file not in UTF-8 names the line of the first period so read.
TEST_F(HolidayFileWindow, AFileNotInUtf8NamesTheLineOfTheFirstPeriodSoRead)
{
    writeFile("Ferien.txt", "2025;Herbstferien;20.10.2025;31.10.2025\n"
                            "2026;Gr\xfcne Woche;01.06.2026;05.06.2026\n");
    ScriptedDialogs d;
    d.message("nicht in UTF-8");
    openPanel();
    ASSERT_EQ(d.messages().size(), 1);
    // The byte 0xFC is "ü" in Latin 1 and a cedilla, U+00B8, in Mac Roman. The message shows both
    // readings so that the teacher can see which one makes sense.
    EXPECT_EQ(d.messages().first(),
        QString::fromUtf8("Die Datei \"Ferien.txt\" ist nicht in UTF-8 geschrieben. Sie wurde als "
                          "Windows Latin 1 gelesen; beim nächsten Sichern wird sie in UTF-8 "
                          "geschrieben. Betroffen: Zeile 2. Der erste so gelesene Ferientermin steht "
                          "in Zeile 2: \"2026;Grüne Woche;01.06.2026;05.06.2026\"; bitte prüfen Sie "
                          "vor dem Sichern, ob er stimmt. Als Mac Roman gelesen hieße Zeile 2 "
                          "\"2026;Gr\u00B8ne Woche;01.06.2026;05.06.2026\" statt \"2026;Grüne "
                          "Woche;01.06.2026;05.06.2026\"."));
}

TEST_F(HolidayFileWindow, SelectedPeriodsGoIntoTheCalendarWithTheSummerReminder)
{
    writeFile("Ferien.txt", "2025;Herbstferien;20.10.2025;31.10.2025\n"
                            "2025;Weihnachten;22.12.2025;06.01.2026\n"
                            "2025;sommerferien;10.07.2025;20.08.2025\n");
    // An entry of kind A that already bears the name of one of the periods, to show what entering
    // does with a namesake.
    addRows({"1|2|A|Weihnachten|~|~"});
    DatenKalender* w = open();
    {
        ScriptedDialogs d;
        d.message("Bitte auch die Sommerferien eintragen lassen. Das Programm benötigt diese "
                  "Angabe für den Beginn des Kalenders.");
        // All three periods are of 2025, so the list keeps the file's order: row 0 is
        // Herbstferien, row 1 Weihnachten, row 2 sommerferien.
        clickRow(w->ui.FerienList, 0);
        clickRow(w->ui.FerienList, 1, Qt::ControlModifier);
        QTest::mouseClick(w->ui.FerienEintrag, Qt::LeftButton);
    }
    // Row 1 is gone: entering Weihnachten as a holiday replaced the entry of the same name
    // although that was of kind A. The new rows go on with numbers 2 and 3.
    EXPECT_EQ(rows(), (QStringList{"2|1|F|Herbstferien|20.10.2025|31.10.2025",
                                   "3|1|F|Weihnachten|22.12.2025|06.01.2026"}));
    {
        ScriptedDialogs d; // a name beginning with "som" counts as the summer holidays
        // The two rows entered before are still selected; clearing them makes sure that just the
        // summer period is entered this time.
        w->ui.FerienList->clearSelection();
        clickRow(w->ui.FerienList, 2);
        QTest::mouseClick(w->ui.FerienEintrag, Qt::LeftButton);
    }
    EXPECT_EQ(rows().last(), "4|1|F|sommerferien|10.07.2025|20.08.2025");
    EXPECT_EQ(w->ui.ListBox1->rowCount(), 3);
}

// ---- other school-free days ----------------------------------------------------------------

namespace {

class OtherDaysWindow : public AbsencesTest {
protected:
    // Runs an export that meets no question over the target file. Tests that expect one, or an
    // error, script the whole sequence themselves, in the order question, folder, then anything
    // about the file.
    void exportAs(DatenKalender* w, const QString& answer, const QString& folder)
    {
        ScriptedDialogs d;
        d.message("Sollen Texte und Daten gesichert werden?", answer);
        d.folder(folder);
        QTest::mouseClick(w->ui.AnderesSpeichern, Qt::LeftButton);
        EXPECT_EQ(d.transcript.first(),
                  "Sollen Texte und Daten gesichert werden? | (Es können auch nur die Texte "
                  "gespeichert werden.)");
    }
    // For an import that goes through without a message. The chosen encoding in PopCode decides
    // how the file is read, so it has to be set before.
    void importFrom(DatenKalender* w, const QString& file)
    {
        ScriptedDialogs d;
        d.openFile(file);
        QTest::mouseClick(w->ui.AnderesLaden2, Qt::LeftButton);
    }
};

} // namespace

TEST_F(OtherDaysWindow, ExportAndImportInEachEncodingByteForByte)
{
    // The bytes that stand for "ü" in each encoding: two in UTF-8, one in the others. They are put
    // into the expected file content below.
    const struct {
        const char* caption;
        QByteArray ue;
    } cases[] = {{"UTF-8", "\xc3\xbc"}, {"WindowsLatin2", "\xfc"}, {"MacRoman", "\x9f"}};
    QDir().mkpath(path("out"));
    for (const auto& c : cases) {
        // The files of the previous turn have to go, or the new window would find files it did not
        // write and ask before replacing them.
        QFile::remove(path("out/Termine 2025.txt"));
        QFile::remove(path("out/Termine(Text) 2025.txt"));
        db().exec("DELETE FROM Termine");
        // The third row is of kind F and must stay out of the export. The second differs in its
        // second field and is exported all the same.
        addRows({"1|1|A|Prüfungstag|03.03.2026|~", "2|2|A|Projektwoche|09.02.2026|13.02.2026",
                 "3|1|F|Herbstferien|20.10.2025|31.10.2025"});
        DatenKalender* w = open();
        // The same choice serves the export and the import further down, which makes the turn a
        // full round trip through one encoding.
        choose(w->ui.PopCode, c.caption);
        exportAs(w, "Texte+Daten", path("out"));
        // A heading comes first, then name, first day and last day. An entry without a last day
        // keeps its final separator: "Prüfungstag;03.03.2026;".
        EXPECT_EQ(readFile("out/Termine 2025.txt"),
                  "Termine 1. Semester\nPr" + c.ue + "fungstag;03.03.2026;\n"
                  "Projektwoche;09.02.2026;13.02.2026\n")
            << c.caption;
        // The export of texts alone goes to a file name of its own, so it does not touch the one
        // just written.
        exportAs(w, "Nur Texte", path("out"));
        EXPECT_EQ(readFile("out/Termine(Text) 2025.txt"),
                  "Termine 1. Semester\nPr" + c.ue + "fungstag\nProjektwoche\n")
            << c.caption;

        db().exec("DELETE FROM Termine");
        // A row numbered 7 stays in the table to show that an import adds to what is there: the
        // new rows start at 8.
        addRows({"7|2|F|Ostern|~|~"});
        importFrom(w, path("out/Termine 2025.txt"));
        importFrom(w, path("out/Termine(Text) 2025.txt"));
        // The second import repeats both names and is not merged with the first. Its lines have no
        // dates, hence "~" twice. Projektwoche had 2 in its second field before the export and
        // comes back with 1, as the lines in the file do not carry that value.
        EXPECT_EQ(rows(), (QStringList{"7|2|F|Ostern|~|~", "8|1|A|Prüfungstag|03.03.2026|~",
                                       "9|1|A|Projektwoche|09.02.2026|13.02.2026",
                                       "10|1|A|Prüfungstag|~|~", "11|1|A|Projektwoche|~|~"}))
            << c.caption;
        // Five rows are in the table and four in the list, so the list is not a plain copy of the
        // table.
        EXPECT_EQ(w->ui.ListBox1->rowCount(), 4);
        delete w;
    }
}

TEST_F(OtherDaysWindow, AnExportReplacesAFileItDidNotWriteOnlyWhenTheTeacherSays)
{
    QDir().mkpath(path("out"));
    // This file comes from elsewhere, so the window has no earlier state to compare and says "gibt
    // es schon". The wording "wurde geändert" further down is for a file that it wrote itself.
    writeFile("out/Termine 2025.txt", "Termine 1. Semester\nElternabend;01.12.2025;\n");
    addRows({"1|1|A|Prüfungstag|03.03.2026|~"});
    DatenKalender* w = open();
    {
        ScriptedDialogs d;
        d.message("Sollen Texte und Daten gesichert werden?", "Texte+Daten");
        d.folder(path("out"));
        // The question about the file follows the choice of folder, since the target is not known
        // before that.
        d.message("Die Datei \"Termine 2025.txt\" gibt es schon", "Abbrechen");
        QTest::mouseClick(w->ui.AnderesSpeichern, Qt::LeftButton);
    }
    EXPECT_EQ(readFile("out/Termine 2025.txt"), "Termine 1. Semester\nElternabend;01.12.2025;\n");
    {
        ScriptedDialogs d;
        d.message("Sollen Texte und Daten gesichert werden?", "Texte+Daten");
        d.folder(path("out"));
        d.message("Die Datei \"Termine 2025.txt\" gibt es schon", "Ersetzen");
        QTest::mouseClick(w->ui.AnderesSpeichern, Qt::LeftButton);
    }
    EXPECT_EQ(readFile("out/Termine 2025.txt"), "Termine 1. Semester\nPrüfungstag;03.03.2026;\n");
    // The window's own file again: no question; changed by another program since: asked.
    exportAs(w, "Texte+Daten", path("out"));
    // The window remembers what it exported, so different content under the same name is
    // recognised as someone else's work.
    writeFile("out/Termine 2025.txt", "anders\n");
    {
        ScriptedDialogs d;
        d.message("Sollen Texte und Daten gesichert werden?", "Texte+Daten");
        d.folder(path("out"));
        d.message("Die Datei \"Termine 2025.txt\" wurde geändert", "Abbrechen");
        QTest::mouseClick(w->ui.AnderesSpeichern, Qt::LeftButton);
    }
    EXPECT_EQ(readFile("out/Termine 2025.txt"), "anders\n");
}

TEST_F(OtherDaysWindow, AnExportThatCannotBeWrittenWritesNothing)
{
    QDir().mkpath(path("out"));
    DatenKalender* w = open();
    {
        ScriptedDialogs d; // no row of kind "A": no question, and the teacher is told
        d.message("Im Kalender stehen keine anderen unterrichtsfreien Termine (A-Termine).");
        QTest::mouseClick(w->ui.AnderesSpeichern, Qt::LeftButton);
        // The transcript holds this single message, so neither the question about texts and dates
        // nor the folder dialog came up.
        EXPECT_EQ(d.transcript, QStringList{"Im Kalender stehen keine anderen unterrichtsfreien "
                                            "Termine (A-Termine). | Es wurde keine Datei "
                                            "gespeichert."});
    }
    // The capital omega cannot be written in the encoding chosen next. The export has to find this
    // out before it opens a file, or it would leave a damaged or partial one.
    addRows({"1|1|A|Ωmega-Tag|03.03.2026|~"});
    choose(w->ui.PopCode, "WindowsLatin2");
    {
        ScriptedDialogs d; // the entry is named, no folder is asked for
        d.message("Sollen Texte und Daten gesichert werden?", "Texte+Daten");
        d.message("Der Termin \"Ωmega-Tag\" enthält Zeichen, die in der Codierung WindowsLatin2 "
                  "nicht vorkommen.");
        QTest::mouseClick(w->ui.AnderesSpeichern, Qt::LeftButton);
    }
    EXPECT_TRUE(QDir(path("out")).isEmpty());

    // The target is a folder: the failure is told, the folder stays.
    choose(w->ui.PopCode, "UTF-8");
    // A folder with the export's file name makes the write fail even after the teacher has agreed
    // to replace it.
    QDir().mkpath(path("out/Termine 2025.txt"));
    {
        ScriptedDialogs d;
        d.message("Sollen Texte und Daten gesichert werden?", "Texte+Daten");
        d.folder(path("out"));
        d.message("Die Datei \"Termine 2025.txt\" gibt es schon", "Ersetzen");
        d.message("Die Datei \"Termine 2025.txt\" konnte nicht gespeichert werden.");
        QTest::mouseClick(w->ui.AnderesSpeichern, Qt::LeftButton);
    }
    // The agreed replacement must not clear the obstacle away: what stood there before the failed
    // write is still there after it.
    EXPECT_TRUE(QFileInfo(path("out/Termine 2025.txt")).isDir());
    // Cancelling the folder dialog writes nothing either.
    {
        ScriptedDialogs d;
        d.message("Sollen Texte und Daten gesichert werden?", "Nur Texte");
        // An empty path is how the script plays a cancelled folder dialog.
        d.folder("");
        QTest::mouseClick(w->ui.AnderesSpeichern, Qt::LeftButton);
    }
    EXPECT_FALSE(QFileInfo::exists(path("out/Termine(Text) 2025.txt")));
    // A table that cannot be read is said, and nothing is asked.
    ASSERT_TRUE(db().exec("ALTER TABLE Termine RENAME TO TermineAlt"));
    {
        ScriptedDialogs d;
        d.message("Datenbankfehler: ");
        QTest::mouseClick(w->ui.AnderesSpeichern, Qt::LeftButton);
        // One message in all: the table is read before anything is asked, so the teacher does not
        // answer questions for an export that cannot happen.
        EXPECT_EQ(d.transcript.size(), 1);
    }
    // Gives the table its name back, so that it stands as before when the test ends.
    ASSERT_TRUE(db().exec("ALTER TABLE TermineAlt RENAME TO Termine"));
}

TEST_F(OtherDaysWindow, ImportsThatAreRefusedAddNothing)
{
    // The content is well formed plain text, so it is the ".doc" in the name that gets this file
    // refused.
    writeFile("Kalender.doc.txt", "Termine 1. Semester\nA;01.12.2025;\n");
    // The literal is split after "\xfc" because "f" is a hexadecimal digit and would otherwise be
    // taken into the escape.
    writeFile("latin.txt", "Termine 1. Semester\nPr\xfc" "fung;01.12.2025;\n");
    DatenKalender* w = open();
    {
        ScriptedDialogs d;
        d.openFile(path("Kalender.doc.txt"));
        d.message("Falsches Format. Es muss eine reine Textdatei sein.");
        QTest::mouseClick(w->ui.AnderesLaden2, Qt::LeftButton);
    }
    {
        ScriptedDialogs d;
        d.openFile(path("latin.txt"));
        // No encoding has been chosen yet, so UTF-8 applies. Unlike the holiday file, an import
        // does not fall back to another encoding; it names the one in force and stops.
        d.message("Die Datei \"latin.txt\" ist keine Textdatei in der Codierung UTF-8.");
        QTest::mouseClick(w->ui.AnderesLaden2, Qt::LeftButton);
    }
    EXPECT_TRUE(rows().isEmpty());
    {
        ScriptedDialogs d; // cancelled
        d.openFile("");
        QTest::mouseClick(w->ui.AnderesLaden2, Qt::LeftButton);
    }
    choose(w->ui.PopCode, "WindowsLatin2");
    // The file refused above is accepted once the encoding fits it, so the refusal was due to the
    // choice and not to the content.
    importFrom(w, path("latin.txt"));
    EXPECT_EQ(rows(), QStringList{"1|1|A|Prüfung|01.12.2025|~"});
}

TEST_F(OtherDaysWindow, AnImportedDayWithItsDatesTheWrongWayRoundIsEnteredFromItsFirstDay)
{
    // Three lines for three cases: days in the wrong order, no last day, and no first day.
    writeFile("Termine.txt", "Termine 1. Semester\nProjektwoche;17.10.2025;06.10.2025\n"
                             "Studientag;05.11.2025;\nKurz;;03.12.2025\n");
    DatenKalender* w = open();
    importFrom(w, path("Termine.txt"));
    // Two given days are put in order. Where one is missing nothing is exchanged: Kurz keeps its
    // empty first day and has 03.12.2025 as its last, so an empty date must not be compared as if
    // it were an early one.
    EXPECT_EQ(rows(), (QStringList{"1|1|A|Projektwoche|06.10.2025|17.10.2025",
                                   "2|1|A|Studientag|05.11.2025|~",
                                   "3|1|A|Kurz||03.12.2025"}));
}

// A save over the holiday file another program changed names the line it added; the file
// rewritten in another form alone (line ends, a byte-order mark) asks nothing.
TEST_F(HolidayFileWindow, ASaveOverAChangedFileNamesTheirLineAndAChangeOfFormAsksNothing)
{
    const struct {
        const char* name;
        QByteArray theirs;
        // The text the message must contain. Left empty, it marks a case in which no question may
        // come, and the checks below branch on that.
        QString named;
    } cases[] = {
        { "changed", "2025;Herbstferien;20.10.2025;31.10.2025\n2026;Osterferien;30.03.2026;10.04.2026\n",
            "Ferientermin „Osterferien“ 2026: in der Datei neu; beim Ersetzen fehlt er" },
        { "form only", "\xEF\xBB\xBF" "2025;Herbstferien;20.10.2025;31.10.2025\r\n", {} },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile("Ferien.txt", "2025;Herbstferien;20.10.2025;31.10.2025\n");
        // The loop does not delete its window, so the one from the turn before is dropped here,
        // after the file is reset. The next openPanel() then reads the fresh content.
        discard(DatenKalender::existing());
        DatenKalender* w = openPanel();
        writeFile("Ferien.txt", c.theirs);
        ScriptedDialogs d;
        // The question is scripted for the real change alone; in the other case the transcript has
        // to stay empty.
        if (!c.named.isEmpty())
            d.message("Die Datei \"Ferien.txt\" wurde geändert", "Abbrechen");
        savePeriod(w, "Winter", "02.02.2026", "03.02.2026");
        if (c.named.isEmpty()) {
            EXPECT_TRUE(d.transcript.isEmpty()) << d.transcript.join("\n").toStdString();
            // Without a question the save has to go through. An empty transcript alone would also
            // fit a save that silently did nothing.
            EXPECT_TRUE(readFile("Ferien.txt").contains("2026;Winter"));
        } else {
            ASSERT_EQ(d.transcript.size(), 1);
            EXPECT_TRUE(d.transcript[0].contains(c.named)) << d.transcript[0].toStdString();
            // The message lists what the other program did. The teacher's own new period is no
            // foreign change and would confuse the picture.
            EXPECT_FALSE(d.transcript[0].contains("Winter")) << d.transcript[0].toStdString();
            EXPECT_EQ(readFile("Ferien.txt"), c.theirs);
        }
    }
}

// An export over its own file that another program changed since names the line it added; the
// file rewritten in another form alone asks nothing.
TEST_F(OtherDaysWindow, AnExportOverItsChangedFileNamesTheirLineAndAChangeOfFormAsksNothing)
{
    QDir().mkpath(path("out"));
    addRows({"1|1|A|Prüfungstag|03.03.2026|~"});
    // One turn with a line added by another program, one with the same content in another form.
    // Each starts without a window and without the file, so the first export is written unasked.
    for (const bool formOnly : {false, true}) {
        SCOPED_TRACE(formOnly ? "form only" : "changed");
        discard(DatenKalender::existing());
        QFile::remove(path("out/Termine 2025.txt"));
        DatenKalender* w = open();
        exportAs(w, "Texte+Daten", path("out"));
        const QByteArray mine = readFile("out/Termine 2025.txt");
        // The form-only version puts a byte-order mark in front and turns LF into CR LF; the other
        // appends one real line.
        const QByteArray theirs = formOnly
            ? "\xEF\xBB\xBF" + QString::fromUtf8(mine).replace("\n", "\r\n").toUtf8()
            : mine + "Elternabend;01.12.2025;\n";
        writeFile("out/Termine 2025.txt", theirs);
        ScriptedDialogs d;
        d.message("Sollen Texte und Daten gesichert werden?", "Texte+Daten");
        d.folder(path("out"));
        if (!formOnly)
            d.message("Die Datei \"Termine 2025.txt\" wurde geändert", "Abbrechen");
        QTest::mouseClick(w->ui.AnderesSpeichern, Qt::LeftButton);
        // The question about texts and dates comes up in both turns. Filtering by the file name
        // leaves the messages that concern the file itself.
        const QStringList asked = d.transcript.filter("Termine 2025.txt");
        if (formOnly) {
            EXPECT_TRUE(asked.isEmpty()) << asked.join("\n").toStdString();
            // The export writes its own form again, without the mark and with its own line ends,
            // unlike the holiday file, whose form is kept.
            EXPECT_EQ(readFile("out/Termine 2025.txt"), mine);
        } else {
            ASSERT_EQ(asked.size(), 1);
            // An export line has no key to name it by, so the message quotes the whole line and
            // says that replacing would remove it.
            EXPECT_TRUE(asked[0].contains("Zeile in der Datei neu: \"Elternabend;01.12.2025;\"; beim Ersetzen "
                                          "fehlt sie wieder"))
                << asked[0].toStdString();
            EXPECT_EQ(readFile("out/Termine 2025.txt"), theirs);
        }
    }
}

// The same for an export: a line another program adds right after it is named at the next.
TEST_F(OtherDaysWindow, ALineAddedRightAfterTheExportIsNamedAtTheNext)
{
    QDir().mkpath(path("out"));
    addRows({"1|1|A|Prüfungstag|03.03.2026|~"});
    DatenKalender* w = open();
    {
        // The added line must not slip into the state the window remembers for this file. Taken
        // from its own output, that state lacks Elternabend, and the next export can tell the
        // difference.
        const AppendedAfterWrite other("Elternabend;01.12.2025;\n");
        exportAs(w, "Texte+Daten", path("out"));
    }
    const QByteArray theirs = readFile("out/Termine 2025.txt");
    // Guards the test itself: unless the line was appended, the question scripted below would have
    // no reason to appear.
    ASSERT_TRUE(theirs.endsWith("Elternabend;01.12.2025;\n"));
    ScriptedDialogs d;
    d.message("Sollen Texte und Daten gesichert werden?", "Texte+Daten");
    d.folder(path("out"));
    d.message("Die Datei \"Termine 2025.txt\" wurde geändert", "Abbrechen");
    QTest::mouseClick(w->ui.AnderesSpeichern, Qt::LeftButton);
    EXPECT_EQ(readFile("out/Termine 2025.txt"), theirs);
}

// An export over its own file that another program added a line to since: "Beides behalten" (the
// default) writes the day the calendar gained after the other program's line.
TEST_F(OtherDaysWindow, AnExportOverItsChangedFileKeepsTheOtherProgramsLineByDefault)
{
    QDir().mkpath(path("out"));
    addRows({"1|1|A|Prüfungstag|03.03.2026|~"});
    DatenKalender* w = open();
    exportAs(w, "Texte+Daten", path("out"));
    // The other program keeps the window's lines and adds one, so both versions can be joined
    // without a conflict.
    writeFile("out/Termine 2025.txt", readFile("out/Termine 2025.txt") + "Elternabend;01.12.2025;\n");
    // The new day goes into the table after the first export. Now each side has a line the other
    // lacks, and the remembered export is the common state from which both additions are told
    // apart.
    addRows({"2|1|A|Studientag|02.02.2026|~"});
    ScriptedDialogs d;
    d.message("Sollen Texte und Daten gesichert werden?", "Texte+Daten");
    d.folder(path("out"));
    // Return presses the default button, so this also checks which answer is the default, not just
    // what the answer does.
    d.message("Die Datei \"Termine 2025.txt\" wurde geändert", ScriptedDialogs::Return);
    QTest::mouseClick(w->ui.AnderesSpeichern, Qt::LeftButton);
    // Nothing left in the script means that the question about the changed file did appear and was
    // answered.
    EXPECT_EQ(d.pending(), 0) << d.transcript.join(" / ").toStdString();
    EXPECT_TRUE(d.transcript.join('\n').contains("Mit \"Beides behalten\"")) << d.transcript.join(" / ").toStdString();
    // Line ends are levelled before comparing, as the order of the lines is what counts here: the
    // common line, then Elternabend from the file, then Studientag from the calendar.
    EXPECT_EQ(QString::fromUtf8(readFile("out/Termine 2025.txt")).replace("\r\n", "\n"),
        "Termine 1. Semester\nPrüfungstag;03.03.2026;\nElternabend;01.12.2025;\nStudientag;02.02.2026;\n");
}
