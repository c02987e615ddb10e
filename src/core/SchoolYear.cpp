#include "core/SchoolYear.h"

namespace SchoolYear {

QString text(const QDate& today)
{
    const int first = today.month() >= 8 ? today.year() : today.year() - 1;
    return QStringLiteral("%1 / %2").arg(first).arg(first + 1);
}

} // namespace SchoolYear
