#pragma once
// The corner-value file: one line, "Bewertungseckpunkte " and the teacher's name, then the six
// corner values, each after a ";".
#include "core/ListDiff.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace EckwertDatei
{

// The file's text for a teacher and six corner-value texts (written as they stand; a ";" or
// line end inside one becomes a blank), ended by lineEnd.
QString text(const QString& teacher, const QStringList& corners, const QString& lineEnd);

// Reads the first line's fields 2 to 7 (trimmed; missing ones "") into corners. False when the
// file has no first line or only blanks in it, or is UTF-16 (corners then untouched). Bytes
// that are not UTF-8 are read as Windows Latin 1. note: the message for the user about the
// text's encoding ("" for UTF-8 and for a refused format).
bool lesen(const QByteArray& data, QStringList& corners, QString* note = nullptr);

// The text the program writes for what lesen() reads of data (the teacher after
// "Bewertungseckpunkte ", the six corners); "" when the first line does not begin so.
QString gelesenerText(const QByteArray& data, const QString& lineEnd);

// What another window or program changed in the corner-value file since the window read it as
// the bytes vorher (empty: not known) and a save of the bytes save would undo
// (ListDiff::fremdeAenderungen over the first lines as they stand, by the values' meanings; a
// field after the values counts too). A file that holds no corner values gives one line saying
// so.
QStringList fremdeAenderungen(const QByteArray& jetzt, const QByteArray& vorher, const QByteArray& save);

// Before a save of the bytes save replaces the corner-value file, read (stamp read) as the bytes
// vorher: the bytes to write (ListDiff::ueberGeaendert over the first line: over a file changed
// since, by default the window's changes written onto it as it is now, the lines after it as the
// file holds them now; else the gate ListDiff::mayWrite); nullopt when the save may not.
std::optional<ListDiff::UeberBytes> ueberGeaendert(const QString& file, const FileStamp& read, SaveCheck::Target how,
    const QByteArray& vorher, const QByteArray& save);

// The corner values as a file held them and as the window completed them after reading: a
// save of the values still as completed writes those read, so that their line stays as read.
class Vervollstaendigt
{
public:
    void gelesen(const QStringList& read, const QStringList& shown)
    {
        m_read = read;
        m_shown = shown;
    }
    const QStringList& gelesene() const { return m_read; }
    QStringList zuSchreiben(const QStringList& shown) const
    {
        return !m_shown.isEmpty() && shown == m_shown ? m_read : shown;
    }

private:
    QStringList m_read, m_shown;
};

} // namespace EckwertDatei
