#pragma once
// Today's date and time; tests set them. Date texts are always dd.mm.yyyy.
#include <QDate>
#include <QDateTime>
#include <QString>

namespace Clock {

QDate today();
QDateTime now();
// The short date format of the program's locale (German, set at start-up, whatever the
// system's), with a four-digit year: "dd.MM.yyyy".
QString shortDateFormat();

// Test hooks: an invalid value restores the system clock.
void setNow(const QDateTime& dt);
void setShortDateFormat(const QString& fmt); // empty restores the system's

// dd.mm.yyyy for a date; "" for an invalid one.
QString dateText(const QDate& d);
// Reads d.m.yyyy / dd.mm.yyyy; invalid QDate otherwise.
QDate parseDateText(const QString& s);

} // namespace Clock
