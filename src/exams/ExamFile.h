#pragma once
// What an exam list file held as it was read: the header line, the line of every row, the blank
// lines between them and the file's line end. A save writes a line the window did not change as
// it was read, and in a changed line replaces only the fields that changed, so fields the window
// does not know, padding and short lines stay as they were.
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

namespace ExamFile
{

struct Gelesen {
    bool gesetzt = false; // a file was read
    QString zeilenende = QStringLiteral("\n"); // the file's line end (the first one found)
    bool schlussZeilenende = true; // the last line ended with a line end
    QString kopf; // the header line
    QStringList zeilen; // the lines that became rows, row by row
    QVector<QStringList> leerVor; // blank lines before row i; at zeilen.size(): after the last
};

// The lines of a list (as ExamList::readLines gives them): the first is the header, a line that
// is blank after trimming gives no row. text: the plain file's text (or its bytes as Latin 1),
// for its line end ("" for an enciphered list: a later plain save ends its lines with "\n").
Gelesen aus(const QStringList& lines, const QString& text);

// The list looks cut off: its last line is a row without a line end after it and with fewer
// fewer fields than the row before it; with felder > 0, fewer than that many as well (the
// fields of a whole row; the only row is held to that alone).
bool abgeschnitten(const Gelesen& g, int felder);

// raw with field i (0-based, ";"-separated) replaced by changed[i]; a field the line lacks is
// added, empty up to it.
QString ersetze(const QString& raw, const QMap<int, QString>& changed);

// The plain file's text: the header, then the rows in order with the blank lines read between
// them (the rows of g.zeilen; rows beyond them follow at the end), each line ended with the
// line end read, the last one as read.
QString text(const Gelesen& g, const QString& kopf, const QStringList& rows);

// After a save: what the file now holds (text: the plain text written, "" for the enciphered
// form, whose lines are kopf and rows).
Gelesen geschrieben(const QString& kopf, const QStringList& rows, const QString& text);

} // namespace ExamFile
