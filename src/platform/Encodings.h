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

} // namespace Encodings
