/*
 * Keeps one list of file kinds and answers questions about names and extensions from it. The list
 * lives in a function-local static, is filled by build() on first use and is read through at() or
 * pAllFileTypes(), which both call build() first. Lookups by name and the picture test go through
 * these two, so callers need no set-up step.
 */
#include "app/FileTypes.h"

namespace FileTypes {
namespace {

QVector<FileType>& all()
{
    static QVector<FileType> types;
    return types;
}

FileType make(const char* name, const char* ext, const char* type, const char* creator)
{
    FileType t;
    t.name = QString::fromLatin1(name);
    t.extensions = QString::fromLatin1(ext);
    t.macType = QString::fromLatin1(type);
    t.macCreator = QString::fromLatin1(creator);
    t.mimeType.clear();
    t.imported = true;
    t.conformsTo.clear();
    return t;
}

// i is the position in the order in which build() appends the types; the accessors below hard-code
// it, so a new type belongs at the end of that list.
const FileType& at(int i)
{
    build();
    return all()[i];
}

} // namespace

QStringList FileType::extensionList() const
{
    return extensions.split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

// For image/tiff this gives "image/tiff (*.jfx *.tif *.tiff)".
QString FileType::filter() const
{
    QStringList globs;
    for (const QString& e : extensionList())
        globs << QLatin1Char('*') + e;
    return name + QStringLiteral(" (") + globs.join(QLatin1Char(' ')) + QLatin1Char(')');
}

// The size test rejects a name that is nothing but the extension: ".txt" fails, "a.TXT" matches.
bool FileType::matches(const QString& fileName) const
{
    for (const QString& e : extensionList())
        if (fileName.endsWith(e, Qt::CaseInsensitive) && fileName.size() > e.size())
            return true;
    return false;
}

void build()
{
    if (!all().isEmpty())
        return;
    all() << make("text/plain", ".asc;.ascii;.bin;.text;.txt", "TEXT", "????")
          << make("image/jpeg", ".jfif;.jpe;.jpeg;.jpg", "JPEG", "prvw")
          << make("image/gif", ".gif", "GIFf", "prvw")
          << make("image/pict", ".pict;.pic;.pct", "PICT", "ttxt")
          << make("image/png", ".png", "PNGf", "ogle")
          << make("image/tiff", ".jfx;.tif;.tiff", "TIFF", "????")
          << make("image/x-bmp", ".bmp", "BMPf", "ogle");
}

const FileType& Text() { return at(0); }
const FileType& JPEG() { return at(1); }
const FileType& ImageGif() { return at(2); }
const FileType& ImagePict() { return at(3); }
const FileType& ImagePng() { return at(4); }
const FileType& ImageTiff() { return at(5); }
const FileType& ImageXBmp() { return at(6); }

const QVector<FileType>& pAllFileTypes()
{
    build();
    return all();
}

// The result points into the shared list, so the caller must not delete it.
const FileType* byName(const QString& name)
{
    for (const FileType& t : pAllFileTypes())
        if (t.name.compare(name, Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}

QVector<const FileType*> pictureTypes()
{
    return {&JPEG(), &ImageGif(), &ImagePict(), &ImagePng(), &ImageTiff(), &ImageXBmp()};
}

bool isPictureFile(const QString& fileName)
{
    for (const FileType* t : pictureTypes())
        if (t->matches(fileName))
            return true;
    return false;
}

QString filterFor(const QString& typeName)
{
    const FileType* t = byName(typeName);
    return t ? t->filter() : QString();
}

} // namespace FileTypes
