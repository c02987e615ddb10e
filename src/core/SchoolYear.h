#pragma once
// The school year a date falls in, as the printouts head their pages, and its half-year.

#include <QDate>
#include <QString>

namespace SchoolYear {

// "2026 / 2027" from 1 August 2026 to 31 July 2027: the year turns with August.
QString text(const QDate& today);

// The half-year a date falls in: 2 from 1 February to 31 July, else 1. A course of half-years
// shifted (header field 19 "VQR") has them the other way round: its second half-year runs
// from August to January.
int halbjahr(const QDate& date, bool versetzt = false);

// The half-year of a semester or half-year number: 1 and 3 give 1, 2 and 4 give 2; any other
// (none set) the half-year of the date.
int halbjahrVon(int semester, const QDate& date);

} // namespace SchoolYear
