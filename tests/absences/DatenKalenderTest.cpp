// The school calendar window: opening, half-year, event list and single entries.
#include "AbsTestEnv.h"

#include "controls/AutoButton.h"
#include "controls/ToggleSwitch.h"
#include "dates/Calendar.h"
#include "dates/KalenderDat.h"
#include "platform/ChoiceButton.h"
#include "platform/WindowRegistry.h"
#include "support/PictureButtons.h"
#include "support/Shots.h"

#include <QAction>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

namespace {

// A row's cells are joined with "|", the entry's number first, so "4|A|Projekttag||" is number 4,
// kind A, its text and two empty dates. An empty cell still leaves its separator, and a grid
// without rows gives an empty list. The rows keep the grid's order, so a comparison checks the
// sorting as well.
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

// The click goes to the viewport because visualRect answers in viewport coordinates. Column 2, the
// text, is the target, since column 0 has width 0 and offers nothing to hit. With
// Qt::ControlModifier the row joins those already selected; without it the old selection is
// replaced.
void clickRow(Grid* g, int row, Qt::KeyboardModifiers mods = {})
{
    const QRect r = g->visualRect(g->model()->index(row, 2));
    QTest::mouseClick(g->viewport(), Qt::LeftButton, mods, r.center());
}

// Triggers the menu's action directly, without opening the menu. An item that is not in the menu
// triggers nothing and reports nothing, so a misspelt name shows up only in a later expectation.
void choose(ChoiceButton* b, const QString& item)
{
    for (QAction* a : b->itemMenu()->actions())
        if (a->text() == item)
            a->trigger();
}

// The keys add to what the field already holds, so a caller who wants to replace a text clears the
// field first.
void typeInto(QWidget* w, const QString& text)
{
    w->setFocus();
    QTest::keyClicks(w, text);
}

// A row is number|half-year|kind|text|first day|last day. "~" is stored for a date not given, and
// the list shows it as an empty cell. The numbers do not follow the list's order: half-year 1
// shows entry 3 before entry 1.
const QStringList kBothHalfYears{"1|1|A|Studientag|05.11.2025|~",
                                 "2|2|F|Osterferien|30.03.2026|10.04.2026",
                                 "3|1|F|Herbstferien|20.10.2025|31.10.2025",
                                 "4|2|A|Projekttag|~|~"};

} // namespace

TEST_F(AbsencesTest, OpensOnTheHalfYearOfTheCourseWithoutChangingIt)
{
    addRows(kBothHalfYears);
    // A course in half-year 1 or 3 opens the window on "1", one in 2 or 4 on "2". The course
    // outranks the day, as the row with 3 and a day in March shows. With 0 the day decides:
    // 02.03.2026 gives "2", 01.08.2026 gives "1".
    const struct {
        int hj;
        QDate today;
        const char* shown;
        QStringList list;
    } cases[] = {
        {1, {2025, 10, 6}, "1",
         {"3|F|Herbstferien|20.10.2025|31.10.2025", "1|A|Studientag|05.11.2025|"}},
        {2, {2025, 10, 6}, "2", {"2|F|Osterferien|30.03.2026|10.04.2026", "4|A|Projekttag||"}},
        {3, {2026, 3, 2}, "1",
         {"3|F|Herbstferien|20.10.2025|31.10.2025", "1|A|Studientag|05.11.2025|"}},
        {4, {2025, 10, 6}, "2", {"2|F|Osterferien|30.03.2026|10.04.2026", "4|A|Projekttag||"}},
        {0, {2026, 3, 2}, "2", {"2|F|Osterferien|30.03.2026|10.04.2026", "4|A|Projekttag||"}},
        {0, {2026, 8, 1}, "1",
         {"3|F|Herbstferien|20.10.2025|31.10.2025", "1|A|Studientag|05.11.2025|"}},
    };
    // A printout's heading of another school year is no year of the window.
    gm::Schuljahr = "1999 / 2000";
    for (const auto& c : cases) {
        gm::Hj = c.hj;
        gm::sem = c.hj;
        Clock::setNow(QDateTime(c.today, QTime(8, 0)));
        ScriptedDialogs d; // no message on opening
        DatenKalender* w = open();
        EXPECT_EQ(w->ui.Halbj->caption(), c.shown) << c.hj;
        EXPECT_EQ(listed(w->ui.ListBox1), c.list) << c.hj;
        EXPECT_EQ(gm::Hj, c.hj);
        EXPECT_EQ(gm::sem, c.hj);
        EXPECT_EQ(w->ui.Schuljahr2->text(), "2025 / 2026");
        EXPECT_EQ(w->ui.Art1->caption(), "A");
        EXPECT_EQ(w->ui.PopCode->caption(), "UTF-8");
        EXPECT_FALSE(w->ui.Rectangle1->isVisible());
        EXPECT_FALSE(w->ui.class_iOS_Button1[0]->Value());
        EXPECT_TRUE(d.transcript.isEmpty()) << d.transcript.join(" / ").toStdString();
        // The half-year is chosen on opening, so each case needs a window of its own.
        delete w;
    }
}

TEST_F(AbsencesTest, OpeningWithTheDatabaseClosedCreatesItAgain)
{
    gm::TermineDB.close();
    // Lowered here, so that the true expected below comes from the opening. The file is removed
    // too, after its connection is closed; a size above 0 and the two tables then show that it was
    // made anew.
    App::fehlok = false;
    QFile::remove(path("KursFehlzeiten.rbd"));
    DatenKalender* w = open();
    EXPECT_TRUE(gm::TermineDB.isOpen());
    EXPECT_TRUE(App::fehlok);
    EXPECT_TRUE(QFileInfo(path("KursFehlzeiten.rbd")).size() > 0);
    EXPECT_TRUE(db().tableExists("Termine"));
    EXPECT_TRUE(db().tableExists("SchFehlz"));
    EXPECT_EQ(w->ui.ListBox1->rowCount(), 0);

    // Closing the window leaves the connection to the other windows.
    w->ui.Ausgang1->Action();
    // Deferred deletions wait for an event loop, which the test body does not run. Without
    // delivering them here, exists() would still find the window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(DatenKalender::exists());
    ASSERT_TRUE(gm::TermineDB.isOpen());
    addRows({"1|1|F|Herbstferien|20.10.2025|31.10.2025"});
    // Kalenderstart comes first, for half-year 1 of 2025. Feriendaten then reads the one row just
    // added, through the connection the closed window has left open, and returns 1.
    KalenderDat::Kalenderstart(1, "", 2025, 0);
    EXPECT_EQ(KalenderDat::Feriendaten(gm::TermineDB, 1), 1);
}

TEST_F(AbsencesTest, TheToggleShowsAndHidesTheHolidayPanel)
{
    DatenKalender* w = open();
    ToggleSwitch* t = w->ui.class_iOS_Button1[0];
    EXPECT_EQ(t->caption(), "Ferientermine bearbeiten:");
    EXPECT_EQ(t->colorOff(), QColor(0, 0, 255));
    QTest::mouseClick(t, Qt::LeftButton);
    EXPECT_TRUE(w->ui.Rectangle1->isVisible());
    // The casts give the braces one element type, which the loop needs because the controls are of
    // different classes. They are checked one by one, since a visible panel does not prove that
    // its controls are visible.
    for (QWidget* c : {static_cast<QWidget*>(w->ui.NamFerien), static_cast<QWidget*>(w->ui.FerienVon),
                       static_cast<QWidget*>(w->ui.FerienSpeichern1),
                       static_cast<QWidget*>(w->ui.StaticText20)})
        EXPECT_TRUE(c->isVisible()) << c->objectName().toStdString();
    QTest::mouseClick(t, Qt::LeftButton);
    EXPECT_FALSE(w->ui.Rectangle1->isVisible());
    EXPECT_FALSE(w->ui.NamFerien->isVisible());
}

TEST_F(AbsencesTest, SelectingAnEntryFillsTheEditFields)
{
    // Entry 1 has its dates in the form dd.MM.yy, and the fields show them with the full year:
    // 24.12.08 becomes 24.12.2008. Entry 2's 1.2.08 is shown as stored, and its "~" becomes an
    // empty field.
    addRows({"1|1|F|Weihnachten|24.12.08|26.12.08", "2|1|A|Studientag|1.2.08|~",
             "3|1|A|Projekttag|24.12.15|~"});
    DatenKalender* w = open();
    ASSERT_EQ(w->ui.ListBox1->rowCount(), 3);
    clickRow(w->ui.ListBox1, 0);
    EXPECT_EQ(w->ui.Terminnr->text(), "1");
    EXPECT_EQ(w->ui.Art1->caption(), "F");
    EXPECT_EQ(w->ui.Textdaten->toPlainText(), "Weihnachten");
    EXPECT_EQ(w->ui.Datum1->text(), "24.12.2008");
    EXPECT_EQ(w->ui.Datum2->text(), "26.12.2008");
    clickRow(w->ui.ListBox1, 1);
    EXPECT_EQ(w->ui.Art1->caption(), "A");
    EXPECT_EQ(w->ui.Datum1->text(), "1.2.08");
    EXPECT_EQ(w->ui.Datum2->text(), "");
    // Of several selected rows the lowest fills the fields.
    clickRow(w->ui.ListBox1, 2, Qt::ControlModifier);
    EXPECT_EQ(w->ui.Terminnr->text(), "2");
    // Rows 1 and 2 are selected and entry 2 is in the fields. Row 0 joins them and, being the
    // lowest now, brings entry 1.
    clickRow(w->ui.ListBox1, 0, Qt::ControlModifier);
    EXPECT_EQ(w->ui.Terminnr->text(), "1");
}

TEST_F(AbsencesTest, SavingNewAndChosenEntries)
{
    addRows({"5|2|F|Osterferien|30.03.2026|10.04.2026"});
    DatenKalender* w = open();
    choose(w->ui.Art1, "A");
    typeInto(w->ui.Textdaten, "Studientag");
    // The later day is typed first, and saving swaps the two: the entry is stored as 05.03. to
    // 10.03. Its number is one above the highest in the table, whatever the half-year: 5 + 1 = 6,
    // and the second click gives 7.
    typeInto(w->ui.Datum1, "10.03.2026");
    typeInto(w->ui.Datum2, "05.03.2026");
    QTest::mouseClick(w->ui.TerminSpeichern, Qt::LeftButton);
    QTest::mouseClick(w->ui.TerminSpeichern, Qt::LeftButton); // again: a further entry
    EXPECT_EQ(rows(), (QStringList{"5|2|F|Osterferien|30.03.2026|10.04.2026",
                                   "6|1|A|Studientag|05.03.2026|10.03.2026",
                                   "7|1|A|Studientag|05.03.2026|10.03.2026"}));
    EXPECT_EQ(w->ui.Terminnr->text(), "");
    // Two rows, though the table has three: entry 5 belongs to half-year 2.
    EXPECT_EQ(w->ui.ListBox1->rowCount(), 2);

    // A chosen entry keeps its number and takes the window's half-year and kind.
    clickRow(w->ui.ListBox1, 1);
    ASSERT_EQ(w->ui.Terminnr->text(), "7");
    choose(w->ui.Art1, "F");
    w->ui.Textdaten->clear();
    // Neither the semicolon nor the line end typed after the text reaches the table; the blank in
    // the stored text is the one typed. The second date, cleared below, is stored as an empty text
    // and not as "~".
    typeInto(w->ui.Textdaten, "Elternsprechtag; ganztags");
    QTest::keyClick(w->ui.Textdaten, Qt::Key_Return);
    w->ui.Datum2->clear();
    QTest::mouseClick(w->ui.TerminSpeichern, Qt::LeftButton);
    EXPECT_EQ(rows().last(), "7|1|F|Elternsprechtag ganztags|05.03.2026|");

    // "neuer Termin" empties the fields and keeps the kind.
    QTest::mouseClick(w->ui.TerminNeu, Qt::LeftButton);
    EXPECT_EQ(w->ui.Terminnr->text(), "");
    EXPECT_EQ(w->ui.Textdaten->toPlainText(), "");
    EXPECT_EQ(w->ui.Art1->caption(), "F");
}

TEST_F(AbsencesTest, TypedDatesAreStoredInTheOneFormOrRefused)
{
    DatenKalender* w = open();
    choose(w->ui.Art1, "A");
    typeInto(w->ui.Textdaten, "Studientag");
    typeInto(w->ui.Datum1, "6.10.2025");
    QTest::keyClick(w->ui.Datum1, Qt::Key_Return); // read when typed
    EXPECT_EQ(w->ui.Datum1->text(), "06.10.2025");
    typeInto(w->ui.Datum2, "07.10.25");
    QTest::mouseClick(w->ui.TerminSpeichern, Qt::LeftButton);
    EXPECT_EQ(w->ui.Datum2->text(), "07.10.2025");
    EXPECT_EQ(rows(), QStringList{"1|1|A|Studientag|06.10.2025|07.10.2025"});
    // The day table is emptied first, so that the free days found come from this entry alone. Its
    // rows count from 1; column 1 holds the date and column 3 the mark. An entry of kind A marks
    // its days with "F" too.
    KalenderDat::clearDayTable();
    KalenderDat::Kalenderstart(1, "Gy", 2025, 0);
    KalenderDat::Feriendaten(db(), 1);
    QStringList free;
    for (int r = 1; r <= KalenderDat::DayRows; ++r)
        if (KalenderDat::Dat[r][3] == "F")
            free << KalenderDat::Dat[r][1];
    EXPECT_EQ(free, (QStringList{"06.10.2025", "07.10.2025"}));

    // Texts that are no date are refused with a message; nothing is stored.
    for (const char* bad : {"abc", "31.02.2026", "7.10.", "07.10.125"}) {
        // The button empties the fields; otherwise the next text would be added to the refused
        // one. The four texts fail in different ways: no digits, a day February does not have, no
        // year, and a year of three digits. The refused text stays in the field.
        QTest::mouseClick(w->ui.TerminNeu, Qt::LeftButton);
        typeInto(w->ui.Datum2, bad);
        ScriptedDialogs d;
        d.message(QStringLiteral("\"%1\" ist kein Datum.").arg(bad));
        QTest::mouseClick(w->ui.TerminSpeichern, Qt::LeftButton);
        EXPECT_EQ(w->ui.Datum2->text(), bad);
    }
    EXPECT_EQ(rows().size(), 1);
}

TEST_F(AbsencesTest, DeletingSelectedEntriesAndSavingOneThatIsGone)
{
    addRows({"1|1|A|a|~|~", "2|1|A|b|~|~", "3|1|A|c|~|~", "4|1|A|d|~|~", "9|2|A|e|~|~"});
    DatenKalender* w = open();
    QTest::mouseClick(w->ui.TerminLoesch, Qt::LeftButton); // nothing selected
    EXPECT_EQ(rows().size(), 5);

    // Rows 0, 1 and 3 are entries 1, 2 and 4. The selection has a gap, and entry 3 in that gap
    // must survive, as must entry 9 of the other half-year, which the list does not show.
    clickRow(w->ui.ListBox1, 0);
    clickRow(w->ui.ListBox1, 1, Qt::ControlModifier);
    clickRow(w->ui.ListBox1, 3, Qt::ControlModifier);
    QTest::mouseClick(w->ui.TerminLoesch, Qt::LeftButton);
    EXPECT_EQ(rows(), (QStringList{"3|1|A|c|~|~", "9|2|A|e|~|~"}));
    EXPECT_EQ(listed(w->ui.ListBox1), QStringList{"3|A|c||"});

    // The label still holds the deleted entry's number: saving says it is gone.
    EXPECT_EQ(w->ui.Terminnr->text(), "1");
    {
        ScriptedDialogs d;
        d.message("Could not find the selected record in the database.");
        QTest::mouseClick(w->ui.TerminSpeichern, Qt::LeftButton);
        EXPECT_EQ(d.transcript.first(),
                  "Database Error\n\nCould not find the selected record in the database.");
    }
    // Saving under a number that is gone adds no row in its place: entries 3 and 9 are still the
    // only ones.
    EXPECT_EQ(rows().size(), 2);
}

TEST_F(AbsencesTest, ADatabaseErrorIsShownAndTheListShowsTheTable)
{
    addRows({"1|1|F|Feiertag|03.10.2024|~"});
    // The insert of this one holiday fails. Afterwards no holiday of that run is left in the
    // table, so the table and the list both show the old entry alone.
    failInsertOf("Neujahr");
    DatenKalender* w = open();
    {
        ScriptedDialogs d;
        d.message("Datenbankfehler: kein Platz fuer Neujahr");
        QTest::mouseClick(w->ui.FeierEintrag, Qt::LeftButton);
    }
    EXPECT_EQ(rows(), QStringList{"1|1|F|Feiertag|03.10.2024|~"});
    EXPECT_EQ(listed(w->ui.ListBox1), QStringList{"1|F|Feiertag|03.10.2024|"});

    db().close(); // a connection lost meanwhile
    ScriptedDialogs d;
    d.message("Keine Verbindung zur Datenbank.");
    QTest::mouseClick(w->ui.TerminSpeichern, Qt::LeftButton);
    // Without a connection the list is emptied instead of keeping its last rows.
    EXPECT_EQ(w->ui.ListBox1->rowCount(), 0);
}

TEST_F(AbsencesTest, ChoosingTheOtherHalfYearSwitchesTheWindow)
{
    addRows(kBothHalfYears);
    gm::Hj = 3;
    gm::sem = 3;
    DatenKalender* w = open();
    ASSERT_EQ(w->halfYear(), 1);
    choose(w->ui.Halbj, "2");
    EXPECT_EQ(w->halfYear(), 2);
    EXPECT_EQ(listed(w->ui.ListBox1),
              (QStringList{"2|F|Osterferien|30.03.2026|10.04.2026", "4|A|Projekttag||"}));

    // A course loaded elsewhere does not move the window.
    gm::Hj = 1;
    gm::sem = 1;
    typeInto(w->ui.Textdaten, "Abiturtag");
    QTest::mouseClick(w->ui.TerminSpeichern, Qt::LeftButton);
    EXPECT_EQ(rows().last(), "5|2|A|Abiturtag||");
    {
        ScriptedDialogs d; // no summer reminder in the second half-year
        QTest::mouseClick(w->ui.FerienEintrag, Qt::LeftButton);
        QTest::mouseClick(w->ui.FeierEintrag, Qt::LeftButton);
    }
    // Easter Sunday is 05.04.2026: Karfreitag lies two days before it, Himmelfahrt 39 days after
    // it on 14.05., and Pfingsten 49 days after it on 24.05. The numbers go on from 5 and do not
    // follow the dates. The half-year now has 2 + 1 + 5 = 8 entries.
    EXPECT_EQ(rows().mid(5), (QStringList{"6|2|F|Himmelfahrt|14.05.2026|",
                                          "7|2|F|Ostern|05.04.2026|06.04.2026",
                                          "8|2|F|1. Mai|01.05.2026|", "9|2|F|Karfreitag|03.04.2026|",
                                          "10|2|F|Pfingsten|24.05.2026|25.05.2026"}));
    EXPECT_EQ(w->ui.ListBox1->rowCount(), 8);
    EXPECT_EQ(gm::Hj, 1);
    EXPECT_EQ(gm::sem, 1);

    choose(w->ui.Halbj, "1");
    EXPECT_EQ(w->ui.ListBox1->rowCount(), 2);
}

TEST_F(AbsencesTest, TheWeeksOfTheEarlierStartGoIntoThePreferences)
{
    Preferences::loadPrefs(); // writes the defaults: "#Beginn4 0"
    ASSERT_TRUE(readFile("Zelmarant.pref").contains("#Beginn4 0\n"));
    // The variable counts days as a negative number while the field shows weeks: -14 is "2", a
    // typed 3 gives -21, and an emptied field gives 0.
    gm::frueher = -14;
    DatenKalender* w = open();
    EXPECT_EQ(w->ui.frueh->text(), "2");
    EXPECT_EQ(gm::frueher, -14);
    // Opening rewrites nothing.
    EXPECT_TRUE(readFile("Zelmarant.pref").contains("#Beginn4 0\n"));

    w->ui.frueh->setFocus();
    // The 2 is selected so that the 3 replaces it. The field holds one character, so without the
    // selection the key would be dropped, as the 5 is further down. An accepted key changes the
    // preferences file at once, without a save button.
    w->ui.frueh->selectAll();
    QTest::keyClick(w->ui.frueh, Qt::Key_3);
    EXPECT_EQ(gm::frueher, -21);
    EXPECT_TRUE(readFile("Zelmarant.pref").contains("#Beginn4 -21\n"));
    QTest::keyClick(w->ui.frueh, Qt::Key_5); // one character only
    EXPECT_EQ(w->ui.frueh->text(), "3");
    QTest::keyClick(w->ui.frueh, Qt::Key_Backspace);
    EXPECT_EQ(gm::frueher, 0);
    EXPECT_TRUE(readFile("Zelmarant.pref").contains("#Beginn4 0\n"));
    QTest::keyClick(w->ui.frueh, Qt::Key_X);
    EXPECT_EQ(w->ui.frueh->text(), "");
}

TEST_F(AbsencesTest, RegisteredWindowOpensOnceAndShowsItsForm)
{
    registerWindow_DatenKalender();
    addRows(kBothHalfYears);
    QWidget* first = WindowRegistry::open("DatenKalender");
    ASSERT_TRUE(first);
    auto* w = DatenKalender::existing();
    choose(w->ui.Halbj, "2");
    // Opening again brings the window to the front as it is.
    EXPECT_EQ(WindowRegistry::open("DatenKalender"), first);
    EXPECT_EQ(w->halfYear(), 2);
    EXPECT_EQ(w->windowTitle(), "Ferien, Feiertage und Schultermine im Halbjahr");
    EXPECT_EQ(w->minimumWidth(), 804);
    EXPECT_EQ(w->maximumWidth(), 806);
    EXPECT_EQ(w->ui.ListBox1->columnWidth(0), 0);
    EXPECT_EQ(w->ui.FerienList->columnWidth(1), 0);

    // Taller: the lists grow, the bottom row moves with the edge.
    const int listH = w->ui.ListBox1->height(), saveY = w->ui.TerminSpeichern->y();
    const int panelY = w->ui.Rectangle1->y(), topY = w->ui.FeierEintrag->y();
    w->resize(w->width(), w->height() + 100);
    QApplication::processEvents();
    EXPECT_EQ(w->ui.ListBox1->height(), listH + 100);
    EXPECT_EQ(w->ui.TerminSpeichern->y(), saveY + 100);
    EXPECT_EQ(w->ui.Rectangle1->y(), panelY + 100);
    EXPECT_EQ(w->ui.FeierEintrag->y(), topY);
    w->resize(w->width(), w->height() - 100);
    QApplication::processEvents();

    QTest::mouseClick(w->ui.class_iOS_Button1[0], Qt::LeftButton);
    clickRow(w->ui.ListBox1, 1);
    const QImage img = w->grab().toImage();
    EXPECT_FALSE(img.isNull());
    // Row 0 unselected is pale green; the selected row 1 is not.
    const QRect r0 = w->ui.ListBox1->visualRect(w->ui.ListBox1->model()->index(0, 2));
    const QImage list = w->ui.ListBox1->viewport()->grab().toImage();
    // The pixel lies 200 to the right of the cell's left edge, past the short text, so it shows
    // the row's background and not a letter.
    EXPECT_EQ(list.pixelColor(r0.left() + 200, r0.center().y()), QColor(240, 255, 240));
    EXPECT_TRUE(saveShot(img, "absences/DatenKalender.png"));
    expectPictureButton(w, "Ausgang1");
    WindowRegistry::remove("DatenKalender");
}

TEST_F(AbsencesTest, APressIntoADateFieldOpensTheDatePicker)
{
    DatenKalender* w = open();
    w->ui.Datum1->setText("05.03.2026");
    bool shown = false;
    // The press returns only after the picker has closed, so the answer is queued beforehand and
    // runs in the picker's own event loop. The picker stands on the first of the field's month:
    // 05.03.2026 gives 01.03.2026.
    QTimer::singleShot(0, [&] {
        Calendar* c = Calendar::instance();
        shown = c->whichDate.date() == QDate(2026, 3, 1);
        QTest::mouseClick(c->ui.PushButton4, Qt::LeftButton); // "kein Datum"
    });
    QTest::mouseClick(w->ui.Datum1, Qt::LeftButton);
    EXPECT_TRUE(shown);
    EXPECT_EQ(w->ui.Datum1->text(), "");

    QTest::mouseClick(w->ui.class_iOS_Button1[0], Qt::LeftButton);
    QTimer::singleShot(0, [&] {
        Calendar* c = Calendar::instance();
        // Up to six empty places before the first day and 31 days make 37 places, 0 to 36. Hidden
        // places are not part of the month shown. FerienVon is still empty, so the month is the
        // test clock's, October 2025.
        for (int i = 0; i <= 36; ++i)
            if (!c->ui.BevelButton1[i]->isHidden() && c->ui.BevelButton1[i]->text() == "20") {
                QTest::mouseClick(c->ui.BevelButton1[i], Qt::LeftButton);
                break;
            }
    });
    QTest::mouseClick(w->ui.FerienVon, Qt::LeftButton);
    EXPECT_EQ(w->ui.FerienVon->text(), Clock::dateText(QDate(2025, 10, 20)));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The one-line fields go into ";"-separated lines: a paste with a separator is not taken, and
// the message says why.
TEST_F(AbsencesTest, APasteWithASeparatorIsRefusedAndNamed)
{
    DatenKalender* w = open();
    for (QLineEdit* e : {w->ui.NamFerien, w->ui.Datum1}) {
        e->setText("Alt");
        e->setCursorPosition(3);
        ScriptedDialogs d;
        d.message("Der eingefügte Text wurde nicht übernommen: ein Semikolon oder ein Zeilenende");
        // The text is entered at the cursor, as a paste would be. It is refused whole, not
        // stripped of its separators, so "Alt" stays as it was. The events run while the script
        // still exists, so a message that comes through the event loop finds its answer.
        e->insert("Herbst;\nferien");
        QApplication::processEvents();
        EXPECT_EQ(e->text(), "Alt") << e->objectName().toStdString();
    }
}
