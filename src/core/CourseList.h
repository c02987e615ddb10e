#pragma once
// The course list format itself: its lines read into a Kurs and written from one, and the one
// save procedure of every window that writes a course list (the SEK I, Studienstufe and Vorstufe
// windows and the course editor). The file: line 1 the header line (19 fields, see Kurs.h),
// then one line per student; fields are separated by ";". A ".bin" file holds the same lines
// enciphered, each ended by a carriage return.
#include "core/FileStamp.h"
#include "core/Kurs.h"
#include "core/Stufen.h"
#include "platform/FileIO.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace CourseList
{

// ---- reading ----------------------------------------------------------------------------

// Lines of a plain list: every line, empty ones included; the line end after the last line
// ends that line and starts none.
QStringList plainLines(const QString& text);
// Lines of a deciphered list: the non-empty lines, trimmed, in their order.
QStringList cipherLines(const QString& text);

// A clipboard text as the course list it holds: a spreadsheet gives its cells back separated by
// tabs, so a text without ";" reads its tabs as the field separators. Nothing when it is no
// course list: a first line that holds text but no field separator is no header line.
std::optional<QString> zwischenablageText(const QString& text);

enum class Refusal { None, TooMany, NoList };
// Checks the lines of a list; drops empty lines at the end beyond the table's rows.
Refusal check(QStringList& lines);
QString refusalText(Refusal r, bool clipboard);

// The course the lines give. `vorher` is the course before: of it a list keeps only what it
// cannot name (geleert); every other field is the list's, or empty where the list leaves it blank.
// fileName, when not empty, gives the name parts (stage, kind, subject, teacher).
// schlussZeilenende: the text ended with a line end (looksCutOff). Throws std::out_of_range
// when there are more student lines than the table holds.
Kurs lies(const QStringList& lines, const QString& fileName, const Kurs& vorher,
    bool schlussZeilenende = true);

// The course a load starts from: Kurs::leer() with the fields of vorher a list cannot name, the
// stage flags SEKI and VoJa (a list without a file name names no stage; SEKI decides whether
// a semester above 2 becomes 2) and the half-year 2 count KlausAnz2 a window keeps (no field
// holds it). A list with a blank header has no timetable, and the half-year its file name
// gives, else 1.
Kurs geleert(const Kurs& vorher);
// The stage code a course list's file name gives ("07", "VS", "S"; what the name holds there,
// "" for none): in its first word (up to the first blank), the text before the "-" less its
// last character, the half-year digit ("071-WP2 Mat 2 (Xy).txt" gives "07"). A first word
// without "-" gives a class "05" to "10" in its first two characters ("07 Mat 2 (Xy).txt",
// "09a Mathe (Mü).txt"), else the stage it is, with or without the digit ("VS Deutsch",
// "S2 Physik"), and nothing when it is none.
QString stufeImNamen(const QString& fileName);
// The half-year or semester digit after that stage ("S3-P Bio" gives 3, "091-K" 1), 0 for none.
int hjImNamen(const QString& fileName);
// The kind of course list a file name names, by that stage: a class "05" to "10", a stage
// before the Studienstufe ("VJ", "VS", "O"), the Studienstufe ("S"). A name without a stage
// counts as a Studienstufe list when it begins with "S", else as a Vorstufe list. The list
// search and the list browser open a list in the window of its kind, and the load reads the
// same stage from the name, so the window takes the list.
using Art = Stufen::Art;
Art artImNamen(const QString& fileName);
// The kind of a course list by the stage it has: the one its file name gives, else the one its
// header line's field 3 names (Kurs::stufenCode() reads the same), else artImNamen.
Art artDerListe(const QString& fileName, const QString& kopfzeile);
// The parsers of lies(), each on a course.
void leseDateiname(Kurs& k, const QString& fileName); // name parts (stage: stufeImNamen)
void leseKopf(Kurs& k, const QString& header);        // header line
void leseSchueler(Kurs& k, const QStringList& lines); // student lines 1 and up

// The format has no length or checksum: a last student line that stops inside a field, without
// its line end (schlussZeilenende false and no blank line after it), and with fewer fields than
// the one before it is what a list cut off inside that line looks like. A last line that ended
// is whole, however few grade cells it holds.
bool looksCutOff(const QStringList& lines, bool schlussZeilenende);
// The text ends with a line end.
bool endetMitZeilenende(const QString& text);

// ---- writing ----------------------------------------------------------------------------

// The fields after the 30th of a student line as it was read (kept behind the table's columns
// of the row, so they move with it).
QStringList weitereFelder(const QStringList& row);

// One student line: the name, then fields 2 to lastField of the student's row, then the fields
// after the 30th it held when read (with the fields up to the 30th before them); no ";" or line
// end of a field reaches the line.
// wieGelesen false: the fields 2 to lastField alone (the clipboard's fixed form).
QString schuelerzeile(const QString& name, const QStringList& row, int lastField, bool wieGelesen = true);

// The file's text: the header line, then the student lines. Plain lines end with lineEnd; the
// enciphered form ends every line with a carriage return.
QString text(const QString& header, const QStringList& lines, bool enciphered,
    const QString& lineEnd = QStringLiteral("\n"));

// The name proposed for a list that came from the clipboard (the teacher's short is unknown).
QString zwischenablageName(const Kurs& kurs);

// ---- the save procedure -----------------------------------------------------------------

struct Sicherung {
    QString datei;              // the file the window shows; "" for none
    bool ausZwischenablage = false; // the list came from the clipboard: the "(??)" name
    QString zwischenablageName; // that name (zwischenablageName() of the window's course)
    QString vorschlag;          // the name to propose otherwise; "" proposes datei's name
    QString ordner;             // start folder when there is no file
    bool ordnerStattDatei = false; // start in ordner also beside a file (a list of another kind)
    bool verschluesselt = false; // enciphered: what the window's box shows
    bool unvollstaendig = false; // the list looked cut off when it was read
    QString kopf;               // the header line
    QStringList zeilen;         // the student lines
    QString lineEnd = QStringLiteral("\n");
    FileStamp gelesen;          // what the window read of datei (or wrote last)
    // The lines of that reading, the header first (for a clipboard list the clipboard's);
    // empty when not known. The question over a changed file names what changed since.
    QStringList inDatei;
    bool studienstufe = false;  // the Studienstufe's fields, for the question
    QStringList ohneNamen;      // lines that hold data but no name (namenloseZeilen): not written
};

// The student lines of the course that hold data but no name, which a window that shows only
// named students does not write: "Zeile n: " and what the line holds.
QStringList namenloseZeilen(const Kurs& kurs);

// A list without students is not saved; the message says so.
QString leerText();

// Saves a course list: refuses a list without students (leerText), names the lines without a
// name that hold data and would not be written (the teacher may cancel), proposes the name
// ("(??)" for a clipboard list, with the request to replace it), asks for the file ("Sichern
// Sie die Datei"), corrects its extension, refuses a locked target, asks before a list that
// looked cut off is replaced, asks before a file that changed since the window read it is
// replaced (ueberGeaendert, else the gate ListDiff::mayWrite), asks whether the other form's
// twin of the same name goes (with a warning when it is not what the window read), writes (a failed write says so and leaves the old file whole), and only then deletes the
// twin. Returns the file written and its write's result (the bytes written, which the window
// stamps); nullopt when refused, cancelled or failed. Over the file the window read, changed
// since, the teacher may keep both sides' changes (ueberGeaendert): then *zusammen is set true
// and the file holds more than the request's lines.
struct Geschrieben {
    QString datei;
    FileIO::WriteResult ergebnis;
};
std::optional<Geschrieben> sichern(const Sicherung& s, bool* zusammen = nullptr);

} // namespace CourseList
