#pragma once
// What a list file holds that a save would not write, and the question a save asks before it
// replaces such a file. The lists compared are ";"-separated: some header lines, then one line
// per student with the name in field 1.
#include "core/FileStamp.h"
#include "platform/FileIO.h"

#include <QByteArray>

#include <QString>
#include <QStringList>

#include <functional>

namespace ListDiff
{

// What the lines datei (as the file holds them now) hold that the lines save would not write:
// "Schüler: …" (students by name, or "Zeile n" for a line without a name), "Noten und
// Einträge: …" (of a student in both, the fields the save writes differently), "Kopfzeile: …"
// (the first kopfZeilen lines, field by field). Nothing when the save carries it all.
QStringList nurInDatei(const QStringList& datei, int kopfZeilen, const QStringList& save);

// The same of the list in file, read by read and written by write ("\n" line ends), against a
// save of save; a file that cannot be read, or that read refuses, gives the one line keineListe.
template <typename Content, typename Refusal>
QStringList nurInDatei(const QString& file, const Content& save, int kopfZeilen,
    Refusal (*read)(const QByteArray&, Content&), QString (*write)(const Content&, const QString&),
    const QString& keineListe)
{
    bool ok = false;
    const QByteArray bytes = FileIO::readBytes(file, &ok);
    Content now;
    if (!ok || read(bytes, now) != Refusal::None)
        return {keineListe};
    const auto zeilen = [&](const Content& c) {
        return write(c, QStringLiteral("\n")).split(u'\n');
    };
    return nurInDatei(zeilen(now), kopfZeilen, zeilen(save));
}

// Asks frage ("Ersetzen" / "Abbrechen") over target, naming lost: true for "Ersetzen".
bool askNaming(const QString& frage, const QString& target, const QStringList& lost);

// Over the file the window read, changed since: true when the save may replace it. A file gone
// since asks SaveCheck::changedQuestion; else lost() names what would be lost, and nothing
// lost asks nothing.
bool mayReplaceChanged(const QString& target, const std::function<QStringList()>& lost);

// SaveCheck::mayWrite, but over the file the window read and changed since it asks
// mayReplaceChanged, naming lost().
bool mayWrite(const QString& target, const FileStamp& read, SaveCheck::Target how,
    const std::function<QStringList()>& lost);

} // namespace ListDiff
