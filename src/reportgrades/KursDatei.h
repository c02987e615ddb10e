#pragma once
// Steps the grade windows share when a course list or a class-test list is read.
#include "app/WindowClose.h"
#include "core/CourseList.h"
#include "core/TestList.h"

#include <QString>

#include <functional>

#include <optional>

class Grid;

namespace KursDatei
{

// Reads the course list datei, or when it is "" the one the teacher picks, starting in the list
// folder of SEK I (seki) or of the upper school. True once a list was read.
bool laden(bool seki, const QString& datei = {});

// Ends the open edit of table (a refused value: false), asks before unsaved grades are dropped
// (unless gesichert() then; "Daten sichern" runs sichern first, the program's one replace
// question, naming was()), then reads a course list file the teacher picks, as laden. True once
// a list was read.
bool neuLaden(Grid* table, const std::function<bool()>& gesichert,
    const std::function<bool()>& sichern, bool seki, const App::Was& was = {});

// Ends the open edit of table (a refused value: false), asks whether a list from the clipboard
// is to be loaded (over unsaved grades naming was(), with "Daten sichern" as the default,
// which saves first), then reads it, its course completed by stufe (the window's stage rule) before it
// becomes the current one. True once it was read.
bool ausZwischenablageLaden(Grid* table, const std::function<bool()>& gesichert,
    const std::function<bool()>& sichern, const App::Was& was, const std::function<void(Kurs&)>& stufe);

// A list read without a file name (the clipboard) names its stage only in header field 3 (the
// stage code and the semester digit): course k takes stage, mode and exam half-year from there
// (nothing when it has a stage; with sonstSEKI a list that names none counts as SEK I); its
// subject code came with the load.
void stufeAusKopfzeile(Kurs& k, bool sonstSEKI = false);

// Where the file dialog of an import starts: the folder of the lists it takes (kindFolder,
// a preference path), else beside the window's course list (liste), else in the folder of the
// list loaded last, else in the program's folder.
QString importOrdner(const QString& kindFolder, const QString& liste);

// Reads the class-test list the teacher picks, starting in the test folder (importOrdner of
// globalsModule::PfadKlausur and the window's course list). Nothing if none was picked or it
// cannot be read; the reason is shown.
std::optional<TestList::Content> klausurliste(const QString& liste);

} // namespace KursDatei
