#pragma once
// The holiday file "Ferien.txt" in the program folder: UTF-8, one school holiday period per
// line, "year;name;first day;last day", in the order the periods were saved. The month
// calendar reads the same file.
#include "core/FileStamp.h"
#include "platform/FileIO.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

namespace HolidayFile {

QString path();

// How the file writes its lines: its line end (the first one found, "" for none: the system's)
// and whether it begins with a byte-order mark, so a save changes only the lines it changes.
struct Form {
    QString lineEnd;
    bool bom = false;
};

struct Content {
    bool exists = false;
    bool ok = true;     // false: there but unreadable, or UTF-16 or binary (lines empty)
    QStringList lines;  // as the file holds them, blank ones included
    QString note;       // what the list-text rule tells of a file not in UTF-8 ("" for UTF-8)
    FileStamp stamp;    // the file as read (set by read())
    Form form;          // the file's line end and byte-order mark
};
// Reads the file; a missing file is an empty, good content.
Content read();
// The same on the bytes of a file.
Content parse(const QByteArray& bytes);

struct Period {
    QString year, name, first, last;
};
// Fields 1 to 4 of a line, trimmed; missing fields are empty.
Period fields(const QString& line);
// The listed periods: every line that is not blank and has a year, sorted by year (letter case
// ignored; lines of one year keep their file order).
QVector<Period> listed(const QStringList& lines);

// The lines with the period saved: every line of the same year and name (letter case ignored)
// removed, the new line appended. The year is the last four characters of the first day.
QStringList withSaved(const QStringList& lines, const QString& name, const QString& first,
                      const QString& last);
// The lines without the period (lines compared field by field, trimmed, letter case ignored)
// and without blank lines or lines that have no year.
QStringList withoutPeriod(const QStringList& lines, const Period& p);

// Writes the lines, each followed by the form's line end, in place of the file's content, after
// a byte-order mark when the form has one.
FileIO::WriteResult write(const QStringList& lines, const Form& form = {});
// The lines to write over the file, after asking when it is no longer what read stamps (another
// window or program changed it since), naming the periods the other side changed that the save
// (the lines save) would undo: "Beides behalten" (the default) gives the window's changes
// written onto the file as it is now (a period by its year and name), "Ersetzen" save; nullopt,
// nothing to write, when the teacher keeps the file. A change of form alone asks nothing.
// read, readLines: the file as read or last written.
std::optional<QStringList> toWrite(const FileStamp& read, const QStringList& readLines, const QStringList& save);

// A typed text as it may stand in a field of a line: ";" and line ends removed.
QString fieldText(const QString& typed);

} // namespace HolidayFile
