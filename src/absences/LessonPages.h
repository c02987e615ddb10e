#pragma once
// The lesson-day pages of the absence entry: twelve day columns from the course's one or two
// weekdays laid over the day table of the half-year.
#include "dates/KalenderDat.h"

#include <QString>
#include <QStringList>
#include <QVector>

struct Kurs;

namespace LessonPages {

// The twelve dates of page n (0 to 10) from the table's first Monday; w1, w2 weekday numbers
// (2 Monday ... 6 Friday; w2 below 1 for a course of one weekday).
QStringList dates(const QString& tagBeginn, int page, int w1, int w2);

// The second weekday the pages lay out: none where it is the first one again, whose dates
// then stand once, each in one column.
inline int secondWeekday(int w1, int w2) { return w2 == w1 ? 0 : w2; }

struct Column {
    QString date;
    bool lessons = false;
    QString label; // the date on a lesson day, else up to ten characters of the event text
    bool firstWeekday = true;
};
// Classifies the dates against the course's day table and the half-year's last day.
QVector<Column> columns(const KalenderDat::Tagestabelle& tage, const QStringList& dates, int w2,
                        const QString& tagEnde);

// The last day of the half-year whose table starts as halfYearStart says (sem 1 to 4).
QString halfYearEnd(int sem, const QString& schulform, int jahr);

// The half-year number (1 or 2) of a semester; 0 (no course state) gives today's
// (SchoolYear::halbjahrVon).
int halfYearOf(int sem);
// The semester of a course's absence rows and reports: its own (1 to 4), else its half-year
// field.
int semesterOf(const Kurs& k);

} // namespace LessonPages
