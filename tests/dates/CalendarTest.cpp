/*
 * Exercises the Calendar date picker window with simulated mouse and keyboard input, and checks
 * the day grid, the month buttons, the year menu and the date handed back. The window is reached
 * in three ways: non-modally through openOn, as a blocking picker through KalenderDat::datum or
 * GetDate, and through WindowRegistry. Before a blocking call, a zero timer queues the clicks,
 * which then run inside the picker's own event loop. The tests share one Calendar instance that is
 * destroyed by a deferred delete, so they flush that event before they expect it gone or ask for a
 * new one. Marks come from the public holidays and from Ferien.txt, which has to be on disk before
 * the window opens.
 */
#include "dates/Calendar.h"
#include "app/NamedPictures.h"
#include "app/shell/MenuHandlers.h"
#include "platform/Clock.h"
#include "dates/KalenderDat.h"
#include "platform/WindowRegistry.h"
#include "support/ScriptedDialogs.h"
#include "support/Shots.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QElapsedTimer>
#include <QTimer>
#include <QtTest/QTest>
#include <ctime>

namespace
{

// Gives the tests of this window a program folder with known pictures and the helpers that read
// the window's state. The helpers look straight at the ui members, so they see hidden buttons too
// and have to filter them.
class CalendarWindow : public ProgramFolderTest
{
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        // Three plain pictures, so every mark is a real picture.
        QDir().mkpath(path("pics"));
        // Each picture is one flat colour, so a rendered button can be recognised by a single
        // pixel; the Screenshot test compares against the yellow of gelb.png.
        const struct {
            const char* name;
            QColor color;
        } pics[] = { { "rosa.png", QColor(255, 170, 200) }, { "gelb.png", QColor(250, 220, 60) },
            { "rose.png", QColor(230, 60, 120) } };
        for (const auto& p : pics) {
            QImage img(12, 12, QImage::Format_ARGB32);
            img.fill(p.color);
            ASSERT_TRUE(img.save(path("pics/") + p.name));
        }
        // The folder is set through a static call and would outlast the test, which is why
        // TearDown resets it.
        NamedPictures::setFolder(path("pics"));
    }
    void TearDown() override
    {
        // instance() creates the window when there is none, so exists() is asked first; otherwise
        // a test that had already closed its window would build a new one here just to delete it.
        if (Calendar::exists())
            delete Calendar::instance();
        // Deferred deletes normally wait for the event loop to regain control, and no loop runs
        // between tests. Sending them by hand removes leftovers before the folders they may use
        // are taken away.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        NamedPictures::setFolder({});
        ProgramFolderTest::TearDown();
    }

    // Opens the shared instance without blocking, so the test can go on clicking directly. The day
    // only says where to start: whichDate afterwards stands on the first of the month.
    Calendar* openOn(int y, int m, int d = 1)
    {
        Calendar* c = Calendar::instance();
        c->openOn(QDateTime(QDate(y, m, d), QTime(12, 0)));
        return c;
    }

    // index -> caption of every shown day button
    static QMap<int, QString> shown(Calendar* c)
    {
        // isHidden() tells whether the button itself was hidden, whatever the state of its parent
        // window, so the result does not depend on the window being on screen. The 37 slots cover
        // the longest case: a 31-day month that begins in the Saturday column, 6 + 31 = 37. The
        // map is sorted by slot, so first() and last() are the first and last day shown.
        QMap<int, QString> r;
        for (int i = 0; i <= 36; ++i)
            if (!c->ui.BevelButton1[i]->isHidden())
                r[i] = c->ui.BevelButton1[i]->text();
        return r;
    }
    static int indexOfDay(Calendar* c, int day)
    {
        // The hidden check matters because a hidden button keeps the caption of an earlier month
        // and could match first. The callers use the result directly as an array index, so the day
        // has to exist in the month shown; -1 means it does not.
        for (int i = 0; i <= 36; ++i)
            if (!c->ui.BevelButton1[i]->isHidden()
                && c->ui.BevelButton1[i]->text() == QString::number(day))
                return i;
        return -1;
    }
    // Shown Monday-to-Friday days with their mark, "day:picture" joined by blanks.
    static QString weekdayMarks(Calendar* c)
    {
        QStringList r;
        for (int i = 0; i <= 36; ++i) {
            auto* b = c->ui.BevelButton1[i];
            // Columns 0 and 6 are Sunday and Saturday. Their buttons carry the weekend picture
            // whatever the month, so they would drown the marks a test is after; weekend days are
            // checked separately by slot.
            if (i % 7 == 0 || i % 7 == 6 || b->isHidden() || b->pictureName().isEmpty())
                continue;
            // Four letters are enough to tell the pictures apart: "rosa.png" on the 25th gives
            // "25:rosa".
            r << b->text() + ":" + b->pictureName().left(4);
        }
        return r.join(' ');
    }
    static QList<int> pressedMonths(Calendar* c)
    {
        // Returns a list, not a single index, so that two buttons pressed at once, or none, also
        // fail the comparison.
        QList<int> r;
        for (int k = 0; k < 12; ++k)
            if (c->ui.Mon[k]->isChecked())
                r << k;
        return r;
    }
    static void click(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }

    void writeFerien(const QString& text) { writeFile("Ferien.txt", text.toUtf8()); }
};

} // namespace

TEST_F(CalendarWindow, FormFollowsTheDesign)
{
    // No openOn here: the values below are those of a window that has just been built and has not
    // yet been given a date.
    Calendar* c = Calendar::instance();
    EXPECT_EQ(c->windowTitle(), QString::fromUtf8("Datum wählen"));
    EXPECT_EQ(c->ui.PushButton4->text(), "kein Datum");
    EXPECT_EQ(c->size(), QSize(263, 393));
    // The three positions fit one grid with a column step of 31 and a row step of 23. Slot 36 is
    // row 5, column 1: x = 24 + 31 = 55, y = 136 + 5 * 23 = 251. Slot 13 is row 1, column 6: x =
    // 24 + 6 * 31 = 210, y = 159.
    EXPECT_EQ(c->ui.BevelButton1[36]->geometry(), QRect(55, 251, 30, 24));
    EXPECT_EQ(c->ui.BevelButton1[35]->geometry(), QRect(24, 251, 30, 24));
    EXPECT_EQ(c->ui.BevelButton1[13]->geometry(), QRect(210, 159, 30, 24));
    EXPECT_EQ(c->ui.Mon[7]->geometry(), QRect(59, 76, 36, 24));
    EXPECT_EQ(c->ui.Mon[7]->text(), "Aug");
    EXPECT_EQ(c->ui.Mon[2]->text(), QString::fromUtf8("Mär"));
    EXPECT_EQ(c->ui.PopupYear->geometry(), QRect(96, 19, 73, 20));
    EXPECT_EQ(c->ui.PushButton4->geometry(), QRect(83, 311, 99, 24));
    EXPECT_EQ(c->ui.NextYearButton->geometry(), QRect(180, 352, 34, 20));
    // 1904 to 2039 inclusive makes 136 entries, one per year without gaps, so the entry of a year
    // is year - 1904. Later tests select years by that formula.
    EXPECT_EQ(c->ui.PopupYear->count(), 136);
    EXPECT_EQ(c->ui.PopupYear->itemText(0), "1904");
    EXPECT_EQ(c->ui.PopupYear->itemText(135), "2039");

    // The weekend pictures belong to the slots, not to the dates: columns 0 and 6 of each row, and
    // slot 35 as the Sunday of the sixth row, which has no Saturday.
    QList<int> pictured;
    for (int i = 0; i <= 36; ++i)
        if (!c->ui.BevelButton1[i]->pictureName().isEmpty())
            pictured << i;
    EXPECT_EQ(pictured, (QList<int> { 0, 6, 7, 13, 14, 20, 21, 27, 28, 34, 35 }));
    EXPECT_EQ(c->ui.BevelButton1[35]->pictureName(), "rosa.png");

    // The weekday headings exist twice, 0 to 6 above the grid and 7 to 13 below it, so label i and
    // label i + 7 name the same column. The upper Saturday has a slightly darker red than the
    // other weekend headings checked here.
    auto color = [&](int i) { return c->ui.StaticText1[i]->palette().color(QPalette::WindowText); };
    EXPECT_EQ(c->ui.StaticText1[6]->text(), "Sa");
    EXPECT_EQ(color(6), QColor(0xD2, 0x06, 0x0B));
    EXPECT_EQ(color(13), QColor(0xFF, 0x00, 0x02));
    EXPECT_EQ(color(0), QColor(0xFF, 0x00, 0x02));
    EXPECT_EQ(color(7), QColor(0xFF, 0x00, 0x02));
    EXPECT_EQ(color(3), QColor(0x05, 0x11, 0xFF));
    EXPECT_EQ(c->ui.StaticText1[4]->geometry(), QRect(149, 113, 30, 20));
    EXPECT_EQ(c->ui.StaticText1[11]->geometry(), QRect(149, 276, 30, 20));
}

TEST_F(CalendarWindow, MonthsLieOnTheirWeekdays)
{
    // The first slot is the weekday of the 1st with Sunday as 0, and the last slot is first + days
    // - 1. May 2021 begins on a Saturday: 6 + 31 - 1 = 36, the very last button. February 2026
    // begins on a Sunday and fills exactly four rows, 0 to 27.
    const struct {
        int y, m;
        int firstIndex, lastIndex;
        const char* last;
    } cases[] = {
        { 2020, 2, 6, 34, "29" }, // begins on a Saturday
        { 2026, 2, 0, 27, "28" }, // begins on a Sunday
        { 2021, 5, 6, 36, "31" }, // 31 days from a Saturday
        { 2000, 2, 2, 30, "29" }, // leap year 2000
        { 2021, 3, 1, 31, "31" },
    };
    for (const auto& t : cases) {
        Calendar* c = openOn(t.y, t.m, 17);
        const auto s = shown(c);
        EXPECT_EQ(s.firstKey(), t.firstIndex) << t.y << "-" << t.m;
        EXPECT_EQ(s.lastKey(), t.lastIndex) << t.y << "-" << t.m;
        EXPECT_EQ(s.first(), "1");
        EXPECT_EQ(s.last(), QString::fromLatin1(t.last));
        // Together with the first and last slot, the count proves that no button in between is
        // hidden.
        EXPECT_EQ(s.size(), t.lastIndex - t.firstIndex + 1);
        EXPECT_EQ(pressedMonths(c), QList<int> { t.m - 1 });
        EXPECT_EQ(c->ui.Mon[t.m - 1]->pictureName(), "rose.png");
        EXPECT_EQ(c->ui.PopupYear->currentText(), QString::number(t.y));
        // The window was opened on the 17th, but whichDate holds the first of the month, so
        // stepping never meets a day that the next month lacks.
        EXPECT_EQ(c->whichDate.date(), QDate(t.y, t.m, 1));
        click(c->ui.PushButton4);
        // Without the flush the closed window would still exist, and the next case would not start
        // from a fresh one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(Calendar::exists());
    }
}

TEST_F(CalendarWindow, MonthAndYearSteps)
{
    // January is the start because the step back has to carry into the year as well: whichDate,
    // the pressed month and the year menu must all move together.
    Calendar* c = openOn(2021, 1);
    click(c->ui.PreviousMonthButton);
    EXPECT_EQ(c->whichDate.date(), QDate(2020, 12, 1));
    EXPECT_EQ(pressedMonths(c), QList<int> { 11 });
    EXPECT_EQ(c->ui.Mon[11]->pictureName(), "rose.png");
    // The picture has to leave the old month button, not merely appear on the new one.
    EXPECT_TRUE(c->ui.Mon[0]->pictureName().isEmpty());
    EXPECT_EQ(c->ui.PopupYear->currentText(), "2020");
    click(c->ui.NextMonthButton);
    EXPECT_EQ(c->whichDate.date(), QDate(2021, 1, 1));
    EXPECT_EQ(pressedMonths(c), QList<int> { 0 });

    click(c->ui.Mon[4]);
    EXPECT_EQ(c->whichDate.date(), QDate(2021, 5, 1));
    EXPECT_EQ(pressedMonths(c), QList<int> { 4 });
    // altMon holds the zero-based month shown, 4 for May, the same index as the Mon buttons.
    EXPECT_EQ(c->altMon, 4);
    // the pressed button of the shown month stays pressed and keeps the month
    click(c->ui.Mon[4]);
    EXPECT_EQ(c->whichDate.date(), QDate(2021, 5, 1));
    EXPECT_EQ(pressedMonths(c), QList<int> { 4 });
    click(c->ui.Mon[9]);
    EXPECT_EQ(c->whichDate.date(), QDate(2021, 10, 1));
    EXPECT_EQ(pressedMonths(c), QList<int> { 9 });

    click(c->ui.PrevYearButton);
    EXPECT_EQ(c->whichDate.date(), QDate(2020, 10, 1));
    EXPECT_EQ(c->ui.PopupYear->currentText(), "2020");
    EXPECT_EQ(indexOfDay(c, 1), 4); // 1 October 2020 is a Thursday
    // Two clicks go from 2020 to 2022; the month must survive both.
    click(c->ui.NextYearButton);
    click(c->ui.NextYearButton);
    EXPECT_EQ(c->whichDate.date(), QDate(2022, 10, 1));
    EXPECT_EQ(pressedMonths(c), QList<int> { 9 });

    // Setting the index from code moves the calendar just as a user's choice does, so tests can
    // jump to a year without opening the menu.
    c->ui.PopupYear->setCurrentIndex(1999 - 1904);
    EXPECT_EQ(c->whichDate.date(), QDate(1999, 10, 1));
    EXPECT_EQ(indexOfDay(c, 1), 5);
}

TEST_F(CalendarWindow, YearStepsStayWithinTheOfferedYears)
{
    // Both steps would leave the list of years, the month step by going to December 1903. Each has
    // to be ignored as a whole: date, menu and pressed button stay as they were.
    Calendar* c = openOn(1904, 1);
    click(c->ui.PrevYearButton);
    click(c->ui.PreviousMonthButton);
    EXPECT_EQ(c->whichDate.date(), QDate(1904, 1, 1));
    EXPECT_EQ(c->ui.PopupYear->currentText(), "1904");
    EXPECT_EQ(pressedMonths(c), QList<int> { 0 });
    click(c->ui.PushButton4);

    c = openOn(2039, 12);
    click(c->ui.NextYearButton);
    click(c->ui.NextMonthButton);
    EXPECT_EQ(c->whichDate.date(), QDate(2039, 12, 1));
    EXPECT_EQ(pressedMonths(c), QList<int> { 11 });
    // At the upper end a step inwards still works, so the refused steps have not left the window
    // stuck.
    click(c->ui.PreviousMonthButton);
    EXPECT_EQ(c->whichDate.date(), QDate(2039, 11, 1));
    click(c->ui.PushButton4);

    // a start date outside the years opens on the nearest offered year
    c = openOn(2050, 6, 10);
    // The year is clamped to the last entry while the month is kept: June 2050 becomes June 2039.
    EXPECT_EQ(c->whichDate.date(), QDate(2039, 6, 1));
    EXPECT_EQ(c->ui.PopupYear->currentText(), "2039");
}

TEST_F(CalendarWindow, PickerWritesTheDayClickedWithTheMouse)
{
    QLineEdit field;
    field.setText("15.03.2021");
    bool checked = false;
    // datum() does not return until the calendar is closed, so the input has to be queued
    // beforehand. The timer fires in the picker's event loop, when the window is already up on the
    // month of the field.
    QTimer::singleShot(0, [&] {
        Calendar* c = Calendar::instance();
        EXPECT_TRUE(c->isModal());
        EXPECT_TRUE(c->isVisible());
        EXPECT_EQ(c->windowTitle(), QString::fromUtf8("Datum wählen"));
        EXPECT_EQ(c->ui.PushButton4->text(), "kein Datum");
        EXPECT_EQ(pressedMonths(c), QList<int> { 2 });
        checked = true;
        click(c->ui.BevelButton1[indexOfDay(c, 31)]);
    });
    KalenderDat::datum(&field);
    // The checks inside the lambda count for nothing if it never ran; this flag shows that it did.
    EXPECT_TRUE(checked);
    EXPECT_EQ(field.text(), "31.03.2021");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(Calendar::exists());
}

TEST_F(CalendarWindow, PickerWritesTheDayChosenWithTheKeyboard)
{
    QLineEdit field;
    field.setText("15.03.2021");
    QTimer::singleShot(0, [&] {
        Calendar* c = Calendar::instance();
        // Key events below go to whatever widget has the focus, and the application reports a
        // focus widget only for its active window.
        QApplication::setActiveWindow(c);
        c->ui.PopupYear->setFocus();
        QTest::keyClick(c->ui.PopupYear, Qt::Key_Down); // 2022
        EXPECT_EQ(c->whichDate.date(), QDate(2022, 3, 1));
        for (int i = 0; i < 5; ++i) // Tab to "Mai"
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // The Tab order runs from the year menu into the months, January first, so the fifth Tab
        // lands on index 4.
        EXPECT_EQ(QApplication::focusWidget(), c->ui.Mon[4]);
        QTest::keyClick(c->ui.Mon[4], Qt::Key_Space);
        EXPECT_EQ(c->whichDate.date(), QDate(2022, 5, 1));
        // on to the day buttons: the first shown one is 1 May 2022 (a Sunday)
        for (int i = 0; i < 8; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // Seven Tabs pass June to December and the eighth reaches the first day. Because 1 May
        // 2022 sits in slot 0, slot and day differ by one throughout: Down adds 7 and Right adds
        // 1, giving slots 7, 14 and 15, that is the 8th, 15th and 16th.
        ASSERT_EQ(QApplication::focusWidget(), c->ui.BevelButton1[0]);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down); // 8
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down); // 15
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right); // 16
        ASSERT_EQ(QApplication::focusWidget(), c->ui.BevelButton1[15]);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // Return starts a click that is released by a timer, so events have to be processed for a
        // while before the pick is complete.
        QTest::qWait(300); // the animated click
    });
    KalenderDat::datum(&field);
    EXPECT_EQ(field.text(), "16.05.2022");
}

TEST_F(CalendarWindow, ADateTypedIntoThePickerShowsItsYear)
{
    QLineEdit field;
    field.setText("15.03.2021");
    QDate shown, afterText;
    QTimer::singleShot(0, [&] {
        Calendar* c = Calendar::instance();
        QApplication::setActiveWindow(c);
        c->ui.PopupYear->setFocus();
        // Of the typed date only the year is taken: the calendar goes to 2026 but stays in March,
        // the month that came from the field, and does not jump to October.
        QTest::keyClicks(c->ui.PopupYear, "19.10.2026");
        shown = c->whichDate.date();
        QTest::keyClicks(c->ui.PopupYear, "abc"); // no year: nothing changes
        afterText = c->whichDate.date();
        click(c->ui.PushButton4);
    });
    KalenderDat::datum(&field);
    EXPECT_EQ(shown, QDate(2026, 3, 1));
    EXPECT_EQ(afterText, QDate(2026, 3, 1));
}

TEST_F(CalendarWindow, NoDateEscapeAndDaysOf1904EmptyTheField)
{
    // A field without a date opens on the current month, so the clock is pinned to make that month
    // predictable.
    Clock::setNow(QDateTime(QDate(2023, 11, 20), QTime(9, 0)));
    QLineEdit field;
    QTimer::singleShot(0, [&] {
        Calendar* c = Calendar::instance();
        EXPECT_EQ(c->whichDate.date(), QDate(2023, 11, 1)); // today's month
        EXPECT_EQ(pressedMonths(c), QList<int> { 10 });
        click(c->ui.PushButton4);
    });
    KalenderDat::datum(&field);
    EXPECT_EQ(field.text(), "");

    // Text that is no date behaves like an empty field: the calendar opens on the current month.
    // Escape then clears the text, just as the button does.
    field.setText("kein Datum");
    QTimer::singleShot(0, [&] {
        Calendar* c = Calendar::instance();
        EXPECT_EQ(c->whichDate.date(), QDate(2023, 11, 1));
        QTest::keyClick(c, Qt::Key_Escape);
    });
    KalenderDat::datum(&field);
    EXPECT_EQ(field.text(), "");

    // A day picked in 1904 comes back as an empty field, although the calendar can show that year.
    // The same pick in 1905, further down, is written normally, which marks the boundary.
    field.setText("10.05.1904");
    QTimer::singleShot(0,
        [&] { click(Calendar::instance()->ui.BevelButton1[indexOfDay(Calendar::instance(), 20)]); });
    KalenderDat::datum(&field);
    EXPECT_EQ(field.text(), "");

    field.setText("10.05.1905");
    QTimer::singleShot(0,
        [&] { click(Calendar::instance()->ui.BevelButton1[indexOfDay(Calendar::instance(), 20)]); });
    KalenderDat::datum(&field);
    EXPECT_EQ(field.text(), "20.05.1905");
}

TEST_F(CalendarWindow, GetDateReturnsSecondsAndANewWindowHasTheDesignedTexts)
{
    Calendar* c = Calendar::instance();
    // These texts are changed on this one window; the second half of the test checks that they do
    // not carry over to the next.
    c->setWindowTitle("Kalender");
    c->ui.PushButton4->setText("Ausgang");
    QTimer::singleShot(
        0, [&] { click(Calendar::instance()->ui.BevelButton1[indexOfDay(Calendar::instance(), 9)]); });
    const double s = c->GetDate(QDateTime(QDate(2020, 12, 24), QTime(8, 30)));
    // The day changes from the 24th to the 9th, while the time of day passed in, 08:30, is kept in
    // the returned seconds.
    EXPECT_EQ(KalenderDat::fromTotalSeconds(s), QDateTime(QDate(2020, 12, 9), QTime(8, 30)));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    c = Calendar::instance();
    EXPECT_EQ(c->windowTitle(), QString::fromUtf8("Datum wählen"));
    EXPECT_EQ(c->ui.PushButton4->text(), "kein Datum");
    EXPECT_TRUE(c->feriendat.empty());
    QTimer::singleShot(0, [&] { click(Calendar::instance()->ui.PushButton4); });
    // 0.0 stands for "no date". It is also the count for midnight on 1 January 1904, the start of
    // the scale, so the two cannot be told apart by the number.
    EXPECT_EQ(c->GetDate(QDateTime(QDate(2020, 12, 24), QTime(8, 30))), 0.0);
}

// Local time with a clock change for the length of a test.
class LocalZone
{
public:
    // qgetenv gives an empty array both for an unset and for an empty variable, so whether TZ
    // existed is remembered separately. tzset() makes the C library read the new value.
    explicit LocalZone(const char* tz)
        : m_had(qEnvironmentVariableIsSet("TZ"))
        , m_old(qgetenv("TZ"))
    {
        qputenv("TZ", tz);
        tzset();
    }
    ~LocalZone()
    {
        // An unset TZ has to be removed again, not set to empty, because the C library treats the
        // two differently.
        if (m_had)
            qputenv("TZ", m_old);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    bool m_had;
    QByteArray m_old;
};

TEST_F(CalendarWindow, ADayInTheHourTheClocksSkipIsPicked)
{
    LocalZone berlin("Europe/Berlin"); // 28.03.2021 has no 02:00 to 03:00
    // The field is empty, so the picker starts from this moment and carries 02:30 along. Combined
    // with the 28th that is a local time which does not exist; the pick must still stay on that
    // day.
    Clock::setNow(QDateTime(QDate(2021, 3, 10), QTime(2, 30)));
    QLineEdit field;
    QTimer::singleShot(0,
        [&] { click(Calendar::instance()->ui.BevelButton1[indexOfDay(Calendar::instance(), 28)]); });
    KalenderDat::datum(&field);
    EXPECT_EQ(field.text(), "28.03.2021");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QTimer::singleShot(0, [&] {
        Calendar* c = Calendar::instance();
        // Going to April and back makes the window rebuild whichDate twice, and the carried time
        // must not push it off the first of March.
        click(c->ui.NextMonthButton);
        click(c->ui.PreviousMonthButton);
        EXPECT_EQ(c->whichDate.date(), QDate(2021, 3, 1));
        click(c->ui.BevelButton1[indexOfDay(c, 28)]);
    });
    const double s = Calendar::instance()->GetDate(Clock::now());
    EXPECT_EQ(KalenderDat::fromTotalSeconds(s).date(), QDate(2021, 3, 28));
    // The seconds count wall-clock time, not elapsed time: 02:30 is midnight plus 2.5 * 3600 =
    // 9000 seconds, even though the clocks skip that hour.
    EXPECT_EQ(s, KalenderDat::totalSeconds(QDateTime(QDate(2021, 3, 28), QTime(0, 0))) + 2.5 * 3600);
}

TEST_F(CalendarWindow, PublicHolidaysAreMarked)
{
    Calendar* c = openOn(2020, 12);
    EXPECT_EQ(weekdayMarks(c), "25:rosa");
    EXPECT_EQ(c->ui.BevelButton1[indexOfDay(c, 26)]->pictureName(), "rosa.png"); // a Saturday
    click(c->ui.NextMonthButton);
    EXPECT_EQ(weekdayMarks(c), "1:rosa");
    // The weekend slots keep their picture after a month step, including slot 0, which is hidden
    // in January 2021 because the month begins on a Friday.
    for (int i : { 0, 6, 7, 13, 14, 20, 21, 27, 28, 34, 35 })
        EXPECT_EQ(c->ui.BevelButton1[i]->pictureName(), "rosa.png") << i;
    c->ui.PopupYear->setCurrentIndex(2020 - 1904);
    click(c->ui.Mon[3]);
    // Good Friday and Easter Monday, which move with Easter on 12 April 2020. May then shows the
    // fixed 1st and Ascension on the 21st, and June has Whit Monday on the 1st.
    EXPECT_EQ(weekdayMarks(c), "10:rosa 13:rosa");
    click(c->ui.NextMonthButton);
    EXPECT_EQ(weekdayMarks(c), "1:rosa 21:rosa");
    click(c->ui.NextMonthButton);
    EXPECT_EQ(weekdayMarks(c), "1:rosa");

    click(c->ui.Mon[9]);
    c->ui.PopupYear->setCurrentIndex(1994 - 1904);
    // 3 October 1994 is a Monday, so the missing mark is not a matter of the weekend filter: the
    // holiday counts from 1995 on.
    EXPECT_EQ(weekdayMarks(c), "");
    click(c->ui.NextYearButton);
    EXPECT_EQ(weekdayMarks(c), "3:rosa");
}

TEST_F(CalendarWindow, HolidayPeriodsFromTheHolidayFile)
{
    // A line is year, name, first day and last day. The samples cover blanks and a carriage return
    // around a date, an empty last day for a single day, a period that is too long, a day without
    // a leading zero, swapped dates, a first day that is no date, and an empty line.
    writeFerien(QString::fromUtf8("2020;Osterferien;30.03.2020;14.04.2020\n"
                                  "2020;Weihnachten; 21.12.2020 ; 02.01.2021 \r\n"
                                  "2020;Brückentag;22.05.2020;\n"
                                  "2020;Sommer;01.07.2020;31.08.2020\n"
                                  "2020;Herbst;28.09.2020;5.10.2020\n"
                                  "2020;Verdreht;11.11.2020;09.11.2020\n"
                                  "2021;Kaputt;irgendwann;12.03.2021\n"
                                  "\n"));
    Calendar* c = openOn(2020, 4);
    // Period marks win over public holidays on working days: the 10th and 13th would be rosa
    // without the file. On weekends the weekend picture stays.
    EXPECT_EQ(weekdayMarks(c),
        "1:gelb 2:gelb 3:gelb 6:gelb 7:gelb 8:gelb 9:gelb 10:gelb 13:gelb 14:gelb");
    for (int d : { 4, 5, 11, 12 })
        EXPECT_EQ(c->ui.BevelButton1[indexOfDay(c, d)]->pictureName(), "rosa.png") << d;
    click(c->ui.PreviousMonthButton);
    EXPECT_EQ(weekdayMarks(c), "30:gelb 31:gelb");
    click(c->ui.Mon[4]);
    EXPECT_EQ(weekdayMarks(c), "1:rosa 21:rosa 22:gelb");
    click(c->ui.Mon[7]);
    // the period ends with the 60th day after its start: Monday 31.08. stays unmarked
    EXPECT_EQ(weekdayMarks(c).contains("31:"), false);
    // 1 July plus 60 days is 30 August, a Sunday, so Friday the 28th is the last working day with
    // a mark.
    EXPECT_TRUE(weekdayMarks(c).contains("28:gelb"));
    click(c->ui.Mon[9]);
    // "5.10.2020" is read as a date: the period ends there
    EXPECT_EQ(weekdayMarks(c), "1:gelb 2:gelb 5:gelb");
    click(c->ui.NextMonthButton);
    // a to-date before the from-date: the days between the two
    EXPECT_EQ(weekdayMarks(c), "9:gelb 10:gelb 11:gelb");
    click(c->ui.NextMonthButton);
    EXPECT_EQ(
        weekdayMarks(c), "21:gelb 22:gelb 23:gelb 24:gelb 25:gelb 28:gelb 29:gelb 30:gelb 31:gelb");
    EXPECT_EQ(c->ui.BevelButton1[indexOfDay(c, 26)]->pictureName(), "rosa.png");
    EXPECT_EQ(c->ui.BevelButton1[indexOfDay(c, 27)]->pictureName(), "rosa.png");
    click(c->ui.NextMonthButton);
    // The period began in December under the year 2020, yet it reaches into January 2021 and
    // covers New Year's Day as well.
    EXPECT_EQ(weekdayMarks(c), "1:gelb");
    EXPECT_EQ(c->ui.BevelButton1[indexOfDay(c, 2)]->pictureName(), "rosa.png");
    click(c->ui.Mon[2]);
    // The line for March 2021 has an unreadable first day and yields nothing, not even a mark on
    // its valid last day.
    EXPECT_EQ(weekdayMarks(c), "");
    // another year with the same month shows no periods of 2020
    c->ui.PopupYear->setCurrentIndex(2021 - 1904);
    click(c->ui.Mon[3]);
    EXPECT_EQ(weekdayMarks(c), "2:rosa 5:rosa");

    // back and forth: the same marks, and every day of a line stands once in the list
    click(c->ui.PrevYearButton);
    EXPECT_EQ(weekdayMarks(c),
        "1:gelb 2:gelb 3:gelb 6:gelb 7:gelb 8:gelb 9:gelb 10:gelb 13:gelb 14:gelb");
    EXPECT_TRUE(c->isFerientag(QDate(2020, 4, 1)));
    // isFerientag answers for the period alone: 30 August is a Sunday and counts, although its
    // button keeps the weekend picture. The other two dates lie one day past the end of their
    // periods.
    EXPECT_TRUE(c->isFerientag(QDate(2020, 8, 30)));
    EXPECT_FALSE(c->isFerientag(QDate(2020, 8, 31)));
    EXPECT_FALSE(c->isFerientag(QDate(2020, 10, 6)));
}

TEST_F(CalendarWindow, AHolidayFileItCannotReadIsSaidOnce)
{
    const QString lines = "2025;Herbstferien;20.10.2025;31.10.2025\n";
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"UTF-16 with its mark", QByteArray("\xff\xfe")
             + QByteArray(reinterpret_cast<const char*>(lines.utf16()), lines.size() * 2)},
        {"UTF-16 big-endian without a mark", [&] {
             // Writes the high byte of each character first. An ASCII character then becomes a
             // zero byte followed by the letter, with no mark at the start to announce the
             // encoding.
             QByteArray b;
             for (QChar ch : lines)
                 b.append(char(ch.unicode() >> 8)).append(char(ch.unicode() & 0xff));
             return b;
         }()},
    };
    for (const auto& k : cases) {
        writeFile("Ferien.txt", k.bytes);
        {
            // The message is announced before the window opens, since it is opening the calendar
            // that reads the file. The inner scope ends this script, so the second opening is
            // counted from zero.
            ScriptedDialogs d;
            d.message("Die Datei Ferien.txt kann nicht gelesen werden (keine UTF-8-Textdatei).");
            Calendar* c = openOn(2025, 10);
            EXPECT_EQ(d.messages().size(), 1) << k.name;
            // 3 October 2025 is a Friday. Public holidays still show, and none of the days from 20
            // to 31 October is marked, so nothing of the unreadable file is used.
            EXPECT_EQ(weekdayMarks(c), "3:rosa") << k.name;
            c->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        // The next date picked on the same file says nothing more.
        ScriptedDialogs d;
        openOn(2025, 10)->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The next table entry rewrites the file and expects the message again, so the silence
        // holds for an unchanged file and not for the rest of the run.
        EXPECT_TRUE(d.messages().isEmpty()) << k.name;
    }
}

TEST_F(CalendarWindow, APickerOnAnOpenCalendarShowsNoMarksOfTheEarlierMonth)
{
    Calendar* c = openOn(2020, 12); // 25 December, a Friday, marked
    ASSERT_EQ(weekdayMarks(c), "25:rosa");
    // The placeholder differs from the expected empty text, so the test also fails if the timer
    // never ran.
    QString marks = "-";
    QTimer::singleShot(0, [&] {
        marks = weekdayMarks(Calendar::instance());
        click(Calendar::instance()->ui.PushButton4);
    });
    // the same year, so the year menu does not change
    c->GetDate(QDateTime(QDate(2020, 2, 10), QTime(0, 0))); // no public holiday in February
    EXPECT_EQ(marks, "");
}

TEST_F(CalendarWindow, WithoutTheHolidayFileOnlyPublicHolidays)
{
    Calendar* c = openOn(2020, 4);
    // A missing file is an ordinary case: the list stays empty and the public holidays are marked
    // as usual.
    EXPECT_TRUE(c->feriendat.empty());
    EXPECT_EQ(weekdayMarks(c), "10:rosa 13:rosa");
    // the file is read once per opening: the next opening shows it
    writeFerien("2020;Osterferien;30.03.2020;03.04.2020\n");
    // Leaving April and returning redraws the marks but does not look at the new file.
    click(c->ui.PreviousMonthButton);
    click(c->ui.NextMonthButton);
    EXPECT_EQ(weekdayMarks(c), "10:rosa 13:rosa");
    c->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    c = openOn(2020, 4);
    EXPECT_EQ(weekdayMarks(c), "1:gelb 2:gelb 3:gelb 10:rosa 13:rosa");
}

TEST_F(CalendarWindow, ALargeHolidayFileIsReadOnceAndMonthsStepQuickly)
{
    QString file;
    // The first days run through 20000 dates from 1990 into 2044 and start over, so each occurs
    // ten times. With 60-day periods, a day in 2022 is covered by 600 lines, which tests heavy
    // overlap as well as size.
    for (int i = 0; i < 200000; ++i) {
        const QDate f = QDate(1990, 1, 1).addDays(i % 20000);
        file += QStringLiteral("%1;Ferien %2;%3;%4\n")
                    .arg(f.year())
                    .arg(i)
                    .arg(KalenderDat::dateText(f), KalenderDat::dateText(f.addDays(59)));
    }
    writeFerien(file);
    // The clock starts after the file is written, so the limit covers one opening, with its
    // reading, and 24 month steps.
    QElapsedTimer t;
    t.start();
    Calendar* c = openOn(2020, 4);
    for (int i = 0; i < 24; ++i)
        click(c->ui.NextMonthButton);
    EXPECT_LT(t.elapsed(), 5000);
    // April 2022: every Monday to Friday lies in a period.
    QStringList all;
    // dayOfWeek() counts Monday as 1, so values below 6 are the working days. Good Friday and
    // Easter Monday are among them and are yellow too, because the periods win.
    for (int d = 1; d <= 30; ++d)
        if (QDate(2022, 4, d).dayOfWeek() < 6)
            all << QString::number(d) + ":gelb";
    EXPECT_EQ(weekdayMarks(c), all.join(' '));
}

TEST_F(CalendarWindow, NoWeekendButtonShowsAPeriodMark)
{
    // 1 February plus 59 days is 31 March, so the period covers both months entirely and stays
    // within the 60-day limit.
    writeFerien("2020;lang;01.02.2020;31.03.2020\n");
    Calendar* c = openOn(2020, 2);
    click(c->ui.NextMonthButton); // March: hidden buttons still carry February captions
    for (int i : { 0, 6, 7, 13, 14, 20, 21, 27, 28, 34, 35 })
        EXPECT_EQ(c->ui.BevelButton1[i]->pictureName(), "rosa.png") << i;
    EXPECT_EQ(c->ui.BevelButton1[29]->pictureName(), "gelb.png"); // Monday 30 March
    EXPECT_EQ(c->ui.BevelButton1[34]->text(), "29"); // hidden, from February
    // February 2020 filled slots 6 to 34, March fills 0 to 30. Slots 31 to 34 therefore still read
    // 26 to 29, days that lie in the period, and would turn yellow if marks were set by caption
    // without regard to hidden buttons.
    for (int i = 31; i <= 36; ++i) {
        EXPECT_TRUE(c->ui.BevelButton1[i]->isHidden());
        EXPECT_NE(c->ui.BevelButton1[i]->pictureName(), "gelb.png") << i;
    }
}

// The pictures of the window (kept under ZEL_SHOTS_DIR) and what they are to show: the date
// picker on October 2020 with its holidays, and the help menu's calendar on December.
TEST_F(CalendarWindow, Screenshot)
{
    // With this variable set, the real picture folder is used for the shots. The exact colour
    // check further down is then skipped, since it relies on the flat test pictures.
    if (qEnvironmentVariableIsSet("ZEL_REAL_PICTURES"))
        NamedPictures::setFolder({});
    writeFerien("2020;Herbstferien;05.10.2020;16.10.2020\n");
    Calendar* c = openOn(2020, 10, 12);
    QTest::qWait(50);
    const QImage oct = c->grab().toImage();
    // grab() returns device pixels, so sizes and positions are scaled by the pixel ratio before
    // they are compared.
    EXPECT_EQ(oct.size(), QSize(263, 393) * c->devicePixelRatio());
    EXPECT_EQ(c->windowTitle(), QString::fromUtf8("Datum wählen"));
    EXPECT_EQ(c->ui.PushButton4->text(), "kein Datum");
    EXPECT_EQ(pressedMonths(c), QList<int>{9});
    // 1 October 2020 is a Thursday: the first shown button is that column's.
    EXPECT_EQ(shown(c).first(), "1");
    EXPECT_EQ(shown(c).firstKey() % 7, 4);
    EXPECT_EQ(weekdayMarks(c), "5:gelb 6:gelb 7:gelb 8:gelb 9:gelb 12:gelb 13:gelb 14:gelb "
                               "15:gelb 16:gelb");
    // The picture of a holiday shows its mark at the button's left; a school day has none.
    auto leftOf = [&](int day) {
        // Samples a point 4 pixels in from the left edge at mid-height, inside the picture and
        // clear of the centred caption. It reads the October image taken above, so it is only
        // meant for days of that month.
        const QRect r = c->ui.BevelButton1[indexOfDay(c, day)]->geometry();
        return oct.pixelColor(QPoint(r.left() + 4, r.center().y()) * c->devicePixelRatio());
    };
    if (!qEnvironmentVariableIsSet("ZEL_REAL_PICTURES")) {
        EXPECT_EQ(leftOf(5), QColor(250, 220, 60));
    }
    EXPECT_NE(leftOf(20), leftOf(5));
    EXPECT_TRUE(saveShot(c->grab(), "dates/calendar-oct-2020.png"));
    // Deleted at once, without a deferred event, so that the menu below has to create a window of
    // its own.
    delete c;

    // The help menu opens it through the registry with its own title and button.
    Clock::setNow(QDateTime(QDate(2020, 12, 3), QTime(10, 0)));
    registerWindow_Calendar();
    ASSERT_TRUE(MenuHandlers::HilfeKalender_Action());
    ASSERT_TRUE(Calendar::exists());
    c = Calendar::instance();
    QTest::qWait(50);
    EXPECT_EQ(c->windowTitle(), "Kalender");
    EXPECT_EQ(c->ui.PushButton4->text(), "Ausgang");
    EXPECT_EQ(pressedMonths(c), QList<int>{11});
    EXPECT_EQ(shown(c).firstKey() % 7, 2); // 1 December 2020 is a Tuesday
    EXPECT_EQ(shown(c).last(), "31");
    EXPECT_EQ(weekdayMarks(c), "25:rosa"); // Christmas, the public holiday
    EXPECT_EQ(c->grab().toImage().size(), QSize(263, 393) * c->devicePixelRatio());
    EXPECT_TRUE(saveShot(c->grab(), "dates/calendar-dec-2020.png"));
    // The registration would otherwise remain in the registry for the tests that follow.
    WindowRegistry::remove("Calendar");
}

TEST_F(CalendarWindow, RegisteredWindowOpensOnTodaysMonth)
{
    Clock::setNow(QDateTime(QDate(2024, 9, 3), QTime(10, 0)));
    registerWindow_Calendar();
    // Registering only makes the window known under its name; none is created until open() is
    // called.
    EXPECT_FALSE(WindowRegistry::isOpen("Calendar"));
    auto* c = qobject_cast<Calendar*>(WindowRegistry::open("Calendar"));
    ASSERT_TRUE(c);
    EXPECT_TRUE(WindowRegistry::isOpen("Calendar"));
    EXPECT_EQ(c->whichDate.date(), QDate(2024, 9, 1));
    // Opening it again hands back the window already there instead of a second one.
    EXPECT_EQ(WindowRegistry::open("Calendar"), c);
    double result = -1;
    // Nothing blocks here, so the pick arrives by signal. The start value -1 cannot be mistaken
    // for a result, whereas 0 would mean "no date".
    QObject::connect(c, &Calendar::finishedPick, [&](double r) { result = r; });
    click(c->ui.BevelButton1[indexOfDay(c, 12)]);
    EXPECT_EQ(KalenderDat::fromTotalSeconds(result).date(), QDate(2024, 9, 12));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(WindowRegistry::isOpen("Calendar"));
    WindowRegistry::remove("Calendar");
}
