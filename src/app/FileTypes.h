#pragma once
// The kinds of file the program names in its file dialogs and drop targets.
#include <QString>
#include <QStringList>
#include <QVector>

namespace FileTypes {

struct FileType {
    QString name;       // "text/plain"; also the type's text form
    QString extensions; // ".asc;.ascii;.bin;.text;.txt"
    QString macType;
    QString macCreator;
    QString mimeType;   // empty for all types
    bool imported = true;
    QString conformsTo; // empty
    QString uti;        // empty

    QStringList extensionList() const;
    // Qt name filter for the file dialogs, e.g. "text/plain (*.asc *.ascii ...)".
    QString filter() const;
    // The file name ends with one of the extensions (letter case ignored).
    bool matches(const QString& fileName) const;
    operator QString() const { return name; }
};

// Builds the set once (start-up); the accessors build it on first use as well.
void build();

const FileType& Text();
const FileType& JPEG();
const FileType& ImageGif();
const FileType& ImagePict();
const FileType& ImagePng();
const FileType& ImageTiff();
const FileType& ImageXBmp();

// All types in build order.
const QVector<FileType>& pAllFileTypes();
// The type of that name; nullptr when unknown.
const FileType* byName(const QString& name);
// The six picture types a photo well accepts, in order.
QVector<const FileType*> pictureTypes();
// A dropped file is one of the picture types.
bool isPictureFile(const QString& fileName);
// Filter for a dialog that names a type by its name ("text/plain"); "" for unknown names.
QString filterFor(const QString& typeName);

} // namespace FileTypes
