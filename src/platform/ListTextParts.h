#pragma once
// The pieces of the list-text reader (Encodings::decodeList), for its own files only:
// ListTextBytes.cpp  the bytes: UTF-8 sequences, the 8-bit tables, control characters;
// LetterScore.cpp    how well a reading's letters fit the words teachers' lists hold;
// ListReadings.cpp   the readings a file could have and the choice between them;
// ListTextMessage.cpp what the message says.
#include "platform/Encodings.h"

#include <QByteArray>
#include <QChar>
#include <QList>
#include <QString>

namespace Encodings::parts {

inline const QString kWindowsLatin1 = QStringLiteral("windows-1252");
inline const QString kMacRoman = QStringLiteral("macintosh");
inline const QString kWindowsLatin2 = QStringLiteral("windows-1250");
inline const QString kUtf8 = QStringLiteral("UTF-8");

// --- the bytes (ListTextBytes.cpp)

// A byte beyond ASCII: a valid UTF-8 sequence of n bytes standing for cp, or (n 0) a byte that
// starts none; line: the line (1-based) it stands in.
struct Unit {
    qsizetype at;
    int n;
    int line;
    char32_t cp;
};

// The units of b, in order.
QList<Unit> scan(const QByteArray& b);

// The characters of the bytes 0x80-0xFF in an 8-bit encoding; a byte the encoding leaves
// unmapped (or maps to a control character) is a null QChar.
struct EightBit {
    QChar ch[128];
    explicit EightBit(const QString& name);
    QChar operator[](uchar c) const { return ch[c - 0x80]; }
};
const EightBit& table(const QString& name);

bool isControl(char16_t c);
// Every C1 control character of r.text becomes "?", named in unmapped with its line.
void replaceControls(ListText& r);
// Names the control character at text position i, in line, and reads it as "?".
void nameControl(ListText& r, qsizetype i, int line);

// UTF-16 (its mark, or NUL bytes) or no text at all.
bool noListText(const QByteArray& bytes);
QByteArray withoutMarks(const QByteArray& bytes);

// --- the score (LetterScore.cpp)

// How well the characters of text at the positions marked in `from` fit, with their
// neighbours, the words teachers' lists hold (a log-likelihood: higher fits better). Only
// marked characters and the letters right after them count, so readings of the same bytes
// compare by what they read differently.
double letterScore(const QString& text, const std::vector<bool>& from);
// A letter the lists' words hold (a-z, ä, č, ł, ...), in either case.
bool listLetter(char32_t c);
// A Latin letter of the blocks no name of the lists' languages is written with (IPA, Latin
// Extended-C to -E, fullwidth letters): ʡ, ꞗ.
bool strangeLatin(char32_t c);
// A letter of another script, or an unassigned or private-use character, beside a Latin
// letter: a reading that keeps it asks for a word.
bool foreignBesideLatin(char32_t prev, char32_t c, char32_t next);

// --- the readings (ListReadings.cpp)

struct Reading {
    QString name;         // the 8-bit encoding of the bytes read so, or "UTF-8"
    QString text;
    QList<qsizetype> pos; // per byte beyond ASCII: where its character stands in text
    QList<bool> eight;    // per unit: read 8-bit
    double score = 0;
    bool keepsUtf8 = false; // some sequence is kept as UTF-8
};

// --- the message (ListTextMessage.cpp)

QString around(const QString& text, qsizetype b, qsizetype e, qsizetype at);
QString fieldAt(const QString& text, qsizetype at);
QString lineAround(const QString& text, qsizetype at);
// A reading's text as shown in a message: unmapped bytes and control characters as "?".
QString shown(QString text);

} // namespace Encodings::parts
