#include "platform/FileIO.h"

#include "platform/Encodings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

namespace FileIO {
namespace {
qint64 g_failAfter = -1;
}

void setFailAfterBytes(qint64 n) { g_failAfter = n; }

WriteResult writeBytes(const QString& path, const QByteArray& data)
{
    WriteResult r;
    QFileInfo fi(path);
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
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) {
        r.error = Error::OpenFailed;
        r.message = f.errorString();
        return r;
    }
    QByteArray chunk = data;
    bool fail = false;
    if (g_failAfter >= 0 && g_failAfter < data.size()) {
        chunk = data.left(g_failAfter);
        fail = true;
    }
    // The buffer is flushed here: QSaveFile::commit() ignores a failed flush of its own (a
    // full disk), renaming an empty file over the old one and reporting success.
    if (f.write(chunk) != chunk.size() || fail || !f.flush()) {
        f.cancelWriting();
        r.error = Error::WriteFailed;
        r.message = fail ? QStringLiteral("Schreibfehler") : f.errorString();
        return r;
    }
    if (!f.commit()) {
        r.error = Error::CommitFailed;
        r.message = f.errorString();
    }
    return r;
}

WriteResult writeText(const QString& path, const QString& text, const QString& encoding)
{
    return writeBytes(path, Encodings::encode(text, encoding));
}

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
    if (!k)
        return {};
    Encodings::ListText t = Encodings::decodeList(b);
    if (t.fileName.isEmpty())
        t.fileName = QFileInfo(path).fileName();
    return t;
}

QStringList splitLines(const QString& text)
{
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t.split(QLatin1Char('\n'));
}

bool isSafeFileName(const QString& name)
{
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
    while (out.startsWith(u':'))
        out.remove(0, 1);
    if (out == QLatin1String(".") || out == QLatin1String(".."))
        out.clear();
    return out;
}

} // namespace FileIO
