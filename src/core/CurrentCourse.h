#pragma once
// The program-wide course: its table (the globals Kurs::toGlobals writes), the list file it was
// read from or last saved into, what was read of that file, and where the course came from.
// It is one value, replaced whole by a load or by a successful save and by nothing else; each
// replacement counts as one load (ShownCourse::istAktuell), so a window whose course is no
// longer the current one never writes it back over the other.
#include "core/FileStamp.h"
#include "core/Kurs.h"

#include <QString>

namespace CurrentCourse
{

enum class Herkunft { Keine, Datei, Zwischenablage };

// A course list read from file datei; gelesen is the stamp of the bytes that were read, codierung
// the "Codierung" pick they were read with (PickedEncoding).
void ausDatei(const Kurs& k, const QString& datei, const FileStamp& gelesen, const QString& codierung);
// A course list from the clipboard: no file, no stamp.
void ausZwischenablage(const Kurs& k);
// A course of names only (a test, half-year or exam list; a course typed in): no file. liste is
// the list file the names came from ("" for a course typed in).
void ohneDatei(const Kurs& k, const QString& liste = {});
// Every replacement but the clipboard's sets the list names that follow the course's file
// (HjDateiname, KlausurDateiname): from the file read or saved, none for
// a course without one.
// No course is current any more (no students).
void leeren();
// The same with the empty course in a given mode (SEKI: seki).
void leeren(bool seki);
// After k was saved into datei: the course is k, read from datei as stamp says (the program
// writes UTF-8, so the file reads back under the "UTF-8" pick).
void gesichert(const Kurs& k, const QString& datei, const FileStamp& stamp);

// The value's file ("" unless it came from a file or was saved), stamp and origin.
QString datei();
FileStamp gelesen();
Herkunft herkunft();
// The pick the file was read with, so that reading it again gives this course.
QString codierung();
// The list a course of names came from ("" for every other course).
QString liste();
// The form the course was read in or last saved in, which a window's box "verschlüsselt"
// starts from: a ".bin" file enciphered, any other file and a clipboard list plain; a course
// without a file keeps the form of the list before it.
bool verschluesselt();
// The form before the first list (start-up: enciphered).
void setzeAnfangsform(bool verschluesselt);

} // namespace CurrentCourse
