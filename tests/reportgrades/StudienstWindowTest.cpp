// The Studienstufe window driven as the teacher does: opening, filling, editing, weightings,
// proposal and check, closing.
#include "StudienstTestEnv.h"

#include "controls/AutoButton.h"
#include "controls/InfoWindow.h"
#include "controls/RemarkEditor.h"
#include "core/CourseLoad.h"
#include "platform/WindowRegistry.h"
#include "support/Shots.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>
#include <QFrame>
#include <QImage>

TEST_F(StudienstTest, OpensTheGivenListWithRowTagsPastABlankLine)
{
    // The file has a blank line between Adam and Berg, and the window shows three rows without a
    // gap.
    NotenStudienst* w = openOn(courseFile(threeWithGap()));
    ASSERT_EQ(w->ui.Listb->rowCount(), 3);
    // The tags keep each row's place in the course list, counted from 1 with the blank line
    // included. Saving by grid row instead would write Berg's grades into the blank line.
    EXPECT_EQ(w->rowTags(), QVector<int>({ 1, 3, 4 }));
    // Class and the third file column are not shown, and column 1 has no text because the level is
    // kept as a mark. From grid column 2 on, the file column is two higher: the 12 in column 11 is
    // file column 13.
    EXPECT_EQ(row(w, 0).join('|'), "Adam, Eva||10|2|1|12|11|||12|13|12");
    EXPECT_EQ(row(w, 1).join('|'), "Berg, Ann||4|0||9||||9|10|10");
    EXPECT_TRUE(w->ui.Listb->computedLower(0, 1)) << "column 14 holds 1";
    EXPECT_FALSE(w->ui.Listb->computedLower(1, 1));
    EXPECT_EQ(w->ui.Kursart->text(), "K");
    EXPECT_EQ(w->ui.Kursname->text(), "Biologie 2");
    EXPECT_EQ(w->ui.lehrername->text(), "Frau X");
    EXPECT_EQ(w->ui.gewicht->text(), "40:60");
    EXPECT_EQ(w->ui.Thema1->text(), "Zellen");
    EXPECT_TRUE(w->sicher());
    EXPECT_TRUE(w->ui.BevelButton1->isHidden()) << "the import bar starts hidden";
    EXPECT_FALSE(w->ui.AutoButton8->isHidden());
}

TEST_F(StudienstTest, SekiListIsShownWithTheMessage)
{
    // The script has to exist before the window opens, because the message appears while the list
    // is being loaded.
    ScriptedDialogs d;
    d.message("Die Liste ist nicht für die Studienstufe vorgesehen.");
    NotenStudienst* w = openOn(courseFile({ "Adam, Eva;9a" }, "091-K Mat 1 (Xy).txt",
        "Gy;1;091;K;0;Mathematik 1;Herr Y;4;Mo 1/2;0;;;;;;;;;"));
    // The message does not stop the load: the student of the unsuitable list is still shown.
    EXPECT_EQ(w->ui.Listb->rowCount(), 1);
}

TEST_F(StudienstTest, CancelledDialogOpensEmptyAndClosesWithoutAsking)
{
    ScriptedDialogs d;
    // An empty path makes the window ask for a file; the empty answer stands for a cancelled
    // dialog.
    d.openFile("", "Wählen Sie eine Kursliste");
    NotenStudienst* w = openOn(QString());
    EXPECT_EQ(w->ui.Listb->rowCount(), 0);
    EXPECT_TRUE(w->sicher());
    // No question is scripted here: an empty window counts as saved, so closing goes through at
    // once.
    EXPECT_TRUE(w->close());
}

TEST_F(StudienstTest, FormPlacesAndLocks)
{
    NotenStudienst* w = openOn(courseFile(threeWithGap()));
    // The labels count from 1 and the array from 0.
    EXPECT_EQ(w->ui.Check[2]->text(), "schr 3");
    EXPECT_EQ(w->ui.gewichtS->text(), "");
    // The position is noted before the resize, to be compared with the one afterwards.
    const QPoint f = w->ui.form->pos();
    w->resize(w->width() + 100, w->height() + 50);
    QApplication::processEvents();
    // The grid takes up the new room. Its lower edge is 31 + 556 = 587, which is where Rectangle1
    // has to begin, at the same width of 996.
    EXPECT_EQ(w->ui.Listb->geometry(), QRect(13, 31, 996, 556));
    EXPECT_EQ(w->ui.Rectangle1->width(), 996);
    EXPECT_EQ(w->ui.Rectangle1->y(), 587);
    EXPECT_EQ(w->ui.Druck->pos(), QPoint(1086, 511));
    EXPECT_EQ(w->ui.Kursart->pos(), QPoint(14, 620));
    EXPECT_EQ(w->ui.Wostu1->pos(), QPoint(190, 664));
    EXPECT_EQ(f, w->ui.form->pos());
    w->ui.Wostu1->clear();
    // Typed keys obey the field's length limit, so the third digit is dropped. Setting the text
    // from code would not exercise typing.
    QTest::keyClicks(w->ui.Wostu1, "123");
    EXPECT_EQ(w->ui.Wostu1->text(), "12");
}

TEST_F(StudienstTest, ClicksMarkUnsavedToggleLevelAndOpenEditors)
{
    NotenStudienst* w = openOn(courseFile(threeWithGap()));
    // Berg starts unmarked with a "2" in column 14, so one click has to set the mark. It counts as
    // an edit and clears the saved flag.
    clickCell(w, 1, 1);
    EXPECT_TRUE(w->ui.Listb->computedLower(1, 1)) << "a click toggles the level mark";
    EXPECT_FALSE(w->sicher());
    clickCell(w, 0, 6);
    EXPECT_EQ(editing(w), QPoint(0, 6));
    // The editor itself: the cell's text under the keys, a key typed replaces it.
    ASSERT_TRUE(w->ui.Listb->ActiveEditor());
    // The whole text has to be selected, otherwise typing would add to the old grade instead of
    // replacing it.
    EXPECT_EQ(w->ui.Listb->ActiveEditor()->selectedText(), w->ui.Listb->text(0, 6));
    EXPECT_FALSE(w->ui.Listb->ActiveEditor()->selectedText().isEmpty());
}

TEST_F(StudienstTest, KeysMoveTheEditorInTwoCycles)
{
    NotenStudienst* w = openOn(courseFile(threeWithGap()));
    struct Case {
        QPoint from;
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        QPoint to;
    };
    // (row, column) as (x, y) = (row, col).
    const Case cases[] = {
        { { 2, 6 }, Qt::Key_Down, {}, { 0, 6 } },
        { { 0, 6 }, Qt::Key_Up, {}, { 0, 6 } },
        { { 0, 4 }, Qt::Key_Right, {}, { 1, 2 } },
        { { 0, 4 }, Qt::Key_Tab, {}, { 1, 2 } },
        { { 2, 11 }, Qt::Key_Tab, {}, { 0, 5 } },
        { { 0, 11 }, Qt::Key_Backtab, Qt::ShiftModifier, { 1, 5 } },
        { { 0, 2 }, Qt::Key_Left, {}, { 1, 2 } },
        { { 0, 5 }, Qt::Key_Left, {}, { 1, 5 } },
        { { 0, 6 }, Qt::Key_Left, {}, { 0, 5 } },
    };
    for (const Case& c : cases) {
        clickCell(w, c.from.x(), c.from.y());
        key(w, c.key, c.mods);
        const QPoint at = editing(w);
        EXPECT_EQ(at, QPoint(c.to.x(), c.to.y())) << c.from.x() << "," << c.from.y();
        // Closes the editor so that the next case starts with its own click and not from the cell
        // the last key reached.
        w->ui.Listb->commitEdit();
    }
    // Return moves the editor to no other cell: it closes it where it was.
    clickCell(w, 1, 9);
    // The guarded pointer turns null if the editor is deleted, so the check after Return holds for
    // a deleted editor as well as for a hidden one.
    QPointer<QLineEdit> ed = w->ui.Listb->ActiveEditor(); // the editor itself: Return closes it
    ASSERT_TRUE(ed);
    typeOverInGrid(w->ui.Listb, "11");
    key(w, Qt::Key_Return);
    EXPECT_TRUE(ed.isNull() || !ed->isVisible()) << "no editor is open after Return";
    EXPECT_EQ(w->ui.Listb->currentRow(), 1);
    EXPECT_EQ(w->ui.Listb->currentColumn(), 9);
    EXPECT_EQ(w->ui.Listb->text(1, 9), "11");
}

TEST_F(StudienstTest, LeavingACellChecksIt)
{
    NotenStudienst* w = openOn(courseFile(threeWithGap()));
    struct Case {
        int r, c;
        QString typed;
        QString stays;
        QString message;
    };
    // The cases build on each other, so their order matters: "x" gives back the 12 from the file,
    // then "07" becomes "7"; "n" is completed to "nb", and that is what the refused "1;2" gives
    // back. A count of "0" is stored as an empty cell.
    const Case cases[] = {
        // A count with anything else in it is refused, never cut into digits.
        { 0, 3, "1a", "2", "Ungültige Eingabe" },
        { 0, 3, "99999999999", "2", "Ungültige Eingabe" }, // more than any school year has
        { 0, 4, "0", "", "" },
        // A refused entry gives back what the cell held.
        { 0, 9, "x", "12", "Ungültige Eingabe" },
        { 0, 9, "07", "7", "" },
        // Points outside 0-15 or with anything else in them are refused, never cut into others.
        { 0, 10, "16", "13", "Ungültige Eingabe" },
        { 0, 11, "n", "nb", "" },
        { 0, 11, "1;2", "nb", "Ungültige Eingabe" },
    };
    for (const Case& c : cases) {
        // A new script for each case, so that a message expected in one case cannot answer for
        // another.
        ScriptedDialogs d;
        if (!c.message.isEmpty())
            d.message(c.message);
        enter(w, c.r, c.c, c.typed);
        EXPECT_EQ(w->ui.Listb->text(c.r, c.c), c.stays) << c.typed.toStdString();
    }
    ScriptedDialogs d;
    // Berg has 4 absences in all, so 12 unexcused ones are too many. The message counts rows from
    // 1, hence "Zeile 2" for grid row 1, and unlike a malformed entry the value is kept.
    d.message("Die unentschuldigten Fehlzeiten dürfen die Gesamtfehlzeiten nicht überschreiten! "
              "Zeile 2");
    enter(w, 1, 3, "12");
    EXPECT_EQ(w->ui.Listb->text(1, 3), "12");
    EXPECT_EQ(w->ui.Listb->text(1, 2), "4") << "both stay as entered";
}

TEST_F(StudienstTest, ACellOpenedAndLeftWithoutTypingIsCheckedToo)
{
    NotenStudienst* w = openOn(courseFile(threeWithGap()));
    ASSERT_EQ(w->ui.Listb->text(2, 5), "A") << "Chen's first test as read";
    w->markUnsaved();
    {
        ScriptedDialogs d;
        d.message("Ungültige Eingabe");
        // This click only opens the editor; the check runs when the second click takes it away.
        clickCell(w, 2, 5);
        clickCell(w, 2, 6); // leaves the cell untouched
        EXPECT_EQ(d.messages().size(), 1) << "checked once";
    }
    // Restoring the former text would bring back the same invalid "A", so the cell ends up empty.
    EXPECT_EQ(w->ui.Listb->text(2, 5), "");
    ScriptedDialogs quiet; // a valid value left untouched says nothing and stays
    clickCell(w, 0, 6);
    clickCell(w, 0, 9);
    w->ui.Listb->commitEdit();
    EXPECT_EQ(w->ui.Listb->text(0, 6), "11");
    EXPECT_EQ(w->ui.Listb->text(0, 9), "12");
}

TEST_F(StudienstTest, WeightingFieldsFollowTheirTexts)
{
    NotenStudienst* w = openOn(courseFile(threeWithGap()));
    // An empty overall weighting is replaced by 40:60 at once, so the field does not stay without
    // a value.
    w->ui.gewicht->setText("");
    EXPECT_EQ(w->ui.gewicht->text(), "40:60");
    w->ui.gewicht->setText("50:50");
    EXPECT_FALSE(w->ui.info50->isHidden());
    // The hint depends on the exact text: one leading space is enough to hide it again.
    w->ui.gewicht->setText(" 50:50");
    EXPECT_TRUE(w->ui.info50->isHidden());
    struct Case {
        QString text;
        QString label;
        int count;
    };
    // The count follows the number of parts between the colons, and a field of blanks stands for
    // four equally weighted tests. The label does not always show the count: a single "100" has
    // the two-part label and five parts have the three-part one.
    const Case cases[] = { { "   ", "gleiche Gew.", 4 }, { "40:60", "s1 : s2", 2 },
        { "100", "s1 : s2", 1 }, { "30:30:40", "s1:s2:s3", 3 },
        { "20:20:20:20:20", "s1:s2:s3", 5 }, { "10:20:30:40", "s1:s2:s3:s4", 4 } };
    for (const Case& c : cases) {
        w->ui.gewichtS->setText(c.text);
        EXPECT_EQ(w->ui.StaticText191->text(), c.label) << c.text.toStdString();
        EXPECT_EQ(w->kurs().KlausAnz, c.count);
    }
    EXPECT_TRUE(w->sicher()) << "the weightings leave the saved flag";
    // Header fields are joined with ";" in the file, so one inside the topic would shift the
    // fields after it; it turns into a space.
    w->ui.Thema1->setText("a;b");
    EXPECT_EQ(w->ui.Thema1->text(), "a b") << "no ';' reaches a header field";

    struct Loss {
        QString text, message;
    };
    // A first part above 50 brings a question, two parts that miss 100 an error, and three parts
    // nothing. "33.5:66.5" is refused although its decimals add up to 100. The last pair would
    // also add up to exactly 100, but the second number is held at 2147483647, so the sum is -1.
    for (const Loss& l : { Loss { "60:40", "Fehler? Soll die schriftliche Leistung überwiegen?" },
             Loss { "40:50", "Fehler! Gewichtung mündl. bzw. schriftl. <> 100%." },
             Loss { "33.5:66.5", "Fehler! Gewichtung mündl. bzw. schriftl. <> 100%." },
             Loss { "40:60:10", "" },
             // beyond the int range: held at its end, never overflowing into a sum of 100
             Loss { "3000000000:60", "Fehler! Gewichtung mündl. bzw. schriftl. <> 100%." },
             Loss { "1e300:-1e300", "Fehler! Gewichtung mündl. bzw. schriftl. <> 100%." },
             Loss { "-2147483648:2147483748", "Fehler! Gewichtung mündl. bzw. schriftl. <> 100%." } }) {
        ScriptedDialogs d;
        if (!l.message.isEmpty())
            d.message(l.message);
        w->ui.gewicht->setText(l.text);
        // Called directly, the handler judges the text even though it was set from code. The cases
        // below go through real focus events, where typing matters.
        w->gewicht_LostFocus();
    }
    // Leaving the field asks once for each text the teacher typed; a dialog taking the focus
    // leaves nothing, nor does a text the window set.
    const struct {
        const char* text;
        bool typed;
        Qt::FocusReason reason;
        bool asked;
    } leaves[] = { { "60:40", true, Qt::ActiveWindowFocusReason, false }, { "60:40", true, Qt::TabFocusReason, true },
        { "60:40", true, Qt::TabFocusReason, false }, { "60:40", true, Qt::MouseFocusReason, false },
        { "80:20", false, Qt::TabFocusReason, false }, { "70:30", true, Qt::TabFocusReason, true } };
    for (const auto& l : leaves) {
        SCOPED_TRACE(l.text);
        ScriptedDialogs d;
        if (l.asked)
            d.message("Fehler? Soll die schriftliche Leistung überwiegen?");
        if (l.typed) {
            // Selecting first makes the keys replace the old text; otherwise they would be added
            // to it.
            w->ui.gewicht->selectAll();
            QTest::keyClicks(w->ui.gewicht, l.text);
        } else {
            w->ui.gewicht->setText(l.text);
        }
        // The event is sent straight to the field, so the reason can be chosen and the test does
        // not depend on which window really has the focus.
        QFocusEvent out(QEvent::FocusOut, l.reason);
        QApplication::sendEvent(w->ui.gewicht, &out);
    }
    // The proposal does not ask again.
    ScriptedDialogs d;
    d.allowAnyMessage();
    // The weighting still reads 70:30 here, which would bring up the question if the proposal
    // checked the field again. Other messages are allowed, since only this one matters.
    w->Vorschlag_Action();
    EXPECT_FALSE(d.transcript.join(" / ").contains("überwiegen")) << d.transcript.join(" / ").toStdString();
}

TEST_F(StudienstTest, ProposalFillsAndCheckMarksAndAsksInTheSecondHalfYear)
{
    NotenStudienst* w = openOn(courseFile(threeWithGap()));
    // An empty test weighting means equal weights, so Adam's S is (12 + 11) / 2 = 11.5, rounded to
    // 12.
    w->ui.gewichtS->setText("");
    // Adam: tests 12 and 11, M 13, total 12; S := 12 (equal weights), total 40:60 of 12/13.
    w->ui.Listb->setText(0, 11, "");
    {
        ScriptedDialogs d; // "A" (abroad) in Chen's first test is no points value
        d.message("Fehlerhafte Note bei Chen, Li");
        QTest::mouseClick(w->ui.Vorschlag, Qt::LeftButton);
    }
    EXPECT_EQ(w->ui.Listb->text(0, 9), "12");
    // 12 x 0.4 + 13 x 0.6 = 4.8 + 7.8 = 12.6, rounded to 13.
    EXPECT_EQ(w->ui.Listb->text(0, 11), "13");
    EXPECT_FALSE(w->sicher());

    // Check in October asks nothing (no date question); a total of 15 against 13 computed is
    // marked bold.
    w->ui.Listb->setText(0, 11, "15");
    // Chen's "A" is named once and counted nowhere: the proposal carried it into no other cell.
    const QStringList chen(1, "Fehlerhafte Note bei Chen, Li, Spalte schr 1: „A“ | Sie bleibt stehen und wird nicht gezählt.");
    {
        ScriptedDialogs d;
        for (const QString& m : chen)
            d.message(m);
        QTest::mouseClick(w->ui.Kontrolle, Qt::LeftButton);
        EXPECT_EQ(d.messages(), chen) << d.transcript.join('|').toStdString();
    }
    EXPECT_TRUE(w->ui.Listb->computedLower(0, 11)) << "computed lower than entered";
    // The check only marks the difference; the total entered by the teacher is not replaced by the
    // computed 13.
    EXPECT_EQ(w->ui.Listb->text(0, 11), "15");

    // In March the check asks; "Abbruch" computes nothing.
    Clock::setNow(QDateTime(QDate(2025, 3, 1), QTime(9, 0)));
    // Berg's total is emptied so that a computation would show: after "Abbruch" the cell has to be
    // empty still.
    w->ui.Listb->setText(1, 11, "");
    {
        ScriptedDialogs d;
        for (const QString& m : chen)
            d.message(m);
        // The faulty grade is reported before the question, so the script lists the messages in
        // that order.
        d.message("Wollen Sie die Noten des 1. Halbjahres wirklich berechnen?", "Abbruch");
        QTest::mouseClick(w->ui.Kontrolle, Qt::LeftButton);
    }
    EXPECT_EQ(w->ui.Listb->text(1, 11), "");
    // Adam's mark was set by the October check. It is gone although nothing was computed, because
    // the marks are cleared before the question is answered.
    EXPECT_FALSE(w->ui.Listb->computedLower(0, 11)) << "the check cleared the marks first";
}

TEST_F(StudienstTest, ProposalWithSAndMOnly)
{
    NotenStudienst* w = openOn(courseFile(threeWithGap()));
    ScriptedDialogs d;
    d.message("Fehlerhafte Note bei Chen, Li");
    // With this box ticked the total is taken from S and M as they stand; S is then an input and
    // not a result of the tests.
    w->ui.ausTeilnoten->setChecked(true);
    w->ui.gewicht->setText("50:50");
    // Berg: S 9, M 10 -> 48:52 gives 9.52 -> 10.
    w->ui.Listb->setText(1, 11, "");
    QTest::mouseClick(w->ui.Vorschlag, Qt::LeftButton);
    EXPECT_EQ(w->ui.Listb->text(1, 11), "10");
    EXPECT_EQ(w->ui.Listb->text(1, 9), "9") << "S stays";
}

TEST_F(StudienstTest, ImportBarTextSizeAndEncipherLabel)
{
    NotenStudienst* w = openOn(courseFile(threeWithGap()));
    // The same button opens and closes the bar. Its controls have to follow in both directions, so
    // the test looks at one after each click.
    QTest::mouseClick(w->ui.AutoButton8, Qt::LeftButton, {}, QPoint(8, 8));
    EXPECT_FALSE(w->ui.BevelButton1->isHidden());
    EXPECT_FALSE(w->ui.Check[3]->isHidden());
    QTest::mouseClick(w->ui.AutoButton8, Qt::LeftButton, {}, QPoint(8, 8));
    EXPECT_TRUE(w->ui.impor1->isHidden());
    EXPECT_FALSE(w->ui.ImportText->isHidden());
    const int start = int(w->listTextSize());
    for (int i = 0; i < 3; ++i)
        w->Plus_Action();
    EXPECT_EQ(int(w->listTextSize()), start + 3);
    w->Minus_Action();
    EXPECT_EQ(int(w->listTextSize()), start + 2);
    // Twenty steps down are meant to run into the lower limit; without one the size could reach
    // zero or less.
    for (int i = 0; i < 20; ++i)
        w->Minus_Action();
    EXPECT_GT(w->listTextSize(), 0) << "the list stays readable";
    const bool before = w->ui.verschlu->isChecked();
    // The label next to the box reacts to the space bar as the box itself would, so the test
    // compares with the former state and does not assume a starting value.
    QTest::keyClick(w->ui.StaticText232, Qt::Key_Space);
    EXPECT_NE(w->ui.verschlu->isChecked(), before);
}

TEST_F(StudienstTest, ExitButtonKeepsTheWindowOnDatenSichern)
{
    NotenStudienst* w = openOn(courseFile(threeWithGap()));
    w->markUnsaved();
    {
        ScriptedDialogs d;
        // With the exit button this answer only leads back to the window. No file dialog is
        // scripted, and the list is still unsaved afterwards.
        d.message("Wollen Sie das Fenster wirklich schließen?", "Daten sichern");
        w->Ausgang1_Action();
    }
    ASSERT_TRUE(NotenStudienst::exists());
    EXPECT_FALSE(w->sicher());
    ScriptedDialogs d;
    d.message("Wollen Sie das Fenster wirklich schließen?", "Schließen");
    w->Ausgang1_Action();
    // Lets pending events run before the test asks whether the window is gone.
    QApplication::processEvents();
    EXPECT_FALSE(NotenStudienst::exists());
}

TEST_F(StudienstTest, CloseWithCancelledSaveStaysOpen)
{
    NotenStudienst* w = openOn(courseFile(threeWithGap()));
    w->markUnsaved();
    ScriptedDialogs d;
    // When the window itself is closed, the same answer opens the save dialog; the empty path
    // cancels it, and close() has to return false.
    d.message("Wollen Sie das Fenster wirklich schließen?", "Daten sichern");
    d.saveFile("");
    EXPECT_FALSE(w->close()) << "a cancelled save keeps the window and its edits";
    EXPECT_TRUE(NotenStudienst::exists());
}

TEST_F(StudienstTest, CloseWithDatenSichernSavesThenCloses)
{
    const QString file = courseFile(threeWithGap());
    NotenStudienst* w = openOn(file);
    w->ui.Listb->setText(1, 11, "14");
    // The grade is set from code and not typed, so the unsaved flag is set by hand; without it
    // closing would not ask and nothing would be saved.
    w->markUnsaved();
    ScriptedDialogs d;
    d.message("Wollen Sie das Fenster wirklich schließen?", "Daten sichern");
    d.saveFile(file);
    EXPECT_TRUE(w->close());
    QApplication::processEvents();
    // Only the total changes, from 10 to 14. Class, "y3" and "g15" are not shown in the grid but
    // have to survive the save.
    EXPECT_TRUE(QString::fromUtf8(readFile("Kurse/S1-K Bio 2 (Xy).txt"))
                    .contains("Berg, Ann;S1 (Cd);y3;4;0;;9;;;;9;10;14;2;g15"));
}

TEST_F(StudienstTest, LoadButtonAsksOverUnsavedGradesAndEmptiesForAListWithoutStudents)
{
    NotenStudienst* w = openOn(courseFile(threeWithGap()));
    w->markUnsaved();
    const QString empty = courseFile({}, "S2-K Che 1 (Xy).txt",
        "Gy;2;S2;K;0;Chemie 1;Herr Z;4;Mo 1/2;0;;;;;;;;;");
    {
        ScriptedDialogs d;
        // Declining comes before any file dialog, so none is scripted, and the three students
        // stay.
        d.message("Wollen Sie wirklich neu laden?", "Abbrechen");
        w->Import_Action();
        EXPECT_TRUE(d.transcript.join('|').contains("Nicht gesicherte Daten gehen verloren."))
            << "the question the other report windows ask";
    }
    EXPECT_EQ(w->ui.Listb->rowCount(), 3);
    ScriptedDialogs d;
    d.message("Wollen Sie wirklich neu laden?", "Ersetzen");
    d.openFile(empty, "Wählen Sie eine Kursliste");
    d.message("Die Liste enthält keine Schüler.");
    w->Import_Action();
    // The old students must not remain under the new header, or a later save would write them into
    // the chemistry course. The header is taken over although the list has no students.
    EXPECT_EQ(w->ui.Listb->rowCount(), 0);
    EXPECT_EQ(w->ui.Kursname->text(), "Chemie 1");
    EXPECT_TRUE(w->sicher());
}

TEST_F(StudienstTest, RemarkOpensWithThisWindowsCourse)
{
    gm::PfadNoten = QDir::toNativeSeparators(path("SEKI"));
    QDir(dir()).mkpath("SEKI");
    // The names of folder and file contain the subject "Bio" and the student's name without comma
    // and blank, so this remark is found only if the editor gets this window's own course.
    writeFile("Anm-S1 Bio (Xy)/AnmBio AdamEva.txt", "a\nb\n");
    NotenStudienst* w = openOn(courseFile(threeWithGap()));
    // Another window loads another course meanwhile.
    gm::Fachkurz = "Mat";
    // A click on the name column opens the remark and no cell editor.
    clickCell(w, 0, 0);
    ASSERT_TRUE(RemarkEditor::exists());
    EXPECT_EQ(RemarkEditor::existing()->windowTitle(), "Anmerkung: Adam, Eva");
    EXPECT_TRUE(RemarkEditor::existing()->ui.TextArea1->toPlainText().contains("a\nb"));
    EXPECT_TRUE(w->sicher()) << "the remark changes nothing of the list";
    // The editor is a window of its own that would outlive this test; a later test would then find
    // it through existing().
    delete RemarkEditor::existing();
}

TEST_F(StudienstTest, ShotWithTwentyFiveStudents)
{
    QStringList s;
    // Student 3 becomes "Schüler3, Vorname3;S1 (Ab);;3;;;8;7;;;8;7;7;1". Every third student gets
    // level "1" in column 14, which puts a level mark into grid row 2.
    for (int i = 1; i <= 25; ++i)
        s << QString("Schüler%1, Vorname%1;S1 (Ab);;%2;;;%3;%4;;;%3;%4;%4;%5").arg(i).arg(i % 7)
                 .arg(5 + i % 10).arg(4 + i % 11).arg(i % 3 == 0 ? 1 : 2);
    NotenStudienst* w = openOn(courseFile(s));
    StudienstGrid* g = w->ui.Listb;
    g->setComputedLower(2, 11, true);
    g->setComputedHigher(3, 11, true);
    // Row 1 is selected on purpose: its colours are read below and have to show through the
    // selection.
    g->selectRow(1);
    QApplication::processEvents();
    // One picture serves all the colour checks and the saved shot, so they describe the same
    // state.
    const QImage shot = w->grab().toImage();
    // Converts a cell position from the grid's viewport to window coordinates, because the picture
    // covers the whole window. The small offset keeps clear of the grid lines.
    auto at = [&](int row, int col, QPoint offset) {
        const QRect r = g->visualRect(g->model()->index(row, col));
        return shot.pixelColor(g->viewport()->mapTo(w, r.topLeft() + offset));
    };
    EXPECT_EQ(at(0, 0, { 4, 4 }), QColor(229, 252, 255)) << "an even row's name cell";
    EXPECT_EQ(at(1, 9, { 4, 4 }), QColor(255, 255, 220)) << "S keeps its colour in the selected row";
    EXPECT_EQ(at(1, 11, { 4, 4 }), QColor(255, 229, 226));
    EXPECT_NE(at(1, 0, { 4, 4 }), g->palette().color(QPalette::Highlight)) << "no highlight";
    // Row 2 has a level mark: its "N." cell is white with the blue dot.
    bool blue = false;
    // Searches a small area for one clearly blue pixel and does not test a fixed point, so
    // smoothed edges or a slightly shifted dot do not matter.
    for (int y = 6; y < 16; ++y)
        for (int x = 1; x < 11; ++x) {
            const QColor c = at(2, 1, { x, y });
            blue = blue || (c.blue() > 150 && c.red() < 120);
        }
    EXPECT_TRUE(blue) << "the level dot";
    EXPECT_TRUE(saveShot(QPixmap::fromImage(shot), "reportgrades/NotenStudienst-25.png"));
}

// The reopen takes the program-wide course; it shows the saved grades once the save hands the
// saved course back.
TEST_F(StudienstTest, AReopenShowsTheSavedGrades)
{
    // The registry can open the window by name only after this call.
    registerWindow_NotenStudienst();
    const QString file = courseFile(threeWithGap());
    NotenStudienst* w = openOn(file);
    {
        ScriptedDialogs d;
        enter(w, 1, 9, "14");
        d.saveFile(file, "Sichern Sie die Datei");
        // Saving also resets the unsaved flag, so the close that follows needs no scripted answer.
        ASSERT_TRUE(w->Sichern());
    }
    ASSERT_TRUE(w->close());
    // Carries out pending deferred deletions now. If the old window still existed, the registry
    // would bring it to the front and its old cells would pass for reloaded ones.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(NotenStudienst::exists());
    // Opened without a path and without a scripted file dialog, so the course has to come from
    // what the program still holds.
    WindowRegistry::open("NotenStudienst");
    ASSERT_TRUE(NotenStudienst::exists());
    w = NotenStudienst::existing();
    EXPECT_EQ(w->ui.Listb->text(1, 9), "14") << "the saved grade, not the one first loaded";
    EXPECT_EQ(w->loadedPath(), file);
    EXPECT_TRUE(w->sicher());
}

TEST_F(StudienstTest, RegisteredWindowOpensAFoundListAndComesToTheFront)
{
    registerWindow_NotenStudienst();
    const QString file = courseFile(threeWithGap());
    ASSERT_TRUE(WindowRegistry::has("NotenStudienst"));
    ASSERT_TRUE(WindowRegistry::openFile("NotenStudienst", file));
    ASSERT_TRUE(NotenStudienst::exists());
    NotenStudienst* w = NotenStudienst::existing();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->loadedPath(), file);
    EXPECT_EQ(w->ui.Listb->rowCount(), 3);
    // This value is in no file, so it shows whether the list was read again: a reload would bring
    // back Adam's 12.
    w->ui.Listb->setText(0, 11, "3");
    // Reached again while open, on a list or without one: nothing is reloaded.
    ASSERT_TRUE(WindowRegistry::openFile("NotenStudienst", courseFile({ "Zeh, Zoe;S1;;;;;;;;;;;;;" }, "S1-K Bio 3 (Xy).txt")));
    WindowRegistry::open("NotenStudienst");
    // The pointer has to be the same: a second request shows the open window and creates no other.
    EXPECT_EQ(NotenStudienst::existing(), w);
    EXPECT_EQ(w->loadedPath(), file);
    EXPECT_EQ(w->ui.Listb->text(0, 11), "3");
}

// Points typed after "Notenvorschlag" take away the S and the total they gave before, where they
// now give others.
TEST_F(StudienstTest, PointsTypedAfterTheProposalTakeTheResultsTheyNoLongerGiveAway)
{
    // schr 1 10 and schr 2 12 give S 11; with M 9 at 40:60 the total is 10
    NotenStudienst* w = openOn(courseFile({ "Dahl, Ida;S1 (Ab);;;;;10;12;;;;9;;;" }));
    {
        ScriptedDialogs d;
        // S is (10 + 12) / 2 = 11, and the total 11 x 0.4 + 9 x 0.6 = 9.8, rounded to 10.
        QTest::mouseClick(w->ui.Vorschlag, Qt::LeftButton);
    }
    ASSERT_EQ(w->ui.Listb->text(0, 9), "11");
    ASSERT_EQ(w->ui.Listb->text(0, 11), "10");
    {
        ScriptedDialogs d;
        typeInto(w->ui.Listb, 0, 5, "4"); // S 8, total 9
        // Return closes the editor and so completes the entry; the results are compared with the
        // new points at that moment.
        key(w, Qt::Key_Return);
    }
    EXPECT_EQ(w->ui.Listb->text(0, 5), "4");
    // The new points give S (4 + 12) / 2 = 8 and a total of 3.2 + 5.4 = 8.6, so 9. Both differ
    // from the 11 and 10 shown, so both cells are emptied; the new values are not filled in.
    EXPECT_EQ(w->ui.Listb->text(0, 9), "");
    EXPECT_EQ(w->ui.Listb->text(0, 11), "");
}
