#pragma once
// What the course editor reads and writes of the current course, in one place.
#include "core/Kurs.h"

#include <QString>

class QWidget;

namespace KursKern {

// While one lives, the functions below work on the given course instead of the current one:
// the editor's own copy, once another window has loaded a course into the program-wide table.
// A null course leaves them on the current course.
class Ziel {
public:
    explicit Ziel(Kurs* kurs);
    ~Ziel();
    Ziel(const Ziel&) = delete;
    Ziel& operator=(const Ziel&) = delete;

private:
    Kurs* m_vorher;
};

// The course fields of the current course.
Kurs lies();
// Takes the fields the editor sets into the current course (not the weightings 10 to 17 and
// not the calculation mode, which the editor has no controls for).
void schreib(const Kurs& k);
// The current course was just written with this header line: it is whole again.
void gesichert(const QString& header);

int kGroesse();
void setKGroesse(int n);
QString cell(int row, int col);
void setCell(int row, int col, const QString& text);

QString faecher(int i);

// Reads a course list file chosen by the user into the current course.
bool leseDaten(const QString& encoding);
// The file the current course was read from ("" when it came from the clipboard or none).
QString kursDatei();
// Folder of the list file last read or saved ("" when none).
QString pfadOrdner();
QString fileNameKorrekt(const QString& name, bool enciphered);
void windowToCenter(QWidget* w);

} // namespace KursKern
