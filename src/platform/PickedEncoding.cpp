// The "Codierung" menus' encodings.
#include "platform/PickedEncoding.h"

namespace PickedEncoding
{

namespace
{
bool beyondAscii(const QByteArray& bytes)
{
    // The cast is needed because char may be signed, and bytes from 0x80 up would then compare as
    // negative.
    for (char c : bytes)
        if (uchar(c) >= 0x80)
            return true;
    return false;
}

// A C1 control character becomes "?" and is named.
void settle(Text& t, const QString& text)
{
    // The whole result is kept besides the text, because message() later takes the note about
    // control characters from it.
    t.liste = Encodings::withControlsNamed(text);
    t.text = t.liste.text;
}
} // namespace

QString codecFor(const QString& pick)
{
    if (pick.compare(QLatin1String("UTF-8"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("UTF-8");
    // the first three letters decide: the menus' "WindowsLatin2" reads Windows Latin 1 too
    if (pick.startsWith(QLatin1String("Win"), Qt::CaseInsensitive))
        return QStringLiteral("windows-1252");
    if (pick.startsWith(QLatin1String("Mac"), Qt::CaseInsensitive))
        return QStringLiteral("macintosh");
    // Every other pick, an empty one included, is read as UTF-8.
    return QStringLiteral("UTF-8");
}

Text decode(const QByteArray& bytes, const QString& pick, bool listRule)
{
    Text t;
    t.codec = codecFor(pick);
    // With the list rule a UTF-8 pick leaves the decision to decodeList, which may refuse the
    // bytes or read them as Latin 1; the codec then follows what was really used.
    if (t.codec == QLatin1String("UTF-8") && listRule) {
        t.liste = Encodings::decodeList(bytes);
        t.kind = t.liste.refused() ? Text::Kind::Refused : Text::Kind::ListText;
        t.text = t.liste.text;
        if (t.liste.kind == Encodings::ListText::Kind::Latin1)
            t.codec = t.liste.encoding;
        return t;
    }
    // every leading byte-order mark, also before bytes read 8-bit (where it reads as letters)
    const QByteArray b = bytes.mid(3 * Encodings::leadingMarks(bytes));
    // UTF-8 unless the list-text rule reads 8-bit a pair of it (ß“ is a letter of NKo)
    if (beyondAscii(b) && Encodings::readsAsUtf8(b, t.codec)) {
        // Bytes that read as UTF-8 win over an 8-bit pick. The codec is overwritten here, so
        // message() works out the picked one again from the pick.
        t.kind = Text::Kind::Utf8;
        t.codec = QStringLiteral("UTF-8");
        settle(t, Encodings::decode(b, t.codec));
        return t;
    }
    // Reached by pure ASCII and by bytes not taken as UTF-8. On refusal the text is left unset and
    // the codec stays the picked one.
    if (!Encodings::canDecode(b, t.codec)) {
        t.kind = Text::Kind::Refused;
        return t;
    }
    settle(t, Encodings::decode(b, t.codec));
    // Only looks for an encoding that fits better; the text stays as picked, and message() tells
    // the user about the other reading.
    t.better = Encodings::betterReading(b, t.codec);
    return t;
}

QString Text::message(const QString& fileName, const QString& pick) const
{
    switch (kind) {
    case Kind::Picked:
        if (!better.encoding.isEmpty()) {
            // All values go into one arg() call, which replaces the places in a single pass. A
            // file name or line that itself contains "%2" is therefore not filled in again, and
            // this is why numbers are turned into strings first.
            QString note = QStringLiteral(
                "Die Datei \"%1\" wurde wie gewählt als %2 gelesen, als %3 gelesen passen ihre "
                "Zeichen aber %4. Als %2 heißt Zeile %5 \"%6\", als %3 hieße sie \"%7\".")
                               .arg(fileName, Encodings::displayName(codec),
                                   Encodings::displayName(better.encoding),
                                   better.clearly ? QStringLiteral("deutlich besser")
                                                  : QStringLiteral("ebenso gut"),
                                   QString::number(better.line), better.asPicked, better.asBetter);
            // The first line is already quoted in the sentence above, so the list goes on from the
            // second.
            for (const Encodings::Mismatch::Line& l : better.lines.mid(1))
                note += QStringLiteral(" Zeile %1 heißt \"%2\", als %3 hieße sie \"%4\".")
                            .arg(QString::number(l.line), l.asPicked,
                                Encodings::displayName(better.encoding), l.asBetter);
            for (const Encodings::Mismatch::Further& f : better.further) {
                QStringList lines;
                for (const Encodings::Mismatch::Line& l : f.lines)
                    lines << QStringLiteral("Zeile %1 \"%2\"").arg(QString::number(l.line), l.asBetter);
                note += QStringLiteral(" Als %1 gelesen hieße ").arg(Encodings::displayName(f.encoding))
                    + lines.join(QStringLiteral(", ")) + u'.';
            }
            note += QStringLiteral(" Bitte prüfen Sie die gewählte Codierung.");
            // The note on control characters is separate and may be empty; the space is added only
            // when there is one.
            const QString controls = liste.message(fileName);
            return controls.isEmpty() ? note : note + QLatin1Char(' ') + controls;
        }
        return liste.message(fileName);
    case Kind::Utf8: { // the letters the file holds, whatever the pick, but for control characters
        // With UTF-8 picked the file was read as asked, so there is no difference to explain.
        if (codecFor(pick) == QLatin1String("UTF-8"))
            return liste.message(fileName);
        const QString note = QStringLiteral("Die Datei \"%1\" ist in UTF-8 geschrieben und wurde "
                                            "als UTF-8 gelesen, nicht wie gewählt als %2.")
                                 .arg(fileName, Encodings::displayName(codecFor(pick)));
        const QString controls = liste.message(fileName);
        return controls.isEmpty() ? note : note + QLatin1Char(' ') + controls;
    }
    case Kind::ListText:
        return liste.message(fileName);
    case Kind::Refused:
        // A refusal by the list rule brings its own message. One from the canDecode check has
        // none, so the sentence below names the pick as it was passed in.
        if (liste.refused())
            return liste.message(fileName);
        return QStringLiteral("Die Datei \"%1\" ist keine Textdatei in der Codierung %2.")
            .arg(fileName, pick);
    }
    return {};
}

} // namespace PickedEncoding
