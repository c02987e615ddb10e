#pragma once
// The "Codierung" menus ("UTF-8", "WindowsLatin2", "MacRoman"): the encoding a pick stands for,
// and a file's bytes read with a pick.
#include "platform/Encodings.h"

#include <QByteArray>
#include <QString>

namespace PickedEncoding
{

// "UTF-8" itself; a pick starting "Win" ("WindowsLatin2" too) windows-1252; "Mac" macintosh;
// UTF-8 for anything else.
QString codecFor(const QString& pick);

struct Text {
    enum class Kind {
        Picked,   // read in the pick's encoding
        Utf8,     // valid UTF-8 holding no chance pair, read as such whatever the pick (named)
        ListText, // the pick is UTF-8: read by the list-text rule (see Encodings::ListText)
        Refused,  // not readable in the pick's encoding (or refused by the list-text rule)
    };
    Kind kind = Kind::Picked;
    QString text;               // empty when refused
    QString codec;              // the encoding the text was read in
    // Kind::ListText and a refusal of it: what the rule found; otherwise the control
    // characters read as "?" (unmapped)
    Encodings::ListText liste;
    // Kind::Picked: the reading the list-text rule gives the file without the pick, where its
    // letters differ (its encoding empty when they do not), and whether it fits clearly better
    Encodings::Mismatch better;
    bool refused() const { return kind == Kind::Refused; }
    // For the teacher: "" when the text holds the file's letters as written; else what was
    // read and how (the list-text rule's message), or why nothing was.
    QString message(const QString& fileName, const QString& pick) const;
};

// The bytes read with the pick: a UTF-8 pick reads them by the list-text rule (with listRule
// false: refused unless they are UTF-8); another pick reads bytes that are UTF-8 fitting
// clearly better than the pick's reading as UTF-8 and says so, and other bytes in its
// encoding, refused when they are no text in it; where the rule would read them otherwise,
// the message shows every line (up to ten) the pick changes both ways. Every leading
// byte-order mark is dropped; a C1 control character is read as "?" and named.
Text decode(const QByteArray& bytes, const QString& pick, bool listRule = true);

} // namespace PickedEncoding
