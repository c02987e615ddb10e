#pragma once
// The program-wide course: every operation that replaces it goes through here, so that each
// replacement counts as a load (ShownCourse::istAktuell) and a window whose course is no
// longer the current one never writes it back over the other.
#include "core/FileStamp.h"
#include "core/Kurs.h"

#include <QString>

namespace CurrentCourse
{

// The table and header become k's; pfad and the clipboard mark stay. Counts a load.
void ersetzen(const Kurs& k);
// k from its list file (or, with ausZwischenablage, from the clipboard: pfad stays, the mark is
// set): the table, pfad, the clipboard mark and what was read of the file, together. Counts.
void ersetzen(const Kurs& k, const QString& datei, bool ausZwischenablage,
    const FileStamp& gelesen = {});
// No course is current any more (no students). Counts.
void leeren();

// What the last load read of the current course's file ("" stamp when none).
FileStamp gelesen();
// After a save of the current course's file: that is now what was read.
void gesichert(const FileStamp& s);

} // namespace CurrentCourse
