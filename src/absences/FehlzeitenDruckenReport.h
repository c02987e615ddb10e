#pragma once
// The printouts of the absence report window: the threshold test, the absence letter with its
// page head and closing lines, the lesson dates of a range and the blank absence form. Every
// routine draws in page units through the print helpers (the print state's factor and margins).
#include "core/Kurs.h"

#include <QString>
#include <QStringList>
#include <QVector>

class Database;
class PageSurface;

namespace FehlzeitenReport {

// The name field of every student row of a course, as stored (blank ones included).
QStringList studentNames(const Kurs& k);

// The course a report is made for, with what no course field holds.
struct ReportCourse {
    Kurs kurs;
    QString tutor; // a letter's student's tutor (the tutor part of the class field)
    int hj = 1;    // the half-year number the absence rows carry: 1 or 2
    // The semester the day table is laid out for: semesterOf(kurs) when 1 to 4, else hj.
    int tableSem() const;
};

// The first day of the course's half-year (the proposed start of the period): in semester 4
// frueher days (0 or negative) earlier, as the absence entry's day table starts.
QString halfYearStart(const ReportCourse& c, int jahr, int frueher);
// The name sort key: "von der " then "von " removed once (exact), umlauts and "ß" folded,
// then the first two characters of the first name.
QString sortKey(const QString& surname, const QString& firstName);

// True when within the period [von, bis] the absence hours, unexcused hours or latenesses of
// the student (rows of every course and semester) exceed their limit.
bool PruefeZahlen(Database& db, const QString& name, qint64 fLimit, qint64 uLimit,
                  qint64 vLimit, const QString& von, const QString& bis);

// The page head of a letter; line advances by six, the two heights come back for Endlinien.
void Titel(PageSurface& g, const ReportCourse& c, const QString& name, int& line, int& subColumnTop,
           int& tableTop, int top, int lineStep, const QString& von, const QString& bis);
// The bottom rule and the column separators of a page of a letter.
void Endlinien(PageSurface& g, int line, int lineStep, int top, int tableTop, int subColumnTop);
// One student's letter for the period [von, bis] (date texts), on as many pages as it needs;
// lessons is the course's lesson total of its half-year (courseLessons).
void DruckeReport(PageSurface& g, Database& db, const ReportCourse& c, int pageHeight,
                  const QString& name, const QString& zusatz, const QString& von,
                  const QString& bis, const QString& today, int lessons);

// A weekday of the timetable with its lessons in a week.
struct TimetableDay {
    int weekday = 0; // 1 Sunday ... 7 Saturday
    int lessons = 0;
};
// Every day of a timetable text that names a weekday, in the text's order; a weekday named
// twice is one day with the lessons of both. A day without a positive lesson number holds none.
QVector<TimetableDay> timetableDays(const QString& plan);

// The column heads of the blank form: lesson dates and labels of school-free periods.
struct LessonDates {
    QStringList entries;        // a date text or up to ten characters of a free period's text
    QVector<TimetableDay> days; // the timetable's days
    int lessonsOn(int weekday) const;
};
// Lays out the half-year day table of the course (program-wide) and walks the timetable's
// weekdays through the range, from the Monday of the range start's week.
LessonDates Daten2(Database& db, const ReportCourse& c, const QString& von, const QString& bis,
                   int jahr, int frueher);

// The lessons of the lesson dates: each date with the lessons of its weekday.
int lessonTotal(const LessonDates& ld);
// The school days (Monday to Friday, not school-free) of the period [von, bis] in the course's
// day table.
int schoolDays(Database& db, const ReportCourse& c, const QString& von, const QString& bis,
               int jahr, int frueher);
// The course's lessons in the period [von, bis] as the blank form counts them from the
// timetable and the day table; a course without a timetable day spreads its weekly lessons
// (header field 17) over the period's school days, five a week, rounded.
int lessonTotal(Database& db, const ReportCourse& c, const QString& von, const QString& bis,
                int jahr, int frueher);
// The lessons of the course's whole half-year counted so.
int halfYearLessons(Database& db, const ReportCourse& c, int jahr, int frueher);
// The weekly lessons the course list gives for the half-year: the leading number of header
// field 17, of its part for the half-year where the field holds both ("30/28"); 0 when it gives
// none.
int weeklyLessons(const ReportCourse& c);
// The lessons the letters name: the half-year's count.
int courseLessons(Database& db, const ReportCourse& c, int jahr, int frueher);

// Columns of one sheet of the blank form, and the number of student rows that fit a page.
constexpr int FormColumns = 19;
int formRowsPerPage(int pageHeight);
// The blank form; a false return means the period could not be read (the message was shown).
bool DruckeFormular(PageSurface& g, Database& db, const ReportCourse& c, const QString& von,
                    const QString& bis, const QString& zusatz, int pageWidth, int pageHeight,
                    int jahr, int frueher);

} // namespace FehlzeitenReport
