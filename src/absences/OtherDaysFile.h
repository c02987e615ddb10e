#pragma once
// The text file of the other school-free days: a header line "Termine <half-year>. Semester",
// then one line per day, "text;first day;last day" or the text alone.
#include "absences/CalendarTable.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

namespace OtherDaysFile {

// "Termine 2025.txt", or "Termine(Text) 2025.txt" for the texts alone.
QString fileName(int jahr, bool withDates);

// The lines of the file (header first). A ";" or line end left in a stored text becomes a
// blank, so each line reads back as written.
QStringList lines(int halfYear, const QVector<CalendarTable::Entry>& days, bool withDates);
// The lines as the file's text, each followed by a line end.
QString text(const QStringList& lines);

// The days of an import file's text: the first line is skipped, blank lines too; each other
// line is split at ";" (fields trimmed, one empty last field not counted).
QVector<CalendarTable::ImportedDay> parse(const QString& text);

// The days whose date fields are dates, those written in the stored form (d.m.yy or d.m.yyyy
// as dd.mm.yyyy; an empty field stays empty; a last day before the first is swapped with it).
// A day with a field that is no date is left out and its line named in refused ("Zeile 4:
// Kaputt;31.02.2025;99.99.9999").
QVector<CalendarTable::ImportedDay> withDates(const QVector<CalendarTable::ImportedDay>& days,
                                              QStringList* refused);

} // namespace OtherDaysFile
