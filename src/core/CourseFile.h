#pragma once
// No course list of its own: the field splitter every list reader uses and the class field's
// class and tutor parts. The course list's own parsers are CourseList::lese*.
#include <QString>
#include <QStringList>

namespace globalsModule {

// Splits line at sep into fields[1..count] (trimmed); count is capped at fields.size() - 2.
void zerlege(const QString& line, const QString& sep, QStringList& fields, int& count);
void zerlege(const QString& line, const QString& sep, QStringList& fields, qint64& count);
QString HoleKlasse(const QString& classField);
QString HoleTutor(const QString& classField);

} // namespace globalsModule
