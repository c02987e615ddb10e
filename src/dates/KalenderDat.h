#pragma once
// Date texts (always dd.mm.yyyy), weekdays, Easter, public holidays, the day table of a
// half-year with its school-free days from the absence database, and the date picker of a
// text field.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <array>

class Database;
class QLineEdit;

namespace KalenderDat
{

// ---- date texts -------------------------------------------------------------------------
// Weekday numbers: 1 Sunday, 2 Monday, ... 7 Saturday; 0 means no weekday.

// The date a text denotes: dd.mm.yyyy (also d.m.yyyy, blanks around allowed); invalid else.
QDate readDate(const QString& text);
// A date as the user types it: d.m.yyyy, or d.m.yy for the year 20yy; invalid for anything else.
QDate readTypedDate(const QString& text);
// dd.mm.yyyy; "" for an invalid date.
QString dateText(const QDate& d);

// "So" 1, "Mo" 2, "Di" 3, "Mi" 4, "Do" 5, "Fr" 6, "Sa" 7 (letter case ignored, not trimmed);
// 0 for any other text.
int tagnr(const QString& text);
// The weekday number of the date a text denotes; 0 when it is not a date.
int WochenTag(const QString& text);
// The date text n days after the given one (n may be 0 or negative). A text that is not a
// date comes back unchanged.
QString Datumplusx(const QString& text, int n);
// Easter Sunday of a year (Gauss, M = 24, N = 5): "dd.03.yyyy" or "dd.04.yyyy".
QString Ostersonntag(int year);
// The public holidays of a year, in this order: 03.10. (after 1994), 25.12., 26.12., 01.01.,
// Ascension Day, Easter Monday, 01.05., Good Friday, Whit Monday.
QStringList Feiertage(int year);

// Date objects as whole seconds since 1 January 1904, 00:00, from the date and time of day as
// they read, whatever their time zone (0 means "no date").
double totalSeconds(const QDateTime& dt);
QDateTime fromTotalSeconds(double seconds);

// ---- the day table of a half-year ---------------------------------------------------------
// Row r (1 to 189) is day r of 27 weeks from TagBeginn (a Monday). Columns: 0 number of the
// school-free event covering the day, 1 the date text, 2 the event's name (non-empty means a
// school-free day), 3 "F" on a school-free day. Row 0 and columns 4 to 6 stay empty.
constexpr int DayRows = 189;
using DayTable = std::array<std::array<QString, 7>, 501>;
extern DayTable Dat;
extern QString TagBeginn; // first day of the table
extern int FerienAnz; // events read by the last reading that found any
extern QString TagEnde; // last day of the half-year (absence entry window)
// Absence totals per grid row (rows 0 to 41, columns 0 to 4).
extern std::array<std::array<QString, 5>, 42> FehlzeitDaten;

// Empties columns 0 to 3 of rows 1 to 189 (the first step before rebuilding the table).
void clearDayTable();

// The first day of a half-year before it moves to a Monday: 01.08.<Jahr> for semester 1 or 3,
// 01.02.<Jahr+1> for 2 or 4 (and any other number), the two swapped for the school form
// "Tormelin"; semester 4 starts frueher days earlier when frueher is negative.
QString halfYearStart(int sem, const QString& schulform, int jahr, int frueher);
// Monday to Friday back to the Monday of the week, Saturday and Sunday on to the next Monday;
// a text that is not a date stays.
QString toMonday(const QString& dateText);

// Lays out TagBeginn and the dates (column 1) of rows 1 to 189.
void Kalenderstart(int sem, const QString& schulform, int jahr, int frueher);

// Marks the school-free days of half-year hj from table Termine of db on the dates the table
// holds; an event that began before the table and ends inside it marks from the first row.
// Returns the number of events read (FerienAnz is set only when it is not 0).
int Feriendaten(Database& db, int hj);

// The day table of one half-year as a value, for a window or printout of one course: laid out
// as Kalenderstart lays out Dat and marked as Feriendaten marks it (db closed: no school-free
// days); the program-wide table stays as it is.
struct Tagestabelle {
    DayTable dat {};
    QString tagBeginn; // first day of the table, a Monday
    int ferienAnz = 0; // events read
};
Tagestabelle tagestabelle(int sem, const QString& schulform, int jahr, int frueher, Database& db, int hj);

// ---- date picker ------------------------------------------------------------------------
// Opens the calendar modally on the field's date (today when empty or not a date); a picked day
// is written as dd.mm.yyyy, "kein Datum" (or a day in 1904) empties the field.
void datum(QLineEdit* field);

} // namespace KalenderDat
