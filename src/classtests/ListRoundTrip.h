#pragma once
// What a list window keeps of the list file it read, so that its save keeps the file as it was:
// the stamp (a save asks before it replaces a file changed since), the bytes and the form the
// program would write for what was read (an untouched save writes the bytes as read), the line
// end of the file, and the lines with fields the program does not know (an edited save names
// them before they are dropped).
#include "core/FileStamp.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

class ListRoundTrip
{
public:
    // The list was read from path as bytes; form: the program's text of what it read.
    // widths: the fields the program knows on line 1, 2, ...; the last one holds for the rest.
    void gelesen(const QString& path, const QByteArray& bytes, const QString& form,
        const QVector<int>& widths);
    // The list was written to path (as these bytes): they are what the window read now.
    void geschrieben(const QString& path, const QByteArray& bytes, const QString& form);
    // A new list, read from no file.
    void vergessen();

    const FileStamp& stamp() const { return m_stamp; }
    // The file's line end ("\r\n", "\n" or "\r"), the program's for a new list.
    QString lineEnd() const;
    // The list to write has the form of what was read: nothing in it was changed.
    bool unveraendert(const QString& form) const;
    const QByteArray& bytes() const { return m_bytes; }

    // Before an edited save: true when it may go on. It names the lines whose unknown fields
    // the save drops and asks ("Sichern" / "Abbrechen"); nothing to drop asks nothing.
    bool mayDrop() const;
    QStringList dropped() const { return m_dropped; }

    // The line end of bytes ("" when they hold none).
    static QString lineEndOf(const QByteArray& bytes);
    // "Zeile n" of each line that holds a non-empty field beyond its width.
    static QStringList extraFields(const QByteArray& bytes, const QVector<int>& widths);

private:
    FileStamp m_stamp;
    QByteArray m_bytes;
    QString m_form;
    QString m_lineEnd;
    QStringList m_dropped;
};
