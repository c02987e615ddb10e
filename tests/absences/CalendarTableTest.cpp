// Table Termine: numbering, the public holidays, replacement by name, and writers that fail.
#include "AbsTestEnv.h"

#include "absences/CalendarTable.h"
#include "absences/OtherDaysFile.h"
#include "dates/KalenderDat.h"

#include <QFileInfo>

using namespace CalendarTable;

// Number 0 asks saveEntry for a new entry, which gets the highest number in the table plus one.
// There is no running counter: after 6 is deleted the highest is 5 again, and the next entry
// becomes 6 once more.
TEST_F(AbsencesTest, NumbersStartAtOneAndReuseTheHighestAfterItsDeletion)
{
    EXPECT_EQ(highestNumber(db()), 0);
    ASSERT_TRUE(saveEntry(db(), 0, 1, "A", "Studientag", "05.11.2025", "").ok());
    EXPECT_EQ(rows(), QStringList{"1|1|A|Studientag|05.11.2025|"});

    addRows({"2|2|F|x|~|~", "3|1|A|y|~|~", "4|1|A|z|~|~", "5|2|A|w|~|~"});
    ASSERT_TRUE(saveEntry(db(), 0, 2, "A", "neu", "", "").ok());
    EXPECT_EQ(highestNumber(db()), 6);
    ASSERT_TRUE(deleteEntries(db(), {6}).ok());
    ASSERT_TRUE(saveEntry(db(), 0, 1, "F", "wieder", "", "").ok());
    EXPECT_EQ(rows().last(), "6|1|F|wieder||");
}

TEST_F(AbsencesTest, PublicHolidaysOfBothHalfYears)
{
    // The year is the one the school year starts in, so half-year 2 of 2025 has its days in 2026.
    // The movable days hang on Easter Sunday: Good Friday is 2 days before, Ascension 39 after,
    // Whit Sunday 49 after. From 05.04.2026 that gives 03.04., 14.05. and 24.05.
    const struct {
        int hj, jahr;
        QStringList expected;
    } cases[] = {
        {1, 2025, {"Feiertag|03.10.2025|", "Weihnachten|25.12.2025|26.12.2025", "Neujahr|01.01.2026|"}},
        // Easter Sunday 2026 is 5 April: the day has two digits.
        {2, 2025,
         {"Himmelfahrt|14.05.2026|", "Ostern|05.04.2026|06.04.2026", "1. Mai|01.05.2026|",
          "Karfreitag|03.04.2026|", "Pfingsten|24.05.2026|25.05.2026"}},
        // Easter Sunday 2027 is 28 March.
        {2, 2026,
         {"Himmelfahrt|06.05.2027|", "Ostern|28.03.2027|29.03.2027", "1. Mai|01.05.2027|",
          "Karfreitag|26.03.2027|", "Pfingsten|16.05.2027|17.05.2027"}},
    };
    for (const auto& c : cases) {
        db().exec("DELETE FROM Termine");
        // A row numbered 7 is there beforehand, so the holidays must be numbered from 8 and must
        // leave an entry of another name alone.
        addRows({"7|1|A|Studientag|~|~"});
        ASSERT_TRUE(enterPublicHolidays(db(), c.hj, c.jahr).ok());
        QStringList expected{"7|1|A|Studientag|~|~"};
        for (int i = 0; i < c.expected.size(); ++i)
            expected << QStringLiteral("%1|%2|F|").arg(8 + i).arg(c.hj) + c.expected[i];
        EXPECT_EQ(rows(), expected) << c.hj << " " << c.jahr;
    }
}

TEST_F(AbsencesTest, PublicHolidaysReplaceTheirNamesOnly)
{
    // Row 1 goes although its 03.10. is of another year, and row 3 goes although its half-year and
    // kind differ. Row 2 shares the name Feiertag but lies on another day and stays.
    addRows({"1|1|F|Feiertag|03.10.2024|~", "2|1|F|Feiertag|31.10.2025|~",
             "3|2|A|Weihnachten|24.12.2024|~", "9|1|F|Herbstferien|20.10.2025|31.10.2025"});
    ASSERT_TRUE(enterPublicHolidays(db(), 1, 2025).ok());
    ASSERT_TRUE(enterPublicHolidays(db(), 1, 2025).ok());
    // The second press numbers on from the highest number before it (12).
    EXPECT_EQ(rows(), (QStringList{"2|1|F|Feiertag|31.10.2025|~",
                                   "9|1|F|Herbstferien|20.10.2025|31.10.2025",
                                   "13|1|F|Feiertag|03.10.2025|",
                                   "14|1|F|Weihnachten|25.12.2025|26.12.2025",
                                   "15|1|F|Neujahr|01.01.2026|"}));
}

TEST_F(AbsencesTest, HolidayPeriodsReplaceEveryRowOfTheirName)
{
    // The first two rows share a name but differ in half-year and kind; both have to go, because a
    // period replaces by name alone.
    addRows({"1|2|F|Herbstferien|14.10.2024|25.10.2024", "2|1|A|Herbstferien|~|~",
             "3|1|A|Sommerferien 2025|~|~", "4|1|A|O'Brien-Tag|~|~"});
    const QVector<Period> periods{{"Herbstferien", "20.10.2025", "31.10.2025"},
                                  {"O'Brien-Tag", "12.11.2025", ""},
                                  {"Herbstferien", "21.10.2025", "31.10.2025"}};
    // Numbering goes on from 4, so the three periods take 5, 6 and 7. Number 5 is missing from the
    // result because the third period, of the same name, displaced the first.
    ASSERT_TRUE(enterHolidays(db(), 1, periods).ok());
    // The later of two periods of one name wins; a name with an apostrophe is matched alike.
    EXPECT_EQ(rows(), (QStringList{"3|1|A|Sommerferien 2025|~|~", "6|1|F|O'Brien-Tag|12.11.2025|",
                                   "7|1|F|Herbstferien|21.10.2025|31.10.2025"}));
}

TEST_F(AbsencesTest, AStatementFailingInTheMiddleLeavesTheTableAsItWas)
{
    // Rows 1 and 2 bear names that the holiday entry deletes before it inserts. They are what a
    // missing rollback would lose.
    addRows({"1|1|F|Weihnachten|25.12.2024|26.12.2024", "2|1|F|Neujahr|01.01.2025|~",
             "3|1|A|Studientag|~|~"});
    const QStringList before = rows();
    failInsertOf("Weihnachten"); // the second of three inserts, after all deletions
    const Outcome o = enterPublicHolidays(db(), 1, 2025);
    EXPECT_EQ(o.kind, Outcome::DatabaseError);
    EXPECT_EQ(o.error, "kein Platz fuer Weihnachten");
    EXPECT_EQ(rows(), before);

    // The import stops at its failing line; the lines before it are gone again.
    const auto days = OtherDaysFile::parse("Termine 1. Semester\nA;01.12.2025;\nWeihnachten\nC\n");
    EXPECT_EQ(importOtherDays(db(), 1, days).kind, Outcome::DatabaseError);
    EXPECT_EQ(rows(), before);
    EXPECT_EQ(enterHolidays(db(), 1, {{"Weihnachten", "22.12.2025", "02.01.2026"}}).kind,
              Outcome::DatabaseError);
    EXPECT_EQ(rows(), before);
    // The connection is usable afterwards: no transaction was left open.
    EXPECT_TRUE(saveEntry(db(), 0, 1, "A", "danach", "", "").ok());

    ScriptedDialogs d;
    // The expected message has to be registered before report() is called. The outcome is the one
    // kept from the first failure, and its error text appears behind the prefix.
    d.message("Datenbankfehler: kein Platz fuer Weihnachten");
    report(o);
}

TEST_F(AbsencesTest, AFailedCommitIsReportedAndChangesNothing)
{
    // A deferred foreign key is checked only at the commit.
    ASSERT_TRUE(db().exec("PRAGMA foreign_keys = ON"));
    ASSERT_TRUE(db().exec("CREATE TABLE Eltern (id INTEGER PRIMARY KEY)"));
    ASSERT_TRUE(db().exec("CREATE TABLE Kinder (e INTEGER REFERENCES Eltern(id) DEFERRABLE "
                          "INITIALLY DEFERRED)"));
    // Every insert into Termine now adds a child whose parent 99 does not exist. The insert itself
    // succeeds, since the key is deferred, and the violation shows only when the transaction is
    // committed.
    ASSERT_TRUE(db().exec("CREATE TRIGGER kind AFTER INSERT ON Termine BEGIN INSERT INTO Kinder "
                          "VALUES (99); END"));
    const Outcome o = saveEntry(db(), 0, 1, "A", "Studientag", "", "");
    EXPECT_EQ(o.kind, Outcome::DatabaseError);
    EXPECT_EQ(o.error, QString::fromUtf8("Der Eintrag verletzt eine Regel der Datenbank."));
    // SQLite keeps the transaction open when a commit fails on a deferred key, so the new row
    // would still be visible on this connection without a rollback.
    EXPECT_TRUE(rows().isEmpty());
}

TEST_F(AbsencesTest, WithoutAConnectionNothingIsWritten)
{
    db().close();
    EXPECT_EQ(saveEntry(db(), 0, 1, "A", "x", "", "").kind, Outcome::NoConnection);
    EXPECT_EQ(enterPublicHolidays(db(), 1, 2025).kind, Outcome::NoConnection);
    // A reader has no outcome to return, so a closed connection looks the same as a half-year
    // without entries.
    EXPECT_TRUE(halfYearEntries(db(), 1).isEmpty());
    ScriptedDialogs d;
    d.message("Keine Verbindung zur Datenbank.");
    report({Outcome::NoConnection, {}});
}

TEST_F(AbsencesTest, ChangingAnEntryKeepsItsNumberAndAGoneOneIsNotFound)
{
    addRows({"4|2|F|Ostern|05.04.2026|06.04.2026", "5|1|A|Studientag|~|~"});
    // A number other than 0 changes that row in place: half-year, kind and both dates are
    // overwritten, and the emptied last date is stored as empty text.
    ASSERT_TRUE(saveEntry(db(), 4, 1, "A", "Ostern", "06.04.2026", "").ok());
    EXPECT_EQ(rows().first(), "4|1|A|Ostern|06.04.2026|");
    // Number 8 does not exist. The entry is not created in its place, which the unchanged count of
    // two confirms.
    EXPECT_EQ(saveEntry(db(), 8, 1, "A", "weg", "", "").kind, Outcome::NotFound);
    EXPECT_EQ(rows().size(), 2);
}

TEST_F(AbsencesTest, TheEventListTakesEveryRowOfTheHalfYearKindFFirst)
{
    QStringList many;
    // Both places marked %1 take the same number. Every third entry is of kind F, which makes 20
    // of them: T3 to T60 fill indexes 0 to 19, and T1 follows at index 20.
    for (int i = 1; i <= 60; ++i)
        many << QStringLiteral("%1|1|%2|T%1|~|~").arg(i).arg(i % 3 ? "A" : "F");
    many << "61|2|F|anderes Halbjahr|~|~";
    addRows(many);
    const auto list = halfYearEntries(db(), 1);
    ASSERT_EQ(list.size(), 60);
    EXPECT_EQ(list.first().text, "T3");
    EXPECT_EQ(list[19].kind, "F");
    EXPECT_EQ(list[20].text, "T1"); // kind "A", in stored order
}

TEST_F(AbsencesTest, DatesAreOrderedBeforeSaving)
{
    // A last date standing alone moves to the front, and two dates in the wrong order are swapped.
    // Text that is no date is dropped from the first field when the last field holds a date, but
    // is kept when there is none, and is kept in the last field beside a valid first date.
    const struct {
        const char *first, *last, *savedFirst, *savedLast;
    } cases[] = {
        {"", "05.03.2020", "05.03.2020", ""},
        {"10.03.2020", "05.03.2020", "05.03.2020", "10.03.2020"},
        {"05.03.2020", "05.03.2020", "05.03.2020", "05.03.2020"},
        {"abc", "", "abc", ""},
        {"abc", "05.03.2020", "05.03.2020", ""},
        {"05.03.2020", "xyz", "05.03.2020", "xyz"},
    };
    for (const auto& c : cases) {
        QString a = c.first, b = c.last;
        orderDates(a, b);
        EXPECT_EQ(a, c.savedFirst) << c.first << " " << c.last;
        EXPECT_EQ(b, c.savedLast) << c.first << " " << c.last;
    }
}

TEST_F(AbsencesTest, ImportLinesAndExportLines)
{
    const auto days = OtherDaysFile::parse(
        "T;D;\n  Tag 1  ;  01.12.2025  ;\n\n   \nT;;D\nnur Text\nA;B;C;D;E;F\n");
    // The first line is the header; blank lines take no number.
    ASSERT_EQ(days.size(), 4);
    ASSERT_TRUE(importOtherDays(db(), 2, days).ok());
    // Imported days are of kind A and take the half-year passed in. A field left empty before a
    // further one is stored as empty text, as in "T||D", while absent dates show as "~". Of the
    // six fields in the last line only three are used.
    EXPECT_EQ(rows(), (QStringList{"1|2|A|Tag 1|01.12.2025|~", "2|2|A|T||D", "3|2|A|nur Text|~|~",
                                   "4|2|A|A|B|C"}));

    // The text contains the field separator and a line break. Both become blanks on export, since
    // otherwise this one entry would be read back as two lines with shifted fields. The F row must
    // not be exported.
    addRows({"5|1|A|mit;Semikolon\nund Zeile|02.02.2026|~", "6|1|F|Ferien|~|~"});
    const auto other = otherDays(db());
    // The half-year goes into the header line only; the days of half-year 2 imported above are
    // listed under it all the same.
    EXPECT_EQ(OtherDaysFile::lines(1, other, true),
              (QStringList{"Termine 1. Semester", "Tag 1;01.12.2025;", "T;;D", "nur Text;;",
                           "A;B;C", "mit Semikolon und Zeile;02.02.2026;"}));
    EXPECT_EQ(OtherDaysFile::lines(2, other, false).mid(0, 3),
              (QStringList{"Termine 2. Semester", "Tag 1", "T"}));
    // A file without its header loses its first line.
    EXPECT_TRUE(OtherDaysFile::parse("nur die Kopfzeile\n").isEmpty());
    // The first line is skipped whatever it contains, so only Y is left.
    EXPECT_EQ(OtherDaysFile::parse("X;1\nY;2").size(), 1);
}

TEST_F(AbsencesTest, ALongImportNumbersOnFromTheHighestNumberInFileOrder)
{
    // More days than one statement takes, after rows whose highest number is not the last.
    addRows({"41|2|F|Ferien|~|~", "7|1|A|alt|~|~"});
    // Every third line has a text only, so both forms of line are spread over the whole import.
    // Days such as "250.01.2026" exist in no calendar, yet they must arrive as written.
    QString file = QStringLiteral("Termine 1. Semester\n");
    for (int i = 1; i <= 250; ++i)
        file += i % 3 == 0 ? QStringLiteral("Tag %1\n").arg(i)
                           : QStringLiteral("Tag %1;%1.01.2026;\n").arg(i);
    const auto days = OtherDaysFile::parse(file);
    ASSERT_EQ(days.size(), 250);
    ASSERT_TRUE(importOtherDays(db(), 1, days).ok());
    const QStringList r = rows();
    ASSERT_EQ(r.size(), 252);
    // The two rows from before keep indexes 0 and 1, so day i is found at i + 1 with number 41 +
    // i: day 1 has 42 and day 250 has 291.
    for (int i = 1; i <= 250; ++i)
        EXPECT_EQ(r[i + 1], i % 3 == 0 ? QStringLiteral("%1|1|A|Tag %2|~|~").arg(41 + i).arg(i)
                                       : QStringLiteral("%1|1|A|Tag %2|%2.01.2026|~").arg(41 + i).arg(i));
    EXPECT_EQ(highestNumber(db()), 291);
}

TEST(OtherDaysFileNames, FileNames)
{
    // The flag has the same meaning as in lines(): true for the file with dates, false for the one
    // with texts only.
    EXPECT_EQ(OtherDaysFile::fileName(2025, true), "Termine 2025.txt");
    EXPECT_EQ(OtherDaysFile::fileName(2019, false), "Termine(Text) 2019.txt");
}

TEST(DateWidening, TwoDigitYearsBeforeTenAreWidened)
{
    // Only the form with two digits each for day, month and year is widened, and only for years 00
    // to 09: "24.12.08" becomes 2008, while "24.12.15" and the shorter "1.2.08" stay as typed.
    EXPECT_EQ(widenYear("24.12.08"), "24.12.2008");
    EXPECT_EQ(widenYear("01.01.00"), "01.01.2000");
    EXPECT_EQ(widenYear("24.12.15"), "24.12.15");
    EXPECT_EQ(widenYear("1.2.08"), "1.2.08");
    EXPECT_EQ(widenYear("24.12.2008"), "24.12.2008");
    EXPECT_EQ(widenYear(""), "");
}
