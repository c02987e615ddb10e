#pragma once
// A course list without students, loaded into a report-grade window: the window shows its
// course data and no row, and says so, as the course editor does.
#include "core/ShownCourse.h"

namespace ListeOhneSchueler
{

// Whether the window's course has no student (no line with a name); then the message
// "Die Liste enthält keine Schüler." names the list and that only its course data is shown.
// Nothing of such a list is unsaved: its save would write nothing.
bool gesagt(const ShownCourse& shown);

} // namespace ListeOhneSchueler
