#pragma once
// Writes a timetable text into field 9 of a course list file's header line, plain or
// enciphered (".bin"); every other byte of the list stays as it was. The list is read by the
// one course-list reader; the write changes the one field of the bytes that reader read.
#include "core/CourseListFile.h"

#include <QString>

namespace TimetableFile {

enum class Result { Written, Unreadable, NotText, Refused, NoCourseList, HeaderTooShort, Changed, WriteFailed };

// A course list as the write takes it.
struct Liste {
    CourseList::Datei datei; // as the course-list reader gave it
    QString stuPlan;         // field 9 of its header line, trimmed
};

// Reads file through CourseList::leseDatei: Written for a course list whose header holds a
// timetable field; Refused for a ".bin" that does not decipher and NoCourseList for any other
// file that is no course list (the reader's message and explanation in l.datei), a written
// Abitur or exam list included.
Result lies(const QString& file, Liste& l);
// Writes stuPlan into field 9 of the file read as `gelesen`; Changed when the file is no
// longer those bytes. A plain list in an 8-bit encoding is written in UTF-8 as the reader read
// it; one no reading takes is NotText. message: the system's text of a failed write; written:
// the bytes the file holds after a write.
Result write(const QString& file, const QString& stuPlan, const FileStamp& gelesen,
             QString* message = nullptr, QByteArray* written = nullptr);
// The header with field 9 replaced; "" when it has fewer than nine fields.
QString withTimetable(const QString& header, const QString& stuPlan);

} // namespace TimetableFile
