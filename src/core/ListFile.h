#pragma once
// What the readers and writers of the ";"-separated grade lists (test lists, half-year lists)
// share: the lines of a file, the fields of a line, a line of fields, the student lines, the
// line end written, the read-only check before a save.
#include <QByteArray>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QVector>

#include "platform/Encodings.h"

namespace ListFile
{

// The lines of a list file: UTF-8 (a byte-order mark is ignored; CR, LF and CR LF end a
// line), else read as Encodings::decodeList does (Windows Latin 1, UTF-16 refused: no lines,
// *encoding says so). The line end after the last line ends it and starts none; an empty file
// has no line.
QStringList lines(const QByteArray& data, Encodings::ListText* encoding = nullptr);
// After a read: tells the user that a list was not UTF-8 or held control characters read as
// "?" (nothing for plain UTF-8 or a refusal).
void tellEncoding(const Encodings::ListText& encoding);

// Fields 1..wanted of a ";"-separated line, trimmed, "" for the missing ones. count: how many
// fields the line has, up to `most` (at least wanted), an empty last one not counted.
QStringList fields(const QString& line, int wanted, int* count = nullptr, int most = 0);
// The fields of a list's first line: as fields(), the first without the byte-order marks
// among its leading blanks (a saved list would start with them, and reading drops them there).
QStringList headerFields(const QString& line, int wanted, int most = 0);

// The first n fields, each made fit for the line (zeilenfeld), joined by ";".
QString join(const QStringList& fields, int n);

// The line end of the lists the program writes: CR LF on Windows, else LF.
QString lineEnd();

// A save to target would be refused: the file exists and is read-only, or its folder is.
bool readOnly(const QFileInfo& target);

// The folder a list's file dialog starts in: `folder` (the folder remembered for that kind of
// list, native separators) when it is one, else the folder of the course list read last, else
// the program folder.
QString startFolder(const QString& folder);

// One line per row, each on its own line: a row whose line lies after the next free line
// (starting at `next`) leaves the lines between empty, so every later student keeps his place.
template <class Row>
QString rowLines(const QVector<Row>& rows, int next, int cells, const QString& lineEnd)
{
    QString text;
    for (const Row& r : rows) {
        for (; r.line > next; ++next)
            text += lineEnd;
        text += join(r.cells, cells) + lineEnd;
        ++next;
    }
    return text;
}

// Whether a first line is the header of another kind of list: a course list (all its header
// fields), a written Abitur list ("sAbi" in field 11) or an exam list ("Pr" in field 6). A test
// or half-year list read from such a file would be saved into its lines.
bool andereListe(const QString& kopf);
// Whether a first line is the header of an exam list or a written Abitur list: a course-list
// reader would take its pupils for students and write them back in course-list form.
bool pruefungsListe(const QString& kopf);

} // namespace ListFile
