#pragma once
// The test list: the file of one class test. Line 1 the course header (7 fields), line 2 the
// ten task names, line 3 the ten task maxima or weights, line 4 the six corner values (each
// followed by ";"), then one line of 13 cells per student (name, ten tasks, total, grade).
// Fields are separated by ";" and trimmed on reading. Every reader of test lists (the class-test
// window and the importers of the half-year and report-grade windows) goes through read().
#include "core/Kurs.h"
#include "core/ListDiff.h"
#include "core/globalsModule.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

namespace TestList
{

inline constexpr int HeaderLines = 4;
inline constexpr int MinLines = HeaderLines + 1;
// Up to as many students as the student table holds.
inline constexpr int MaxLines = globalsModule::MaxStudents + HeaderLines;
inline constexpr int HeaderFields = 7;
inline constexpr int Tasks = 10;
inline constexpr int Corners = 6;
inline constexpr int Cells = 13;
inline constexpr int GradeCell = 12; // cell of the grade (field 13)

// Fields of the header line, 0-based.
enum HeaderField { Schulform = 0, StufeSem, KuA, KursNam, LehrerNam, Niveau, Modus };

struct Row {
    int line = 0; // line number in the file (from 1); the student-table row is line - 4
    QStringList cells; // Cells texts
    int studentRow() const { return line - HeaderLines; }
};

struct Content {
    QStringList header; // HeaderFields texts
    QStringList taskNames; // Tasks texts
    QStringList taskValues; // Tasks texts (maxima or weights)
    int taskValueCount = 0; // fields line 3 has, an empty last field not counted
    QStringList corners; // Corners texts
    int lineCount = 0; // lines of the file, empty ones included
    QVector<Row> rows; // the non-empty student lines, in file order

    // Lines a reader of this list counts as the course's students (lineCount - 4).
    int students() const { return lineCount - HeaderLines; }
    // Points mode ("P", either case), else grade mode.
    bool pointsMode() const;
};

// Encoding: UTF-16 or binary bytes.
enum class Refusal { None, LineCount, EmptyHeader, Encoding };

// Reads the bytes of a test list (UTF-8; a byte-order mark is ignored; CR, LF and CR LF end
// a line; other 8-bit text is read as Windows Latin 1 and the user told so). Missing fields read as "". Refusal::None when the list can be used.
Refusal read(const QByteArray& data, Content& out);
// The same, telling nothing about the encoding (a list the program wrote itself).
Refusal readQuietly(const QByteArray& data, Content& out);
// The message for a refused list.
QString refusalText(Refusal r);

// The lines (as read, from the header on) have the shape of a test list: a header of at least
// seven fields whose sixth is the level (a whole number or empty), and a fourth line, where
// there is one, holding no letter (the corner values). A half-year list's header has six
// fields, the sixth "N" or "P"; each reader refuses the other kind.
bool hatForm(const QStringList& lines);

// The file's text; every line ends with lineEnd. A ";" or line end inside a field becomes a
// blank (zeilenfeld). A row
// with a line number after the next free line is written on that line, the lines between left
// empty (a row without one follows the one before).
QString write(const Content& c, const QString& lineEnd);

// Header field 2: the stage code followed by the semester digit (Stufen::ausTestliste).
using Stage = KursStufe;
Stage stageOf(const QString& field);

// The course of names only the list gives: its school form, stage, course kind, course (with
// the short code of its subject's name, FachkuerzelZumNamen), level and teacher, and its
// students on their lines; nothing else (Kurs::leer()).
Kurs kurs(const Content& c);

// The meanings of a test list's fields (ListDiff::Felder; the header lines are the first four).
ListDiff::Felder felder();
// What another window or program changed in the test list in file since the window read it as
// the bytes vorher (empty: not known) and a save of the bytes save would undo
// (ListDiff::fremdeAenderungen over the lines the bytes hold, every field of them). A file that
// holds no test list gives one line saying so; nothing is told about an encoding.
QStringList fremdeAenderungen(const QString& file, const QByteArray& vorher, const QByteArray& save);
// Before a save of the bytes save replaces the test list file, read (stamp read) as the bytes
// vorher: the bytes to write (ListDiff::ueberGeaendert: over a file changed since, the window's
// changes kept beside the other side's, by default; else the gate ListDiff::mayWrite); nullopt
// when the save may not.
std::optional<ListDiff::UeberBytes> ueberGeaendert(const QString& file, const FileStamp& read, SaveCheck::Target how,
    const QByteArray& vorher, const QByteArray& save);

} // namespace TestList
