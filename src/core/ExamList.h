#pragma once
// The SEK I exam list ("Pr-..." , plain ".txt" or enciphered ".bin"): a header line of six
// fields (seven with "MSAGy"), then one line of 18 ";"-separated fields per pupil. The exam
// window writes and reads it; the SEK I report-grade window imports its grades.
#include "core/Kurs.h"
#include "core/ListDiff.h"

#include "platform/FileIO.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

namespace ExamList
{

inline constexpr int LineFields = 18; // fields of a pupil line
inline constexpr int ReadFields = 26; // fields of a line the reader looks at, at most
inline constexpr int PointFields = 7; // task-point fields 12 to 18
inline constexpr int MaxName = 100; // a pupil's name is cut to this many characters
inline constexpr int MaxField = 20; // grade, target and point fields likewise

struct Header {
    QString schoolForm; // field 1 ("Gy", "StS", "AGy")
    QString level; // field 2 (of a course list: field 3)
    QString courseKind; // field 3 (4)
    QString courseName; // field 4 (6)
    QString teacher; // field 5 (7)
    bool marked = false; // field 6 is "Pr"
    bool msaGy = false; // field 7 is "MSAGy"
};

struct Pupil {
    QString name; // field 1 up to its second comma
    QString written; // field 4
    QString oral; // field 7
    QString examGrade; // field 8
    QString yearGrade; // field 9 (provisional year grade)
    QString popGrade; // field 10
    QString target; // field 11: "ESA", "MSA", "MSAGy", "SEKII" or ""
    QStringList points = QStringList(PointFields); // fields 12 to 18
};

// A line split at ";": fields 1..ReadFields at indexes 0.., trimmed; missing fields empty.
QStringList fields(const QString& line);

// The file name begins with "Pr" (letter case ignored).
bool isExamListName(const QString& fileName);

// Header of an exam list, and the same fields taken from a course list's header positions.
Header examHeader(const QString& line);
Header courseListHeader(const QString& line);
// Level code of a level text: "Klasse 9" -> " 9", "10" -> "10", "Klasse 10a" -> "10"; the
// class number is the first run of digits ("Klasse" has none and keeps its last two letters).
QString levelCode(const QString& level);
// The course of names only the list gives: its school form, level, course kind, course (with
// the short code of its subject's name, FachkuerzelZumNamen) and teacher, and the pupils'
// names in their order; nothing else (Kurs::leer()).
Kurs kurs(const Header& h, const QStringList& names);

// A pupil line; fields longer than their bound are cut (*cut set).
Pupil pupil(const QString& line, bool* cut = nullptr);
// Field 1 of a pupil line up to, not including, its second comma.
QString pupilName(const QString& field);

// The lines of a list file, read once. Plain: UTF-8 (else Windows Latin 1 with a notice;
// UTF-16 refused), any line end, every line kept (empty ones too).
// ".bin": deciphered whole; empty lines dropped. A file that cannot be read or deciphered is
// refused (ok false; a damaged ".bin" has been reported to the user).
struct Lines {
    bool ok = false;
    bool enciphered = false;
    QByteArray bytes; // the file as read: the lines are these bytes'
    QStringList lines;
    QString error; // why a plain file could not be read
    QString notice; // a plain file not in UTF-8, read as Windows Latin 1: what to tell the user
};
Lines readLines(const QString& path);
// The same of bytes read from path or just written to it.
Lines linesOf(const QString& path, const QByteArray& bytes);

// A whole exam list as the report-grade import takes it.
struct List {
    Header header;
    QVector<Pupil> pupils;
    QString notice; // as Lines::notice
    bool cut = false; // a field was longer than its bound and was cut
};
// What to tell the user when fields were cut.
QString cutMessage();
// Reads and checks an exam list: the name must begin "Pr", the text must hold a header with
// the marker "Pr". On refusal returns false with the reason in why (a damaged ".bin" was told
// already; why is then empty).
bool read(const QString& path, List& list, QString* why);
// The same with the lines readLines(path) gave.
bool read(const QString& path, const Lines& l, List& list, QString* why);

// A text made fit for one field: ";" and line ends removed.
QString field(const QString& text);
QString headerLine(const Header& h);
QString pupilLine(const Pupil& p);
// The file's content: lines each closed by "\n" (plain) or by CR (enciphered).
QString text(const QStringList& lines, bool enciphered);
// The bytes of the plain (UTF-8) or enciphered form of the lines.
QByteArray bytes(const QStringList& lines, bool enciphered);
// Writes the lines as the plain or enciphered form into path (safe write).
FileIO::WriteResult write(const QString& path, const QStringList& lines, bool enciphered);

// The meanings of an exam list's fields (ListDiff::Felder).
ListDiff::Felder felder();
// What another window or program changed in the exam list in file since the window read it as
// the lines vorher (the header first; empty: not known) and a save of the lines save (the header
// first) would undo (ListDiff::fremdeAenderungen). A file that holds no exam list gives one
// line saying so.
QStringList fremdeAenderungen(const QString& file, const QStringList& vorher, const QStringList& save);
// The lines of the exam list in file as it holds them now (blank lines too); nullopt when it
// cannot be read or holds no exam list.
std::optional<QStringList> zeilenJetzt(const QString& file);
// Before a save of save replaces target, the exam list read (stamp read) as vorher: the lines to
// write (ListDiff::ueberGeaendert: over a list changed since, the save's or the window's changes
// written onto the file as it is now; else the gate ListDiff::mayWrite); nullopt when the save
// may not.
std::optional<ListDiff::Ueber> ueberGeaendert(const QString& target, const FileStamp& read, SaveCheck::Target how,
    const QStringList& vorher, const QStringList& save);

} // namespace ExamList
