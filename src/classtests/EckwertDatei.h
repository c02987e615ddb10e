#pragma once
// The corner-value file: one line, "Bewertungseckpunkte " and the teacher's name, then the six
// corner values, each after a ";".
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace EckwertDatei
{

// The file's text for a teacher and six corner-value texts (written as they stand; a ";" or
// line end inside one becomes a blank), ended by lineEnd.
QString text(const QString& teacher, const QStringList& corners, const QString& lineEnd);

// Reads the first line's fields 2 to 7 (trimmed; missing ones "") into corners. False when the
// file has no first line or only blanks in it (corners then untouched).
bool lesen(const QByteArray& data, QStringList& corners);

} // namespace EckwertDatei
