#pragma once
// The absences of a course in table SchFehlz: per student, course and lesson date at most one
// row of each kind, "F" (hours absent; negative for a school event), "U" (unexcused hours) and
// "V" (lateness, 1); a school event without hours is one row "S" with 0. The grid cells of one
// day and their click cycle.
#include "absences/CalendarTable.h"

#include <QDate>

#include <QString>
#include <QStringList>
#include <QVector>

class Database;

namespace AbsenceRecords {

// The three cells of one day: F hours ("3", or "(3)" for a school event), u hours, V "x"/"S".
struct DayCells {
    QString f, u, v;
    bool operator==(const DayCells&) const = default;
};

// The hours of a school-event F text "(n)" (every digit of n); -1 for any other text.
int bracketHours(const QString& f);
// One click on the cell of that kind (0 F, 1 u, 2 V), hours being the day's hours field (whole
// hours; 0 or a text that is none counts as no hours).
enum Kind { F = 0, U = 1, V = 2 };
void click(DayCells& day, Kind kind, const QString& hours);

// What keeps the cells of a day from being stored as they show, "" when nothing does: F and u
// hold whole hours 1 to 99 or nothing, F in brackets when V is "S" ("()" for an event without
// hours) and without them otherwise, V "", "x" or "S". which is set to the cell at fault.
QString cellProblem(const DayCells& day, Kind* which = nullptr);

// What identifies the rows of one page.
struct Page {
    QString kursName;
    QString stufe;      // stage code and half-year number, e.g. "071"
    int halfYear = 1;   // 1 or 2
    QStringList dates;  // the twelve date labels; a text that is not a date is skipped
};
struct StudentRow {
    QString name;
    QVector<DayCells> days; // twelve
    bool operator==(const StudentRow&) const = default;
};

// The names that stand in more than one row (letter case ignored), empty names left out.
QStringList sharedNames(const QVector<StudentRow>& rows);

// Writes the page in one transaction: per student and date the old rows removed, the cells'
// rows added. Rows with an empty name and rows of a shared name are passed over. A day to be
// written whose cells the save cannot store as they show (cellProblem) refuses the whole page
// before anything is written (Refused, naming the student, date and column). Given the rows as the page showed them when filled, only the days changed since are
// written, so what another program stored meanwhile on the other days stays.
CalendarTable::Outcome savePage(Database& db, const Page& page, const QVector<StudentRow>& rows,
                                const QVector<StudentRow>& shown = {});

// The cells stored for one student, course and date (no rows: empty cells).
DayCells storedDay(Database& db, const QString& name, const QString& kursName,
                   const QString& date);

// The days of one half-year, from the first day of its day table to its last day: rows of the
// same stage, half-year number and course dated outside are of another school year (the upper
// school keeps its stage code over two years). Without both days every date belongs.
struct HalfYearDays {
    QDate first, last;
    bool holds(const QString& date) const;
};
// The half-year's days as the absence entry lays out its pages (sem 1 to 4, or 1 or 2).
HalfYearDays halfYearDays(int sem, const QString& schulform, int jahr, int frueher);

struct Totals {
    int absent = 0, unexcused = 0, late = 0;
};
// The half-year totals of one student in a course (school events not counted), of the rows
// dated within days.
Totals totals(Database& db, const QString& name, const QString& stufe, int halfYear,
              const QString& kursName, const HalfYearDays& days = {});

// The lines of the absence export file after its header: per name, in the order given, every
// row of the course and half-year dated within days, in stored order, "name;kind;date;hours".
// A name given twice is exported once.
QStringList exportLines(Database& db, const QStringList& names, const QString& stufe,
                        int halfYear, const QString& kursName, const HalfYearDays& days = {});
// The proposed name of the export file of a course of names, from the name of the list its names
// came from ("" for none).
QString exportName(const QString& dateiname);
// What the file at path is, as the export's question over it names it: "eine Kursliste",
// "eine Klausurliste", "eine Halbjahresliste", "eine Prüfungsliste", "eine Liste des
// schriftlichen Abiturs", "eine verschlüsselte Datei", "eine Fehlzeitenliste", "eine leere
// Datei", "eine Textdatei" or "eine Datei, die keine Textdatei ist".
QString fileKind(const QString& path);

} // namespace AbsenceRecords
