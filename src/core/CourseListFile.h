#pragma once
// The one reader of a course list file: what it holds, read without a message and without
// touching the program-wide course. The program's load (CourseLoad) shows its messages and
// makes the course the program-wide one; the course editor reads a list quietly with it.
#include "core/CourseList.h"
#include "core/FileStamp.h"
#include "core/Kurs.h"

#include <QString>
#include <QStringList>

namespace CourseList
{

struct Datei {
    bool gelesen = false;        // the file was read and holds a course list
    bool nichtLesbar = false;    // the file could not be read at all
    Kurs kurs;                   // the course the lines give
    QStringList zeilen;          // the lines the reader takes, the header line first
    QString zeilenende;          // the file's line end; "" when it has none or is enciphered
    FileStamp stamp;             // the bytes that were read
    bool verschluesselt = false; // a ".bin" list
    Refusal refusal = Refusal::None;
    // Not read: why (with erklaerung below it). Read: what the teacher is to know of the
    // encoding the text was read in ("" for nothing).
    QString meldung;
    QString erklaerung;
};

// Reads a course list file; pick is the "Codierung" the teacher chose (PickedEncoding).
// vorher is the course before, as for lies().
Datei leseDatei(const QString& file, const QString& pick, const Kurs& vorher);

// What the program has just written into file from course k, as the next load reads it: the
// course without the lines the save left out and with each field as read, and the stamp of the
// bytes; k itself and the file's stamp when the file reads as no course list.
struct Zurueck {
    Kurs kurs;
    FileStamp stamp;
};
Zurueck zurueckGelesen(const QString& file, const Kurs& k);

} // namespace CourseList

namespace CourseList
{

// What the course list in file holds that a save of header kopf and student lines zeilen
// would not write: "Schüler: …", "Noten und Einträge: …", "Kopfzeile: …" (nothing when it holds
// nothing more). A file that holds no course list gives one line that says so.
QStringList nurInDatei(const QString& file, const QString& kopf, const QStringList& zeilen);

// Before a save writes target, an existing file the window did not read: true when it may.
// Asks (SaveCheck::foreignText, naming nurInDatei) when target holds anything the save would
// not write; a file whose whole content the save carries is replaced without a question.
bool mayReplaceForeign(const QString& target, const QString& kopf, const QStringList& zeilen);
// The same over the file the window read, changed since (SaveCheck::changedQuestion, naming
// nurInDatei): a file gone since asks too; one whose whole content the save carries does not.
bool mayReplaceChanged(const QString& target, const QString& kopf, const QStringList& zeilen);

} // namespace CourseList
