// Absences of a course: the click cycle, the rows of a saved page, read-back and totals, and the
// lesson-day pages with the course timetable.
#include "AbsTestEnv.h"

#include "absences/AbsenceRecords.h"
#include "absences/LessonPages.h"
#include "dates/KalenderDat.h"

using namespace AbsenceRecords;

namespace {

// Joins the cells in the order F, u, V, so one string comparison covers a whole day: hours 2, one
// of them unexcused, and a lateness give "2|1|x", and an empty day gives "||".
QString cells(const DayCells& d) { return d.f + "|" + d.u + "|" + d.v; }

// Rows come back in rowid order, which here is the order they were inserted in. The lists compared
// against it therefore also pin the order in which savePage writes, not just the set of rows.
QStringList schFehlz()
{
    QStringList out;
    for (const auto& r : gm::TermineDB.query("SELECT SchName, Stufe, KursName, Semester, "
                                             "FehlzDatum, FehlzStdn, FehlzArt FROM SchFehlz "
                                             "ORDER BY rowid"))
        out << rowText(r);
    return out;
}

StudentRow student(const QString& name, const QVector<DayCells>& days)
{
    StudentRow r;
    r.name = name;
    r.days = days;
    // A student row has to line up with the twelve date columns from page(): days[i] belongs to
    // dates[i]. The resize fills the days a test leaves out with empty cells, and would cut off a
    // thirteenth.
    r.days.resize(12);
    return r;
}

Page page(const QStringList& dates)
{
    Page p;
    p.kursName = "Deutsch 7a";
    p.stufe = "071";
    p.halfYear = 1;
    p.dates = dates;
    // Columns without a date get an empty string, so a test names only the dates it needs and the
    // page still has its twelve columns.
    while (p.dates.size() < 12)
        p.dates << QString();
    return p;
}

} // namespace

TEST(AbsenceCells, ClickCycles)
{
    // Each case clicks the same kind of cell once per entry in steps, and each entry is the whole
    // day after that click. Clicks on u start from the hours already in F: "2||" with 3 lesson
    // hours becomes "2|2|", not "2|3|". With F empty, both cells are filled, "3|3|".
    const struct {
        const char* start; // "F|u|V"
        Kind kind;
        const char* hours;
        QStringList steps;
    } cases[] = {
        {"||", F, "3", {"3||", "2||", "1||", "||"}},
        {"||S", F, "3", {"(3)||S", "(2)||S", "(1)||S", "||S"}},
        {"2||", U, "3", {"2|2|", "2|1|", "2||"}},
        {"||", U, "3", {"3|3|"}},
        {"2||", V, "3", {"2||x", "(2)||S", "2||"}},
        {"||", V, "3", {"||x", "(3)||S", "3||"}},
        {"||", V, "", {"||x", "()||S"}},   // a school-free day has no hours
        {"||", F, "", {"||"}},
        {"(5)||S", V, "3", {"5||"}},
        {"(12)||S", F, "12", {"(11)||S"}}, // a school event keeps every digit
        {"12||x", V, "12", {"(12)||S", "12||"}},
        {"|1|S", U, "3", {"|1|S"}},          // u takes no click on a school event
        {"abc||", F, "3", {"||"}},
        {"1||", F, "3", {"||"}},
        // Hours that are no whole hours 1 to 99 are none: no step shows what the save drops.
        {"||", F, "2.5", {"||"}},
        {"||", F, "0", {"||"}},
        {"||", U, "99999999999", {"||"}},
        {"||", V, "2.5", {"||x", "()||S", "||"}},
        {"||", U, " 03", {"3|3|"}},
    };
    for (const auto& c : cases) {
        // Empty parts are kept by the split, so "||" yields three empty cells. A start text needs
        // both bars, or s[1] and s[2] would be out of range.
        const QStringList s = QString(c.start).split('|');
        DayCells d{s[0], s[1], s[2]};
        QStringList got;
        for (int i = 0; i < c.steps.size(); ++i) {
            // The day is changed in place and carried into the next click, so a case follows a
            // path: from "||" with 3 hours, V goes to "||x", then "(3)||S", then "3||".
            click(d, c.kind, c.hours);
            got << cells(d);
        }
        EXPECT_EQ(got, c.steps) << c.start << " kind " << int(c.kind);
    }
}

TEST_F(AbsencesTest, APageIsStoredPerStudentAndDate)
{
    // The third column holds a holiday label instead of a date. Anna's "4" stands in that column
    // and must vanish from the stored rows without making the save fail.
    const QStringList dates{"06.10.2025", "09.10.2025", "Herbstferi", "16.10.2025"};
    QVector<StudentRow> rows{
        student("Berg, Anna", {{"2", "1", "x"}, {"(3)", "", "S"}, {"4", "", ""}, {"(12)", "", "S"}}),
        student("", {{"9", "", ""}}), // a blank name is passed over
        student("Öz, Ümit", {{"", "", "x"}}),
        student("Kahn, Tom", {{"1", "", ""}}),
        student("kahn, tom", {{"2", "", ""}}), // one name for two students: neither is stored
    };
    // Names are compared without regard to case, and the pair is reported once although two rows
    // carry it. The save below still succeeds: a shared name leaves out its own rows and does not
    // refuse the page.
    EXPECT_EQ(sharedNames(rows), QStringList{"kahn, tom"});
    ASSERT_TRUE(savePage(db(), page(dates), rows).ok());
    // Students follow in page order, and within a day the kinds come as F, U, V. A lateness is
    // stored as 1 under V. Hours of a school event are stored as a negative F, so "(3)" with S
    // becomes -3, and there is no separate row for the S.
    EXPECT_EQ(schFehlz(), (QStringList{"Berg, Anna|071|Deutsch 7a|1|06.10.2025|2|F",
                                       "Berg, Anna|071|Deutsch 7a|1|06.10.2025|1|U",
                                       "Berg, Anna|071|Deutsch 7a|1|06.10.2025|1|V",
                                       "Berg, Anna|071|Deutsch 7a|1|09.10.2025|-3|F",
                                       "Berg, Anna|071|Deutsch 7a|1|16.10.2025|-12|F",
                                       "Öz, Ümit|071|Deutsch 7a|1|06.10.2025|1|V"}));

    // Read back as the cells were; totals without the school events.
    EXPECT_EQ(cells(storedDay(db(), "Berg, Anna", "Deutsch 7a", "06.10.2025")), "2|1|x");
    EXPECT_EQ(cells(storedDay(db(), "Berg, Anna", "Deutsch 7a", "16.10.2025")), "(12)||S");
    EXPECT_EQ(cells(storedDay(db(), "Berg, Anna", "Englisch", "06.10.2025")), "||");
    // Of Anna's F rows 2, -3 and -12 only the positive one counts, so absent is 2 and not -13.
    const Totals t = totals(db(), "Berg, Anna", "071", 1, "Deutsch 7a");
    EXPECT_EQ(t.absent, 2);
    EXPECT_EQ(t.unexcused, 1);
    EXPECT_EQ(t.late, 1);
    // The same student and course under another level and half-year match none of the rows.
    EXPECT_EQ(totals(db(), "Berg, Anna", "072", 2, "Deutsch 7a").absent, 0);

    // Emptied cells remove the day's rows; other dates stay.
    rows[0].days[0] = {};
    ASSERT_TRUE(savePage(db(), page(dates), rows).ok());
    // Six rows less the three of Anna's 06.10. leave her two school events and Ümit's lateness.
    // Saving the unchanged days a second time must replace their rows, as duplicates would raise
    // this count.
    EXPECT_EQ(schFehlz().size(), 3);
    EXPECT_EQ(totals(db(), "Berg, Anna", "071", 1, "Deutsch 7a").late, 0);
}

TEST_F(AbsencesTest, CellsTheSaveCannotStoreRefuseThePageAndEventsWithoutHoursKeepTheirMark)
{
    const QStringList dates{"06.10.2025", "07.10.2025", "08.10.2025", "09.10.2025"};
    // Each cell that would not be stored as it shows refuses the page, naming it; nothing is
    // written, not even the good days before it.
    const struct {
        DayCells bad;
        const char* message;
    } refused[] = {
        {{"0.5", "", ""}, "Fehlzeiten von Berg, Anna am 09.10.2025, Spalte F: \"0.5\" ist keine "
                          "ganze Stundenzahl von 1 bis 99."},
        {{"2", "1.5", ""}, "Spalte u: \"1.5\""},
        {{"-2", "", ""}, "Spalte F: \"-2\""},
        {{"abc", "", "x"}, "Spalte F: \"abc\""},
        {{"0", "", ""}, "Spalte F: \"0\""},
        {{"100", "", ""}, "Spalte F: \"100\""},
        {{"(2.5)", "", "S"}, "Spalte F: \"(2.5)\""},
        {{"3", "", "S"}, "Spalte F: \"3\""},
        {{"(3)", "", ""}, "Spalte F: \"(3)\""},
        {{"2", "", "?"}, "Spalte V: \"?\" ist weder"},
    };
    for (const auto& c : refused) {
        // The bad cell sits in the fourth column, behind a good "2" in the first. A save that
        // wrote day by day before checking them all would leave that first row behind and fail the
        // empty-table check.
        const auto o = savePage(db(), page(dates),
                                {student("Berg, Anna", {{"2", "", ""}, {}, {}, c.bad})});
        EXPECT_EQ(o.kind, CalendarTable::Outcome::Refused) << c.message;
        EXPECT_TRUE(o.error.contains(QString::fromUtf8(c.message))) << o.error.toStdString();
        EXPECT_TRUE(schFehlz().isEmpty()) << c.message;
    }
    ASSERT_TRUE(savePage(db(), page(dates),
                         {student("Berg, Anna", {{}, {"()", "", "S"}, {"(12)", "", "S"},
                                                 {"1", "1", "x"}})})
                    .ok());
    // Zero hours cannot carry the minus sign that marks a school event, so "()" with S gets a row
    // of its own kind: 0 hours, kind S. With hours the event stays a negative F, here -12.
    EXPECT_EQ(schFehlz(), (QStringList{"Berg, Anna|071|Deutsch 7a|1|07.10.2025|0|S",
                                       "Berg, Anna|071|Deutsch 7a|1|08.10.2025|-12|F",
                                       "Berg, Anna|071|Deutsch 7a|1|09.10.2025|1|F",
                                       "Berg, Anna|071|Deutsch 7a|1|09.10.2025|1|U",
                                       "Berg, Anna|071|Deutsch 7a|1|09.10.2025|1|V"}));
    EXPECT_EQ(cells(storedDay(db(), "Berg, Anna", "Deutsch 7a", "06.10.2025")), "||");
    // The 0|S row has to turn back into the empty brackets and the mark, not into an empty day.
    EXPECT_EQ(cells(storedDay(db(), "Berg, Anna", "Deutsch 7a", "07.10.2025")), "()||S");
    EXPECT_EQ(cells(storedDay(db(), "Berg, Anna", "Deutsch 7a", "09.10.2025")), "1|1|x");
    const Totals t = totals(db(), "Berg, Anna", "071", 1, "Deutsch 7a");
    // One each from F, U and V of 09.10.; neither the 0 of kind S nor the -12 enters the sum.
    EXPECT_EQ(t.absent + t.unexcused + t.late, 3);
    // The export file keeps its three kinds.
    EXPECT_EQ(exportLines(db(), {"Berg, Anna"}, "071", 1, "Deutsch 7a"),
              (QStringList{"Berg, Anna;F;08.10.2025;-12", "Berg, Anna;F;09.10.2025;1",
                           "Berg, Anna;U;09.10.2025;1", "Berg, Anna;V;09.10.2025;1"}));
}

TEST_F(AbsencesTest, AFailingStatementKeepsTheStoredPage)
{
    const QStringList dates{"06.10.2025", "09.10.2025"};
    ASSERT_TRUE(savePage(db(), page(dates), {student("Berg, Anna", {{"2", "", ""}})}).ok());
    const QStringList before = schFehlz();
    ASSERT_TRUE(db().exec("CREATE TRIGGER refuse BEFORE INSERT ON SchFehlz WHEN NEW.SchName = "
                          "'Zorn, Eva' BEGIN SELECT RAISE(ABORT, 'voll'); END"));
    // The trigger strikes at the second student, when Anna's emptied 06.10. and her new 09.10.
    // have already been dealt with. RAISE(ABORT) undoes only the statement it interrupts, so the
    // earlier changes disappear only if the whole save is rolled back.
    const auto o = savePage(db(), page(dates),
                            {student("Berg, Anna", {{"", "", ""}, {"3", "", ""}}),
                             student("Zorn, Eva", {{"1", "", ""}}),
                             student("Uhl, Max", {{"1", "", ""}})});
    EXPECT_EQ(o.kind, CalendarTable::Outcome::DatabaseError);
    // The text given to RAISE reaches the caller unchanged as the error.
    EXPECT_EQ(o.error, "voll");
    EXPECT_EQ(schFehlz(), before);
}

TEST_F(AbsencesTest, PageDatesFromTheWeekdays)
{
    // Sets KalenderDat::TagBeginn, from which the pages below are counted, so it has to run first.
    // The start is a Monday.
    KalenderDat::Kalenderstart(1, "Gy", 2025, 0);
    ASSERT_EQ(KalenderDat::TagBeginn, "28.07.2025");
    // The arguments after the start are the page, counted from 0, and two weekdays, where 2 is
    // Monday and 0 means no second lesson day. Twelve weekly columns from 28.07. end eleven weeks
    // later, on 13.10.
    const QStringList monday = LessonPages::dates(KalenderDat::TagBeginn, 0, 2, 0);
    EXPECT_EQ(monday.first(), "28.07.2025");
    EXPECT_EQ(monday.last(), "13.10.2025");
    // Tuesday and Thursday, page 1: weeks 6 to 11.
    const QStringList two = LessonPages::dates(KalenderDat::TagBeginn, 1, 3, 5);
    EXPECT_EQ(two.mid(0, 4), (QStringList{"09.09.2025", "11.09.2025", "16.09.2025", "18.09.2025"}));
    // Thursday first: it stands left of the Monday of its week.
    EXPECT_EQ(LessonPages::dates(KalenderDat::TagBeginn, 0, 5, 2).mid(0, 2),
              (QStringList{"31.07.2025", "28.07.2025"}));
}

TEST_F(AbsencesTest, PageColumnsKnowTheSchoolFreeDays)
{
    // The third row belongs to half-year 2 but is dated 04.08.2025, inside the summer holidays of
    // half-year 1. The column of that day must still show the holidays, not this text.
    addRows({"1|1|F|Sommerferien|10.07.2025|20.08.2025", "2|1|F|Herbstferien|20.10.2025|31.10.2025",
             "3|2|A|anderes Halbjahr|04.08.2025|~", "4|1|A||25.08.2025|~"});
    const KalenderDat::Tagestabelle t = KalenderDat::tagestabelle(1, "Gy", 2025, 0, db(), 1);
    const QString end = LessonPages::halfYearEnd(1, "Gy", 2025);
    ASSERT_EQ(end, "31.01.2026");
    const auto page0 = LessonPages::columns(
        t, LessonPages::dates(t.tagBeginn, 0, 2, 0), 0, end);
    // 28.07. to 18.08.: summer holidays, begun before the table.
    for (int k = 0; k < 4; ++k) {
        EXPECT_FALSE(page0[k].lessons) << k;
        // Labels are cut to ten characters, the length of a full date: "Sommerferien" becomes
        // "Sommerferi". That is also the form in which a holiday column reaches savePage.
        EXPECT_EQ(page0[k].label, "Sommerferi") << k;
    }
    EXPECT_TRUE(page0[4].lessons); // 25.08.: an event without a text is a lesson day
    EXPECT_EQ(page0[4].label, "25.08.2025");
    const auto page1 = LessonPages::columns(
        t, LessonPages::dates(t.tagBeginn, 1, 2, 0), 0, end);
    // Page 1 starts twelve weeks after 28.07. Its first two Mondays, 20.10. and 27.10., fall into
    // the autumn holidays, and 03.11. is a lesson day again.
    EXPECT_EQ(page1[0].date, "20.10.2025");
    EXPECT_EQ(page1[1].label, "Herbstferi");
    EXPECT_TRUE(page1[2].lessons);
    // Page 2 runs past the half-year end and the table: no lessons, no text found yet.
    const auto page2 = LessonPages::columns(
        t, LessonPages::dates(t.tagBeginn, 2, 2, 0), 0, end);
    EXPECT_EQ(page2[0].date, "12.01.2026");
    // Monday 26.01. is the last one up to the end on 31.01.2026; the next column, 02.02., already
    // lies beyond it.
    EXPECT_TRUE(page2[2].lessons);
    EXPECT_EQ(page2[3].date, "02.02.2026");
    for (int k = 3; k < 12; ++k) {
        EXPECT_FALSE(page2[k].lessons) << k;
        EXPECT_EQ(page2[k].label, "") << k;
    }
}

TEST(LessonPagesHalfYear, Ends)
{
    // The year passed in is the one the school year starts in, so both ends fall into the
    // following year. For "Gy" and "StS" half-year 1 closes in January and 2 and 4 in July; for
    // "Tormelin" 1 and 2 are the other way round.
    EXPECT_EQ(LessonPages::halfYearEnd(1, "Gy", 2019), "31.01.2020");
    EXPECT_EQ(LessonPages::halfYearEnd(2, "Gy", 2019), "31.07.2020");
    EXPECT_EQ(LessonPages::halfYearEnd(4, "StS", 2019), "31.07.2020");
    EXPECT_EQ(LessonPages::halfYearEnd(1, "Tormelin", 2019), "31.07.2020");
    EXPECT_EQ(LessonPages::halfYearEnd(2, "Tormelin", 2019), "31.01.2020");
}

// The half-year's first and last day belong to it: the totals and the export take the rows of
// both, and none of the day before or after, with the bounds the entry lays its pages out by.
TEST_F(AbsencesTest, TheHalfYearsFirstAndLastDayCountInTheTotalsAndTheExport)
{
    for (const int sem : {1, 2}) {
        const HalfYearDays days = halfYearDays(sem, "Gy", 2025, 0);
        ASSERT_TRUE(days.first.isValid() && days.last.isValid()) << sem;
        ASSERT_EQ(KalenderDat::dateText(days.last), LessonPages::halfYearEnd(sem, "Gy", 2025));
        ASSERT_TRUE(gm::TermineDB.exec("DELETE FROM SchFehlz"));
        const QDate dates[] = {days.first.addDays(-1), days.first, days.last, days.last.addDays(1)};
        // The hours are powers of two, so a wrong total tells which day slipped in or out: first
        // and last day give 2 + 4 = 6, the day before would make it 7, the day after 14.
        // Latenesses are stored as 1 each, hence the total of 2.
        const int hours[] = {1, 2, 4, 8};
        for (int i = 0; i < 4; ++i)
            for (const char* kind : {"F", "U", "V"})
                ASSERT_TRUE(gm::TermineDB.exec(
                    "INSERT INTO SchFehlz VALUES ('Berg, Anna', ?1, 'Deutsch 7a', ?2, ?3, ?4, ?5)",
                    {QString("07%1").arg(sem), sem, KalenderDat::dateText(dates[i]),
                     QString(kind) == "V" ? 1 : hours[i], QString(kind)}));
        const QString stufe = QString("07%1").arg(sem);
        const Totals t = totals(gm::TermineDB, "Berg, Anna", stufe, sem, "Deutsch 7a", days);
        EXPECT_EQ(t.absent, 6) << sem;
        EXPECT_EQ(t.unexcused, 6) << sem;
        EXPECT_EQ(t.late, 2) << sem;
        const QString first = KalenderDat::dateText(days.first);
        const QString last = KalenderDat::dateText(days.last);
        // The lines are ordered by date first and by kind within a date, and the rows of 1 and 8
        // hours outside the bounds are missing.
        EXPECT_EQ(exportLines(gm::TermineDB, {"Berg, Anna"}, stufe, sem, "Deutsch 7a", days),
                  (QStringList{"Berg, Anna;F;" + first + ";2", "Berg, Anna;U;" + first + ";2",
                               "Berg, Anna;V;" + first + ";1", "Berg, Anna;F;" + last + ";4",
                               "Berg, Anna;U;" + last + ";4", "Berg, Anna;V;" + last + ";1"}))
            << sem;
    }
}
