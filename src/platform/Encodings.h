#pragma once
// Text encodings by name: "UTF-8", "windows-1252", "macintosh", "windows-1250", "x-mac-ce".
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace Encodings {

QStringList names();
bool isSupported(const QString& name);
// Decoding/encoding with the named encoding; unknown names fall back to UTF-8.
QString decode(const QByteArray& bytes, const QString& name);
QByteArray encode(const QString& text, const QString& name);
// The named encoding holds every character of text (nothing would be replaced).
bool canEncode(const QString& text, const QString& name);
// The bytes are valid text in the named encoding (no broken or unmapped sequence, no NUL byte).
bool canDecode(const QByteArray& bytes, const QString& name);

// A list file's text: UTF-8 (with or without its byte-order mark); the bytes that are not
// valid UTF-8 are read in an 8-bit encoding, every valid UTF-8 sequence stays as it is. The
// 8-bit encoding is Windows Latin 1, the 8-bit text these lists come in, unless those bytes
// read as letters only in Mac Roman (its umlauts lie at 0x80-0x9F, where Windows Latin 1 has
// punctuation). UTF-16 (its byte-order mark, or NUL bytes) is refused. The text never holds a
// U+FFFD the bytes lacked.
struct ListText {
    // Latin1: some bytes were not UTF-8 and were read in `encoding`.
    enum class Kind { Utf8, Latin1, Refused };
    QString text; // empty when refused
    Kind kind = Kind::Utf8;
    // Kind::Latin1 only: "windows-1252" or "macintosh"; the lines (1-based) holding bytes that
    // are not UTF-8; the first field so read; whether other letters of the file are UTF-8.
    QString encoding = {};
    QList<int> lines = {};
    QString firstName = {};
    bool partly = false;
    bool refused() const { return kind == Kind::Refused; }
    // The message for the user: "" for UTF-8, else what was done and why.
    QString message(const QString& fileName = {}) const;
};
ListText decodeList(const QByteArray& bytes);

} // namespace Encodings
