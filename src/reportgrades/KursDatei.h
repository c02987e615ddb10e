#pragma once
// The grade windows' shared steps around a list read (load, reload, clipboard, import folder,
// class-test list); the format itself is core/CourseList.
#include "app/WindowClose.h"
#include "core/CourseList.h"
#include "core/Stufen.h"
#include "core/TestList.h"

#include <QString>

#include <functional>

#include <optional>

class Grid;

namespace KursDatei
{

// The report window of a kind of list, and what it says of a list of another stage.
struct Fenster {
    Stufen::Art art;
    QString nichtHier; // "Die Liste ist nicht für die ... vorgesehen."
    bool seki() const { return art == Stufen::Art::SekI; }
};
// The window does not show the list of course k: its file name gives no stage and its header
// names one of another kind. (A list named for another stage is shown, with the message.)
bool fremdeStufe(const Kurs& k, const Fenster& fenster);
// The window shows the list of course k with its message: by the stage it has (its name's,
// else its header's) a SEK I list in an upper-school window, any other in the SEK I window,
// a list of no stage before the Studienstufe in the Vorstufe window.
bool andereStufe(const Kurs& k, const Fenster& fenster);

// Reads the course list datei, or when it is "" the one the teacher picks, starting in the list
// folder of the window's kind. A list the window does not show (fremdeStufe) is not loaded:
// its message is shown and nothing changes. True once a list was read. A list datei names is
// read as the window's kind where it names no stage (its folder is remembered so).
bool laden(const Fenster& fenster, const QString& datei = {});

// What a report window opening takes. Gelesen: a list was read now, the one the window was
// built on (liste, whatever course was loaded) or, without one, the course list of a course
// of names only or the one the teacher picks when no course is loaded; Geladen: the course
// with students loaded before; Fremd: that course is a list of another stage (not shown, the
// window says so); Keine: nothing to show. Gelesen and Geladen: the window takes the
// program-wide course (ShownCourse::nimmAktuellen) and reads nothing else.
enum class Quelle { Keine, Gelesen, Geladen, Fremd };
Quelle oeffnen(const Fenster& fenster, const QString& liste);

// The current course holds the names of a list only (a test, half-year or exam list: no file, no
// grades, no absences): a report window opening on it says so and offers to load its course list
// instead (the one the teacher picks, as laden). True once a list was read in its place.
bool kurslisteStattNamen(const Fenster& fenster);

// Ends the open edit of table (a refused value: false), asks before unsaved grades are dropped
// (unless gesichert() then; "Daten sichern" runs sichern first, the program's one replace
// question, naming was()), then reads a course list file the teacher picks, as laden. True once
// a list was read.
bool neuLaden(Grid* table, const std::function<bool()>& gesichert,
    const std::function<bool()>& sichern, const Fenster& fenster, const App::Was& was = {});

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
