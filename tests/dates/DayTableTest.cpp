/*
 * Checks how a half-year is laid out in the global day table and how events are marked in it.
 * Kalenderstart writes the dates into Dat, one row per day with row 1 a Monday, and Feriendaten
 * then copies the events of one Semester from Termine onto the rows whose dates they cover, so it
 * needs the dates in place first. The tests fill Termine through add() and read the marks back as
 * row ranges and as a total. Dat, TagBeginn and FerienAnz are shared by the whole program, while
 * tagestabelle returns the same data as a separate value.
 */
#include "absences/AbsenceDatabase.h"
#include "core/globalsModule.h"
#include "dates/KalenderDat.h"
#include "platform/Database.h"
#include "support/TestEnv.h"

using namespace KalenderDat;

namespace
{

// One row of Termine. The dates are day.month.year text, and an empty "to" makes a one-day event.
struct Entry {
    int nr;
    int semester;
    const char* art;
    const char* text;
    const char* from;
    const char* to;
};

class HalfYearDays : public ProgramFolderTest
{
protected:
    // The assertions here are fatal: if the database can't be opened or a schema statement fails,
    // GoogleTest skips the test body.
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        ASSERT_TRUE(db.open(path("KursFehlzeiten.rbd"), true)) << db.error().toStdString();
        // The statements run one at a time. The cut is purely textual, so a semicolon inside a
        // literal or a trigger body would split a statement in two.
        for (const QString& stmt : AbsenceDatabase::schemaSql().split(';', Qt::SkipEmptyParts)) {
            // SkipEmptyParts drops only zero-length pieces; the line break after the last
            // semicolon would still arrive here as a statement.
            if (!stmt.trimmed().isEmpty()) {
                ASSERT_TRUE(db.exec(stmt)) << db.error().toStdString();
            }
        }
        // Dat outlives a test when several run in one process, and marks can reach row 499, far
        // past the 189 dated rows. Leftovers there would show up in the next test's marks() and
        // markedRows().
        for (auto& row : Dat)
            for (auto& cell : row)
                cell.clear();
        FerienAnz = 0;
    }

    void add(std::initializer_list<Entry> entries)
    {
        for (const Entry& e : entries) {
            // A failed assertion returns from add() only; the calling test goes on with the rows
            // inserted so far.
            ASSERT_TRUE(
                db.exec("INSERT INTO Termine (TerminNummer, Semester, TerminArt, TerminText, "
                        "TerminDat1, TerminDat2) VALUES (?1, ?2, ?3, ?4, ?5, ?6)",
                    { e.nr, e.semester, e.art, QString::fromUtf8(e.text), e.from, e.to }));
        }
    }

    // Rows marked with event nr, as "first-last" ranges.
    QString marks(const QString& nr, int upTo = 499) const
    {
        QStringList ranges;
        int start = 0;
        // Runs one row past upTo so that a range still open at the end gets closed. The bound is
        // tested before Dat is read, so that extra row is never accessed. A start of 0 means no
        // open range, which works because the rows count from 1. Rows 64 to 66 and 68 to 75 give
        // "64-66,68-75", a single row 67 gives "67".
        for (int r = 1; r <= upTo + 1; ++r) {
            const bool m = r <= upTo && Dat[r][0] == nr;
            if (m && !start)
                start = r;
            if (!m && start) {
                ranges << (start == r - 1 ? QString::number(start)
                                          : QString::number(start) + "-" + QString::number(r - 1));
                start = 0;
            }
        }
        return ranges.join(',');
    }

    int markedRows() const
    {
        int n = 0;
        // Takes in rows 0 and 500 as well, which marks() leaves out, so a stray mark at either
        // edge changes the total.
        for (int r = 0; r <= 500; ++r)
            n += !Dat[r][3].isEmpty();
        return n;
    }

    Database db;
};

} // namespace

TEST_F(HalfYearDays, LaysOutTwentySevenWeeksFromAMonday)
{
    Kalenderstart(1, "Gy", 2019, 0);
    EXPECT_EQ(TagBeginn, "29.07.2019");
    EXPECT_EQ(Dat[1][1], "29.07.2019");
    EXPECT_EQ(Dat[2][1], "30.07.2019");
    // 27 weeks of 7 days make 189 rows, so the last one is the Sunday 188 days after the first
    // Monday.
    EXPECT_EQ(Dat[189][1], "02.02.2020");
    EXPECT_TRUE(Dat[190][1].isEmpty());
    EXPECT_TRUE(Dat[0][1].isEmpty());
    // WochenTag counts Sunday as 1 and Monday as 2. The step of 7 visits the first row of each
    // week.
    for (int r = 1; r <= 189; r += 7)
        EXPECT_EQ(WochenTag(Dat[r][1]), 2) << r;
    EXPECT_EQ(WochenTag(Dat[189][1]), 1);

    // The last argument shifts the start by days: 14 days before Monday 03.02.2020 is 20.01.2020.
    Kalenderstart(4, "Gy", 2019, -14);
    EXPECT_EQ(TagBeginn, "20.01.2020");
    EXPECT_EQ(Dat[189][1], Datumplusx("20.01.2020", 188));
}

TEST_F(HalfYearDays, MarksHolidaysPublicHolidaysAndSingleDays)
{
    add({
        { 1, 1, "Ferien", "Sommerferien", "27.06.2019", "07.08.2019" },
        { 2, 1, "Ferien", " Herbstferien ", "30.09.2019", "11.10.2019" },
        { 3, 1, "Feiertag", "Tag der Einheit", "03.10.2019", "" },
        { 4, 1, "frei", "Pädagogischer Tag", "15.11.2019", "" },
        { 5, 1, "Ferien", "Weihnachtsferien", "20.12.2019", "03.01.2020" },
        { 6, 2, "Ferien", "Frühjahrsferien", "02.03.2020", "13.03.2020" },
    });
    Kalenderstart(1, "Gy", 2019, 0);
    // The sixth entry belongs to Semester 2, so five are read, and event 6 leaves no mark below.
    EXPECT_EQ(Feriendaten(db, 1), 5);
    EXPECT_EQ(FerienAnz, 5);

    // Summer holidays reaching into the half-year: from row 1 to their last day.
    EXPECT_EQ(marks("1"), "1-10");
    EXPECT_EQ(Dat[10][1], "07.08.2019");
    // Column 0 holds the event number, 1 the date, 2 the text with outer blanks trimmed (see event
    // 2) and 3 the mark.
    EXPECT_EQ(Dat[10][2], "Sommerferien");
    EXPECT_EQ(Dat[10][3], "F");
    EXPECT_TRUE(Dat[11][3].isEmpty());
    // 30.09. is row 64; the public holiday inside is handled later and wins its day.
    EXPECT_EQ(Dat[64][1], "30.09.2019");
    EXPECT_EQ(marks("2"), "64-66,68-75");
    EXPECT_EQ(Dat[64][2], "Herbstferien");
    EXPECT_EQ(marks("3"), "67");
    EXPECT_EQ(Dat[67][2], "Tag der Einheit");
    EXPECT_EQ(marks("4"), "110");
    EXPECT_EQ(Dat[110][1], "15.11.2019");
    EXPECT_EQ(Dat[110][2], QString::fromUtf8("Pädagogischer Tag"));
    // With 29.07.2019 in row 1, 30.11. is row 125, so 20.12. is row 145 and 03.01. is row 159.
    EXPECT_EQ(marks("5"), "145-159");
    EXPECT_EQ(Dat[159][1], "03.01.2020");
    EXPECT_EQ(marks("6"), "");
    // The 12 autumn days include the public holiday, which took over its row instead of adding
    // one.
    EXPECT_EQ(markedRows(), 10 + 12 + 1 + 15);
}

// The day table of one course's half-year as a value: the rows the program-wide table gets,
// which it leaves as they are.
TEST_F(HalfYearDays, ACoursesTableIsAValueOfItsOwn)
{
    add({
        { 1, 1, "Ferien", "Sommerferien", "27.06.2019", "07.08.2019" },
        { 2, 1, "Ferien", " Herbstferien ", "30.09.2019", "11.10.2019" },
        { 3, 2, "Ferien", "Frühjahrsferien", "02.03.2020", "13.03.2020" },
    });
    // The global table is put on the other half-year first, so a write to it by tagestabelle would
    // show in the comparison with the copy.
    Kalenderstart(2, "Gy", 2019, 0);
    const DayTable second = Dat;
    const Tagestabelle t = tagestabelle(1, "Gy", 2019, 0, db, 1);
    EXPECT_EQ(Dat, second);
    EXPECT_EQ(TagBeginn, "03.02.2020");
    EXPECT_EQ(FerienAnz, 0);
    Kalenderstart(1, "Gy", 2019, 0);
    Feriendaten(db, 1);
    EXPECT_EQ(t.dat, Dat);
    EXPECT_EQ(t.tagBeginn, TagBeginn);
    EXPECT_EQ(t.ferienAnz, 2);
    // With the database closed the value still gets its dates; only the events are absent.
    db.close();
    const Tagestabelle unmarked = tagestabelle(1, "Gy", 2019, 0, db, 1);
    EXPECT_EQ(unmarked.ferienAnz, 0);
    EXPECT_EQ(unmarked.dat[64][1], "30.09.2019");
    EXPECT_TRUE(unmarked.dat[64][2].isEmpty());
}

TEST_F(HalfYearDays, SummerHolidaysOfTheSecondHalfYearAreAnOrdinaryEvent)
{
    add({ { 1, 2, "Ferien", "Sommerferien", "27.06.2019", "07.08.2019" } });
    Kalenderstart(1, "Gy", 2019, 0); // from Monday 29.07.2019
    // The second argument selects by the Semester column alone; the rows come from whatever
    // Kalenderstart laid out, here the first half-year.
    EXPECT_EQ(Feriendaten(db, 2), 1);
    // Begun before the table, it marks from the first row to its last day like any event.
    EXPECT_EQ(marks("1"), "1-10");
    EXPECT_EQ(Dat[10][1], "07.08.2019");
    EXPECT_EQ(markedRows(), 10);
}

TEST_F(HalfYearDays, SummerHolidaysBeginningInsideTheTableLeaveTheDaysBeforeThem)
{
    add({ { 1, 1, "Ferien", "sommer", "2.7.2019", "1.8.2019" },
        { 2, 1, "Ferien", "Sommerferien", "02.08.2019", "14.08.2019" } });
    Kalenderstart(1, "Gy", 2019, 0); // from Monday 29.07.2019
    EXPECT_EQ(Feriendaten(db, 1), 2);
    // begun before the table: from its first row to 01.08.
    EXPECT_EQ(marks("1"), "1-4");
    // begun inside the table: the days before 02.08. keep the other entry's marks
    EXPECT_EQ(marks("2"), "5-17");
    // 02.08. is row 5 and 14.08. row 17, so the two periods meet without a gap or an overlap.
    EXPECT_EQ(Dat[17][1], "14.08.2019");
    EXPECT_EQ(markedRows(), 17);
}

TEST_F(HalfYearDays, SummerHolidaysEndingInSeptemberMarkToTheirLastDay)
{
    add({ { 1, 1, "Ferien", "Sommerferien", "25.07.2024", "07.09.2024" },
        { 2, 1, "frei", "Sommerfest", "20.09.2024", "" } });
    Kalenderstart(1, "Gy", 2024, 0);
    ASSERT_EQ(TagBeginn, "29.07.2024");
    EXPECT_EQ(Feriendaten(db, 1), 2);
    EXPECT_EQ(marks("1"), "1-41");
    EXPECT_EQ(Dat[41][1], "07.09.2024");
    EXPECT_EQ(marks("2"), "54");
    EXPECT_EQ(Dat[54][1], "20.09.2024");
    // 41 holiday rows and the single day of the Sommerfest, whose text also begins with "Sommer"
    // but which covers only its own date.
    EXPECT_EQ(markedRows(), 42);
}

TEST_F(HalfYearDays, EntriesWhoseFirstDayIsNotInTheTable)
{
    add({
        // ended before the table's first day (01.08.2020 is a Saturday: table from 03.08.)
        { 1, 1, "Ferien", "Sommerferien", "25.06.2020", "02.08.2020" },
        // last day before the first day
        { 2, 1, "frei", "Brückentag", "02.10.2020", "01.10.2020" },
        // first day before the table, last day inside it: marked from the first row
        { 3, 1, "Ferien", "Maiferien", "20.07.2020", "07.08.2020" },
        // last day that is not a date
        { 4, 1, "frei", "Konferenz", "11.11.2020", "irgendwann" },
        // dates without leading zeros are read as dates
        { 5, 1, "Ferien", "Herbstferien", "5.10.2020", "9.10.2020" },
    });
    Kalenderstart(1, "Gy", 2020, 0);
    ASSERT_EQ(TagBeginn, "03.08.2020");
    // Counts the entries read, not those marked: event 1 is counted although it touches no row.
    EXPECT_EQ(Feriendaten(db, 1), 5);
    EXPECT_EQ(marks("1"), "");
    EXPECT_EQ(marks("2"), "61");
    EXPECT_EQ(Dat[61][1], "02.10.2020");
    EXPECT_EQ(marks("3"), "1-5");
    EXPECT_EQ(marks("4"), "101");
    EXPECT_EQ(Dat[101][1], "11.11.2020");
    EXPECT_EQ(marks("5"), "64-68");
    // One row each for events 2 and 4, where the last day is unusable, and five each for events 3
    // and 5.
    EXPECT_EQ(markedRows(), 12);
}

TEST_F(HalfYearDays, APeriodRunningPastTheTableMarksToTheEnd)
{
    add({ { 7, 2, "Ferien", "Sommerferien", "25.07.2020", "05.09.2020" } });
    Kalenderstart(2, "Gy", 2019, 0); // 03.02.2020 .. 09.08.2020
    ASSERT_EQ(Dat[189][1], "09.08.2020");
    Feriendaten(db, 2);
    EXPECT_EQ(Dat[174][1], "25.07.2020");
    // 05.09.2020 would be row 216, but the dates stop at row 189. With no row matching the last
    // day, the marks run on to row 499.
    EXPECT_EQ(marks("7"), "174-499");
    EXPECT_TRUE(Dat[500][3].isEmpty());
}

TEST_F(HalfYearDays, NoRowsOrAFailingQueryMarkNothingAndKeepTheCount)
{
    add({ { 1, 1, "frei", "Tag", "15.11.2019", "" } });
    Kalenderstart(1, "Gy", 2019, 0);
    EXPECT_EQ(Feriendaten(db, 1), 1);
    clearDayTable();
    EXPECT_EQ(markedRows(), 0);
    EXPECT_TRUE(Dat[1][1].isEmpty());
    EXPECT_EQ(Dat[190][1], ""); // untouched rows

    // The return value is 0 while FerienAnz keeps the 1 of the last successful read; clearDayTable
    // did not reset it either.
    EXPECT_EQ(Feriendaten(db, 2), 0);
    EXPECT_EQ(FerienAnz, 1);
    EXPECT_EQ(markedRows(), 0);

    ASSERT_TRUE(db.exec("DROP TABLE Termine"));
    EXPECT_EQ(Feriendaten(db, 1), 0);
    EXPECT_EQ(FerienAnz, 1);
    EXPECT_EQ(markedRows(), 0);

    // A Database that was never opened gives the same answer as a failing query.
    Database closed;
    EXPECT_EQ(Feriendaten(closed, 1), 0);
}

TEST_F(HalfYearDays, MoreThanFiftyEventsAreAllMarked)
{
    Kalenderstart(1, "Gy", 2019, 0);
    for (int i = 1; i <= 60; ++i)
        add({ { i, 1, "frei", "Tag", "", "" } });
    // Each event takes its date from the table itself, event i from row i + 10, so event 60 must
    // turn up in row 70.
    for (int i = 1; i <= 60; ++i)
        ASSERT_TRUE(db.exec(
            "UPDATE Termine SET TerminDat1 = ?1 WHERE TerminNummer = ?2", { Dat[i + 10][1], i }));
    EXPECT_EQ(Feriendaten(db, 1), 60);
    EXPECT_EQ(marks("60"), "70");
    EXPECT_EQ(markedRows(), 60);
}
