#pragma once
// Text encodings by name: "UTF-8", "windows-1252", "macintosh", "windows-1250", "x-mac-ce".
#include <QByteArray>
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
// The bytes are valid text in the named encoding (no broken or unmapped sequence).
bool canDecode(const QByteArray& bytes, const QString& name);

// A list file's text: UTF-8 (with or without its byte-order mark); bytes that are not valid
// UTF-8 are read as Windows Latin 1, the 8-bit text these lists come in; UTF-16 (its
// byte-order mark, or NUL bytes) is refused. The text never holds a U+FFFD the bytes lacked.
struct ListText {
    enum class Kind { Utf8, Latin1, Refused };
    QString text; // empty when refused
    Kind kind = Kind::Utf8;
    bool refused() const { return kind == Kind::Refused; }
    // The message for the user: "" for UTF-8, else what was done and why.
    QString message(const QString& fileName = {}) const;
};
ListText decodeList(const QByteArray& bytes);

} // namespace Encodings
