// The absence report window: selection and sort, the threshold test, the letter with its head,
// the lesson dates of a range, the blank form, and both output buttons.
#include "AbsTestEnv.h"

#include "absences/FehlzeitenDrucken.h"
#include "absences/LessonPages.h"
#include "core/CourseLoad.h"
#include "core/ShownCourse.h"
#include "controls/AutoButton.h"
#include "controls/ToggleSwitch.h"
#include "dates/KalenderDat.h"
#include "platform/Grid.h"
#include "platform/PageSetupText.h"
#include "platform/PageSurface.h"
#include "platform/WindowRegistry.h"
#include "printing/Druckeinstellung.h"
#include "printing/Drucken.h"
#include "printing/PrintPreview.h"
#include "support/Shots.h"

#include <QFile>
#include <map>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QToolButton>

namespace {

using FehlzeitenReport::ReportCourse;

// The lessons of the half-year's days of each weekday, counted here from the calendar alone.
int weekdayLessons(int sem, const std::map<int, int>& perWeekday)
{
    // Both end days count, and a weekday missing from the map adds nothing: {Monday 2, Wednesday
    // 1} adds 3 for a full week. School-free days are not taken out, so the result fits only a
    // calendar without entries.
    const QDate first = KalenderDat::readDate(KalenderDat::halfYearStart(sem, "Gy", 2025, 0));
    const QDate last = KalenderDat::readDate(LessonPages::halfYearEnd(sem, "Gy", 2025));
    int total = 0;
    for (QDate d = first; d <= last; d = d.addDays(1))
        if (const auto it = perWeekday.find(d.dayOfWeek()); it != perWeekday.end())
            total += it->second;
    return total;
}

// The half-year's school days, Monday to Friday, of a calendar without school-free days.
int schoolDays(int sem)
{
    // With one lesson on each of the five weekdays, the lesson sum becomes a count of days.
    return weekdayLessons(sem, {{Qt::Monday, 1}, {Qt::Tuesday, 1}, {Qt::Wednesday, 1},
                                {Qt::Thursday, 1}, {Qt::Friday, 1}});
}

// The print state is held in static members that outlast a test, so it is set to known values
// before and put back after. The helpers fill the two sources of a report: rows of the absence
// table, and a course. The course is either a plain ReportCourse handed to the report functions or
// a course list file loaded for the window.
class ReportTest : public AbsencesTest {
protected:
    void SetUp() override
    {
        // The base comes first, as the rest builds on its environment. The heights expected in the
        // tests are reckoned from the values set here: at font size 10 and margins of 0, table row
        // n has its baseline at 30 + 16n, so row 8 stands at 158.
        AbsencesTest::SetUp();
        Drucken::resetState();
        Drucken::factor = 1;
        PrintSettings::FontSize = 10;
        PrintSettings::RaLi = 0;
        PrintSettings::RaOb = 0;
        Drucken::Zusatztext.clear();
        gm::frueher = 0;
    }
    void TearDown() override
    {
        // A hook may refer to local variables of the test that has just ended, so it is removed
        // before anything else could show a preview. The window, its pending deletions and the
        // print settings window follow; the base is taken down last.
        PrintPreview::setShowHook(nullptr);
        // Some tests leave their window open and others delete it themselves. Deleting a null
        // pointer does nothing, so both kinds can end here.
        delete FehlzeitenDrucken::existing();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Druckeinstellung::destroyInstance();
        PrintSettings::RaLi = 0;
        PrintSettings::RaOb = 0;
        AbsencesTest::TearDown();
    }
    // Rows "name|course|half-year|date|hours|kind".
    static void absences(const QStringList& rows)
    {
        // The fields fill the placeholders in the order of the string, with '071' fixed as the
        // second column. Splitting at "|" leaves the commas in the names alone. Hours below 0
        // stand for a school event. A failed ASSERT leaves this function only and does not end the
        // test that called it.
        for (const QString& r : rows) {
            const QStringList f = r.split('|');
            ASSERT_TRUE(gm::TermineDB.exec("INSERT INTO SchFehlz VALUES (?1, '071', ?2, ?3, ?4, "
                                           "?5, ?6)",
                                           {f[0], f[1], f[2].toInt(), f[3], f[4].toInt(), f[5]}));
        }
    }
    // A course for the report functions that needs neither a file nor a window, with two lessons
    // on Monday and one on Wednesday. Semesters 2 and 4 give half-year 2, other values 1. The
    // students are not filled in; tests of the blank form add them.
    static ReportCourse course(int sem = 1)
    {
        ReportCourse c;
        c.kurs.KuA = "GK";
        c.kurs.KursNam = "Deutsch";
        c.kurs.LehrerNam = "Frau Xylander";
        c.kurs.stufe = "Klasse 9";
        c.kurs.StufeKurz = "09";
        c.kurs.WostSum = "38";
        c.kurs.StuPlan = "Mo 1-2,Mi 3";
        c.kurs.Schulform = "Gy";
        c.kurs.sem = sem;
        c.hj = sem == 2 || sem == 4 ? 2 : 1;
        return c;
    }
    // The header fields of the course list loadCourse writes.
    struct Liste {
        int sem = 1; // semesters 3 and 4 are of the Studienstufe
        QString kuA = QStringLiteral("GK");
        QString kursNam = QStringLiteral("Deutsch");
        QString lehrer = QStringLiteral("Frau Xylander");
        QString stufe; // header field 3: "Klasse 9" in half-years 1 and 2, else "Studienstufe"
        QString plan = QStringLiteral("Mo 1-2,Mi 3");
        QString wostSum = QStringLiteral("38"); // header field 17
    };
    // The program-wide course the window loads, from its list (a blank name: a line without one).
    void loadCourse(const QStringList& names, int sem = 1)
    {
        Liste l;
        l.sem = sem;
        loadCourse(names, l);
    }
    void loadCourse(const QStringList& names, Liste l)
    {
        // A stage given by the caller is kept. The file name then begins with a code for it:
        // "Studienstufe" gives S, "Klasse 9" is cut to 9 and padded to 09, and another stage gives
        // none. With semester 1 and kind GK the name starts "091-GK".
        if (l.stufe.isEmpty())
            l.stufe = l.sem <= 2 ? QStringLiteral("Klasse 9") : QStringLiteral("Studienstufe");
        const QString code = l.stufe == QLatin1String("Studienstufe") ? QStringLiteral("S")
            : l.stufe.startsWith(QLatin1String("Klasse ")) ? l.stufe.mid(7).rightJustified(2, u'0')
                                                             : QString();
        // A blank name gives the line ";9a", a student line without a name, which the window has
        // to leave out.
        QStringList lines;
        for (const QString& n : names)
            lines << n + QStringLiteral(";9a");
        // The header holds the school type, semester, stage, kind, a 0, course name, teacher, a 4
        // and the timetable, then seven empty fields, so that the weekly lessons are field 17. The
        // semester is put in first and the other values together in one call, so a "%" followed by
        // a digit inside one of them is not taken for a place to fill.
        loadCourseList(QStringLiteral("Kurse/%1%2-%3 Deu 1 (Xy).txt").arg(code).arg(l.sem).arg(l.kuA),
            QStringLiteral("Gy;%1;%2;%3;0;%4;%5;4;%6;;;;;;;;%7;;").arg(l.sem).arg(l.stufe, l.kuA, l.kursNam,
                l.lehrer, l.plan, l.wostSum),
            lines);
    }
    // A window that still exists is given back as it is, with the course it was opened with. A
    // test that wants a newly loaded course shown therefore deletes the old window first. The
    // events are run so that the window is laid out before anything is measured or clicked.
    FehlzeitenDrucken* openWindow()
    {
        auto* w = FehlzeitenDrucken::instance();
        w->show();
        QApplication::processEvents();
        return w;
    }
    // The nth drawing of a text; a text not drawn fails the test (at a place off every page).
    static const RecordingSurface::Op* at(const RecordingSurface& g, const QString& text,
                                          int nth = 0)
    {
        // The count goes down on a match only, because the conditions before it stop every other
        // drawing: 0 means the first drawing of the text, 1 the second.
        for (const auto& o : g.ops)
            if (o.kind == "text" && o.text == text && nth-- == 0)
                return &o;
        ADD_FAILURE() << "not drawn: " << text.toStdString();
        // Static, so that the pointer stays valid after the return and the test can go on reading.
        // The far-off place keeps a position check that follows from passing by chance.
        static RecordingSurface::Op missing;
        missing = {};
        missing.x = missing.y = -1e9;
        return &missing;
    }
    // A recorded line keeps its end point in w and h, not its size. The coordinates are compared
    // exactly and in the direction drawn, so a line drawn from the other end is not found.
    static bool hasLine(const RecordingSurface& g, double x1, double y1, double x2, double y2)
    {
        for (const auto& o : g.ops)
            if (o.kind == "line" && o.x == x1 && o.y == y1 && o.w == x2 && o.h == y2)
                return true;
        return false;
    }
};

} // namespace

TEST_F(ReportTest, ThresholdTest)
{
    const QString von = "01.10.2025", bis = "10.10.2025";
    // A case passes when one of the three sums is above its limit: 3 hours pass a limit of 2, 2
    // hours do not. Both end days count, whatever the course or semester. An event's -2 hours are
    // left out: the 3 hours beside it stay above 2, and alone it is not above 0. A limit of -1 is
    // passed only by a kind that has a row, even one outside the period.
    const struct {
        const char* what;
        QStringList rows;
        qint64 f, u, v;
        bool expected;
        QString von = "01.10.2025";
    } cases[] = {
        {"one hour, limits 0", {"A|D|1|05.10.2025|1|F"}, 0, 0, 0, true},
        {"hours equal to the limit", {"A|D|1|05.10.2025|2|F"}, 2, 0, 0, false},
        {"hours above the limit", {"A|D|1|05.10.2025|3|F"}, 2, 0, 0, true},
        {"first and last day count", {"A|D|1|01.10.2025|1|F", "A|D|1|10.10.2025|1|F"}, 1, 0, 0,
         true},
        {"day before and after do not", {"A|D|1|30.09.2025|5|F", "A|D|1|11.10.2025|5|F"}, 0, 0,
         0, false},
        {"school event neither adds nor subtracts",
         {"A|D|1|02.10.2025|3|F", "A|D|1|03.10.2025|-2|F"}, 2, 0, 0, true},
        {"school event alone", {"A|D|1|03.10.2025|-2|F"}, 0, 0, 0, false},
        {"negative limit, row outside the period", {"A|D|1|01.01.2025|1|U"}, 0, -1, 0, true},
        {"negative limit, no row of the kind", {"A|D|1|01.01.2025|1|U"}, -1, 0, -1, false},
        {"unexcused above", {"A|D|1|04.10.2025|2|U"}, 5, 1, 5, true},
        {"latenesses counted", {"A|D|1|04.10.2025|1|V", "A|D|1|05.10.2025|1|V"}, 9, 9, 1, true},
        {"another course and semester count", {"A|Mathe|2|04.10.2025|1|F"}, 0, 0, 0, true},
        {"invalid period", {"A|D|1|04.10.2025|1|F"}, 0, 0, 0, false, "1.Okt"},
    };
    for (const auto& c : cases) {
        // Rows left from the case before would add to the sums of this one.
        ASSERT_TRUE(db().exec("DELETE FROM SchFehlz"));
        absences(c.rows);
        EXPECT_EQ(FehlzeitenReport::PruefeZahlen(db(), "A", c.f, c.u, c.v, c.von, bis),
                  c.expected)
            << c.what;
    }
    // The name has to match character by character: stored with a blank after the comma, the
    // student is not found without it. With the exact name this hour would be above the limit of
    // 0.
    absences({"Weber, Anna|D|1|04.10.2025|1|F"});
    EXPECT_FALSE(FehlzeitenReport::PruefeZahlen(db(), "Weber,Anna", 0, 0, 0, von, bis));
}

TEST_F(ReportTest, LetterHeadPositions)
{
    RecordingSurface g;
    Drucken::Texteigenschaft(g);
    // The head gives all three back: the last row it has taken, and the two heights that the
    // column rules start from later. The first table row is the next one, row 8, at 30 + 16 x 8 =
    // 158.
    int line = 1, sub = 0, tableTop = 0;
    ReportCourse c = course(3);
    c.kurs.stufe = "Vorstufe";
    FehlzeitenReport::Titel(g, c, "Berg, Anna", line, sub, tableTop, 40, 16, "01.08.2025",
                            "06.10.2025");
    EXPECT_EQ(line, 7);
    EXPECT_EQ(tableTop, 122);
    EXPECT_EQ(sub, 141);
    EXPECT_EQ(at(g, "Vorstufe, 3. Semester")->y, 56);
    EXPECT_EQ(at(g, "Tutor: ")->y, 56);
    const auto* name = at(g, "Fehlzeiten: Berg, Anna");
    EXPECT_EQ(name->y, 88);
    EXPECT_TRUE(name->bold);
    EXPECT_EQ(name->size, 12);
    EXPECT_EQ(at(g, "Zeitraum: 01.08.2025 - 06.10.2025")->y, 88);
    EXPECT_EQ(at(g, "Fehlzeiten")->y, 136);
    EXPECT_EQ(at(g, "davon unentschuldigt")->size, 9);
    EXPECT_EQ(at(g, "Kurs")->y, 152);
    EXPECT_EQ(at(g, "gesamt")->y, 152);
    EXPECT_TRUE(hasLine(g, 29, 122, 550, 122));
    EXPECT_TRUE(hasLine(g, 29, 155, 550, 155));
    // The head uses bold and the sizes 12 and 9 for its own texts. It has to leave the surface in
    // the base font, or the table rows after it would be drawn in the font of its last text.
    EXPECT_FALSE(g.Bold);
    EXPECT_EQ(g.TextSize, 10);

    // No table row on the page: the bottom rule falls on the head's underline.
    RecordingSurface e;
    // Below a table row the bottom rule stands 3 under the baseline. For row 7 that would be 30 +
    // 112 + 3 = 145, inside the head, so it is put at 155 instead. The vertical rules end there
    // too; the one at 200 starts at the table's top, 122, and the one at 260 at 141.
    FehlzeitenReport::Endlinien(e, 7, 16, 40, 122, 141);
    EXPECT_TRUE(hasLine(e, 29, 155, 550, 155));
    EXPECT_TRUE(hasLine(e, 200, 122, 200, 155));
    EXPECT_TRUE(hasLine(e, 260, 141, 260, 155));
    EXPECT_EQ(e.ops.size(), 8u);
}

TEST_F(ReportTest, TheLargestLeftMarginKeepsTheLettersRulesOnThePage)
{
    PrintSettings::gThePrintSettings = PageSetupText::toText(Drucken::defaultLayout());
    absences({"Berg, Anna|Deutsch|1|02.10.2025|2|F", "Berg, Anna|Deutsch|1|03.10.2025|1|V"});
    for (int margin : {0, 60}) {
        PrintSettings::RaLi = margin;
        // A font size of 72 and a ZA of 200 are in force together with the margin, and the rules
        // still have to keep their places. The margin moves the left edge from 29 to 89 while the
        // right edge stays at 550, so the table becomes narrower and is not shifted.
        PrintSettings::FontSize = 72;
        Drucken::ZA = 200;
        RecordingSurface g;
        FehlzeitenReport::DruckeReport(g, gm::TermineDB, course(), Drucken::pageHeight(),
                                       "Berg, Anna", "", "01.10.2025", "10.10.2025",
                                       "06.10.2025", 38);
        double right = 0, left = 1e9;
        for (const auto& o : g.ops)
            if (o.kind == "line") {
                // The w of a line is the x of its end, so both ends are compared as they are; no
                // width has to be added.
                right = std::max({right, o.x, o.w});
                left = std::min({left, o.x, o.w});
            }
        EXPECT_EQ(right, 550) << margin;
        EXPECT_EQ(left, 29 + margin) << margin;
        PrintSettings::FontSize = 10;
        Drucken::ZA = 0;
    }
}

TEST_F(ReportTest, TheLargestLeftMarginKeepsTheBlankFormOnItsLandscapePage)
{
    ReportCourse c = course(1);
    // Students count from 1 and slot 0 stays empty, so two students need three slots. Within a
    // slot, column 1 holds the name. KGroesse is the number of students, not of slots.
    c.kurs.SchDat.resize(3);
    c.kurs.SchDat[1] = QStringList{"", "Berg, Anna"};
    c.kurs.SchDat[2] = QStringList{"", "Kahn, Tom"};
    c.kurs.KGroesse = 2;
    for (int margin : {0, 60}) {
        PrintSettings::RaLi = margin;
        RecordingSurface g(842, 595);
        ASSERT_TRUE(FehlzeitenReport::DruckeFormular(g, db(), c, "01.09.2025", "30.01.2026", "",
                                                     842, 595, 2025, 0));
        double right = 0, left = 1e9;
        for (const auto& o : g.ops)
            if (o.kind == "line") {
                right = std::max({right, o.x, o.w});
                left = std::min({left, o.x, o.w});
            }
        EXPECT_EQ(right, 802) << margin; // 40 before the landscape sheet's edge
        EXPECT_EQ(left, 29 + margin) << margin;
    }
}

// Drawn on a portrait sheet (as the test of every printout draws it), the form narrows its day
// columns onto the sheet instead of running them past its edge.
TEST_F(ReportTest, TheBlankFormNarrowsItsDayColumnsOntoANarrowerSheet)
{
    ReportCourse c = course(1);
    c.kurs.SchDat.resize(3);
    c.kurs.SchDat[1] = QStringList{"", "Berg, Anna"};
    c.kurs.SchDat[2] = QStringList{"", "Kahn, Tom"};
    c.kurs.KGroesse = 2;
    // A margin below 0 counts as 0 for the rules: with -20 they still begin at 29, not at 9.
    for (int margin : {0, 60, -20}) {
        PrintSettings::RaLi = margin;
        RecordingSurface g(595, 842);
        ASSERT_TRUE(FehlzeitenReport::DruckeFormular(g, db(), c, "01.09.2025", "30.01.2026", "",
                                                     595, 842, 2025, 0));
        double right = 0, left = 1e9;
        for (const auto& o : g.ops)
            if (o.kind == "line") {
                right = std::max({right, o.x, o.w});
                left = std::min({left, o.x, o.w});
            } else if (o.kind == "fillrect") {
                // A filled area keeps its width in w, unlike a line, so its right edge is x + w. A
                // grey column that runs over the edge would go unnoticed if the lines alone were
                // looked at.
                right = std::max(right, o.x + o.w);
            }
        EXPECT_EQ(right, 555) << margin; // 40 before the sheet's edge
        EXPECT_EQ(left, 29 + std::max(margin, 0)) << margin;
    }
}

TEST_F(ReportTest, LetterWithThreeListingLines)
{
    // From these rows the letter lists 2 + 3 + 1 = 6 hours, the hour of Mathe included. The
    // event's -2 hours on 06.10. are neither listed nor subtracted, 30.09. lies before the period,
    // and the 7 hours of half-year 2 do not count.
    absences({"Berg, Anna|Deutsch|1|01.10.2025|2|F", "Berg, Anna|Deutsch|1|02.10.2025|3|F",
              "Berg, Anna|Mathe|1|03.10.2025|1|F", "Berg, Anna|Deutsch|1|02.10.2025|2|U",
              "Berg, Anna|Deutsch|1|06.10.2025|-2|F", "Berg, Anna|Deutsch|1|30.09.2025|4|F",
              "Berg, Anna|Deutsch|2|03.10.2025|7|F"});
    // Five latenesses at two a line need three lines, as many as the three absences with hours do
    // at one a line.
    for (int d = 1; d <= 5; ++d)
        absences({QStringLiteral("Berg, Anna|Deutsch|1|0%1.10.2025|1|V").arg(d)});
    RecordingSurface g;
    FehlzeitenReport::DruckeReport(g, db(), course(), 842, "Berg, Anna", "Bitte unterschreiben",
                                   "01.10.2025", "10.10.2025", "06.10.2025", 38);
    EXPECT_EQ(at(g, "06.10.2025")->y, 30);
    EXPECT_EQ(at(g, "GK Deutsch")->y, 158);
    EXPECT_EQ(at(g, "Frau Xylander")->x + g.StringWidth("Frau Xylander"), 197);
    // Absences with hours, the unexcused entry only on the first line, latenesses in pairs.
    const QStringList line1 = {"01.10.2025", "2", "02.10.2025", "2", "01.10.2025", "02.10.2025"};
    QStringList t158, t174, t190;
    // The listing rows are told apart by their baselines: rows 8, 9 and 10 stand at 158, 174 and
    // 190. The texts keep the order in which they were drawn, so the comparison checks the order
    // of the columns as well as the contents.
    for (const auto& o : g.ops) {
        if (o.kind != "text")
            continue;
        if (o.y == 158)
            t158 << o.text;
        if (o.y == 174)
            t174 << o.text;
        if (o.y == 190)
            t190 << o.text;
    }
    EXPECT_EQ(t158, (QStringList{"GK Deutsch", "Frau Xylander"} + line1));
    EXPECT_EQ(t174, (QStringList{"02.10.2025", "3", "03.10.2025", "04.10.2025"}));
    EXPECT_EQ(t190, (QStringList{"03.10.2025", "1", "05.10.2025", "6", "(2)", "5",
                                 "38 Unterrichtsstunden im Halbjahr"}));
    EXPECT_EQ(at(g, "38 Unterrichtsstunden im Halbjahr")->size, 9);
    // the double rule below the lesson note's descent (0.4 of its 9 points on this surface)
    EXPECT_TRUE(hasLine(g, 29, 195, 550, 195));
    EXPECT_TRUE(hasLine(g, 29, 197, 550, 197));
    // The second drawing of "6" is meant, on the totals line in row 11; the first one stands in
    // the last listing row, at 190.
    EXPECT_EQ(at(g, "6", 1)->y, 206);
    EXPECT_EQ(at(g, "(2)", 1)->y, 206);
    EXPECT_TRUE(hasLine(g, 29, 209, 550, 209));
    EXPECT_EQ(at(g, "Summe aller Unterrichtsstunden im Halbjahr: 38")->y, 222);
    // The end text stands 20 below row 14: 30 + 16 x 14 + 20 = 274.
    EXPECT_EQ(at(g, "Bitte unterschreiben")->y, 274);
    EXPECT_EQ(at(g, "Bitte unterschreiben")->x, 40);
    EXPECT_EQ(g.PageCount(), 1);
}

TEST_F(ReportTest, LetterWithoutAbsencesAndWithABadPeriod)
{
    // DruckeReport makes a letter for a student without absences too; whether a student is due one
    // is left to its caller. The period check, however, is its own, as the second half of the test
    // shows.
    RecordingSurface g;
    FehlzeitenReport::DruckeReport(g, db(), course(), 842, "Kahn, Tom", "", "01.10.2025",
                                   "10.10.2025", "06.10.2025", 38);
    // the course's lessons on a line of their own, the totals line after it
    EXPECT_EQ(at(g, "38 Unterrichtsstunden im Halbjahr")->y, 174);
    EXPECT_EQ(at(g, "0")->y, 190);
    EXPECT_EQ(at(g, "0", 1)->y, 190);
    EXPECT_EQ(at(g, "Summe aller Unterrichtsstunden im Halbjahr: 38")->y, 206);

    ScriptedDialogs d;
    d.message("Bitte den Zeitbereich des Reports eingrenzen.");
    // An empty start is no date. The message comes before the first text is drawn, so the surface
    // stays empty instead of holding half a letter.
    RecordingSurface bad;
    FehlzeitenReport::DruckeReport(bad, db(), course(), 842, "Kahn, Tom", "", "", "10.10.2025",
                                   "06.10.2025", 38);
    EXPECT_TRUE(bad.texts().isEmpty());
}

TEST_F(ReportTest, LongLetterContinuesAtThePreviewFactor)
{
    // 28 days of October and 7 of November give 35 entries, one listing line each. A page holds 17
    // of them, on rows 8 to 24. Page 2 therefore ends with the 34th, 06.11., and 07.11. goes to
    // page 3 together with the total.
    for (int i = 1; i <= 35; ++i)
        absences({QStringLiteral("Berg, Anna|Deutsch|1|%1.%2.2025|1|F")
                      .arg(1 + (i - 1) % 28, 2, 10, QChar('0'))
                      .arg(i <= 28 ? 10 : 11)});
    Drucken::factor = 1.75;
    RecordingSurface g(595 * 1.75, 842 * 1.75);
    FehlzeitenReport::DruckeReport(g, db(), course(), 842, "Berg, Anna", "", "01.10.2025",
                                   "30.11.2025", "06.10.2025", 38);
    // Rows 28 units apart, line limit 24: lines 1 to 17 on page 1, line 18 on row 8 of page 2.
    ASSERT_EQ(g.PageCount(), 3);
    const auto* l18 = at(g, "18.10.2025");
    ASSERT_TRUE(l18);
    EXPECT_EQ(l18->page, 2);
    // Row 8 lies at 30 + 28 x 8 = 254 units, which the factor turns into 254 x 1.75 = 444.5 on the
    // surface. The scaled value is compared because the surface records what is drawn on it, not
    // the units of the layout.
    EXPECT_DOUBLE_EQ(l18->y, (30 + 28 * 8) * 1.75);
    EXPECT_EQ(at(g, "17.10.2025")->page, 1);
    EXPECT_DOUBLE_EQ(at(g, "17.10.2025")->y, (30 + 28 * 24) * 1.75);
    EXPECT_TRUE(g.texts(2).contains("Fehlzeiten: Berg, Anna"));
    // Every entry is listed (no cap at 30), the total counts all of them.
    EXPECT_EQ(at(g, "07.11.2025")->page, 3);
    EXPECT_TRUE(g.texts(3).contains("35"));
}

TEST_F(ReportTest, ClosingThatWouldRunPastTheFootGoesToANewPage)
{
    // 39 listing lines fill rows 8 to 46, the last the line limit lets the first page hold
    for (int i = 1; i <= 39; ++i)
        absences({QStringLiteral("Berg, Anna|Deutsch|1|%1.%2.2025|1|F")
                      .arg(1 + (i - 1) % 31, 2, 10, QChar('0'))
                      .arg(i <= 31 ? 10 : 11)});
    const QString sum = "Summe aller Unterrichtsstunden im Halbjahr: 38";
    // without an end text the closing fits under the last line (down to row 48)
    RecordingSurface plain;
    FehlzeitenReport::DruckeReport(plain, db(), course(), 842, "Berg, Anna", "", "01.10.2025",
                                   "30.11.2025", "06.10.2025", 38);
    // After the last listing line on row 46, the totals take row 47 and the sum row 48, at 30 +
    // 768 = 798. That still fits, so no second page is begun.
    EXPECT_EQ(plain.PageCount(), 1);
    EXPECT_EQ(at(plain, sum)->y, 30 + 16 * 48);

    // the end text would stand at 30 + 16 x 50 + 20 = 850, below the sheet
    RecordingSurface g;
    FehlzeitenReport::DruckeReport(g, db(), course(), 842, "Berg, Anna", "Bitte unterschreiben",
                                   "01.10.2025", "30.11.2025", "06.10.2025", 38);
    ASSERT_EQ(g.PageCount(), 2);
    // The closing moves as a whole, but the listing does not: the last entry keeps row 46 on page
    // 1, and that page gets its own bottom rule 3 below the line.
    EXPECT_EQ(at(g, "08.11.2025")->page, 1);
    EXPECT_EQ(at(g, "08.11.2025")->y, 30 + 16 * 46);
    EXPECT_TRUE(hasLine(g, 29, 30 + 16 * 46 + 3, 550, 30 + 16 * 46 + 3)); // first page closed
    EXPECT_TRUE(g.texts(2).contains("Fehlzeiten: Berg, Anna")); // under a new head
    EXPECT_EQ(at(g, sum)->page, 2);
    EXPECT_EQ(at(g, "39", 1)->page, 2); // the totals line
    EXPECT_EQ(at(g, "Bitte unterschreiben")->page, 2);
    EXPECT_LE(at(g, "Bitte unterschreiben")->y, 832);
}

TEST_F(ReportTest, SortKeys)
{
    // The key is the surname and the first two letters of the first name, so Müller, Hans becomes
    // MuellerHa. A small "von" or "von der" drops out, also inside a name, while a capital "Von"
    // stays. Umlauts and ß are spelt out, with Ö becoming a small "oe". A first name of one letter
    // gives just that letter.
    const struct {
        const char *surname, *first, *key;
    } keys[] = {{"von der Heide", "Anna", "HeideAn"}, {"Müller", "Hans", "MuellerHa"},
                {"von Bülow", "Jan", "BuelowJa"},     {"Von der Heide", "Eva", "Von der HeideEv"},
                {"Graf von Moltke", "Helmut", "Graf MoltkeHe"}, {"Öß", "U", "oessU"}};
    for (const auto& k : keys)
        EXPECT_EQ(FehlzeitenReport::sortKey(k.surname, k.first), k.key) << k.surname;
}

// Each letter names the tutor its student's class field gives: the part in brackets, or the
// field where it holds no bracket (an upper-school list writes the tutor alone).
TEST_F(ReportTest, EachLetterNamesItsStudentsTutor)
{
    absences({"Berg, Anna|Deutsch|1|02.10.2025|2|F", "Cem, Ali|Deutsch|1|02.10.2025|2|F"});
    const QString file = writeCourseList("S3-GK Deu 1 (Xy).txt",
        "Gy;3;S3;GK;0;Deutsch;Frau Xylander;4;Di 1-4;0;;;;;;;38;;", {"Berg, Anna;S3 (Yildiz)", "Cem, Ali;Abel"});
    {
        // Messages of the loading are accepted whatever they say; what counts here is that the
        // list can be loaded.
        ScriptedDialogs d;
        d.allowAnyMessage();
        ASSERT_TRUE(gm::LeseDaten("UTF-8", file));
    }
    auto* w = openWindow();
    // Mitteilungen goes through the selected rows, so all are selected before it is called. Both
    // students have 2 hours of absence, which is above the limit of 0 that the window opens with.
    w->ui.BevelButton1->click();
    RecordingSurface g;
    Drucken::Texteigenschaft(g);
    w->Mitteilungen(g, "01.08.2025", "06.10.2025");
    const QStringList texts = g.texts();
    EXPECT_EQ(texts.filter("Tutor: "), QStringList({"Tutor: Yildiz", "Tutor: Abel"})) << texts.join('|').toStdString();
    delete w;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The stage shown and printed is the one the course has: a course list whose name gives no
// stage takes the stage its header names, in the short or the long form.
TEST_F(ReportTest, TheStageShownAndPrintedIsTheOneTheCourseHas)
{
    // In the first two cases the file name holds no stage, so the header's counts, given once in
    // the long and once in the short form. In the third the name says S3 and the header Vorstufe,
    // and the name wins. The window shows the short form in each case, the letter prints the long
    // one.
    const struct {
        const char* name;
        const char* sem;
        const char* feld3;
        const char* stufe1;
        const char* head;
    } cases[] = {
        {"Deu S (Xy).txt", "3", "Studienstufe", "S3", "Studienstufe, 3. Semester"},
        {"Deu S (Xy).txt", "3", "S3", "S3", "Studienstufe, 3. Semester"},
        {"S3-GK Deu 1 (Xy).txt", "3", "Vorstufe", "S3", "Studienstufe, 3. Semester"},
    };
    absences({"Berg, Anna|Deutsch|1|02.10.2025|2|F"});
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " / " + c.feld3);
        const QString file = writeCourseList(c.name,
            QString("Gy;%1;%2;GK;0;Deutsch;Frau Xylander;4;Di 1-4;0;;;;;;;38;;").arg(c.sem, c.feld3),
            {"Berg, Anna;7a"});
        {
            ScriptedDialogs d;
            d.allowAnyMessage();
            ASSERT_TRUE(gm::LeseDaten("UTF-8", file));
        }
        auto* w = openWindow();
        EXPECT_EQ(w->ui.Stufe1->text(), QString(c.stufe1));
        w->ui.BevelButton1->click();
        RecordingSurface g;
        Drucken::Texteigenschaft(g);
        w->Mitteilungen(g, "01.08.2025", "06.10.2025");
        EXPECT_TRUE(g.texts().contains(c.head)) << g.texts().join('|').toStdString();
        delete w;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(ReportTest, ListSelectionAndSort)
{
    loadCourse({"Zander, Ben", "zahn, Ute", "", "Müller, Hans", "Mueller, Anna",
                "von der Heide, Anna", "Weber,Anna", "Klein, Maxi", "Klein, Max"});
    auto* w = openWindow();
    Grid* l = w->ui.SchList;
    ASSERT_EQ(l->RowCount(), 8); // the blank name is left out
    EXPECT_EQ(l->Cell(5, 0), "Weber");
    EXPECT_EQ(l->Cell(5, 1), "Anna");
    // The name without a blank after its comma is still split into two cells, yet rowName gives it
    // back exactly as the list has it. Absence rows are looked up by that spelling, so a tidied
    // name would find none.
    EXPECT_EQ(w->rowName(5), "Weber,Anna");
    EXPECT_EQ(w->ui.Stufe1->text(), "091");
    EXPECT_EQ(w->ui.Kursname->text(), "Deutsch");
    EXPECT_EQ(w->ui.Fab->text(), "0");
    EXPECT_FALSE(w->ui.dru[0]->Value());
    EXPECT_FALSE(w->ui.dru[1]->Value());

    // The order follows the sort keys without regard to case: HeideAn comes first, and zahn stands
    // before Zander. Klein, Maxi and Klein, Max share the key KleinMa and stay in the order they
    // had before, so equal keys must not change places.
    w->SchList_HeaderPressed(1);
    QStringList order;
    for (int r = 0; r < l->RowCount(); ++r)
        order << w->rowName(r);
    EXPECT_EQ(order, (QStringList{"von der Heide, Anna", "Klein, Maxi", "Klein, Max",
                                  "Mueller, Anna", "Müller, Hans", "Weber,Anna", "zahn, Ute",
                                  "Zander, Ben"}));

    EXPECT_FALSE(l->selectionModel()->hasSelection());
    w->ui.BevelButton1->click();
    EXPECT_EQ(l->selectionModel()->selectedRows().size(), 8);

    // A second click on the chosen kind leaves it on, and choosing the other kind turns it off.
    // The two toggles act as one choice, which is still open when the window appears.
    QTest::mouseClick(w->ui.dru[0], Qt::LeftButton);
    QTest::mouseClick(w->ui.dru[0], Qt::LeftButton);
    EXPECT_TRUE(w->ui.dru[0]->Value());
    QTest::mouseClick(w->ui.dru[1], Qt::LeftButton);
    EXPECT_FALSE(w->ui.dru[0]->Value());
    EXPECT_TRUE(w->ui.dru[1]->Value());
    saveShot(w->grab().toImage(), "absences/FehlzeitenDrucken.png");
}

// The course kind and the course name read as two words: the name starts at least a blank's
// width after the kind's text, wherever the form puts the two labels.
TEST_F(ReportTest, TheCourseKindAndNameStandApart)
{
    // The kind may be empty. No gap is asked for then, only that the name does not begin before
    // the place of the kind.
    for (const char* kind : {"K", "GK", "LK", ""}) {
        Liste l;
        l.kuA = kind;
        l.kursNam = "Mathematik 1";
        loadCourse({"Berg, Anna"}, l);
        auto* w = openWindow();
        QLabel* a = w->ui.Kursart;
        QLabel* n = w->ui.Kursname;
        EXPECT_EQ(a->text(), kind);
        const QFontMetrics fm = a->fontMetrics();
        // The end is measured from the text and its font, because a label's own width need not be
        // that of its text.
        const int kindEnd = a->x() + a->contentsRect().left() + fm.horizontalAdvance(a->text());
        const int nameStart = n->x() + n->contentsRect().left();
        EXPECT_GE(nameStart - kindEnd, *kind ? fm.horizontalAdvance(' ') : 0) << kind;
        EXPECT_GE(n->x(), 331) << kind; // never left of where the form puts it
        EXPECT_TRUE(n->geometry().right() < w->width()) << kind;
        delete w;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(ReportTest, ProposedPeriodFollowsTheCoursesHalfYear)
{
    const struct {
        int sem;
        const char* start;
    } cases[] = {{1, "01.08.2025"}, {2, "01.02.2026"}, {3, "01.08.2025"}, {4, "01.02.2026"}};
    for (const auto& c : cases) {
        loadCourse({"Berg, Anna"}, c.sem);
        // Since the global says 2 in all four cases, a window that read it instead of the course's
        // semester would propose February for semesters 1 and 3 as well.
        gm::Hj = 2; // what another window left
        auto* w = openWindow();
        EXPECT_EQ(w->ui.Datum11->text(), c.start) << c.sem;
        // The end is the test clock's day even where it lies before the proposed start, as it does
        // in semesters 2 and 4.
        EXPECT_EQ(w->ui.Datum21->text(), "06.10.2025");
        EXPECT_EQ(w->course().hj, c.sem % 2 ? 1 : 2);
        delete w;
    }
}

// Semester 4 may start weeks before its half-year: the entry's pages begin there, and so do
// the letters' proposed period and their lessons of the half-year.
TEST_F(ReportTest, TheEarlierStartOfSemesterFourIsTheHalfYearsStart)
{
    // With 0 the half-year starts on 01.02.2026. An earlier start of -14 days moves this to 18.01.
    // for semester 4 and changes nothing for semester 2, though both belong to half-year 2.
    const int plain = FehlzeitenReport::halfYearLessons(gm::TermineDB, course(4), 2025, 0);
    // Mondays 19.01. and 26.01.2026 with two lessons, Wednesdays 21.01. and 28.01. with one
    EXPECT_EQ(FehlzeitenReport::halfYearLessons(gm::TermineDB, course(4), 2025, -14), plain + 6);
    EXPECT_EQ(FehlzeitenReport::halfYearLessons(gm::TermineDB, course(2), 2025, -14), plain);
    gm::frueher = -14;
    for (const auto& [sem, start] : {std::pair{4, "18.01.2026"}, std::pair{2, "01.02.2026"}}) {
        loadCourse({"Berg, Anna"}, sem);
        auto* w = openWindow();
        EXPECT_EQ(w->ui.Datum11->text(), start) << sem;
        delete w;
    }
}

TEST_F(ReportTest, LettersForSelectedStudentsWhoPass)
{
    PrintSettings::gThePrintSettings = PageSetupText::toText(Drucken::defaultLayout());
    loadCourse({"Berg, Anna", "Weber,Anna", "Kahn, Tom", "Öz, Ümit"});
    absences({"Berg, Anna|Deutsch|1|02.10.2025|2|F", "Weber,Anna|Deutsch|1|03.10.2025|1|V",
              "Weber,Anna|Mathe|1|04.10.2025|3|F", "Öz, Ümit|Deutsch|1|03.10.2025|1|F"});
    auto* w = openWindow();
    QTest::mouseClick(w->ui.dru[0], Qt::LeftButton);
    w->ui.BevelButton1->click();
    // Row 3 is Öz, Ümit, since the list keeps the order of the file until its header is pressed.
    w->ui.SchList->selectionModel()->select(w->ui.SchList->model()->index(3, 0),
                                            QItemSelectionModel::Deselect
                                                | QItemSelectionModel::Rows);
    w->ui.Datum11->setText("01.10.2025");
    w->ui.Datum21->setText("10.10.2025");
    bool previewed = false;
    // The hook notes that a preview came and leaves it at once, so that no case waits for a user
    // or finds the preview of the case before.
    PrintPreview::setShowHook([&](PrintPreview& p) {
        previewed = true;
        p.Ausgang11_Action();
    });
    // Berg: 2 absence hours; Weber (stored without a blank): a lateness and 3 hours in another
    // course; Kahn: nothing; Öz: not selected.
    const struct {
        const char *fab, *uab, *vab;
        long long f, u, v;
        QStringList letters;
    } cases[] = {
        {"2", "0", "0", 2, 0, 0, {"Weber,Anna"}},
        {"1", "", " 0", 1, 0, 0, {"Berg, Anna", "Weber,Anna"}},
        {"9999", "9999", "9999", 9999, 9999, 9999, {}},
        {"9999", "9999", "0", 9999, 9999, 0, {"Weber,Anna"}},
    };
    // With a limit of 2, Berg's exact 2 hours do not pass and Weber's 3 do. With 1 both pass, and
    // the empty field and " 0" are read as 0. With 9999 in all three fields nobody passes; once
    // the last limit is 0, Weber's single lateness is enough.
    for (const auto& c : cases) {
        for (auto [field, text] : {std::pair{w->ui.Fab, c.fab}, std::pair{w->ui.Uab, c.uab},
                                   std::pair{w->ui.Vab, c.vab}}) {
            // Typed keys add to the text, so the limit of the case before has to go first.
            field->clear();
            QTest::keyClicks(field, text);
        }
        previewed = false;
        {
            // No letter to make: said, and no empty page is previewed or printed.
            ScriptedDialogs d;
            if (c.letters.isEmpty()) {
                d.message("Keiner der ausgewählten Schüler hat vom 01.10.2025 bis 10.10.2025 mehr "
                          "als 9999 Fehlstunden, mehr als 9999 unentschuldigte "
                          "Stunden oder mehr als 9999 Verspätungen.");
                d.message("Keiner der ausgewählten Schüler");
            }
            w->ui.AutoButton3->Action();
            if (c.letters.isEmpty())
                w->ui.AutoButton2->Action(); // no printer is asked for either
            // The preview may come only with later events and not within the button's own call, so
            // it gets up to five rounds. The loop ends as soon as the hook has run; for a case
            // without letters it runs through in full.
            for (int i = 0; i < 5 && !previewed; ++i)
                QApplication::processEvents();
        }
        if (c.letters.isEmpty()) {
            EXPECT_FALSE(previewed);
        }
        // The output buttons read the limits from the fields into these members. The call of
        // Mitteilungen below is given no limits and goes by what is stored here, so a button has
        // to be pressed before it.
        EXPECT_EQ(w->FDrab, c.f) << c.fab;
        EXPECT_EQ(w->UDrab, c.u) << c.uab;
        EXPECT_EQ(w->VDrab, c.v) << c.vab;
        RecordingSurface g;
        Drucken::Texteigenschaft(g);
        w->Mitteilungen(g, w->ui.Datum11->text(), w->ui.Datum21->text());
        QStringList letters;
        // "Fehlzeiten: " is 12 characters long, so what follows is the student's name. It stands
        // in the head of a page, and each letter here fits on one page, so a name is found once
        // for a letter.
        for (const QString& t : g.texts())
            if (t.startsWith("Fehlzeiten: "))
                letters << t.mid(12);
        EXPECT_EQ(letters, c.letters) << c.fab << " " << c.uab << " " << c.vab;
        // Weber comes after Berg in the list and so has the last letter. At one page a letter, the
        // number of letters is also the number of Weber's page.
        if (letters.contains("Weber,Anna")) {
            EXPECT_TRUE(g.texts(int(letters.size())).contains("04.10.2025")); // the other course
        }
    }
}

// A limit is a count of absences, 0 to 9999: any other text is named, and no letter is made
// under a limit the teacher did not type.
TEST_F(ReportTest, ALimitThatIsNoCountIsNamedAndNoLetterIsMade)
{
    loadCourse({"Berg, Anna"});
    // Berg's 2 hours are above 0, so with three proper limits of 0 a letter would be due. If none
    // is made, it is the refused text that has stopped it.
    absences({"Berg, Anna|Deutsch|1|02.10.2025|2|F"});
    auto* w = openWindow();
    QTest::mouseClick(w->ui.dru[0], Qt::LeftButton);
    w->ui.BevelButton1->click();
    w->ui.Datum11->setText("01.10.2025");
    w->ui.Datum21->setText("10.10.2025");
    bool previewed = false;
    PrintPreview::setShowHook([&](PrintPreview& p) {
        previewed = true;
        p.Ausgang11_Action();
    });
    const struct {
        QLineEdit* field;
        const char* typed;
        const char* message;
    } cases[] = {
        {w->ui.Fab, "1.9", "Grenze „Fehlzeiten“: \"1.9\" ist keine ganze Zahl von 0 bis 9999."},
        {w->ui.Fab, "abc", "Grenze „Fehlzeiten“: \"abc\" ist keine ganze Zahl von 0 bis 9999."},
        {w->ui.Uab, "-1", "Grenze „unentsch. Fehlzeiten“: \"-1\" ist keine ganze Zahl von 0 bis 9999."},
        {w->ui.Vab, "99999999999",
         "Grenze „Anzahl der Verspätungen“: \"99999999999\" ist keine ganze Zahl von 0 bis 9999."},
    };
    for (const auto& c : cases) {
        // Each case starts from three proper limits, so the message can be about the one changed
        // field only. setText also enters texts that a validator would stop at the keyboard.
        for (QLineEdit* f : {w->ui.Fab, w->ui.Uab, w->ui.Vab})
            f->setText("0");
        c.field->setText(c.typed);
        previewed = false;
        {
            ScriptedDialogs d;
            // There is one message for the preview button and one for the print button, and the
            // text is the same for both. The script holds no answer for a printer dialog, since
            // the limits are checked before it would open.
            d.message(c.message, "OK");
            d.message(c.message, "OK");
            w->ui.AutoButton3->Action();
            w->ui.AutoButton2->Action(); // no printer is asked for either
            for (int i = 0; i < 5 && !previewed; ++i)
                QApplication::processEvents();
            EXPECT_EQ(d.transcript.filter("Es wurde kein Brief erstellt.").size(), 2) << c.typed;
        }
        EXPECT_FALSE(previewed) << c.typed;
    }
}

TEST_F(ReportTest, ACourseLoadedLaterGivesThePeriodAndABadPeriodIsTold)
{
    // A restart: no course yet, the open dialog cancelled.
    const QString list = path("092-K Mat 1 (Xy).txt");
    ASSERT_TRUE(FileIO::writeText(list,
                                  "Gy;2;Klasse 9;K;0;Mathematik 1;Frau Xylander;4;Mo 1-2,Mi 3-4;0;"
                                  ";;;;;;24;;\nBerg, Anna;9a;;;;;;;;;;;;;;;;;;;;;;;;;;;;\n",
                                  "UTF-8"));
    absences({"Berg, Anna|Mathematik 1|2|02.03.2026|2|F"});
    FehlzeitenDrucken* w = nullptr;
    {
        ScriptedDialogs d;
        d.openFile("");
        w = openWindow();
    }
    // The proposed start comes from the course's half-year, so without a course there is none. The
    // field is filled when the import brings a course.
    EXPECT_TRUE(w->ui.Datum11->text().isEmpty());
    PrintSettings::gThePrintSettings = PageSetupText::toText(Drucken::defaultLayout());
    QTest::mouseClick(w->ui.dru[0], Qt::LeftButton);
    w->ui.BevelButton1->click();
    bool previewed = false;
    PrintPreview::setShowHook([&](PrintPreview& p) {
        previewed = true;
        p.Ausgang11_Action();
    });
    {
        ScriptedDialogs d;
        d.openFile(list);
        w->ui.Import->click();
    }
    EXPECT_EQ(w->ui.Datum11->text(), "01.02.2026");
    EXPECT_EQ(w->ui.Kursname->text(), "Mathematik 1");
    // The proposed end is the clock's 06.10.2025, which lies before the start of 01.02.2026. A
    // later day is entered, so that the absence of 02.03.2026 falls inside the period.
    w->ui.Datum21->setText("31.03.2026");
    // The selection made earlier was on an empty list. The import has brought new rows, so they
    // have to be selected before a letter can be made.
    w->ui.BevelButton1->click();
    w->ui.AutoButton3->Action();
    QApplication::processEvents();
    EXPECT_TRUE(previewed);
    RecordingSurface g;
    Drucken::Texteigenschaft(g);
    w->Mitteilungen(g, w->ui.Datum11->text(), w->ui.Datum21->text());
    EXPECT_TRUE(g.texts().contains("K Mathematik 1"));
    // The half-year's lessons the list's timetable holds (header field 17 is weekly).
    EXPECT_TRUE(g.texts().contains(
        "Summe aller Unterrichtsstunden im Halbjahr: "
        + QString::number(weekdayLessons(2, {{Qt::Monday, 2}, {Qt::Wednesday, 2}}))));

    // A period that is not two dates: said, and no blank preview.
    previewed = false;
    // The list, the selection and the end date are still in order, so the emptied start is what
    // both buttons complain about.
    w->ui.Datum11->clear();
    {
        ScriptedDialogs d;
        d.message("Bitte den Zeitbereich des Reports eingrenzen.");
        d.message("Bitte den Zeitbereich des Reports eingrenzen.");
        w->ui.AutoButton3->Action();
        w->ui.AutoButton2->Action();
        QApplication::processEvents();
    }
    EXPECT_FALSE(previewed);
}

namespace {

// The form's total is the rightmost number it draws.
QString formTotal(FehlzeitenDrucken* w)
{
    RecordingSurface f(842, 595);
    Drucken::Texteigenschaft(f);
    w->Formular(f, w->ui.Datum11->text(), w->ui.Datum21->text());
    QString total;
    // A text counts only if the whole of it is a number, so a column head such as "01.09." is
    // passed over. Starting from -1 lets in a number at x = 0. Without any number the result is
    // empty.
    double right = -1;
    for (const auto& o : f.ops) {
        bool number = false;
        o.text.toInt(&number);
        if (o.kind == "text" && number && o.x > right) {
            right = o.x;
            total = o.text;
        }
    }
    return total;
}

} // namespace

// "Summe aller Unterrichtsstunden im Halbjahr" is the half-year's: the lessons the blank form
// counts over the whole half-year, whatever the period of the letters, and whatever weekly
// lessons header field 17 holds.
TEST_F(ReportTest, TheLettersCountTheLessonsOfTheHalfYearAsTheBlankFormDoesOverIt)
{
    addRows({"1|1|F|Herbstferien|20.10.2025|31.10.2025"});
    absences({"Berg, Anna|Deutsch|1|02.10.2025|2|F", "Berg, Anna|Deutsch|1|06.10.2025|2|F"});
    // The period from 01.09. to 30.11.2025 is 13 full weeks, of which the holidays take two. The
    // remaining eleven weeks hold 33 lessons at 3 a week and 44 at 4 a week. The 38 in the last
    // case changes nothing, because the timetable is what counts.
    const struct {
        const char *what, *wostSum, *plan, *stufe;
        bool seki;
        int sem;
        const char* head;
        const char* period; // the period's lessons (01.09. to 30.11.2025)
    } cases[] = {
        {"SEK I, field 17 empty", "", "Mo 1-2,Mi 3", "Klasse 8", true, 1, "Klasse 8, 1. Halbjahr", "33"},
        {"upper school", "", "Di 1-4", "Studienstufe", false, 3, "Studienstufe, 3. Semester", "44"},
        {"field 17 weekly", "38", "Mo 1-2,Mi 3", "Klasse 8", true, 1, "Klasse 8, 1. Halbjahr", "33"},
    };
    for (const auto& k : cases) {
        Liste l;
        l.sem = k.sem;
        l.wostSum = k.wostSum;
        l.plan = k.plan;
        l.stufe = k.stufe;
        loadCourse({"Berg, Anna"}, l);
        // Checked at once, because the stage decides how the head names the half-year: "1.
        // Halbjahr" below the upper school, "3. Semester" in it.
        ASSERT_EQ(gm::SEKI, k.seki);
        auto* w = openWindow();
        w->ui.BevelButton1->click();
        // the blank form over the whole half-year, and over the period
        w->ui.Datum11->setText("01.08.2025");
        w->ui.Datum21->setText(LessonPages::halfYearEnd(k.sem, gm::Schulform, gm::Jahr));
        const QString halfYear = formTotal(w);
        w->ui.Datum11->setText("01.09.2025");
        w->ui.Datum21->setText("30.11.2025");
        EXPECT_EQ(formTotal(w), k.period) << k.what;
        EXPECT_GT(halfYear.toInt(), QString(k.period).toInt()) << k.what;
        // Two different ends have to give the same sum, as it belongs to the half-year and not to
        // the period. The absences of 02.10. and 06.10. lie in both periods, so a letter is drawn
        // each time.
        for (const char* bis : {"30.11.2025", "15.10.2025"}) {
            RecordingSurface g;
            Drucken::Texteigenschaft(g);
            w->Mitteilungen(g, "01.09.2025", bis);
            EXPECT_TRUE(g.texts().contains("Summe aller Unterrichtsstunden im Halbjahr: " + halfYear))
                << k.what << ": " << g.texts().join('|').toStdString();
            EXPECT_TRUE(g.texts().contains(halfYear + " Unterrichtsstunden im Halbjahr")) << k.what;
            EXPECT_TRUE(g.texts().contains(k.head)) << k.what;
        }
        delete w;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// "Summe aller Unterrichtsstunden im Halbjahr" counts every day of the timetable over the
// half-year; field 17 holds the weekly lessons (its half-year's part of "30/28"), which count
// over the half-year's school days where there is no timetable.
TEST_F(ReportTest, TheLettersCountEveryTimetableDayOrTheWeeklyLessons)
{
    // One absence for each half-year tested: without one in the period the student would not be
    // above the limit, and there would be no letter to read.
    absences({"Berg, Anna|Deutsch|1|02.10.2025|2|F", "Berg, Anna|Deutsch|2|02.03.2026|2|F"});
    const int mo = Qt::Monday, di = Qt::Tuesday, mi = Qt::Wednesday, fr = Qt::Friday;
    // Entries for the same weekday add up: Mo 1-2 and Mo 5 make 3, and "1/2" is two lessons just
    // as "1-2" is. Without a timetable, half-year 1 takes 30 of "30/28" and half-year 2 takes 28.
    // The + 2 before the division by 5 rounds to the nearest whole number: 8 gives 10 / 5 = 2, and
    // 7 gives 9 / 5 = 1. With neither value the sum is 0.
    const struct {
        const char *plan, *wostSum;
        int sem;
        int lessons;
    } cases[] = {
        {"Mo 1-2,Mi 3", "", 1, weekdayLessons(1, {{mo, 2}, {mi, 1}})},
        {"Mo 1-2,Mi 3,Fr 4", "", 1, weekdayLessons(1, {{mo, 2}, {mi, 1}, {fr, 1}})},
        {"Mo 1-2,Mi 3,Fr 4,Di 5", "", 1, weekdayLessons(1, {{mo, 2}, {mi, 1}, {fr, 1}, {di, 1}})},
        {"Mo 1-2,Mi 3,Fr 3-5", "", 2, weekdayLessons(2, {{mo, 2}, {mi, 1}, {fr, 3}})},
        {"Mo 1-2,Mi 3,Mo 5", "", 1, weekdayLessons(1, {{mo, 3}, {mi, 1}})},
        {"Mo 1/2,Mo 5", "", 1, weekdayLessons(1, {{mo, 3}})},
        // field 17 holds the weekly lessons: the timetable's days count
        {"Mo 1-2,Mi 3,Fr 4", "12", 1, weekdayLessons(1, {{mo, 2}, {mi, 1}, {fr, 1}})},
        {"Mo 1-2,Mi 3", "30/28", 1, weekdayLessons(1, {{mo, 2}, {mi, 1}})},
        {"Mo 1-2,Mi 3", "30/28", 2, weekdayLessons(2, {{mo, 2}, {mi, 1}})},
        {"Mo 1-2,Mi 3", "0", 1, weekdayLessons(1, {{mo, 2}, {mi, 1}})},
        // no timetable: the weekly lessons over the half-year's school days, five a week
        {"", "3", 1, (3 * schoolDays(1) + 2) / 5},
        {"", "30/28", 1, (30 * schoolDays(1) + 2) / 5},
        {"", "30/28", 2, (28 * schoolDays(2) + 2) / 5},
        {"", "", 1, 0},
    };
    for (const auto& k : cases) {
        Liste l;
        l.sem = k.sem;
        l.wostSum = k.wostSum;
        l.plan = k.plan;
        loadCourse({"Berg, Anna"}, l);
        auto* w = openWindow();
        w->ui.BevelButton1->click();
        RecordingSurface g;
        Drucken::Texteigenschaft(g);
        w->Mitteilungen(g, k.sem == 1 ? "01.09.2025" : "01.02.2026",
                        k.sem == 1 ? "30.11.2025" : "30.04.2026");
        const QString n = QString::number(k.lessons);
        EXPECT_TRUE(g.texts().contains("Summe aller Unterrichtsstunden im Halbjahr: " + n))
            << k.plan << " " << k.wostSum << ": " << g.texts().join('|').toStdString();
        EXPECT_TRUE(g.texts().contains(n + " Unterrichtsstunden im Halbjahr")) << k.plan;
        delete w;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Every letter names the course's lessons under its teacher, with no, one or more listing
// lines, and the double rule under the course lies below that text.
TEST_F(ReportTest, TheCoursesLessonsStandInEveryLetterAboveTheDoubleRule)
{
    // Lang, Uwe has no row, Berg one and Kahn two, so the note is checked with no, one and two
    // listing lines above or beside it. The report function is called directly, so the student
    // without absences gets a letter as well.
    absences({"Berg, Anna|Deutsch|1|01.10.2025|2|F", "Kahn, Tom|Deutsch|1|01.10.2025|2|F",
              "Kahn, Tom|Deutsch|1|02.10.2025|1|F"});
    for (const char* name : {"Lang, Uwe", "Berg, Anna", "Kahn, Tom"}) {
        RecordingSurface g;
        FehlzeitenReport::DruckeReport(g, db(), course(), 842, name, "", "01.10.2025",
                                       "10.10.2025", "06.10.2025", 38);
        const auto* note = at(g, "38 Unterrichtsstunden im Halbjahr");
        EXPECT_EQ(note->size, 9) << name;
        const double descent = 0.4 * note->size; // the recording surface's
        // the double rule: the two long rules above the totals line
        const auto* totals = at(g, "Summe aller Unterrichtsstunden im Halbjahr: 38");
        QVector<double> rules;
        // Only level rules over the full width between the note and the totals line are taken. The
        // totals line stands 16 above the sum; the rule under it lies 3 lower still and so is left
        // out by the upper bound.
        for (const auto& o : g.ops)
            if (o.kind == "line" && o.x == 29 && o.w == 550 && o.y == o.h && o.y > note->y - 16
                && o.y < totals->y - 16)
                rules << o.y;
        ASSERT_EQ(rules.size(), 2) << name;
        EXPECT_GT(rules[0], note->y + descent) << name;
        EXPECT_EQ(rules[1], rules[0] + 2) << name;
        // the course line stays above the note, the totals line (its letters' tops) below the rules
        EXPECT_LT(at(g, "GK Deutsch")->y, note->y) << name;
        // The totals line stands 16 above the sum, and its letters rise 0.8 of their 10 points. In
        // the letter with three listing lines this is 222 - 16 - 8 = 198, just clear of the second
        // rule at 197.
        EXPECT_GT(totals->y - 16 - 0.8 * 10, rules[1]) << name;
    }
}

// A period typed the wrong way round runs from the earlier day: the letters and the form
// list what lies between.
TEST_F(ReportTest, APeriodTypedTheWrongWayRoundIsOrdered)
{
    loadCourse({"Berg, Anna"});
    absences({"Berg, Anna|Deutsch|1|02.10.2025|2|F", "Berg, Anna|Deutsch|1|06.10.2025|2|F"});
    auto* w = openWindow();
    PrintSettings::gThePrintSettings = PageSetupText::toText(Drucken::defaultLayout());
    w->ui.BevelButton1->click();
    PrintPreview::setShowHook([&](PrintPreview& p) { p.Ausgang11_Action(); });
    // Both kinds of printout get the reversed dates, entered anew each time because the round
    // before has put the fields in order. The fields themselves are rewritten, so the window shows
    // the period that is really used.
    for (int kind : {0, 1}) {
        QTest::mouseClick(w->ui.dru[kind], Qt::LeftButton);
        w->ui.Datum11->setText("30.11.2025");
        w->ui.Datum21->setText("01.09.2025");
        w->ui.AutoButton3->Action();
        QApplication::processEvents();
        EXPECT_EQ(w->ui.Datum11->text(), "01.09.2025");
        EXPECT_EQ(w->ui.Datum21->text(), "30.11.2025");
    }
    RecordingSurface g;
    Drucken::Texteigenschaft(g);
    w->Mitteilungen(g, w->ui.Datum11->text(), w->ui.Datum21->text());
    EXPECT_TRUE(g.texts().contains("06.10.2025"));
    EXPECT_TRUE(g.texts().contains("Zeitraum: 01.09.2025 - 30.11.2025"));
    RecordingSurface f(842, 595);
    Drucken::Texteigenschaft(f);
    w->Formular(f, w->ui.Datum11->text(), w->ui.Datum21->text());
    EXPECT_TRUE(f.texts().contains(" Versäumnisse 01.09.2025 - 30.11.2025"));
    EXPECT_TRUE(f.texts().contains("06.10.")); // a lesson day of the period heads a column
}

TEST_F(ReportTest, DatesArePrintedDayMonthYearUnderAnEnglishLocale)
{
    // The default locale and the date format hold for the whole program, so they are put back at
    // the end. The checks in between are EXPECTs, which let the test run on to that point even
    // when they fail.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // In this form the clock's day would read 10/6/25. Neither the window's fields nor the letter
    // may take their dates from it.
    Clock::setShortDateFormat("M/d/yy");
    loadCourse({"Berg, Anna"});
    absences({"Berg, Anna|Deutsch|1|02.10.2025|2|F"});
    auto* w = openWindow();
    EXPECT_EQ(w->ui.Datum11->text(), "01.08.2025");
    EXPECT_EQ(w->ui.Datum21->text(), "06.10.2025");
    w->ui.BevelButton1->click();
    RecordingSurface g;
    Drucken::Texteigenschaft(g);
    w->Mitteilungen(g, w->ui.Datum11->text(), w->ui.Datum21->text());
    EXPECT_TRUE(g.texts().contains("06.10.2025")); // today, top right
    EXPECT_TRUE(g.texts().contains("Zeitraum: 01.08.2025 - 06.10.2025"));
    Clock::setShortDateFormat("");
    QLocale::setDefault(before);
}

TEST_F(ReportTest, TheLettersAndTheFormAreOfTheCourseTheWindowShows)
{
    loadCourse({"Berg, Anna"});
    absences({"Berg, Anna|Deutsch|1|02.10.2025|2|F"});
    auto* w = openWindow();
    // Another window loads another course of the other half-year.
    Liste other;
    other.kuA = "P1";
    other.kursNam = "Physik";
    other.lehrer = "Herr Y";
    other.stufe = "Studienstufe";
    other.wostSum = "99";
    other.plan = "Fr 1-6";
    other.sem = 2;
    loadCourse({"Zorn, Eva"}, other);
    // The window keeps its own list and course from its opening, so this selects Berg and not
    // Zorn, who is in the list loaded last. The letter and the form then have to agree with the
    // window on everything: teacher, stage, half-year and lessons.
    w->ui.BevelButton1->click();
    RecordingSurface g;
    Drucken::Texteigenschaft(g);
    w->Mitteilungen(g, "01.08.2025", "06.10.2025");
    EXPECT_TRUE(g.texts().contains("GK Deutsch"));
    EXPECT_TRUE(g.texts().contains("Frau Xylander"));
    EXPECT_TRUE(g.texts().contains("Klasse 9, 1. Halbjahr"));
    // The lessons of its own timetable and half-year, not the other course's.
    EXPECT_TRUE(g.texts().contains(
        "Summe aller Unterrichtsstunden im Halbjahr: "
        + QString::number(weekdayLessons(1, {{Qt::Monday, 2}, {Qt::Wednesday, 1}}))));
    EXPECT_TRUE(g.texts().contains("02.10.2025"));
    RecordingSurface f(842, 595);
    Drucken::Texteigenschaft(f);
    w->Formular(f, w->ui.Datum11->text(), w->ui.Datum21->text());
    EXPECT_FALSE(f.texts().contains("Zorn, Eva"));
    EXPECT_FALSE(f.texts().join(' ').contains("Physik"));
}

TEST_F(ReportTest, LessonDatesFromAWednesdayWithHolidays)
{
    ReportCourse c = course(2);
    // A school-free stretch takes one column with its text, whether its kind is F or A. The
    // holidays cover four lesson days, 10., 12., 17. and 19.04., and "1. Mai" takes the place of a
    // Monday.
    addRows({"1|2|F|Osterferien|10.04.2017|21.04.2017", "2|2|A|1. Mai|01.05.2017|~"});
    const auto ld = FehlzeitenReport::Daten2(db(), c, "01.02.2017", "15.05.2017", 2016, 0);
    // There are 19 lesson days from 01.02. to 05.04., then the holidays, two days in April, "1.
    // Mai" and four days in May: 19 + 1 + 2 + 1 + 4 = 27.
    ASSERT_EQ(ld.entries.size(), 27);
    EXPECT_EQ(ld.entries.mid(0, 3), (QStringList{"01.02.2017", "06.02.2017", "08.02.2017"}));
    // Index 17 is the 18th entry. The text of a school-free stretch is cut to ten characters, so
    // Osterferien loses its last letter.
    EXPECT_EQ(ld.entries.mid(17, 5),
              (QStringList{"03.04.2017", "05.04.2017", "Osterferie", "24.04.2017",
                           "26.04.2017"}));
    EXPECT_EQ(ld.entries.mid(22), (QStringList{"1. Mai", "03.05.2017", "08.05.2017",
                                               "10.05.2017", "15.05.2017"}));
    // The weekdays are counted from Sunday as 1 here, not from Monday as QDate does. So 6 is
    // Friday, which the timetable does not have, and the answer is 0.
    EXPECT_EQ(ld.lessonsOn(2), 2); // Monday
    EXPECT_EQ(ld.lessonsOn(4), 1); // Wednesday
    EXPECT_EQ(ld.lessonsOn(6), 0);
}

// The blank form's columns stand in date order, week by week, whatever the order of the
// timetable's days; each date's count is its weekday's lessons.
TEST_F(ReportTest, TheBlankFormsDatesStandInDateOrder)
{
    for (const char* plan : {"Fr 1,Mo 1/2,Mi 3", "Mi 3,Fr 1,Mo 1/2", "Mo 1/2,Mi 3,Fr 1"}) {
        loadCourse({"Berg, Anna"});
        // Set after the load, which brings a timetable of its own, and before the window opens,
        // since that is when the window takes over the course.
        gm::StuPlan = plan;
        auto* w = openWindow();
        RecordingSurface g(842, 595);
        Drucken::Texteigenschaft(g);
        w->Formular(g, "01.09.2025", "14.09.2025");
        QStringList heads, counts;
        // The column heads share their height with the word "Name", so that height finds them
        // without knowing any dates beforehand.
        const double headRow = at(g, "Name")->y;
        double countRow = -1;
        for (const auto& o : g.ops)
            if (o.kind == "text" && o.y == headRow && o.text != "Name")
                heads << o.text;
        for (const auto& o : g.ops) // the count row: the lowest row of numbers
            if (o.kind == "text" && o.text.toInt() > 0 && o.y > countRow)
                countRow = o.y;
        for (const auto& o : g.ops)
            if (o.kind == "text" && o.y == countRow)
                counts << o.text;
        EXPECT_EQ(heads, (QStringList{"01.09.", "03.09.", "05.09.", "08.09.", "10.09.", "12.09."}))
            << plan;
        // Each of the two weeks has 2 lessons on Monday and 1 each on Wednesday and Friday. The
        // last number is their sum, 2 x 4 = 8.
        EXPECT_EQ(counts, (QStringList{"2", "1", "1", "2", "1", "1", "8"})) << plan;
        delete w;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(ReportTest, BlankFormOverSeveralSheets)
{
    ReportCourse c = course(2);
    c.kurs.SchDat.resize(31);
    for (int i = 1; i <= 30; ++i)
        c.kurs.SchDat[i] = QStringList{"", QStringLiteral("Schüler %1, Vorname").arg(i)};
    c.kurs.SchDat[2][1] = "Maximilian-Alexander von Hohenberg, Friederike";
    c.kurs.KGroesse = 30;
    addRows({"1|2|F|Osterferien|10.04.2017|21.04.2017", "2|2|A|1. Mai|01.05.2017|~"});
    PrintSettings::FontSize = 11;
    RecordingSurface g(842, 595);
    ASSERT_TRUE(FehlzeitenReport::DruckeFormular(g, db(), c, "1.2.2017", "15.05.2017", "Zusatz",
                                                 842, 595, 2016, 0));
    // The form draws in sizes of its own and has to put the chosen font size back, because the
    // setting is shared with the other printouts.
    EXPECT_EQ(PrintSettings::FontSize, 11);
    EXPECT_TRUE(g.texts().contains(" Versäumnisse 01.02.2017 - 15.05.2017")); // the short form
    // 27 students a page, 19 columns a sheet: 2 x 2 pages.
    ASSERT_EQ(g.PageCount(), 4);
    EXPECT_EQ(at(g, "GK Deutsch")->y, 36);
    EXPECT_EQ(at(g, "GK Deutsch")->size, 12);
    EXPECT_EQ(at(g, " Versäumnisse 01.02.2017 - 15.05.2017")->y, 36);
    const auto* head1 = at(g, "01.02.");
    EXPECT_EQ(head1->y, 68);
    EXPECT_EQ(head1->size, 9);
    // The date is centred in the first day column, which runs from 102 to 138.
    EXPECT_EQ(head1->x, (102 + 138 + 1 - g.StringWidth("01.02.")) / 2);
    EXPECT_EQ(at(g, "Schüler 1, Vorname")->y, 102);
    EXPECT_EQ(at(g, "Schüler 27, Vorname")->page, 1);
    // The pages go through the students first and the days second: page 2 has students 28 to 30
    // under the first 19 columns, page 3 has the first 27 students under the other 8.
    EXPECT_EQ(at(g, "Schüler 28, Vorname")->page, 2);
    EXPECT_EQ(at(g, "Schüler 28, Vorname")->y, 102);
    // A long name drops to 7 points and is condensed into its cell.
    const auto* longName = at(g, c.kurs.SchDat[2][1]);
    // A name too wide for its cell is first set smaller, and only then squeezed sideways by a
    // scale below 1. It stays complete and does not run into the day columns.
    EXPECT_EQ(longName->size, 7);
    EXPECT_LT(longName->scaleX, 1);
    // Lesson counts under the dates: Monday 2, Wednesday 1; the total of the period (37).
    QStringList counts;
    for (const auto& o : g.ops)
        if (o.kind == "text" && o.page == 1 && o.y == 102 + 16 * 27)
            counts << o.text;
    // 19 day columns and the total. The period has 12 Mondays with 2 lessons and 13 Wednesdays
    // with 1, so 24 + 13 = 37. The first sheet already names the total of the whole period, not of
    // its own columns.
    ASSERT_EQ(counts.size(), 20);
    EXPECT_EQ(counts.mid(0, 3), (QStringList{"1", "2", "1"}));
    EXPECT_EQ(counts.last(), "37");
    // Sheet 2: the holiday and "1. Mai" greyed (columns 1 and 4), no count there.
    std::vector<double> fills;
    for (const auto& o : g.ops)
        if (o.kind == "fillrect" && o.page == 3) {
            fills.push_back(o.x);
            EXPECT_EQ(o.color, QColor(190, 190, 190));
            EXPECT_EQ(o.h, 16 * 27 + 2);
        }
    // Column k is filled from 67 + 36k, so the two areas start at 103 and 211. The holidays are
    // entry 20 and so the first column after the 19 of sheet 1; "1. Mai" is entry 23 and so the
    // fourth.
    EXPECT_EQ(fills, (std::vector<double>{67 + 36, 67 + 36 * 4}));
    EXPECT_TRUE(g.texts(3).contains("1. Mai"));
    EXPECT_TRUE(g.texts(4).contains("Zusatz"));
    EXPECT_FALSE(g.texts(3).contains("Zusatz"));
    EXPECT_TRUE(hasLine(g, 29, 52, 842 - 40, 52));

    ScriptedDialogs d;
    d.message("Bitte den Zeitbereich der Übersicht eingrenzen.");
    RecordingSurface bad;
    // "Mai" cannot be read as a date. The result false tells the caller that there is nothing to
    // print, and the surface has stayed without text.
    EXPECT_FALSE(FehlzeitenReport::DruckeFormular(bad, db(), c, "01.02.2017", "Mai", "", 842,
                                                  595, 2016, 0));
    EXPECT_TRUE(bad.texts().isEmpty());
}

TEST_F(ReportTest, OutputButtons)
{
    PrintSettings::gThePrintSettings = PageSetupText::toText(Drucken::defaultLayout());
    loadCourse({"Berg, Anna", "Kahn, Tom"});
    absences({"Berg, Anna|Deutsch|1|02.10.2025|2|F"});
    auto* w = openWindow();
    // The end stays at the clock's 06.10.2025, so Berg's absence of 02.10. lies inside the period.
    w->ui.Datum11->setText("01.10.2025");
    QTest::mouseClick(w->ui.dru[0], Qt::LeftButton);
    {
        // No student selected: the message before any printer dialog, no preview.
        ScriptedDialogs d;
        d.message("Es sind keine Schüler ausgewählt");
        d.message("Es sind keine Schüler ausgewählt");
        bool previewed = false;
        PrintPreview::setShowHook([&](PrintPreview&) { previewed = true; });
        w->ui.AutoButton2->Action();
        w->ui.AutoButton3->Action();
        QApplication::processEvents();
        EXPECT_FALSE(previewed);
    }
    w->ui.BevelButton1->click();
    bool previewed = false;
    PrintPreview::setShowHook([&](PrintPreview& p) {
        previewed = true;
        // These checks sit in the hook because the factor and the page pictures are those of the
        // preview while it is open. There is one page, since Kahn, Tom has no absence and gets no
        // letter.
        EXPECT_EQ(Drucken::factor, 1.75);
        EXPECT_EQ(Drucken::Seitenzahl, 1);
        EXPECT_TRUE(saveShot(Drucken::p[0], "absences/absence-letter.png"));
        p.Ausgang11_Action();
    });
    w->ui.AutoButton3->Action();
    for (int i = 0; i < 5 && !previewed; ++i)
        QApplication::processEvents();
    EXPECT_TRUE(previewed);

    for (int kind : {0, 1}) {
        // The teacher's set-up is portrait: the blank form turns it landscape itself.
        QTest::mouseClick(w->ui.dru[std::size_t(kind)], Qt::LeftButton);
        const QString name = kind ? "absences/blank-form.pdf" : "absences/absence-letter.pdf";
        // If shotPath gives no place for the file, it goes into the test's own folder. A file of
        // an earlier run is removed below, so the text read back must be what this run has
        // printed.
        QString pdf = shotPath(name);
        if (pdf.isEmpty())
            pdf = path(QStringLiteral("out%1.pdf").arg(kind));
        QFile::remove(pdf);
        {
            ScriptedDialogs d;
            // The script accepts the dialog and directs the printer into a PDF file. The checks
            // thus see the real print run, with its page size, and not a recorded drawing.
            d.printDialog(true, [pdf](QPrinter* p) {
                p->setOutputFormat(QPrinter::PdfFormat);
                p->setOutputFileName(pdf);
            });
            w->ui.AutoButton2->Action();
        }
        const QString text = pdfText(pdf);
        ASSERT_FALSE(text.isEmpty()) << name.toStdString();
        EXPECT_EQ(pdfPageSize(pdf), kind ? "842 x 595 pts (A4)" : "595 x 842 pts (A4)")
            << name.toStdString();
        if (kind == 0) {
            EXPECT_TRUE(text.contains("Fehlzeiten: Berg, Anna")) << text.toStdString();
            EXPECT_TRUE(text.contains("02.10.2025")) << text.toStdString();
            EXPECT_FALSE(text.contains("Kahn, Tom")) << text.toStdString(); // no absences
        } else {
            EXPECT_TRUE(text.contains("Berg")) << text.toStdString();
            EXPECT_TRUE(text.contains("Kahn")) << text.toStdString();
        }
    }
    EXPECT_EQ(Drucken::factor, 1);
    // The blank form's preview shows landscape pages too.
    QTest::mouseClick(w->ui.dru[1], Qt::LeftButton);
    bool wide = false;
    // The shape of the page is read inside the hook, before the preview is left; being wider than
    // high is enough to show landscape.
    PrintPreview::setShowHook([&](PrintPreview& p) {
        wide = Drucken::p[0].width() > Drucken::p[0].height();
        p.Ausgang11_Action();
    });
    w->ui.AutoButton3->Action();
    QApplication::processEvents();
    EXPECT_TRUE(wide);
    // The blank form's landscape goes with its print run: afterwards the set-up is as it was.
    EXPECT_EQ(Drucken::currentLayout().orientation(), QPageLayout::Portrait);
    {
        ScriptedDialogs d;
        // A cancelled dialog is the other way out of the print run, and the landscape of the blank
        // form must not remain after it either.
        d.printDialog(false);
        w->ui.AutoButton2->Action();
    }
    EXPECT_EQ(Drucken::currentLayout().orientation(), QPageLayout::Portrait);
    delete w;
}

TEST_F(ReportTest, RegisteredOpensWithoutACourseAndLeavesTheConnectionOpen)
{
    registerWindow_FehlzeitenDrucken();
    ASSERT_TRUE(WindowRegistry::has("FehlzeitenDrucken"));
    {
        // No course loaded: the open dialog; cancelled, the list and the start stay empty.
        ScriptedDialogs d;
        d.openFile("");
        WindowRegistry::open("FehlzeitenDrucken");
    }
    ASSERT_TRUE(FehlzeitenDrucken::exists());
    auto* w = FehlzeitenDrucken::instance();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->ui.SchList->RowCount(), 0);
    EXPECT_TRUE(w->ui.Datum11->text().isEmpty());
    EXPECT_EQ(w->ui.Datum21->text(), "06.10.2025");
    // The print settings come up together with this window, even though no course has been loaded.
    EXPECT_TRUE(Druckeinstellung::instance()->isVisible());
    w->ui.Ausgang11->Action();
    // The window goes by deferred deletion, so exists() turns false only after this line. The
    // database connection is shared with other windows and has to outlive this one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(FehlzeitenDrucken::exists());
    EXPECT_TRUE(gm::TermineDB.isOpen());
    // The entry is taken out again so that it does not remain for the tests that follow.
    WindowRegistry::remove("FehlzeitenDrucken");
}
