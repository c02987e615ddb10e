#pragma once
// A list file kept as it was read, so that a save changes only what the window changed: the
// stamp (a save asks before it replaces a file changed since), the file's line end and whether
// its last line ended, and its lines as read. A line the window did not change is written as it
// was read; a changed line keeps the fields the program does not know.
#include "core/FileStamp.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVector>

namespace KeptList
{

// Where the first line of text ends (the first CR or LF), -1 when it holds no line end.
qsizetype firstBreak(QStringView text);
// The line end of text: the first one found ("\r\n", "\n" or "\r"), "" when it holds none.
QString lineEndOf(QStringView text);
// The same for a file's bytes (line ends are ASCII in every encoding a list is read in).
QString lineEndOf(const QByteArray& bytes);

// raw with field i (0-based, ";"-separated) replaced by changed[i]; a field the line lacks is
// added, empty up to it.
QString ersetze(const QString& raw, const QMap<int, QString>& changed);
// raw with the fields replaced in which after (the program's form of the line now) differs
// from before (its form as read): raw itself when none does.
QString ersetze(const QString& raw, const QString& before, const QString& after);

// A list whose lines are a header and rows (the exam lists): the stamp of the bytes read, the
// header line, the line of every row, the blank lines between them and the file's line ends.
struct Gelesen {
    bool gesetzt = false; // a file was read
    FileStamp stamp; // the file as these lines were read from it (or written to it)
    QString zeilenende = QStringLiteral("\n"); // the file's line end (the first one found)
    bool schlussZeilenende = true; // the last line ended with a line end
    QString kopf; // the header line
    QStringList zeilen; // the lines that became rows, row by row
    QVector<QStringList> leerVor; // blank lines before row i; at zeilen.size(): after the last
};

// The lines of a list read from path as bytes: the first is the header, a line that is blank
// after trimming gives no row. The stamp is that of bytes; the line end and whether the last
// line ended are those of bytes too, of a plain file only (an enciphered list's later plain
// save ends its lines with "\n").
Gelesen aus(const QString& path, const QByteArray& bytes, const QStringList& lines, bool enciphered);

// The list looks cut off: its last line is a row without a line end after it and with fewer
// fields than the row before it; with felder > 0, fewer than that many as well (the fields of a
// whole row; the only row is held to that alone).
bool abgeschnitten(const Gelesen& g, int felder);

// The lines of g as the file holds them: the header, then the rows with the blank lines read
// between them.
QStringList alleZeilen(const Gelesen& g);

// The plain file's text: the header, then the rows in order with the blank lines read between
// them (the rows of g.zeilen; rows beyond them follow at the end), each line ended with the
// line end read, the last one as read.
QString text(const Gelesen& g, const QString& kopf, const QStringList& rows);

// After a save of path as bytes: what the file now holds (text: the plain text written, "" for
// the enciphered form, whose lines are kopf and rows); the stamp is that of bytes.
Gelesen geschrieben(const QString& path, const QByteArray& bytes, const QString& kopf,
    const QStringList& rows, const QString& text);

// A list read line for line (the test, half-year and corner-value lists): the program's form of
// what was read (its lines ended by "\n") and the file's line each form line stands for.
class AsRead
{
public:
    // The list was read from path as bytes; form: the program's text of what it read.
    // lineOf: the file's line (0-based) of each line of form, ascending; empty: line i is the
    // file's line i. A line of the file that no line of form stands for (a blank line between
    // rows, a line the program does not read) is kept as read; after the last line of form only
    // when rest is set or it is blank (else it belongs to a row the window no longer has).
    void gelesen(const QString& path, const QByteArray& bytes, const QString& form,
        const QVector<int>& lineOf = {}, bool rest = false);
    // The list was written to path (as these bytes, the lines of the file read kept in place):
    // they are what the window read now.
    void geschrieben(const QString& path, const QByteArray& bytes, const QString& form);
    // A new list, read from no file.
    void vergessen();

    const FileStamp& stamp() const { return m_stamp; }
    // The bytes read (or written last); empty for a new list.
    const QByteArray& gelesen() const { return m_bytes; }
    // The file's line end, the program's for a new list.
    QString lineEnd() const;
    // The list to write has the form of what was read: nothing in it was changed.
    bool unveraendert(const QString& form) const;
    // The bytes to write for form: untouched, the bytes as read; else each line of form, a line
    // the window did not change as read, a changed one patched into the line read, the lines
    // of the file no form line stands for between them, in the file's line end (the last line
    // ended as read).
    QByteArray bytes(const QString& form) const;

private:
    FileStamp m_stamp;
    QByteArray m_bytes;
    QString m_form;
    QStringList m_lines;
    QVector<int> m_lineOf;
    QString m_lineEnd;
    bool m_schluss = true;
    bool m_rest = false;
};

} // namespace KeptList
