#pragma once
// The half-year list file format alone (no window): one half-year grade list. Line 1 the header,
// line 2 the fourteen column headings (headings 1 to 4 end in "(s)" for a written test), line 3
// the fourteen percentages, then one line per student: the name and the fourteen grade cells.
// Fields are separated by ";" and trimmed on reading. Every reader of half-year lists (the
// half-year window and the importers of the report-grade windows) goes through read().
#include "core/Kurs.h"
#include "core/ListDiff.h"
#include "core/globalsModule.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>
#include <array>
#include <optional>

namespace HalfYearList {

inline constexpr int HeaderLines = 3;
inline constexpr int HeaderFields = 6;
inline constexpr int Columns = 14;      // grade columns
inline constexpr int WrittenColumns = 4; // columns that can be marked as written tests
inline constexpr int Cells = Columns + 1; // name and grade columns
// Up to as many student lines as the student table holds.
inline constexpr int MaxStudentLines = globalsModule::MaxStudents;

// Fields of the header line, 0-based.
enum HeaderField { Schulform = 0, Stufe, KuA, KursNam, LehrerNam, Modus };

struct Row {
    int line = 0;      // student line, counted from 1 (the file's line 4 is student line 1)
    QStringList cells; // Cells texts: name, grade columns 1 to 14
};

struct Content {
    QStringList header;   // HeaderFields texts
    QStringList headings; // Columns texts, "(s)" of headings 1 to 4 cut off
    std::array<bool, WrittenColumns> written{}; // heading c ended in "(s)"
    QStringList percentages; // Columns texts
    int studentLines = 0;    // lines after the third, blank ones included
    QVector<Row> rows;       // the non-blank student lines, in file order
};

// Encoding: UTF-16 or binary bytes.
enum class Refusal { None, Format, TooManyLines, Encoding };

// Reads the bytes of a half-year list (UTF-8; a byte-order mark is ignored; CR, LF and CR LF
// end a line). Missing fields read as "". Refusal::None when the list can be used.
Refusal read(const QByteArray& data, Content& out);
// The same, telling nothing about the encoding (a list the program wrote itself).
Refusal readQuietly(const QByteArray& data, Content& out);
// The message for a refused list.
QString refusalText(Refusal r);

// The lines (as read, from the header on) have the shape of a half-year list: a header of
// six fields whose sixth is the kind "N" or "P" (either case). A test list's header has a
// level there and a seventh field; each reader refuses the other kind.
bool hatForm(const QStringList& lines);

// The file's text; every line ends with lineEnd. A ";" or line end inside a field becomes a
// blank. Headings 1 to 4 of written columns get "(s)". A row stands on its student line; the
// lines of students without a row stay empty.
QString write(const Content& c, const QString& lineEnd);

// Header field 2, the level code: the class level code followed by the half-year digit, as
// the half-year window reads it (Stufen::ausHalbjahresliste: stufe is the code itself, a code
// that begins with a digit is SEK I).
using Level = KursStufe;
Level levelOf(const QString& code);

// The course of names only the list gives: its school form, level, course kind, course (with
// the short code of its subject's name, FachkuerzelZumNamen) and teacher, and its students on
// their lines; nothing else (Kurs::leer()).
Kurs kurs(const Content& c);

// The meanings of a half-year list's fields (ListDiff::Felder; the header lines are the first
// three): a grade column by its number and the heading save gives it.
ListDiff::Felder felder(const Content& save);
// What another window or program changed in the half-year list in file since the window read it
// as the bytes vorher (empty: not known) and a save of the bytes save (the list saveContent)
// would undo (ListDiff::fremdeAenderungen over the lines the bytes hold, every field of them). A
// file that holds no half-year list gives one line saying so; nothing is told about an encoding.
QStringList fremdeAenderungen(
    const QString& file, const QByteArray& vorher, const QByteArray& save, const Content& saveContent);
// Before a save of the bytes save (the list saveContent) replaces the half-year list file, read
// (stamp read) as the bytes vorher: the bytes to write (ListDiff::ueberGeaendert: over a file
// changed since, the window's changes kept beside the other side's, by default; else the gate
// ListDiff::mayWrite); nullopt when the save may not.
std::optional<ListDiff::UeberBytes> ueberGeaendert(const QString& file, const FileStamp& read, SaveCheck::Target how,
    const QByteArray& vorher, const QByteArray& save, const Content& saveContent);

} // namespace HalfYearList
