#pragma once
// Enciphered list files under the list key (globalsModule::Listenschluessel).
#include "platform/FileIO.h"

#include <QByteArray>
#include <QString>

namespace globalsModule {

// Enciphers text (UTF-8) under Listenschluessel and writes it as the whole file.
FileIO::WriteResult verschluesseln(const QString& text, const QString& file);
// Deciphered and cleaned content of a ".bin" file; "" for a missing file or another name.
// A damaged file (size no multiple of 8, or no UTF-8 text after deciphering, as under another
// key) is refused with a message: "" and ok = false. Callers must not save over it unasked.
// read: the bytes read from the file (empty when none were).
QString Entschluesseln(const QString& file, bool* ok = nullptr, QByteArray* read = nullptr);
// As Entschluesseln on bytes, without any message; ok=false when refused.
// ended (when given): the text ended where its writer ended it, with a line end or a pad after
// its last line; false for bytes that may be cut at a group's end.
QString EntschluesselnBytes(const QByteArray& data, bool* ok = nullptr, bool* ended = nullptr);
QByteArray VerschluesselnBytes(const QString& text);
void reinerText(QString& text);
void FileNameKorrekt(QString& name, bool enciphered);

} // namespace globalsModule
