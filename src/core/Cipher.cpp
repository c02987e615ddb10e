// Enciphered list files: Blowfish (ECB, big-endian words, last-byte pad) under the list key.
#include "core/Cipher.h"

#include "core/Blowfish.h"
#include "core/globalsModule.h"

#include "platform/Dialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QStringDecoder>
#include <stdexcept>

namespace globalsModule {

namespace {
// The cipher under the list key in force; the key schedule is made again only when the key
// changed (it costs as much as enciphering 4 KB).
const Blowfish& keyed()
{
    static Blowfish bf;
    static QByteArray keyOfBf;
    static bool made = false;
    const QByteArray key = Listenschluessel.toUtf8();
    if (!made || key != keyOfBf) {
        bf.Key(key);
        keyOfBf = key;
        made = true;
    }
    return bf;
}
} // namespace

QByteArray VerschluesselnBytes(const QString& text)
{
    QByteArray block = text.toUtf8();
    // A text that fills its last group and ends in a byte 1 to 7 would read back as padded
    // and lose its end; a line end after it keeps it whole (the reader drops line ends there).
    if (!block.isEmpty() && block.size() % 8 == 0) {
        const auto last = static_cast<unsigned char>(block.back());
        if (last >= 1 && last <= 7)
            block.append('\r');
    }
    keyed().Encrypt(block);
    return block;
}

FileIO::WriteResult verschluesseln(const QString& text, const QString& file)
{
    return FileIO::writeBytes(file, VerschluesselnBytes(text));
}

QString EntschluesselnBytes(const QByteArray& data, bool* ok, bool* ended)
{
    QByteArray block = data;
    if (ended)
        *ended = false;
    // A size that is no multiple of 8, or bytes that are no UTF-8 text after deciphering:
    // a damaged file or one enciphered under another key.
    if (block.size() % 8 != 0) {
        if (ok)
            *ok = false;
        return {};
    }
    keyed().Decrypt(block);
    if (ended)
        *ended = block.size() < data.size() || block.endsWith('\r') || block.endsWith('\n');
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(block);
    if (utf8.hasError()) {
        if (ok)
            *ok = false;
        return {};
    }
    reinerText(text);
    if (ok)
        *ok = true;
    return text;
}

QString Entschluesseln(const QString& file, bool* ok, QByteArray* readBytes)
{
    if (ok)
        *ok = true;
    if (readBytes)
        readBytes->clear();
    const QFileInfo info(file);
    if (!info.isFile() || !file.endsWith(QLatin1String(".bin"), Qt::CaseInsensitive))
        return {};
    bool read = false;
    const QByteArray data = FileIO::readBytes(file, &read);
    if (!read)
        throw std::runtime_error("Datei nicht lesbar: " + file.toStdString());
    if (readBytes)
        *readBytes = data;
    bool valid = false;
    QString text = EntschluesselnBytes(data, &valid);
    if (!valid) {
        Dialogs::msgBox(QStringLiteral("Die Datei lässt sich nicht entschlüsseln: Sie ist "
                                       "beschädigt oder mit einem anderen Schlüssel verschlüsselt."),
                        QDir::toNativeSeparators(file));
        if (ok)
            *ok = false;
        return {};
    }
    return text;
}

void reinerText(QString& text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
    text.replace(u'\n', u'\r');
    text.replace(u'\r', u'\n');
    text = text.trimmed();
    // A byte-order mark the white space before it kept from the decoder: the written text
    // would begin with it, and the decoder would take it away there.
    while (text.startsWith(QChar(0xFEFF)))
        text = text.mid(1).trimmed();
}

void FileNameKorrekt(QString& name, bool enciphered)
{
    const QString ext = enciphered ? QStringLiteral(".bin") : QStringLiteral(".txt");
    if (name.endsWith(ext, Qt::CaseInsensitive))
        return;
    // Only the last extension of the file's own name is replaced: "Bio 2.1.txt" -> "Bio 2.1.bin".
    const qsizetype sep = std::max(name.lastIndexOf(u'/'), name.lastIndexOf(u'\\'));
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot > sep)
        name = name.left(dot) + ext;
    else
        name += ext;
}

} // namespace globalsModule
