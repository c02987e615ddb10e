/*
 * Reads and writes whole files and reports write failures as German messages. writeBytes() fills a
 * temporary file that replaces the target only at commit, and writeText() goes through it after
 * encoding; readText() and readListText() build on readBytes() in the same way. Failures at
 * opening, writing or committing pass through fail(), which also keeps the message for
 * lastFailure(). That message, the byte limit and the after-write hook are globals shared by all
 * callers.
 */
#include "platform/FileIO.h"

#include "platform/Encodings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>
#include <QStringList>

#include <utility>

namespace FileIO {
namespace {
// Negative means no limit; otherwise writeBytes() fails a write of more bytes than this.
qint64 g_failAfter = -1;
QString g_lastFailure;
std::function<void(const QString&)>& afterWrite()
{
    static std::function<void(const QString&)> f;
    return f;
}
}

void setFailAfterBytes(qint64 n) { g_failAfter = n; }

void setAfterWrite(std::function<void(const QString& path)> f) { afterWrite() = std::move(f); }
QString lastFailure() { return g_lastFailure; }
void clearLastFailure() { g_lastFailure.clear(); }

namespace {

// The failure e: what kept the file from being written, in the teacher's words (error: the
// file's error before anything reset it), and what became of the file that was there.
void fail(WriteResult& r, Error e, const QFileInfo& fi, QFileDevice::FileError error, qint64 size)
{
    r.error = e;
    const QFileInfo folder(fi.absolutePath());
    const QStorageInfo disk(folder.absoluteFilePath());
    QString cause;
    // The first matching cause wins, so a full disk is reported even where the folder is read-only
    // too. Free space below size + 1 counts as full: 1000 bytes need 1001 free. The disk is asked
    // as well because the error may be a general one, as it is when the byte limit struck.
    if (error == QFileDevice::ResourceError
        || (disk.isValid() && disk.isReady() && disk.bytesAvailable() < size + 1)) {
        r.cause = Cause::DiskFull;
        cause = QStringLiteral("Der Datenträger ist voll.");
    } else if ((disk.isValid() && disk.isReadOnly()) || !folder.isWritable()) {
        r.cause = Cause::ReadOnly;
        cause = QStringLiteral("Der Ordner ist schreibgeschützt.");
    } else if (fi.exists() && !fi.isWritable()) {
        r.cause = Cause::ReadOnly;
        cause = QStringLiteral("Die Datei ist schreibgeschützt.");
    } else if (error == QFileDevice::RenameError || error == QFileDevice::RemoveError) {
        // Reached only when folder and file look writable; a failed rename or removal is then put
        // down to another program holding the file.
        r.cause = Cause::InUse;
        cause = QStringLiteral("Die Datei wird von einem anderen Programm benutzt.");
    } else {
        r.cause = Cause::Other;
        cause = QStringLiteral("Beim Schreiben ist ein Fehler aufgetreten.");
    }
    r.message = cause
        + (fi.exists() ? QStringLiteral(" Die bisherige Datei bleibt unverändert erhalten.")
                       : QStringLiteral(" Es wurde keine Datei angelegt."));
    g_lastFailure = r.message;
}

} // namespace

WriteResult writeBytes(const QString& path, const QByteArray& data)
{
    WriteResult r;
    QFileInfo fi(path);
    // Taken before anything is written, since kept() needs to know whether a file was there; it
    // stays set when the write fails.
    r.replaced = fi.isFile();
    // This refusal and the next return without fail(), so lastFailure() keeps its previous value.
    if (fi.isDir()) {
        r.error = Error::IsFolder;
        r.message = QStringLiteral("Das Ziel ist ein Ordner.");
        return r;
    }
    if (!fi.absoluteDir().exists()) {
        r.error = Error::ParentMissing;
        r.message = QStringLiteral("Der Ordner existiert nicht.");
        return r;
    }
    // The target stays untouched until commit() renames the temporary file over it, so each return
    // before that leaves the old content in place.
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) {
        fail(r, Error::OpenFailed, fi, f.error(), data.size());
        return r;
    }
    QByteArray chunk = data;
    bool hooked = false;
    // Simulated failure: with a limit of 10 and 25 bytes of data, 10 bytes are written and the
    // write is treated as failed. A limit of 25 or more changes nothing.
    if (g_failAfter >= 0 && g_failAfter < data.size()) {
        chunk = data.left(g_failAfter);
        hooked = true;
    }
    // The buffer is flushed here: QSaveFile::commit() ignores a failed flush of its own (a
    // full disk), renaming an empty file over the old one and reporting success.
    if (f.write(chunk) != chunk.size() || hooked || !f.flush()) {
        // the cause is read first: cancelWriting() puts its own error in its place
        const QFileDevice::FileError error = hooked ? QFileDevice::WriteError : f.error();
        f.cancelWriting();
        fail(r, Error::WriteFailed, fi, error, data.size());
        return r;
    }
    if (!f.commit()) {
        fail(r, Error::CommitFailed, fi, f.error(), data.size());
        return r;
    }
    // Filled only once the commit has succeeded.
    r.written = data;
    if (afterWrite()) {
        // the hook may write itself: it runs once, not again inside its own write
        const std::function<void(const QString&)> hook = std::exchange(afterWrite(), nullptr);
        hook(path);
        // A hook that the running one installed through setAfterWrite() is kept; otherwise the old
        // one goes back for the next write.
        if (!afterWrite())
            afterWrite() = hook;
    }
    return r;
}

QString WriteResult::kept() const
{
    return replaced ? QStringLiteral("Die bisherige Datei ist unverändert.")
                    : QStringLiteral("Es wurde keine Datei angelegt.");
}

// An unknown encoding name writes UTF-8, and characters the encoding lacks are replaced without an
// error; Encodings::canEncode() tells beforehand.
WriteResult writeText(const QString& path, const QString& text, const QString& encoding)
{
    return writeBytes(path, Encodings::encode(text, encoding));
}

// An empty file and one that can't be opened both give an empty array; *ok tells them apart. ok
// may be null.
QByteArray readBytes(const QString& path, bool* ok)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (ok)
            *ok = false;
        return {};
    }
    if (ok)
        *ok = true;
    return f.readAll();
}

QString readText(const QString& path, const QString& encoding, bool* ok)
{
    bool k = false;
    QByteArray b = readBytes(path, &k);
    if (ok)
        *ok = k;
    return k ? Encodings::decode(b, encoding) : QString();
}

Encodings::ListText readListText(const QString& path, bool* ok)
{
    bool k = false;
    const QByteArray b = readBytes(path, &k);
    if (ok)
        *ok = k;
    // The default ListText has kind Utf8 and no text, as if the file were empty, so *ok is what
    // tells a failure.
    if (!k)
        return {};
    Encodings::ListText t = Encodings::decodeList(b);
    // A name already set, as by a ListSource, wins; the path's file name only fills the gap.
    if (t.fileName.isEmpty())
        t.fileName = QFileInfo(path).fileName();
    return t;
}

QStringList splitLines(const QString& text)
{
    QString t = text;
    // Pairs go first, else each "\r\n" would become two breaks. "a\r\nb\r" gives "a", "b" and "";
    // empty text gives one empty line.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t.split(QLatin1Char('\n'));
}

bool isSafeFileName(const QString& name)
{
    // A leading colon is refused because Qt takes a path that starts with one for an embedded
    // resource; a colon further on is accepted.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")
        || name.startsWith(u':'))
        return false;
    for (QChar c : name)
        if (c == u'/' || c == u'\\' || c.unicode() < 32 || c.unicode() == 127)
            return false;
    return true;
}

QString sanitizeFileName(const QString& name)
{
    QString out;
    for (QChar c : name)
        if (!(c == u'/' || c == u'\\' || c.unicode() < 32 || c.unicode() == 127))
            out += c;
    // Runs after the filter because dropping a slash can expose a colon: "/:a" becomes ":a", then
    // "a".
    while (out.startsWith(u':'))
        out.remove(0, 1);
    // Checked last for the same reason: "./." is ".." by now. The result can be empty, which
    // callers must expect; a non-empty one passes isSafeFileName().
    if (out == QLatin1String(".") || out == QLatin1String(".."))
        out.clear();
    return out;
}

} // namespace FileIO
