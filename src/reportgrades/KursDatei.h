#pragma once
// Steps the grade windows share when a course list file is loaded or has been saved.
#include <QString>

namespace KursDatei
{

// Asks before unsaved grades are dropped (unless gesichert), then reads a course list file the
// teacher picks. True once a list was read.
bool neuLaden(bool gesichert);

// The saved file becomes the program's current course list.
void alsAktuell(const QString& pfad, const QString& ordner, const QString& name);

} // namespace KursDatei
