#pragma once
// The course absence sheet: per student with stored absences of the half-year, the dates of
// absent hours, of unexcused hours and of latenesses, with the totals; continued on further
// pages under the repeated head.
#include "absences/AbsenceRecords.h"

#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

class Database;
class PageSurface;

namespace AbsenceSheet {

struct Student {
    QString name;
    QVector<QPair<QString, QString>> absent;    // date, hours (F rows above 0)
    QVector<QPair<QString, QString>> unexcused; // date, hours (U rows)
    QStringList late;                           // dates (V rows)
    int absentTotal = 0, unexcusedTotal = 0;
    int rows() const;
};

struct Sheet {
    QString semester; // the window's stage and half-year label
    QString kursName, lehrer, today;
    QVector<Student> students; // only those with something to show
};

// The students' rows of the course and half-year dated within days, each name once, in stored
// order.
Sheet collect(Database& db, const QStringList& names, int halfYear, const QString& kursName,
              const AbsenceRecords::HalfYearDays& days = {});

// Draws the sheet (a printout routine: page units, the print state's factor and margin).
void draw(PageSurface& g, const Sheet& sheet);

} // namespace AbsenceSheet
