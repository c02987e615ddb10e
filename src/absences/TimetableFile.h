#pragma once
// Writes a timetable text into field 9 of a course list file's header line, plain or
// enciphered (".bin"); every other byte of the list stays as it was.
#include <QString>

namespace TimetableFile {

enum class Result { Written, Unreadable, NotText, Refused, HeaderTooShort, WriteFailed };

// The timetable field the file's header holds now (Written when it was read). A plain list is
// read by the list-text rule; one that is not UTF-8 is NotText, since it is written back as read.
Result current(const QString& file, QString* stuPlan);
// message: the system's text of a failed write.
Result write(const QString& file, const QString& stuPlan, QString* message = nullptr);
// The header with field 9 replaced; "" when it has fewer than nine fields.
QString withTimetable(const QString& header, const QString& stuPlan);

} // namespace TimetableFile
