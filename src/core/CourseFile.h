#pragma once
// The course list file's parsers: field splitter, file name, header line and student lines,
// each filling the current course.
#include <QString>
#include <QStringList>

namespace globalsModule {

// Splits line at sep into fields[1..count] (trimmed); count is capped at fields.size() - 2.
void zerlege(const QString& line, const QString& sep, QStringList& fields, int& count);
void zerlege(const QString& line, const QString& sep, QStringList& fields, qint64& count);
void LeseFachLehrer(const QString& fileName);
void LeseKursdaten(const QString& header);
void LeseSchDaten(const QStringList& lines);
QString HoleKlasse(const QString& classField);
QString HoleTutor(const QString& classField);
void Stupl(const QString& day1, const QString& day2, int count1, int count2);

} // namespace globalsModule
