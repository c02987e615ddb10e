// The absence entry window on a temporary database with a school calendar.
#include "AbsTestEnv.h"

#include "absences/FehlzeitenDrucken.h"
#include "absences/FehlzeitenDruckenReport.h"
#include "absences/FehlzeitenEingabe.h"
#include "halfyear/NotenHalbjahr.h"
#include "core/CourseLoad.h"
#include "core/CurrentCourse.h"
#include "core/ShownCourse.h"
#include "controls/AutoButton.h"
#include "dates/KalenderDat.h"
#include "platform/ChoiceButton.h"
#include "platform/FileIO.h"
#include "platform/PageSurface.h"
#include "printing/Druckeinstellung.h"
#include "printing/Drucken.h"
#include "reportgrades/NotenSEKI.h"
#include "support/GradeWindowTest.h"
#include "support/PictureButtons.h"
#include "support/Shots.h"

#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

class AbsenceEntry : public AbsencesTest {
protected:
    void SetUp() override
    {
        AbsencesTest::SetUp();
        addRows({"1|1|F|Sommerferien|10.07.2025|10.08.2025",
                 "2|1|F|Herbstferien|20.10.2025|31.10.2025",
                 "3|2|F|Winterferien|26.01.2026|06.02.2026"});
        course({"Berg, Anna", "Öz, Ümit", "O'Neill, Sam"}, "Di 1-4", 1);
    }
    void TearDown() override
    {
        if (FehlzeitenEingabe::exists()) {
            ScriptedDialogs d;
            d.allowAnyMessage();
            delete FehlzeitenEingabe::existing();
        }
        delete NotenSEKI::existing();
        Druckeinstellung::destroyInstance();
        AbsencesTest::TearDown();
    }
    // The course of these students (blank: a line without a name), loaded from its list: Frau
    // Xylander's "Deutsch 7a" of class 7 (stage "S": the Studienstufe) in half-year or semester
    // sem, with the timetable plan; a name with a ";" is the student's line as the file holds
    // it. inFile false: the same list pasted from the clipboard (a course without a file).
    void course(const QStringList& names, const QString& plan, int sem, const QString& stage = "07",
        const QString& name = "Deutsch 7a", bool inFile = true)
    {
        QStringList lines;
        for (const QString& n : names)
            lines << (n.contains(u';') ? n : n + QStringLiteral(";7a"));
        const bool upper = stage == QLatin1String("S");
        const QString file = QStringLiteral("Kurse/%1%2-K %3 (Xy).txt")
                                 .arg(stage)
                                 .arg(sem)
                                 .arg(name == QLatin1String("Deutsch 7a") ? QStringLiteral("Deu 1")
                                                                          : QStringLiteral("Mat 2"));
        const QString stufe = upper ? QStringLiteral("Studienstufe")
                                    : QStringLiteral("Klasse %1").arg(stage.toInt());
        const QString header
            = QStringLiteral("Gy;%1;%2;K;0;%3;Frau Xylander;;%4;;;;;;;;;;").arg(sem).arg(stufe, name, plan);
        if (inFile)
            loadCourseList(file, header, lines);
        else
            ASSERT_TRUE(gm::LeseKurslisteText(courseListText(header, lines), QString()));
    }
    FehlzeitenEingabe* openEntry()
    {
        auto* w = FehlzeitenEingabe::instance();
        w->show();
        QApplication::processEvents();
        return w;
    }
    static void clickCell(FehlzeitenEingabe* w, int row, int col)
    {
        Grid* g = w->ui.Listb;
        const QRect r = g->visualRect(g->model()->index(row, col));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, r.center());
    }
    static QStringList labels(FehlzeitenEingabe* w)
    {
        QStringList out;
        for (QLabel* d : w->ui.Datum)
            out << d->text();
        return out;
    }
    static QStringList hours(FehlzeitenEingabe* w)
    {
        QStringList out;
        for (QLineEdit* s : w->ui.Stunden)
            out << s->text();
        return out;
    }
    // The F, u and V cells of a day: "F|u|V".
    static QString day(FehlzeitenEingabe* w, int row, int k)
    {
        const Grid* g = w->ui.Listb;
        return g->Cell(row, 2 + 3 * k) + "|" + g->Cell(row, 3 + 3 * k) + "|" + g->Cell(row, 4 + 3 * k);
    }
    static QString totals(FehlzeitenEingabe* w, int row)
    {
        const Grid* g = w->ui.Listb;
        return g->Cell(row, 38) + "|" + g->Cell(row, 39) + "|" + g->Cell(row, 40);
    }
    static QStringList stored()
    {
        QStringList out;
        for (const auto& r : gm::TermineDB.query("SELECT SchName, Stufe, KursName, Semester, "
                                                 "FehlzDatum, FehlzStdn, FehlzArt FROM SchFehlz "
                                                 "ORDER BY rowid"))
            out << rowText(r);
        return out;
    }
};

} // namespace

TEST_F(AbsenceEntry, PagesOfOneAndTwoWeekdaysWithTheSchoolFreeDays)
{
    FehlzeitenEingabe* w = openEntry();
    EXPECT_EQ(w->ui.Semester->text(), "071");
    EXPECT_EQ(w->ui.kursname2->text(), "Deutsch 7a");
    EXPECT_EQ(w->tagestabelle().tagBeginn, "28.07.2025");
    EXPECT_EQ(w->ui.Tag1Menu->caption(), "Di");
    EXPECT_EQ(w->ui.Tag2Menu->caption(), "");
    EXPECT_EQ(labels(w), (QStringList{"Sommerferi", "Sommerferi", "12.08.2025", "19.08.2025",
                                      "26.08.2025", "02.09.2025", "09.09.2025", "16.09.2025",
                                      "23.09.2025", "30.09.2025", "07.10.2025", "14.10.2025"}));
    EXPECT_EQ(hours(w), (QStringList{"", "", "4", "4", "4", "4", "4", "4", "4", "4", "4", "4", "40"}));
    ASSERT_EQ(w->ui.Listb->rowCount(), 3);
    EXPECT_EQ(w->ui.Listb->Cell(2, 1), "O'Neill, Sam");

    // Next page: the autumn holidays; the total grows by the page's lessons.
    w->ui.rechts->Action();
    EXPECT_EQ(w->start, 1);
    EXPECT_EQ(labels(w).mid(0, 3), (QStringList{"Herbstferi", "Herbstferi", "04.11.2025"}));
    EXPECT_EQ(w->ui.Stunden[12]->text(), "80");
    w->ui.links->Action();
    EXPECT_EQ(w->start, 0);
    EXPECT_EQ(w->ui.Stunden[12]->text(), "40");
    w->ui.links->Action(); // on page 0: saved, nothing else
    EXPECT_EQ(w->start, 0);
    delete w;

    // Two weekdays, the second one first in the week: the order message, nothing swapped.
    course({"Berg, Anna"}, "Do 1,Mo 1/2", 1);
    {
        ScriptedDialogs d;
        d.message("Bitte die Reihenfolge der Wochentage korrigieren.");
        w = openEntry();
    }
    EXPECT_EQ(labels(w).mid(4, 4), (QStringList{"14.08.2025", "11.08.2025", "21.08.2025",
                                                "18.08.2025"}));
    EXPECT_EQ(hours(w).mid(4, 4), (QStringList{"1", "2", "1", "2"}));
    clickCell(w, 0, 2 + 3 * 5); // F of 11.08.: 2
    clickCell(w, 0, 4 + 3 * 6); // V of 21.08.: x
    EXPECT_TRUE(saveShot(w->grab().toImage(), "absences/FehlzeitenEingabe-zwei-Tage.png"));
}

// A day written without lessons ("Do ", as the course editor writes an empty lesson field)
// holds none: its field stays empty and its columns show and count nothing.
TEST_F(AbsenceEntry, ADayWrittenWithoutLessonsHoldsNone)
{
    const struct {
        const char* plan;
        const char* stund1;
        const char* stund2;
        QStringList hours; // page 0, the twelve columns and the total
    } cases[] = {
        {"Di ", "", "", {"", "", "", "", "", "", "", "", "", "", "", "", ""}},
        {"Mo 1/2,Do ", "2", "",
         {"", "", "", "", "2", "", "2", "", "2", "", "2", "", "8"}},
        {"Mo ,Do 1", "", "1",
         {"", "", "", "", "", "1", "", "1", "", "1", "", "1", "4"}},
        {"Mo 1/2,Do 1", "2", "1",
         {"", "", "", "", "2", "1", "2", "1", "2", "1", "2", "1", "12"}},
    };
    for (const auto& c : cases) {
        course({"Berg, Anna"}, c.plan, 1);
        FehlzeitenEingabe* w = openEntry();
        EXPECT_EQ(w->ui.Stund1->text(), c.stund1) << c.plan;
        EXPECT_EQ(w->ui.stund2->text(), c.stund2) << c.plan;
        EXPECT_EQ(hours(w), c.hours) << c.plan;
        ScriptedDialogs d;
        d.allowAnyMessage();
        delete w;
    }
}

// A weekday named twice ("Mo 1/2,Mo 5": a double period and a single lesson) is one column a
// date with the day's lessons: what is entered there is stored and shown as entered.
TEST_F(AbsenceEntry, AWeekdayNamedTwiceIsOneColumnADateWithTheDaysLessons)
{
    course({"Berg, Anna", "Kahn, Tom"}, "Mo 1/2,Mo 5", 1);
    FehlzeitenEingabe* w = openEntry();
    EXPECT_EQ(w->ui.Tag1Menu->caption(), "Mo");
    EXPECT_EQ(w->ui.Tag2Menu->caption(), "Mo");
    EXPECT_EQ(labels(w), (QStringList{"Sommerferi", "Sommerferi", "11.08.2025", "18.08.2025",
                                      "25.08.2025", "01.09.2025", "08.09.2025", "15.09.2025",
                                      "22.09.2025", "29.09.2025", "06.10.2025", "13.10.2025"}));
    EXPECT_EQ(hours(w), (QStringList{"", "", "3", "3", "3", "3", "3", "3", "3", "3", "3", "3", "30"}));
    clickCell(w, 0, 2 + 3 * 2); // Berg, F of 11.08.: the day's 3 lessons
    clickCell(w, 1, 2 + 3 * 3); // Kahn, F of 18.08.: 3, then 2
    clickCell(w, 1, 2 + 3 * 3);
    EXPECT_EQ(day(w, 0, 2), "3||");
    EXPECT_EQ(day(w, 1, 3), "2||");
    w->ui.rechts->Action();
    EXPECT_EQ(w->ui.Stunden[12]->text(), "60"); // 20.10. and 27.10. are holidays
    w->ui.links->Action();
    EXPECT_EQ(w->ui.Stunden[12]->text(), "30");
    EXPECT_EQ(day(w, 0, 2), "3||");
    EXPECT_EQ(day(w, 1, 2), "||");
    EXPECT_EQ(day(w, 1, 3), "2||");
    EXPECT_EQ(stored(), (QStringList{"Berg, Anna|071|Deutsch 7a|1|11.08.2025|3|F",
                                     "Kahn, Tom|071|Deutsch 7a|1|18.08.2025|2|F"}));
    EXPECT_EQ(totals(w, 0), "3||");
    delete w;

    // The entries after the second, which the page shows no field of, count on their weekday.
    const struct {
        const char* plan;
        QStringList hours; // page 0 and the total
    } cases[] = {
        {"Mo 1/2,Do 1,Mo 5", {"", "", "", "", "3", "1", "3", "1", "3", "1", "3", "1", "16"}},
        {"Mo 1/2,Mo 5,Mo 7-8", {"", "", "5", "5", "5", "5", "5", "5", "5", "5", "5", "5", "50"}},
        {"Di 1,Do 1,Fr 3", {"", "", "", "", "1", "1", "1", "1", "1", "1", "1", "1", "8"}},
    };
    for (const auto& c : cases) {
        course({"Berg, Anna"}, c.plan, 1);
        w = openEntry();
        EXPECT_EQ(hours(w), c.hours) << c.plan;
        ScriptedDialogs d;
        d.allowAnyMessage();
        delete w;
    }
}

TEST_F(AbsenceEntry, APrintoutOfAnotherHalfYearLeavesThePagesTheirDays)
{
    FehlzeitenEingabe* w = openEntry();
    w->ui.rechts->Action();
    const QStringList second = labels(w);
    w->ui.links->Action();
    // The report window lays out the day table for a course of the second half-year.
    FehlzeitenReport::ReportCourse other;
    other.kurs.sem = other.kurs.Hj = 2;
    other.kurs.Schulform = "Gy";
    other.kurs.StuPlan = "Fr 1";
    other.hj = 2;
    FehlzeitenReport::Daten2(gm::TermineDB, other, "01.02.2026", "30.04.2026", 2025, 0);
    w->ui.rechts->Action();
    EXPECT_EQ(labels(w), second);
    EXPECT_EQ(labels(w).mid(0, 3), (QStringList{"Herbstferi", "Herbstferi", "04.11.2025"}));
}

// Each date stands centred over its day's three columns, at the opening width and wider.
TEST_F(AbsenceEntry, DateLabelsStandOverTheirDays)
{
    FehlzeitenEingabe* w = openEntry();
    const int opening = w->width();
    for (int width : {opening, opening + 200, opening + 413}) {
        w->resize(width, w->height());
        QApplication::processEvents();
        Grid* g = w->ui.Listb;
        for (int k = 0; k < 12; ++k) {
            const int first = g->viewport()->mapTo(w, QPoint(g->columnViewportPosition(2 + 3 * k), 0)).x();
            const int span = g->columnWidth(2 + 3 * k) * 3;
            const QRect label = w->ui.Datum[k]->geometry();
            EXPECT_EQ(label.width(), span) << width << " " << k;
            EXPECT_LE(std::abs(label.center().x() - (first + span / 2)), 3) << width << " " << k;
        }
    }
}

TEST_F(AbsenceEntry, ClicksAreSavedReadBackAndTotalled)
{
    FehlzeitenEingabe* w = openEntry();
    clickCell(w, 0, 2 + 3 * 2); // F of 12.08.: 4
    clickCell(w, 0, 2 + 3 * 2); // 3
    clickCell(w, 0, 3 + 3 * 2); // u takes F: 3
    clickCell(w, 0, 4 + 3 * 3); // V of 19.08.: x
    clickCell(w, 1, 4 + 3 * 4); // school event on 26.08.: x, then S with (4)
    clickCell(w, 1, 4 + 3 * 4);
    clickCell(w, 0, 0);         // the hidden and the name column change nothing
    clickCell(w, 0, 1);
    clickCell(w, 0, 38);        // nor do the totals
    EXPECT_EQ(day(w, 0, 2), "3|3|");
    EXPECT_EQ(day(w, 1, 4), "(4)||S");
    EXPECT_EQ(totals(w, 0), "||");
    EXPECT_FALSE(w->sicher());

    QTest::mouseClick(w->ui.Speichern, Qt::LeftButton);
    EXPECT_TRUE(w->sicher());
    EXPECT_EQ(stored(), (QStringList{"Berg, Anna|071|Deutsch 7a|1|12.08.2025|3|F",
                                     "Berg, Anna|071|Deutsch 7a|1|12.08.2025|3|U",
                                     "Berg, Anna|071|Deutsch 7a|1|19.08.2025|1|V",
                                     "Öz, Ümit|071|Deutsch 7a|1|26.08.2025|-4|F"}));
    EXPECT_EQ(totals(w, 0), "3|3|1");
    EXPECT_EQ(totals(w, 1), "||"); // a school event counts in no total

    // Another page and back: the cells come back from the table, totals stay.
    w->ui.rechts->Action();
    EXPECT_EQ(day(w, 0, 2), "||");
    EXPECT_EQ(totals(w, 0), "3|3|1");
    w->ui.links->Action();
    EXPECT_EQ(day(w, 0, 2), "3|3|");
    EXPECT_EQ(day(w, 0, 3), "||x");
    EXPECT_EQ(day(w, 1, 4), "(4)||S");
    const QImage img = w->grab().toImage();
    EXPECT_TRUE(saveShot(img, "absences/FehlzeitenEingabe.png"));
    for (const char* b : {"info1", "Import"})
        expectPictureButton(w, b);
}

TEST_F(AbsenceEntry, CellsClickedBackToWhatIsStoredLeaveNothingUnsaved)
{
    FehlzeitenEingabe* w = openEntry();
    clickCell(w, 0, 2 + 3 * 3); // 19.08.: 4, then 3, 2 stored
    clickCell(w, 0, 2 + 3 * 3);
    clickCell(w, 0, 2 + 3 * 3);
    QTest::mouseClick(w->ui.Speichern, Qt::LeftButton);
    ASSERT_TRUE(w->sicher());
    const struct {
        int row, k, clicks;
        const char* between; // the cells after the first click
    } cases[] = {
        {0, 2, 5, "4||"}, // empty: 4, 3, 2, 1, empty
        {0, 3, 5, "1||"}, // stored 2: 1, empty, 4, 3, 2
    };
    for (const auto& c : cases) {
        const QString before = day(w, c.row, c.k);
        clickCell(w, c.row, 2 + 3 * c.k);
        EXPECT_EQ(day(w, c.row, c.k), c.between) << c.k;
        EXPECT_FALSE(w->sicher()) << c.k;
        for (int i = 1; i < c.clicks; ++i)
            clickCell(w, c.row, 2 + 3 * c.k);
        EXPECT_EQ(day(w, c.row, c.k), before) << c.k;
        EXPECT_TRUE(w->sicher()) << c.k;
    }
    // Another cell changed keeps the page unsaved while one goes back.
    clickCell(w, 2, 2 + 3 * 2);
    clickCell(w, 0, 2 + 3 * 2);
    for (int i = 1; i < 5; ++i)
        clickCell(w, 0, 2 + 3 * 2);
    EXPECT_FALSE(w->sicher());
    for (int i = 1; i < 5; ++i)
        clickCell(w, 2, 2 + 3 * 2);
    EXPECT_TRUE(w->sicher());
    ScriptedDialogs d; // closing asks nothing
    EXPECT_TRUE(w->close());
    EXPECT_TRUE(d.transcript.isEmpty()) << d.transcript.join('\n').toStdString();
}

TEST_F(AbsenceEntry, ABlankNameIsPassedOverAndSchoolEventsKeepTheirHours)
{
    course({"Berg, Anna", "", "Uhl, Max"}, "Di 1-4", 1);
    FehlzeitenEingabe* w = openEntry();
    clickCell(w, 1, 2 + 3 * 2); // the blank row takes no clicks
    EXPECT_EQ(day(w, 1, 2), "||");
    w->ui.Stunden[3]->setText("12");
    clickCell(w, 2, 4 + 3 * 3); // x
    clickCell(w, 2, 4 + 3 * 3); // S with (12)
    clickCell(w, 2, 2 + 3 * 2); // 4
    QTest::mouseClick(w->ui.Speichern, Qt::LeftButton);
    EXPECT_EQ(stored(), (QStringList{"Uhl, Max|071|Deutsch 7a|1|12.08.2025|4|F",
                                     "Uhl, Max|071|Deutsch 7a|1|19.08.2025|-12|F"}));
    EXPECT_EQ(totals(w, 2), "4||");
    w->ui.rechts->Action();
    w->ui.links->Action();
    EXPECT_EQ(day(w, 2, 3), "(12)||S");
}

TEST_F(AbsenceEntry, EveryDateLabelShowsItsWholeText)
{
    addRows({"4|1|F|Weihnachtsferien|22.12.2025|02.01.2026", "5|1|A|Wandertag|12.08.2025|~"});
    FehlzeitenEingabe* w = openEntry();
    for (QLabel* d : w->ui.Datum) { // a system without the narrow sans font of the form
        QFont f = d->font();
        f.setFamily("DejaVu Sans");
        d->setFont(f);
    }
    for (AutoButton* step : {w->ui.rechts, w->ui.rechts, w->ui.links, w->ui.links}) {
        step->Action();
        for (QLabel* d : w->ui.Datum)
            EXPECT_LE(d->fontMetrics().horizontalAdvance(d->text()), d->contentsRect().width())
                << d->text().toStdString() << " on page " << w->start;
    }
    EXPECT_EQ(w->ui.Datum[0]->text(), "Sommerferi");
}

TEST_F(AbsenceEntry, ACourseLoadedElsewhereChangesNothingTheWindowDoes)
{
    FehlzeitenEingabe* w = openEntry();
    // Another window loads another course into the program-wide table.
    course({"Zorn, Eva"}, "Fr 1-2", 2, "09", "Mathematik 9b");
    clickCell(w, 0, 2 + 3 * 2);
    QTest::mouseClick(w->ui.Speichern, Qt::LeftButton);
    EXPECT_EQ(stored(), QStringList{"Berg, Anna|071|Deutsch 7a|1|12.08.2025|4|F"});
    EXPECT_EQ(totals(w, 0), "4||");
    w->ui.rechts->Action();
    w->ui.links->Action();
    EXPECT_EQ(day(w, 0, 2), "4||");
    EXPECT_EQ(w->ui.Semester->text(), "071");
    // The timetable is written from the window's course; the other course keeps its own.
    ScriptedDialogs d;
    d.allowAnyMessage();
    gm::PfadNoten.clear();
    w->ui.KursdatSpeichern->Action();
    // Without the lists' folder no list is offered, and that is said.
    EXPECT_TRUE(d.transcript.contains("Der Pfad zu den Listen ist dem Programm nicht bekannt. "
                                      "Bitte geben Sie ihn zuerst in 'Einstellungen - "
                                      "Pfadeinstellungen' ein. | Der Stundenplan wurde in keine "
                                      "Kursliste eingetragen."))
        << d.transcript.join('\n').toStdString();
    EXPECT_EQ(w->kurs().StuPlan, "Di 1-4");
    EXPECT_EQ(gm::StuPlan, "Fr 1-2");
}

TEST_F(AbsenceEntry, HoursFieldsTakeWholeHoursAndAnEventWithoutHoursKeepsItsMark)
{
    FehlzeitenEingabe* w = openEntry();
    auto type = [](QLineEdit* f, const QString& text) {
        f->selectAll();
        QTest::keyClicks(f, text);
        QTest::keyClick(f, Qt::Key_Return);
    };
    {
        // Decimal hours are no lesson hours: refused, the field keeps its hours.
        ScriptedDialogs d;
        d.message("Stunden am 12.08.2025: \"2.5\" ist keine ganze Stundenzahl von 0 bis 99.");
        d.message("Stunden am 19.08.2025: \"1.5\" ist keine ganze Stundenzahl von 0 bis 99.");
        type(w->ui.Stunden[2], "2.5");
        type(w->ui.Stunden[3], "1.5");
        EXPECT_EQ(d.transcript.value(0), "Stunden am 12.08.2025: \"2.5\" ist keine ganze "
                                         "Stundenzahl von 0 bis 99. | Bitte nur ganze Stunden "
                                         "eintragen.");
    }
    EXPECT_EQ(w->ui.Stunden[2]->text(), "4");
    EXPECT_EQ(w->ui.Stunden[3]->text(), "4");
    {
        // Set without the field being left: the click refuses to step from it.
        ScriptedDialogs d;
        d.message("Stunden am 19.08.2025: \"0.5\" ist keine ganze Stundenzahl");
        w->ui.Stunden[3]->setText("0.5");
        clickCell(w, 0, 2 + 3 * 3);
    }
    EXPECT_EQ(day(w, 0, 3), "||");
    EXPECT_EQ(w->ui.Stunden[3]->text(), "4");
    type(w->ui.Stunden[3], "2");
    w->ui.Stunden[4]->clear(); // a lesson day whose hours were taken out
    clickCell(w, 0, 2 + 3 * 2);
    clickCell(w, 0, 2 + 3 * 2);
    EXPECT_EQ(day(w, 0, 2), "3||");
    clickCell(w, 0, 2 + 3 * 3);
    clickCell(w, 0, 2 + 3 * 3);
    EXPECT_EQ(day(w, 0, 3), "1||");
    clickCell(w, 1, 4 + 3 * 4);
    clickCell(w, 1, 4 + 3 * 4);
    EXPECT_EQ(day(w, 1, 4), "()||S");

    QTest::mouseClick(w->ui.Speichern, Qt::LeftButton);
    // What the grid shows is what is stored.
    EXPECT_EQ(stored(), (QStringList{"Berg, Anna|071|Deutsch 7a|1|12.08.2025|3|F",
                                     "Berg, Anna|071|Deutsch 7a|1|19.08.2025|1|F",
                                     "Öz, Ümit|071|Deutsch 7a|1|26.08.2025|0|S"}));
    EXPECT_EQ(totals(w, 0), "4||");
    EXPECT_EQ(totals(w, 1), "||");
    w->ui.rechts->Action();
    w->ui.links->Action();
    EXPECT_EQ(day(w, 0, 2), "3||");
    EXPECT_EQ(day(w, 0, 3), "1||");
    EXPECT_EQ(day(w, 1, 4), "()||S");
}

TEST_F(AbsenceEntry, HugeLessonHoursAreRefusedAndThePagesKeepTheirTotal)
{
    FehlzeitenEingabe* w = openEntry();
    {
        ScriptedDialogs d;
        d.message("Stunden am Di: \"99999999999\" ist keine ganze Stundenzahl von 0 bis 99.");
        w->ui.Stund1->setText("99999999999");
        w->ui.rechts->Action(); // refused before the page changes
    }
    EXPECT_EQ(w->start, 0);
    EXPECT_EQ(w->ui.Stund1->text(), "4");
    w->ui.rechts->Action();
    EXPECT_EQ(w->ui.Stunden[12]->text(), "80"); // two days of the autumn holidays
    w->ui.links->Action();
    EXPECT_EQ(w->ui.Stunden[12]->text(), "40");
}

// The hours total is the lessons held through the page shown: a day set to 0 hours (or left
// empty) counts none, at once and after paging back from a page where one was.
TEST_F(AbsenceEntry, TheHoursTotalIsTheLessonsHeld)
{
    FehlzeitenEingabe* w = openEntry();
    auto type = [](QLineEdit* f, const QString& text) {
        f->selectAll();
        QTest::keyClicks(f, text);
        QTest::keyClick(f, Qt::Key_Return);
    };
    ASSERT_EQ(w->ui.Stunden[12]->text(), "40"); // ten Tuesdays of four lessons
    type(w->ui.Stunden[2], "0");
    EXPECT_EQ(w->ui.Stunden[12]->text(), "36");
    type(w->ui.Stunden[3], "2");
    EXPECT_EQ(w->ui.Stunden[12]->text(), "34");
    w->ui.rechts->Action();
    ASSERT_EQ(w->start, 1);
    EXPECT_EQ(w->ui.Stunden[12]->text(), "80"); // page 0 as the timetable has it again
    type(w->ui.Stunden[2], "0");
    type(w->ui.Stunden[3], "1");
    EXPECT_EQ(w->ui.Stunden[12]->text(), "73");
    w->ui.links->Action();
    EXPECT_EQ(w->start, 0);
    EXPECT_EQ(hours(w), (QStringList{"", "", "4", "4", "4", "4", "4", "4", "4", "4", "4", "4", "40"}));
}

// The entry of a SEK I course opens its list dialogs ("Stdn speich.", "Kursliste laden") in the
// SEK I list folder, also after another window read an upper-school list; the report window
// likewise.
TEST_F(AbsenceEntry, TheListDialogsStartInTheFolderOfTheCoursesKind)
{
    QDir(dir()).mkpath("SekI");
    QDir(dir()).mkpath("Oberstufe");
    const QString seki = writeCourseList("SekI/071-K Deu 7a (Xy).txt",
                                         "Gy;1;Klasse 7;K;0;Deutsch 7a;Frau Xylander;4;Di 1-4",
                                         {"Berg, Anna;7a"});
    const QString upper = writeCourseList("Oberstufe/S1-GK Bio 2 (X).txt",
                                          "Gy;1;S1;K;0;Biologie 2;Frau X;4;Mo 1/2;0;;;40:60;;;"
                                          "Zellen;60;-1;HH",
                                          {"Kahn, Tom;S1"});
    {
        ScriptedDialogs quiet;
        quiet.allowAnyMessage();
        ASSERT_TRUE(gm::LeseDaten("UTF-8", upper));
        ASSERT_TRUE(gm::LeseDaten("UTF-8", seki));
    }
    ASSERT_TRUE(gm::SEKI);
    FehlzeitenEingabe* w = openEntry();
    FehlzeitenDrucken* report = FehlzeitenDrucken::instance();
    {
        // another window reads the upper-school list again
        ScriptedDialogs quiet;
        quiet.allowAnyMessage();
        ASSERT_TRUE(gm::LeseDaten("UTF-8", upper));
    }
    ASSERT_FALSE(gm::SEKI);
    const QString sekiFolder = QDir::toNativeSeparators(QFileInfo(seki).absolutePath());
    {
        FolderDialogs d;
        d.openFile("", "Wählen Sie die Kursliste");
        w->ui.KursdatSpeichern->Action();
        d.openFile("", "Wählen Sie eine Kursliste");
        w->ui.Import->Action();
        d.openFile("", "Wählen Sie eine Kursliste");
        report->ui.Import->click();
        EXPECT_EQ(d.folders, (QStringList{sekiFolder, sekiFolder, sekiFolder}));
    }
    delete report;
}

// Lessons typed into "Stund1" (Return pressed or not) go into no list until "Stdn speich.":
// closing or loading another course asks, naming the timetable; typed back, nothing is asked;
// a value the field refuses is named and the window stays.
TEST_F(AbsenceEntry, ATimetableTypedAndNotStoredIsAskedForOnClosingAndLoading)
{
    FehlzeitenEingabe* w = openEntry();
    w->activateWindow();
    auto typeOpen = [](QLineEdit* f, const QString& text) {
        f->setFocus();
        f->selectAll();
        QTest::keyClicks(f, text);
    };
    typeOpen(w->ui.Stund1, "3");
    {
        ScriptedDialogs d;
        d.message("Der Stundenplan „Di 1-3“ ist in keine Kursliste eingetragen.", "Abbrechen");
        EXPECT_FALSE(w->close());
        EXPECT_EQ(d.transcript.value(0), "Der Stundenplan „Di 1-3“ ist in keine Kursliste "
                                         "eingetragen. | Nur „Stdn speich.“ trägt ihn in eine "
                                         "Kursliste ein. Soll das Fenster trotzdem geschlossen "
                                         "werden?");
        d.message("Der Stundenplan „Di 1-3“ ist in keine Kursliste eingetragen.", "Abbrechen");
        w->ui.Import->Action(); // no list dialog follows
    }
    EXPECT_TRUE(FehlzeitenEingabe::exists());
    typeOpen(w->ui.Stund1, "abc");
    {
        ScriptedDialogs d;
        d.message("Stunden am Di: \"abc\" ist keine ganze Stundenzahl von 0 bis 99.");
        EXPECT_FALSE(w->close());
    }
    EXPECT_EQ(w->ui.Stund1->text(), "3");
    typeOpen(w->ui.Stund1, "4"); // back to the timetable as read
    {
        ScriptedDialogs d; // nothing is asked
        d.openFile("", "Wählen Sie eine Kursliste");
        w->ui.Import->Action();
    }
    // Stored into a list, the timetable is asked for no more.
    gm::PfadNoten = dir();
    const QString list = writeCourseList("Kurs.txt", "Gy;1;Klasse 7;K;0;Deutsch 7a;Frau X;4;Di 1-4",
                                         {"Berg, Anna;7a"});
    typeOpen(w->ui.Stund1, "1");
    {
        ScriptedDialogs d;
        d.openFile(list, "Wählen Sie die Kursliste");
        d.message("Die Datei \"Kurs.txt\" gibt es schon", "Ersetzen");
        w->ui.KursdatSpeichern->Action();
    }
    ASSERT_EQ(QString::fromUtf8(readFile("Kurs.txt")).section('\n', 0, 0).trimmed(),
              "Gy;1;Klasse 7;K;0;Deutsch 7a;Frau X;4;Di 1");
    {
        ScriptedDialogs d;
        d.openFile("", "Wählen Sie eine Kursliste");
        w->ui.Import->Action();
    }
    typeOpen(w->ui.Stund1, "2");
    {
        ScriptedDialogs d;
        d.message("Der Stundenplan „Di 1/2“ ist in keine Kursliste eingetragen.", "Schließen");
        EXPECT_TRUE(w->close());
    }
    EXPECT_FALSE(FehlzeitenEingabe::exists());
}

TEST_F(AbsenceEntry, ASaveWritesOnlyTheDaysThePageChanged)
{
    FehlzeitenEingabe* w = openEntry();
    // Another program in the same folder stores an absence after this page was filled.
    Database other;
    ASSERT_TRUE(other.open(AbsenceDatabase::path()));
    ASSERT_TRUE(other.exec("INSERT INTO SchFehlz (SchName, Stufe, KursName, Semester, FehlzDatum, "
                           "FehlzStdn, FehlzArt) VALUES ('Berg, Anna', '071', 'Deutsch 7a', 1, "
                           "'12.08.2025', 2, 'F')"));
    clickCell(w, 1, 2 + 3 * 3); // Öz on 19.08.
    QTest::mouseClick(w->ui.Speichern, Qt::LeftButton);
    EXPECT_EQ(stored(), (QStringList{"Berg, Anna|071|Deutsch 7a|1|12.08.2025|2|F",
                                     "Öz, Ümit|071|Deutsch 7a|1|19.08.2025|4|F"}));
    EXPECT_EQ(totals(w, 0), "2||");
    // On a day changed here only the changed cell is written: the other F stays, and a
    // cell changed here is written as it shows.
    clickCell(w, 0, 4 + 3 * 2);
    QTest::mouseClick(w->ui.Speichern, Qt::LeftButton);
    EXPECT_EQ(stored(), (QStringList{"Berg, Anna|071|Deutsch 7a|1|12.08.2025|2|F",
                                     "Öz, Ümit|071|Deutsch 7a|1|19.08.2025|4|F",
                                     "Berg, Anna|071|Deutsch 7a|1|12.08.2025|1|V"}));
    clickCell(w, 0, 2 + 3 * 2); // F: the lesson hours, over the other program's 2
    clickCell(w, 1, 2 + 3 * 3); // Öz: 4 to 3
    QTest::mouseClick(w->ui.Speichern, Qt::LeftButton);
    EXPECT_EQ(stored(), (QStringList{"Berg, Anna|071|Deutsch 7a|1|12.08.2025|1|V",
                                     "Berg, Anna|071|Deutsch 7a|1|12.08.2025|4|F",
                                     "Öz, Ümit|071|Deutsch 7a|1|19.08.2025|3|F"}));
}

TEST_F(AbsenceEntry, ALockedDatabaseSaysSoAndKeepsTheEntriesUnsaved)
{
    FehlzeitenEingabe* w = openEntry();
    Database other;
    ASSERT_TRUE(other.open(AbsenceDatabase::path()));
    ASSERT_TRUE(other.exec("BEGIN IMMEDIATE"));
    clickCell(w, 0, 2 + 3 * 2);
    QElapsedTimer t;
    t.start();
    {
        ScriptedDialogs d;
        d.message("Datenbankfehler: Die Datenbank wird gerade von einem anderen Programm benutzt.");
        QTest::mouseClick(w->ui.Speichern, Qt::LeftButton);
    }
    EXPECT_LT(t.elapsed(), 5000);
    EXPECT_FALSE(w->sicher());
    EXPECT_EQ(day(w, 0, 2), "4||");
    ASSERT_TRUE(other.exec("ROLLBACK"));
    EXPECT_TRUE(stored().isEmpty());
    QTest::mouseClick(w->ui.Speichern, Qt::LeftButton); // free again: stored
    EXPECT_EQ(stored(), QStringList{"Berg, Anna|071|Deutsch 7a|1|12.08.2025|4|F"});
}

TEST_F(AbsenceEntry, AFailingSaveKeepsThePageAndItsEntries)
{
    ASSERT_TRUE(db().exec("CREATE TRIGGER refuse BEFORE INSERT ON SchFehlz WHEN NEW.SchName = "
                          "'Öz, Ümit' BEGIN SELECT RAISE(ABORT, 'voll'); END"));
    FehlzeitenEingabe* w = openEntry();
    clickCell(w, 0, 2 + 3 * 2);
    clickCell(w, 1, 2 + 3 * 2);
    {
        ScriptedDialogs d;
        d.message("Datenbankfehler: voll");
        w->ui.rechts->Action();
    }
    EXPECT_EQ(w->start, 0);
    EXPECT_EQ(day(w, 0, 2), "4||");
    EXPECT_EQ(day(w, 1, 2), "4||");
    EXPECT_TRUE(stored().isEmpty());
    EXPECT_FALSE(w->sicher());
    {
        ScriptedDialogs d; // the transfer stops at the failed save
        d.message("Datenbankfehler: voll");
        w->ui.Speichern1->Action();
    }
    EXPECT_FALSE(NotenSEKI::exists());
    EXPECT_EQ(KalenderDat::FehlzeitDaten[0][1], "");
    EXPECT_EQ(day(w, 1, 2), "4||");

    // Closing: "Daten sichern" fails again, so the window stays open.
    {
        ScriptedDialogs d;
        d.message("Wollen Sie das Fenster wirklich schließen?", "Daten sichern");
        d.message("Datenbankfehler: voll");
        EXPECT_FALSE(w->close());
        // the question names the students whose days are not saved
        EXPECT_TRUE(d.transcript.value(0).contains("Nicht gesichert:\nFehlzeiten: Berg, Anna; Öz, Ümit"))
            << d.transcript.value(0).toStdString();
    }
    EXPECT_TRUE(w->isVisible());
    ASSERT_TRUE(db().exec("DROP TRIGGER refuse"));
    {
        ScriptedDialogs d;
        d.message("Wollen Sie das Fenster wirklich schließen?", "Daten sichern");
        EXPECT_TRUE(w->close());
    }
    EXPECT_EQ(stored().size(), 2);
}

TEST_F(AbsenceEntry, StudentsOfTheSameNameAreLeftAlone)
{
    course({"Berg, Anna", "Kahn, Tom", "Kahn, Tom"}, "Di 1-4", 1);
    FehlzeitenEingabe* w = nullptr;
    {
        ScriptedDialogs d;
        d.message("Im Kurs stehen mehrere Schüler mit demselben Namen: Kahn, Tom");
        w = openEntry();
    }
    {
        ScriptedDialogs d; // the first click says why, later ones say nothing
        d.message("der Name steht mehrmals im Kurs");
        clickCell(w, 1, 2 + 3 * 2);
        clickCell(w, 2, 2 + 3 * 2);
    }
    clickCell(w, 0, 2 + 3 * 2);
    EXPECT_EQ(day(w, 1, 2), "||");
    QTest::mouseClick(w->ui.Speichern, Qt::LeftButton);
    EXPECT_EQ(stored(), QStringList{"Berg, Anna|071|Deutsch 7a|1|12.08.2025|4|F"});
}

TEST_F(AbsenceEntry, SecondHalfYearAndTheEarlierStartOfSemesterFour)
{
    course({"Berg, Anna"}, "Mo 1/2", 2, "S");
    FehlzeitenEingabe* w = openEntry();
    EXPECT_EQ(w->halfYear(), 2);
    EXPECT_EQ(w->tagestabelle().tagBeginn, "02.02.2026");
    // The winter holidays began before the table: its first days are school-free.
    EXPECT_EQ(labels(w).mid(0, 2), (QStringList{"Winterferi", "09.02.2026"}));
    delete w;

    gm::frueher = -14;
    course({"Berg, Anna"}, "Mo 1/2", 4, "S");
    w = openEntry();
    EXPECT_EQ(w->tagestabelle().tagBeginn, "19.01.2026");
    EXPECT_EQ(w->ui.Semester->text(), "S2");
    EXPECT_EQ(labels(w).mid(0, 4), (QStringList{"19.01.2026", "Winterferi", "Winterferi",
                                                "09.02.2026"}));
    clickCell(w, 0, 2);
    QTest::mouseClick(w->ui.Speichern, Qt::LeftButton);
    EXPECT_EQ(stored(), QStringList{"Berg, Anna|S2|Deutsch 7a|2|19.01.2026|2|F"});
    EXPECT_EQ(totals(w, 0), "2||");
}

TEST_F(AbsenceEntry, LoadingAnotherCourseAsksForUnsavedEntries)
{
    FehlzeitenEingabe* w = openEntry();
    clickCell(w, 0, 2 + 3 * 2);
    {
        ScriptedDialogs d; // keep the page: the save runs, then the open dialog is cancelled
        d.message("Die Fehlzeiten der angezeigten Seite sind noch nicht gesichert.", "Daten sichern");
        d.openFile("");
        w->ui.Import->Action();
    }
    EXPECT_EQ(stored().size(), 1);
    EXPECT_EQ(w->ui.Listb->rowCount(), 3);
    clickCell(w, 0, 2 + 3 * 3);
    {
        ScriptedDialogs d;
        d.message("Die Fehlzeiten der angezeigten Seite sind noch nicht gesichert.", "Verwerfen");
        d.openFile("");
        w->ui.Import->Action();
    }
    EXPECT_EQ(stored().size(), 1);
    // Closing with nothing unsaved asks nothing.
    w->ui.rechts->Action();
    ScriptedDialogs d;
    EXPECT_TRUE(w->close());
}

TEST_F(AbsenceEntry, TheExportListsTheStoredRowsOfTheWindowsCourse)
{
    course({"Berg, Anna", "Öz, Ümit", "", "O'Neill, Sam"}, "Di 1-4", 1);
    const QString list = gm::pfad;
    // the names came from a half-year list
    CurrentCourse::ohneDatei(Kurs::fromGlobals(), path("Halbjahr/h-Deu 7a.txt"));
    FehlzeitenEingabe* w = openEntry();
    clickCell(w, 0, 2 + 3 * 2);
    clickCell(w, 0, 3 + 3 * 2);
    clickCell(w, 0, 4 + 3 * 2);
    clickCell(w, 3, 4 + 3 * 3);
    clickCell(w, 3, 4 + 3 * 3);
    clickCell(w, 1, 2 + 3 * 4); // typed after the save: not exported
    QTest::mouseClick(w->ui.Speichern, Qt::LeftButton);
    clickCell(w, 1, 2 + 3 * 4);
    // Rows of another course or half-year stay out.
    ASSERT_TRUE(db().exec("INSERT INTO SchFehlz VALUES ('Berg, Anna', '072', 'Deutsch 7a', 2, "
                          "'03.03.2026', 5, 'F')"));
    ASSERT_TRUE(db().exec("INSERT INTO SchFehlz VALUES ('Berg, Anna', '071', 'Mathe 7a', 1, "
                          "'03.03.2026', 5, 'F')"));
    Kurs other = Kurs::fromGlobals(); // loaded elsewhere meanwhile
    other.KursNam = "ein anderer Kurs";
    CurrentCourse::ohneDatei(other, path("Halbjahr/H-091-K Mat 2 (Zz).txt"));
    {
        ScriptedDialogs d;
        d.saveFile(path("Fehlz.txt"), "Sichern Sie die Daten.");
        w->ui.exportButton->Action();
        EXPECT_EQ(d.transcript, QStringList{"save: Sichern Sie die Daten. [Fehlz-Deu 7a.txt]"});
    }
    EXPECT_EQ(readFile("Fehlz.txt"), "1;071;;Deutsch 7a;\n"
                                     "Berg, Anna;F;12.08.2025;4\n"
                                     "Berg, Anna;U;12.08.2025;4\n"
                                     "Berg, Anna;V;12.08.2025;1\n"
                                     "Öz, Ümit;F;26.08.2025;4\n"
                                     "O'Neill, Sam;F;19.08.2025;-4\n");
    // The export file is no course list: the list file last read stays the one named.
    EXPECT_EQ(gm::pfad, list);
}

// The window and the export name the course's stage as its other lists do: a course list whose
// name gives no stage takes the stage its header names, in the short or the long form; the
// stage of the name goes before any other.
TEST_F(AbsenceEntry, TheStageShownAndExportedIsTheOneTheCourseHas)
{
    const struct {
        const char* name;
        const char* feld3;
        const char* stufe;
    } cases[] = {
        {"Deu 7a (Xy).txt", "Klasse 7", "071"},
        {"Deu 7a (Xy).txt", "071", "071"},
        {"Deu 7a (Xy).txt", "Deutsch", "1"},
        {"081-K Deu 1 (Xy).txt", "Klasse 7", "081"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " / " + c.feld3);
        const QString file = writeCourseList(c.name, QString("Gy;1;%1;K;0;Deutsch 7a;Frau Xylander;4;Di 1-4;0;;;;;;;;;").arg(c.feld3),
                                             {"Berg, Anna;7a"});
        {
            ScriptedDialogs d;
            d.allowAnyMessage();
            ASSERT_TRUE(gm::LeseDaten("UTF-8", file));
        }
        FehlzeitenEingabe* w = openEntry();
        EXPECT_EQ(w->ui.Semester->text(), QString(c.stufe));
        QFile::remove(path("Fehlz.txt")); // the last case's export
        {
            ScriptedDialogs d;
            d.saveFile(path("Fehlz.txt"), "Sichern Sie die Daten.");
            w->ui.exportButton->Action();
        }
        EXPECT_EQ(readFile("Fehlz.txt"), QString("1;%1;;Deutsch 7a;\n").arg(c.stufe).toUtf8());
        ScriptedDialogs d;
        d.allowAnyMessage();
        delete w;
    }
}

// The export over an existing file it did not write asks first, naming what the file is;
// "Abbrechen" (the default) leaves it as it is. A file it wrote is written again unasked,
// unless another program changed it since.
TEST_F(AbsenceEntry, TheExportAsksOverAFileItDidNotWriteNamingWhatItIs)
{
    FehlzeitenEingabe* w = openEntry();
    const QByteArray exported = "1;071;;Deutsch 7a;\n";
    const struct {
        const char* name;
        QByteArray bytes;
        const char* kind;
    } cases[] = {
        {"A1-T.txt",
         "StS;081;K;Mathematik 1;Herr Xy;1;P\nA1;A2;;;;;;;;\n10;10;;;;;;;;\n85;70;55;40;25;10;\n"
         "Adam, Eva;9;9;;;;;;;;;18;E1 \n",
         "eine Klausurliste"},
        {"H-Mat 8a.txt", "Gy;082;K;Mathematik 8a;Herr Xy;N\nKA 1;KA 2;;;;;;;;;;;;\n50;50;;;;;;;;;;;;\n"
                         "Beispiel, Jana;2;4;;;;;;;;;;;;\n",
         "eine Halbjahresliste"},
        {"081-K Deu 1 (Xy).txt",
         "Gy;1;Klasse 8;K;0;Deutsch 8a;Herr Xy;4;Mo 1/2;;;;;;;;;;\nBerg, Anna;8a\n", "eine Kursliste"},
        {"Fehlz-alt.txt", "2;072;;Deutsch 7a;\nBerg, Anna;F;03.03.2026;2\n", "eine Fehlzeitenliste"},
        {"Notiz.txt", "Elternabend am Dienstag\n", "eine Textdatei"},
        {"Leer.txt", "", "eine leere Datei"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = writeFile(c.name, c.bytes);
        const QString question = QString("Die Datei \"%1\" gibt es schon: %2, die dieses Fenster "
                                         "nicht geschrieben hat. Wollen Sie sie durch die "
                                         "Fehlzeiten ersetzen?")
                                     .arg(c.name, c.kind);
        {
            ScriptedDialogs d;
            d.saveFile(file, "Sichern Sie die Daten.");
            d.message(question, "Abbrechen");
            w->ui.exportButton->Action();
            ASSERT_EQ(d.messages().size(), 1);
            EXPECT_EQ(d.messages()[0], question + " | Beim Ersetzen geht verloren, was in der Datei "
                                                  "steht. Mit \"Abbrechen\" bleibt die Datei, wie "
                                                  "sie ist.\n" + QDir::toNativeSeparators(file));
        }
        EXPECT_EQ(readFile(c.name), c.bytes);
    }
    // Replaced when the teacher says so; then the window's own file, written again unasked.
    const QString file = path("A1-T.txt");
    {
        ScriptedDialogs d;
        d.saveFile(file, "Sichern Sie die Daten.");
        d.message("Die Datei \"A1-T.txt\" gibt es schon: eine Klausurliste", "Ersetzen");
        w->ui.exportButton->Action();
    }
    EXPECT_EQ(readFile("A1-T.txt"), exported);
    {
        ScriptedDialogs d; // nothing asked
        d.saveFile(file, "Sichern Sie die Daten.");
        w->ui.exportButton->Action();
    }
    EXPECT_EQ(readFile("A1-T.txt"), exported);
    // Changed by another program since: the question names what it changed.
    writeFile("A1-T.txt", exported + "Berg, Anna;F;12.08.2025;4\n");
    {
        ScriptedDialogs d;
        d.saveFile(file, "Sichern Sie die Daten.");
        d.message("Die Datei \"A1-T.txt\"", "Abbrechen");
        w->ui.exportButton->Action();
        EXPECT_TRUE(d.shown("Zeile in der Datei neu: \"Berg, Anna;F;12.08.2025;4\"; beim Ersetzen "
                            "fehlt sie wieder"))
            << d.transcript.join("\n").toStdString();
    }
    EXPECT_EQ(readFile("A1-T.txt"), exported + "Berg, Anna;F;12.08.2025;4\n");
}

// What the export wrote is what it knows of its file: a line another program adds right after
// the write is named at the next export.
TEST_F(AbsenceEntry, ALineAddedRightAfterTheExportIsNamedAtTheNext)
{
    FehlzeitenEingabe* w = openEntry();
    const QString file = path("Fehlz.txt");
    struct NoHook {
        ~NoHook() { FileIO::setAfterWrite({}); }
    } noHook;
    FileIO::setAfterWrite([](const QString& p) {
        FileIO::setAfterWrite({});
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::Append));
        f.write("Berg, Anna;F;12.08.2025;4\n");
    });
    {
        ScriptedDialogs d;
        d.saveFile(file, "Sichern Sie die Daten.");
        w->ui.exportButton->Action();
    }
    const QByteArray theirs = readFile("Fehlz.txt");
    ASSERT_TRUE(theirs.endsWith("Berg, Anna;F;12.08.2025;4\n"));
    ScriptedDialogs d;
    d.saveFile(file, "Sichern Sie die Daten.");
    d.message("Die Datei \"Fehlz.txt\"", "Abbrechen");
    w->ui.exportButton->Action();
    EXPECT_TRUE(d.shown("Zeile in der Datei neu: \"Berg, Anna;F;12.08.2025;4\"")) << d.transcript.join("\n").toStdString();
    EXPECT_EQ(readFile("Fehlz.txt"), theirs);
}

TEST_F(AbsenceEntry, TheExportIsNamedAfterTheListTheWindowsCourseCameFrom)
{
    const QString list = path("081-K Deu 1 (Xy).txt");
    CurrentCourse::ausDatei(Kurs::fromGlobals(), list, FileStamp::of(list), "UTF-8");
    FehlzeitenEingabe* w = openEntry();
    ASSERT_TRUE(FileStamp::of(list).isFile(w->shownCourse().datei));
    const QString other = path("092-K Eng 1 (Zz).txt"); // a list read after
    CurrentCourse::ausDatei(Kurs::fromGlobals(), other, FileStamp::of(other), "UTF-8");
    ScriptedDialogs d;
    d.saveFile("", "Sichern Sie die Daten.");
    w->ui.exportButton->Action();
    EXPECT_EQ(d.transcript,
              QStringList{"save: Sichern Sie die Daten. [Fehlz-081-K Deu 1 (Xy).txt]"});
}

// A course of the names of a half-year list names its export after that list, whatever test
// list the half-year window imported since.
TEST_F(AbsenceEntry, TheExportOfACourseOfNamesIsNamedAfterItsList)
{
    const QString half = writeFile("Halbjahr/H-Deu 7a.txt",
                                   QByteArray("Gy;071;K;Deutsch 7a;Frau Xylander;N\n"
                                              "KA 1(s);KA 2;mdl;;;;;;;;;;;\n"
                                              "30;30;40;;;;;;;;;;;\n"
                                              "Berg, Anna;2;3-;1-;;;;;;;;;;;\n"));
    const QString test = writeFile("Arbeiten/A1-Mat 7b.txt",
                                   QByteArray("Gy;071;K;Mathematik 7b;Herr Xy;1;P\n"
                                              "A1;A2;;;;;;;;\n10;10;;;;;;;;\n"
                                              "85;70;55;40;25;10;\n"
                                              "Berg, Anna;9;9;;;;;;;;;18;1 \n"));
    NotenHalbjahr* h = nullptr;
    {
        ScriptedDialogs d;
        d.allowAnyMessage();
        d.message("Soll eine Halbjahresliste geladen oder eine neu erstellt werden?", "Laden");
        d.openFile(half, "Wählen Sie eine Datei");
        h = NotenHalbjahr::instance();
        h->show();
    }
    ASSERT_EQ(CurrentCourse::liste(), QDir::fromNativeSeparators(half));
    {
        // the half-year window imports a class test's grades
        ScriptedDialogs d;
        d.allowAnyMessage();
        h->ui.ImEx[0]->setChecked(true);
        d.openFile(test, "Wählen Sie die Datei mit den Noten der Arbeit");
        QTest::mouseClick(h->ui.impor, Qt::LeftButton);
    }
    FehlzeitenEingabe* w = openEntry();
    ASSERT_EQ(w->ui.Listb->Cell(0, 1), "Berg, Anna");
    {
        ScriptedDialogs d;
        d.saveFile("", "Sichern Sie die Daten.");
        w->ui.exportButton->Action();
        EXPECT_EQ(d.transcript, QStringList{"save: Sichern Sie die Daten. [Fehlz-Deu 7a.txt]"});
    }
    ScriptedDialogs quiet;
    quiet.allowAnyMessage();
    delete h;
}

TEST(AbsenceExportName, FromTheListFileUsedLast)
{
    const struct {
        const char *from, *to;
    } cases[] = {{"", "Fehlz-"},
                 {"H-abc.txt", "Fehlz-abc.txt"},
                 {"h-abc.txt", "Fehlz-abc.txt"},
                 {"Kl-abc.txt", "Fehlz-abc.txt"},
                 {"Fehlz-abc.txt", "Fehlz-abc.txt"},
                 {"A2-abc.txt", "Fehlz-A2-abc.txt"}};
    for (const auto& c : cases)
        EXPECT_EQ(AbsenceRecords::exportName(c.from), c.to) << c.from;
}

TEST_F(AbsenceEntry, ClosingOneWindowLeavesTheOtherWriting)
{
    DatenKalender* cal = open();
    FehlzeitenEingabe* w = openEntry();
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(FehlzeitenEingabe::exists());
    QTest::keyClicks(cal->ui.Datum1, "05.11.2025");
    QTest::mouseClick(cal->ui.TerminSpeichern, Qt::LeftButton); // no message: it is stored
    EXPECT_EQ(rows().last(), "4|1|A||05.11.2025|");

    w = openEntry();
    cal->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(DatenKalender::exists());
    // The absence entry saves on the same connection.
    clickCell(w, 0, 2 + 3 * 2);
    QTest::mouseClick(w->ui.Speichern, Qt::LeftButton);
    EXPECT_EQ(stored().size(), 1);
}

TEST_F(AbsenceEntry, TheTransferFillsTheSekiAbsenceCellsOfEachStudentsHalfYear)
{
    struct Case {
        int sem;
        int first; // first absence cell of the half-year in the SEK I table
        int other;
    };
    for (const Case c : {Case{1, 2, 13}, Case{2, 13, 2}}) {
        SCOPED_TRACE(c.sem);
        QDir().mkpath(path("SEK I"));
        gm::PfadNoten = path("SEK I");
        PrintSettings::druckfenster = false;
        // Uhl: 9 in the absence fields 4 to 6 of half-year 1, 8 in those of half-year 2 (15 to
        // 17); Wolf: 5 in those of the other half-year, none now.
        QStringList uhl(17), wolf(17);
        uhl[0] = "Uhl, Max";
        wolf[0] = "Wolf, Ida";
        uhl[1] = wolf[1] = "7a";
        for (int f = 4; f <= 6; ++f) {
            uhl[f - 1] = "9";
            uhl[f + 11 - 1] = "8";
            wolf[f + (c.sem == 2 ? 11 : 0) - 1] = "5";
        }
        course({"Berg, Anna", "", uhl.join(u';'), wolf.join(u';')}, "Di 1-4", c.sem);
        FehlzeitenEingabe* w = openEntry();
        const qsizetype before = stored().size();
        clickCell(w, 0, 2 + 3 * 3); // Berg: 4, then 3
        clickCell(w, 0, 2 + 3 * 3);
        clickCell(w, 2, 2 + 3 * 4); // Uhl: 4 absent, 4 unexcused, late once
        clickCell(w, 2, 3 + 3 * 4);
        clickCell(w, 2, 4 + 3 * 5);
        {
            ScriptedDialogs d; // no question: the totals go over after the save
            w->ui.Speichern1->Action();
        }
        EXPECT_TRUE(w->sicher());
        EXPECT_EQ(stored().size() - before, 4);
        EXPECT_EQ(totals(w, 2), "4|4|1"); // totals of the page just saved
        EXPECT_EQ(KalenderDat::FehlzeitDaten[0][1], "3");
        EXPECT_EQ(KalenderDat::FehlzeitDaten[1][1], "");
        EXPECT_EQ((QStringList{KalenderDat::FehlzeitDaten[2][1], KalenderDat::FehlzeitDaten[2][2],
                               KalenderDat::FehlzeitDaten[2][3]}),
                  (QStringList{"4", "4", "1"}));

        ASSERT_TRUE(NotenSEKI::exists());
        NotenSEKI* s = NotenSEKI::existing();
        EXPECT_TRUE(s->isVisible());
        EXPECT_FALSE(s->sicher());
        const SekiGrid* g = s->ui.Listb;
        ASSERT_EQ(g->rowCount(), 3); // the blank line has no row there
        auto cells = [g](int row, int first) {
            return g->text(row, first) + "|" + g->text(row, first + 1) + "|" + g->text(row, first + 2);
        };
        EXPECT_EQ(g->text(1, 0), "Uhl, Max");
        EXPECT_EQ(cells(0, c.first), "3||");
        EXPECT_EQ(cells(1, c.first), "4|4|1");
        EXPECT_EQ(cells(2, c.first), "||");
        EXPECT_EQ(cells(1, c.other), c.sem == 1 ? "8|8|8" : "9|9|9");
        TearDown();
        SetUp();
    }
}

TEST_F(AbsenceEntry, TheTransferLeavesOtherCoursesAndAMissingFolderAlone)
{
    PrintSettings::druckfenster = false;
    course({"Berg, Anna", "Öz, Ümit", "O'Neill, Sam"}, "Di 1-4", 1, "07", "Deutsch 7a", false);
    gm::PfadNoten.clear(); // no list folder set, and none remembered from a list file read
    FehlzeitenEingabe* w = openEntry();
    clickCell(w, 0, 2 + 3 * 2);
    {
        ScriptedDialogs d;
        d.message("Der Pfad zu den Listen ist dem Programm nicht bekannt.");
        w->ui.Speichern1->Action();
    }
    EXPECT_FALSE(NotenSEKI::exists());
    EXPECT_EQ(stored().size(), 1);
    EXPECT_EQ(KalenderDat::FehlzeitDaten[0][1], "4");

    QDir().mkpath(path("SEK I"));
    gm::PfadNoten = path("SEK I");
    course({"Berg, Anna", "Öz, Ümit", "O'Neill, Sam"}, "Di 1-4", 1, "07", "Mathe 7b"); // loaded meanwhile
    {
        ScriptedDialogs d;
        d.message("Geladen ist ein anderer Kurs als \"Deutsch 7a\".");
        w->ui.Speichern1->Action();
    }
    EXPECT_FALSE(NotenSEKI::exists());

    NotenSEKI* s = NotenSEKI::instance(); // showing that other course
    ASSERT_EQ(s->ui.Listb->rowCount(), 3);
    {
        ScriptedDialogs d;
        d.message("Das Fenster der Zeugnisnoten zeigt einen anderen Kurs als \"Deutsch 7a\".");
        w->ui.Speichern1->Action();
    }
    EXPECT_TRUE(s->sicher());
    EXPECT_EQ(s->ui.Listb->text(0, 2), "");
}

// The window going while an hours field holds a typed text checks nothing and shows nothing:
// its members are gone before its fields end their edit.
TEST_F(AbsenceEntry, GoingWhileAnHoursFieldIsTypedIntoChecksNothing)
{
    FehlzeitenEingabe* w = openEntry();
    w->activateWindow();
    w->ui.Stunden[2]->setFocus();
    w->ui.Stunden[2]->selectAll();
    QTest::keyClicks(w->ui.Stunden[2], "abc");
    ASSERT_TRUE(w->ui.Stunden[2]->hasFocus());
    ScriptedDialogs d; // no message is expected
    delete w;
    EXPECT_TRUE(d.messages().isEmpty()) << d.messages().join('|').toStdString();
    EXPECT_FALSE(FehlzeitenEingabe::exists());
}

// The upper school keeps its stage code over both years: semester 3 stores its rows as
// semester 1 did a year before. The half-year's totals, sheet and export are of its own days.
TEST_F(AbsenceEntry, TheHalfYearCountsNoRowOfTheSameHalfYearAYearBefore)
{
    course({"Berg, Anna"}, "Di 1-4", 3, "S");
    for (const char* row : {"'09.09.2024', 3, 'F'", "'09.09.2024', 3, 'U'", "'09.09.2024', 1, 'V'",
                            "'16.09.2025', 2, 'F'"})
        ASSERT_TRUE(db().exec(QString("INSERT INTO SchFehlz VALUES ('Berg, Anna', 'S1', "
                                      "'Deutsch 7a', 1, %1)")
                                  .arg(row)));
    FehlzeitenEingabe* w = openEntry();
    EXPECT_EQ(totals(w, 0), "2||");
    RecordingSurface g;
    Drucken::Texteigenschaft(g);
    w->Fehlzeiten(g);
    EXPECT_TRUE(g.texts().contains("16.09.2025"));
    EXPECT_FALSE(g.texts().contains("09.09.2024")) << g.texts().join('|').toStdString();
    {
        ScriptedDialogs d;
        d.saveFile(path("Fehlz.txt"), "Sichern Sie die Daten.");
        w->ui.exportButton->Action();
    }
    EXPECT_EQ(readFile("Fehlz.txt"), "1;S3;;Deutsch 7a;\nBerg, Anna;F;16.09.2025;2\n");
}

// What "Stdn speich." wrote is what the window read from then on, not the file as another
// program rewrote it right after the write: that program's timetable is named at the next one.
TEST_F(AbsenceEntry, ATimetableChangedRightAfterTheWriteIsNamedAtTheNext)
{
    gm::PfadNoten = dir();
    const QString list = writeCourseList("Kurs.txt", "Gy;1;Klasse 7;K;0;Deutsch 7a;Frau X;4;Di 1-4",
                                         {"Berg, Anna;7a"});
    {
        ScriptedDialogs quiet;
        quiet.allowAnyMessage();
        ASSERT_TRUE(gm::LeseDaten("UTF-8", list));
    }
    FehlzeitenEingabe* w = openEntry();
    struct NoHook {
        ~NoHook() { FileIO::setAfterWrite({}); }
    } noHook;
    FileIO::setAfterWrite([&](const QString& p) {
        FileIO::setAfterWrite({});
        QByteArray theirs = readFile("Kurs.txt");
        theirs.replace("Di 1-3", "Mo 5");
        ASSERT_TRUE(FileIO::writeBytes(p, theirs));
    });
    const auto typeAndSave = [&](const char* lessons, const char* answer) {
        w->activateWindow();
        w->ui.Stund1->setFocus();
        w->ui.Stund1->selectAll();
        QTest::keyClicks(w->ui.Stund1, lessons);
        ScriptedDialogs d;
        d.openFile(list, "Wählen Sie die Kursliste");
        if (answer)
            d.message("Die Datei \"Kurs.txt\"", answer);
        w->ui.KursdatSpeichern->Action();
        return d.transcript.filter("Kurs.txt");
    };
    EXPECT_EQ(typeAndSave("3", nullptr), QStringList());
    ASSERT_TRUE(QString::fromUtf8(readFile("Kurs.txt")).contains("Mo 5"));
    const QStringList asked = typeAndSave("2", "Abbrechen");
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked[0].contains("Kopfzeile, Stundenplan: in der Datei \"Mo 5\" statt \"Di 1-3\"")) << asked[0].toStdString();
    EXPECT_TRUE(QString::fromUtf8(readFile("Kurs.txt")).contains("Mo 5"));
    ScriptedDialogs quiet;
    quiet.allowAnyMessage();
    delete FehlzeitenEingabe::existing();
}

// "Stdn speich." over the list the window read: a timetable another program changed or emptied
// since is named, as every list writer names a field, with what the save writes; the list
// rewritten in another form alone asks nothing.
TEST_F(AbsenceEntry, TheTimetableAnotherProgramChangedIsNamedAndAChangeOfFormAsksNothing)
{
    gm::PfadNoten = dir();
    const struct {
        const char* what;
        const char* theirs; // the timetable the other program writes; nullptr: only the form
        const char* named;  // the line the question names; nullptr: no question
    } cases[] = {
        {"changed", "Mo 5",
         "Kopfzeile, Stundenplan: in der Datei \"Mo 5\" statt \"Di 1-4\"; beim Ersetzen \"Di 1-3\" "
         "wie in diesem Fenster"},
        {"emptied", "",
         "Kopfzeile, Stundenplan: in der Datei geleert (war \"Di 1-4\"); beim Ersetzen \"Di 1-3\" "
         "wie in diesem Fenster"},
        {"form only", nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString list = writeCourseList("Kurs.txt", "Gy;1;Klasse 7;K;0;Deutsch 7a;Frau X;4;Di 1-4",
                                             {"Berg, Anna;7a"});
        {
            ScriptedDialogs quiet;
            quiet.allowAnyMessage();
            ASSERT_TRUE(gm::LeseDaten("UTF-8", list));
        }
        FehlzeitenEingabe* w = openEntry();
        const QByteArray read = readFile("Kurs.txt");
        QByteArray theirs = read;
        if (!c.theirs)
            theirs = "\xEF\xBB\xBF" + QString::fromUtf8(read).replace("\r\n", "\n").replace("\n", "\r\n").toUtf8();
        else
            theirs.replace("Di 1-4", c.theirs);
        writeFile("Kurs.txt", theirs);
        w->activateWindow();
        w->ui.Stund1->setFocus();
        w->ui.Stund1->selectAll();
        QTest::keyClicks(w->ui.Stund1, "3");
        {
            ScriptedDialogs d;
            d.openFile(list, "Wählen Sie die Kursliste");
            if (c.named)
                d.message("Die Datei \"Kurs.txt\"", "Abbrechen");
            w->ui.KursdatSpeichern->Action();
            if (c.named) {
                const QStringList asked = d.transcript.filter("Kurs.txt");
                ASSERT_EQ(asked.size(), 1) << d.transcript.join("\n").toStdString();
                EXPECT_TRUE(asked[0].contains(c.named)) << asked[0].toStdString();
                EXPECT_EQ(readFile("Kurs.txt"), theirs);
            } else {
                EXPECT_TRUE(d.transcript.filter("Kurs.txt").isEmpty()) << d.transcript.join("\n").toStdString();
                EXPECT_TRUE(QString::fromUtf8(readFile("Kurs.txt")).contains("Di 1-3"));
            }
        }
        ScriptedDialogs quiet;
        quiet.allowAnyMessage();
        delete FehlzeitenEingabe::existing();
    }
}
