#pragma once
// The school year a date falls in, as the printouts head their pages.

#include <QDate>
#include <QString>

namespace SchoolYear {

// "2026 / 2027" from 1 August 2026 to 31 July 2027: the year turns with August.
QString text(const QDate& today);

} // namespace SchoolYear
