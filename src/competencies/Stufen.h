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

// Where parse found each field of a text: start and length of its trimmed content (fields 1..4
// the level strings, 5 the remarks; an empty field stands at its start), and how many fields
// the text reaches (5 with the remarks).
struct Lage {
    std::array<int, 6> von {};
    std::array<int, 6> laenge {};
    int felder = 0;
};

// The text of a level file: c1;c2;c3;c4;remarks and a line end.
QString format(const Stand& s);
// Splits a level file's text at its first four ";" (each part trimmed); the rest, trimmed, is
// the remarks. Parts the text does not reach are empty.
Stand parse(const QString& text, Lage* lage = nullptr);

// A level string as read with the window's levels put in: row i (1..8) that the window shows
// (shown[i]) keeps its character while the window's level (digit i of levels, "0" none) is
// the one it took from it (a digit 1..anz, else none), and takes the window's digit once they
// differ (a string too short for it filled up with "0" to eight); rows not shown and the
// characters after the eighth stay as read.
QString merge(const QString& read, const QString& levels, const std::array<bool, 9>& shown, int anz);

// The text a save writes over a level file whose text was read: every field of s that holds
// what was read (the remarks whatever the form of their line ends) stays as the text has it,
// blanks and line ends around it too; a changed one replaces the read content in place. A text
// without all five fields is written anew in the file's form.
QString update(const QString& read, const Stand& s);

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
