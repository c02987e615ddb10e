#pragma once
// The field splitter of the list files, the class field's parts and the timetable of the
// current course. The course list's own parsers are CourseList::lese*.
#include <QString>
#include <QStringList>

namespace globalsModule {

// Splits line at sep into fields[1..count] (trimmed); count is capped at fields.size() - 2.
void zerlege(const QString& line, const QString& sep, QStringList& fields, int& count);
void zerlege(const QString& line, const QString& sep, QStringList& fields, qint64& count);
QString HoleKlasse(const QString& classField);
QString HoleTutor(const QString& classField);
void Stupl(const QString& day1, const QString& day2, int count1, int count2);

} // namespace globalsModule
