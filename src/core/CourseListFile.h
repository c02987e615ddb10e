#pragma once
// A course list file read quietly: what it holds (lines, stamp, encoding), no message, the
// program-wide course untouched. The program's load (CourseLoad) shows its messages and
// makes the course the program-wide one; the course editor reads a list quietly with it.
#include "core/CourseList.h"
#include "core/FileStamp.h"
#include "core/Kurs.h"
#include "core/ListDiff.h"

#include <QString>
#include <QStringList>

#include <optional>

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

// What the program has just written into file from course k (the bytes written, not a second
// reading of the file, which might see another program's change), as the next load reads it:
// the course without the lines the save left out and with each field as read, and the stamp of
// those bytes; k itself when they read as no course list.
struct Zurueck {
    Kurs kurs;
    FileStamp stamp;
};
Zurueck zurueckGelesen(const QString& file, const QByteArray& written, const Kurs& k);

} // namespace CourseList

namespace CourseList
{

// The meanings of a course list's fields (header fields 1 to 19; the student fields of SEK I and
// the stages VJ, VS and O, or of the Studienstufe).
ListDiff::Felder felder(bool studienstufe);

// What another window or program changed in the course list in file since the window read it as
// the lines vorher (the header first; empty: not known) and a save of header kopf and student
// lines zeilen would undo (ListDiff::fremdeAenderungen). A file that holds no course list gives
// one line that says so.
QStringList fremdeAenderungen(const QString& file, const QStringList& vorher, const QString& kopf,
    const QStringList& zeilen, bool studienstufe);

// Before a save writes target, an existing file the window did not read: true when it may.
// Asks (SaveCheck::foreignText) when fremdeAenderungen names anything: over a list the window
// knows as read (a clipboard copy of it), what was changed in the file since; else what the file
// holds that the save would not write. Nothing named: replaced without a question.
bool mayReplaceForeign(const QString& target, const QStringList& vorher, const QString& kopf,
    const QStringList& zeilen, bool studienstufe = false);
// Before a save replaces target: the lines the save writes, the header first; nullopt when it
// may not. Over a file that is not what the window read (stamp read), or unchanged since, the
// gate ListDiff::mayWrite decides (the save's lines). Over the file the window read (as the lines
// vorher), changed since, a change in form alone, or as the save writes it, asks nothing (the
// save's lines); otherwise ListDiff::frageBeide names the other side's changes and what both
// changed: "Beides behalten" writes the window's changes onto the file as it is now
// (ListDiff::zusammen), "Ersetzen" the save's lines. A file gone since, or one the window did not
// know as read, asks SaveCheck::changedQuestion ("Ersetzen" / "Abbrechen").
std::optional<ListDiff::Ueber> ueberGeaendert(const QString& target, const FileStamp& read, SaveCheck::Target how,
    const QStringList& vorher, const QString& kopf, const QStringList& zeilen, bool studienstufe);

} // namespace CourseList
