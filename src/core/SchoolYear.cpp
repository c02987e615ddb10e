/*
 * Derives school year and half-year from the month of the date passed in, not from the clock.
 */
#include "core/SchoolYear.h"

namespace SchoolYear {

QString text(const QDate& today)
{
    const int first = today.month() >= 8 ? today.year() : today.year() - 1;
    return QStringLiteral("%1 / %2").arg(first).arg(first + 1);
}

int halbjahr(const QDate& date, bool versetzt)
{
    const bool februaryToJuly = date.month() >= 2 && date.month() <= 7;
    // The inequality flips the result when versetzt is set: October gives 1, shifted 2.
    return februaryToJuly != versetzt ? 2 : 1;
}

int halbjahrVon(int semester, const QDate& date)
{
    if (semester == 1 || semester == 3)
        return 1;
    if (semester == 2 || semester == 4)
        return 2;
    return halbjahr(date);
}

} // namespace SchoolYear
