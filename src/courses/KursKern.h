#pragma once
// What the course editor needs of the program beyond its own course: the subject list, the
// course list reader, the file dialog of the reader, file names and centring.
#include "core/Kurs.h"

#include <QString>
#include <QStringList>

class QWidget;

namespace KursKern {

QString faecher(int i);

// A course list file read as the program's reader reads it, without a message and without
// touching the program-wide course.
struct Datei {
    bool gelesen = false; // the file was read and holds a course list
    QStringList zeilen;   // the lines the reader takes, the header line first
    QString zeilenende;   // the file's line end; "" when it has none or is enciphered
    Kurs kurs;            // the course the lines give
};
Datei leseStill(const QString& file, const QString& encoding, const Kurs& vorher);

// Asks for a course list file to read, in the folder the reader starts in; "" when cancelled.
QString waehleKursliste();
// Reads that file into the program-wide course (the reader's checks and messages).
bool leseDaten(const QString& encoding, const QString& file);
// The path of a file that exists, absolute; "" for none.
QString vorhandeneDatei(const QString& path);
// Folder of the list file last read or saved ("" when none).
QString pfadOrdner();
QString fileNameKorrekt(const QString& name, bool enciphered);
void windowToCenter(QWidget* w);

} // namespace KursKern
