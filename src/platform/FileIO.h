#pragma once
// Whole-file reads and safe writes (temporary file, then rename), with a typed error.
#include <QByteArray>
#include <QString>

#include <functional>

#include "platform/Encodings.h"

namespace FileIO {

enum class Error { None, OpenFailed, WriteFailed, CommitFailed, ParentMissing, IsFolder };

// Why a write failed, as far as can be told.
enum class Cause { None, DiskFull, ReadOnly, InUse, Other };

struct WriteResult {
    Error error = Error::None;
    // What happened, in German, and that the file there was kept (or none was made).
    QString message;
    Cause cause = Cause::None;
    // After a successful write: the bytes the file now holds (a writer stamps what it wrote
    // from them, never from a second reading, which might see another program's change).
    QByteArray written;
    // a file stood at the path before the write (and is kept as it was)
    bool replaced = false;
    explicit operator bool() const { return error == Error::None; }
    // For the headline of a failed write: the old file is kept, or no file was made.
    QString kept() const;
};

WriteResult writeBytes(const QString& path, const QByteArray& data);
// Text written in the named encoding (see Encodings), line ends as given.
WriteResult writeText(const QString& path, const QString& text, const QString& encoding = "UTF-8");

// Reads the whole file; ok=false when missing or unreadable.
QByteArray readBytes(const QString& path, bool* ok = nullptr);
QString readText(const QString& path, const QString& encoding = "UTF-8", bool* ok = nullptr);
// A list file read by the rule of Encodings::decodeList, named by its file name unless a
// ListSource names it; ok=false when missing or unreadable
// (then the result is empty UTF-8).
Encodings::ListText readListText(const QString& path, bool* ok = nullptr);

// Splits text at CR LF, CR or LF.
QStringList splitLines(const QString& text);

// True when name can be used as one file-name part: not empty, no separators, not "." or "..",
// no control characters, and no leading ":" (Qt takes ":x" for a resource path, which a folder
// does not prefix).
bool isSafeFileName(const QString& name);
// name with separators and control characters removed, and the colons it then begins with.
QString sanitizeFileName(const QString& name);

// Test hook: when >= 0, the next writes fail after that many bytes (the old file stays whole).
void setFailAfterBytes(qint64 n);
// Test hook: runs after each successful write with the path written (another program changing
// the file right after a save); an empty function removes it.
void setAfterWrite(std::function<void(const QString& path)> f);
// Test hook: the message of the last write that failed after its file was opened or tried
// (the cause the teacher is to be told); clearLastFailure() forgets it.
QString lastFailure();
void clearLastFailure();

} // namespace FileIO
