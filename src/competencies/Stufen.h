#pragma once
// Competency level files: one per student, grid kind and subject, holding four level strings
// (eight digits each, one per competency row of a category) and the remarks, ";"-separated.
#include <QString>
#include <QStringList>
#include <array>

namespace Stufen
{

struct Stand {
    std::array<QString, 5> c; // level strings 1..4
    QString zusatztext; // remarks
};

// The text of a level file: c1;c2;c3;c4;remarks and a line end.
QString format(const Stand& s);
// Splits a level file's text at its first four ";" (each part trimmed); the rest, trimmed, is
// the remarks. Parts the text does not reach are empty.
Stand parse(const QString& text);

// Level of competency row i (1..8) in a level string: 1..5, 0 for none or anything else.
int stufe(const QString& levels, int i);

// Names, each a single file-name component.
QString subjectFolderName(const QString& kompArt, const QString& fachkurz); // "Komp<art> <Fach>"
QString fileName(const QString& kompArt, const QString& name1); // "Komp<art> <name1>"
// The student's part of the file name: surname and first names joined, blanks and dots
// removed, ".txt" appended.
QString name1(const QString& surname, const QString& firstName);

// Where a student's file is read from: the subject folder, the course competency folder, and
// there the name without the student part's last character, the last only when no other
// student of the course (othersName1: their name1) has that shortened name.
QString finde(const QString& ordner, const QString& kompArt, const QString& fachkurz,
    const QString& name1, const QStringList& othersName1);

} // namespace Stufen
