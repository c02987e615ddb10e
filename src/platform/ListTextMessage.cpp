// What the list-text reader tells the teacher: the encoding read, the lines, the first field
// so read, the lines another reading would change, the file and whether it is saved.
#include "platform/ListTextParts.h"

#include <algorithm>

namespace Encodings::parts {

namespace {

// CR and LF each count on their own, so a range that stops at either one leaves out both
// characters of a CR LF pair.
bool lineEnd(QChar c) { return c == u'\n' || c == u'\r'; }

// At most this many characters of a field or line are shown in a message, around the
// letter it is about.
constexpr qsizetype kShownLength = 80;

} // namespace

// The range is half-open, b up to but not including e, and at lies within it or at its end. Blanks
// at the edges are trimmed, so the result can be shorter than the range.
QString around(const QString& text, qsizetype b, qsizetype e, qsizetype at)
{
    if (e - b <= kShownLength)
        return text.mid(b, e - b).trimmed();
    // The window starts half its length before at and is then pushed back inside the range. With b
    // 0 and e 200, at 100 gives 60 to 139, at 10 gives 0 to 79 and at 195 gives 120 to 199. The
    // early return above matters here: for a shorter range the upper bound would fall below b,
    // which std::clamp does not allow.
    const qsizetype from = std::clamp<qsizetype>(at - kShownLength / 2, b, e - kShownLength);
    // An ellipsis marks a side where characters were cut off. It is decided by the window before
    // trimming, so blanks lost to trimming add none.
    return (from > b ? QStringLiteral("…") : QString()) + text.mid(from, kShownLength).trimmed()
        + (from + kShownLength < e ? QStringLiteral("…") : QString());
}

// The whole field of text around position at (between ";", tabs and line ends).
QString fieldAt(const QString& text, qsizetype at)
{
    const auto stop = [](QChar c) { return c == u';' || c == u'\t' || lineEnd(c); };
    // Both ends start at the position and move outwards, b to just after the previous separator
    // and e onto the next one. If at itself stands on a separator, e stays there and the field
    // before it is returned.
    qsizetype b = at, e = at;
    while (b > 0 && !stop(text[b - 1]))
        --b;
    while (e < text.size() && !stop(text[e]))
        ++e;
    return around(text, b, e, at);
}

namespace {

// Needs at least one line number, because the last entry is taken off the list to follow "und".
// Three lines read "Zeilen 3, 7 und 9", a single one "Zeile 3".
QString lineList(const QList<int>& lines)
{
    constexpr int kShown = 10;
    QStringList shown;
    for (int i = 0; i < lines.size() && i < kShown; ++i)
        shown << QString::number(lines[i]);
    if (lines.size() == 1)
        return QStringLiteral("Zeile ") + shown.first();
    QString last;
    // Beyond ten lines the rest is only counted: with 12 lines, ten numbers are listed and "2
    // weitere" follows "und". Otherwise the last number moves there from the list.
    if (lines.size() > kShown)
        last = QStringLiteral("%1 weitere").arg(lines.size() - kShown);
    else
        last = shown.takeLast();
    return QStringLiteral("Zeilen ") + shown.join(QStringLiteral(", ")) + QStringLiteral(" und ")
        + last;
}


// The distinct bytes of bytes as hex numbers after prefix, joined by ", ".
QString hexList(const QByteArray& bytes, const QString& prefix)
{
    QStringList shown;
    for (const char c : bytes) {
        // The cast to uchar comes first because char may be signed, and a byte such as 0x85 would
        // then turn into a huge number. Only the digits are put in upper case, so the "x" of a
        // "0x" prefix stays small.
        const QString hex = prefix + QString::number(uint(uchar(c)), 16).toUpper();
        if (!shown.contains(hex))
            shown << hex;
    }
    return shown.join(QStringLiteral(", "));
}

// How the message calls the record of a file first read 8-bit: "steht in Zeile n" for a
// record, "ist Zeile n" where the record is a line of the text.
struct RecordWords {
    QString record;
    QString verb;
    // Agrees with the gender of the noun in record: "er" for Zusatztext and Ferientermin, "sie"
    // for Abituraufgabe and Zeile.
    QString pronoun;
};

RecordWords recordWords(ListText::Item item)
{
    const QString in = QStringLiteral("steht in"), is = QStringLiteral("ist");
    const QString he = QStringLiteral("er"), she = QStringLiteral("sie");
    switch (item) {
    case ListText::Item::Snippet:
        return {QStringLiteral("Der erste so gelesene Zusatztext"), in, he};
    case ListText::Item::Holiday:
        return {QStringLiteral("Der erste so gelesene Ferientermin"), in, he};
    case ListText::Item::AbiturTask:
        return {QStringLiteral("Die erste so gelesene Abituraufgabe"), in, she};
    case ListText::Item::Assessment:
        return {QStringLiteral("Die erste so gelesene Zeile des Bewertungstexts"), is, she};
    case ListText::Item::Remarks:
        return {QStringLiteral("Die erste so gelesene Zeile der Anmerkungen"), is, she};
    case ListText::Item::Topic:
        return {QStringLiteral("Die erste so gelesene Zeile des PoP-Themas"), is, she};
    case ListText::Item::Competency:
        return {QStringLiteral("Die erste so gelesene Zeile des Kompetenzrasters"), is, she};
    case ListText::Item::Levels:
        return {QStringLiteral("Die erste so gelesene Zeile der Kompetenzstufen"), is, she};
    case ListText::Item::Template:
        return {QStringLiteral("Die erste so gelesene Zeile der Listenvorlage"), is, she};
    case ListText::Item::CornerValues:
        return {QStringLiteral("Die erste so gelesene Zeile der Eckwerte"), is, she};
    // message() words these two itself and does not ask for them here; they share the general
    // wording after the switch.
    case ListText::Item::Name:
    case ListText::Item::Setting:
        break;
    }
    return {QStringLiteral("Die erste so gelesene Zeile"), is, she};
}

} // namespace

// Works like fieldAt, but ";" and tabs do not stop it, so the neighbouring fields are shown too.
QString lineAround(const QString& text, qsizetype at)
{
    qsizetype s = at, e = at;
    while (s > 0 && !lineEnd(text[s - 1]))
        --s;
    while (e < text.size() && !lineEnd(text[e]))
        ++e;
    return around(text, s, e, at);
}

// A reading's text as shown in a message: unmapped bytes and control characters as "?".
QString shown(QString text)
{
    // Each replacement is one character for one, so positions in the text stay valid. The null
    // characters are what EightBit holds for bytes its encoding leaves unmapped. The text is taken
    // by value, so the caller's string keeps them.
    for (QChar& c : text)
        if (c.isNull() || isControl(c.unicode()))
            c = u'?';
    return text;
}

} // namespace Encodings::parts

namespace Encodings {

using namespace parts;

QString ListText::otherReading() const
{
    // Line numbers start at 1, so 0 stands for no other reading. The empty result lets message()
    // append this text without a check.
    if (otherLine == 0)
        return {};
    QList<OtherLine> lines = otherLines;
    // Without a list of lines, the single line kept in the separate fields is used, so the code
    // below handles one case only.
    if (lines.isEmpty())
        lines.append({otherLine, lineAsRead, lineAsOther});
    QStringList each;
    // All three values go into one arg() call, which fills the places in a single pass. Chained
    // calls would replace a "%2" that occurs in the file's own text.
    for (const OtherLine& l : lines)
        each << QStringLiteral("Zeile %1 \"%2\" statt \"%3\"")
                    .arg(QString::number(l.line), l.asOther, l.asRead);
    QString further;
    for (const Further& f : furtherReadings) {
        QStringList lines;
        for (const OtherLine& l : f.lines)
            lines << QStringLiteral("Zeile %1 \"%2\"").arg(QString::number(l.line), l.asOther);
        // The encoding's name is filled in before the lines are added, so a "%1" in a line is left
        // alone.
        further += (f.whole ? QStringLiteral(" Ganz als %1 gelesen hieße ")
                            : QStringLiteral(" Als %1 gelesen hieße "))
                       .arg(displayName(f.encoding))
            + lines.join(QStringLiteral(", ")) + u'.';
    }
    return QStringLiteral(" Als %1 gelesen hieße ").arg(displayName(otherEncoding))
        + each.join(QStringLiteral(", ")) + u'.' + further;
}

// A name passed in takes precedence over the stored one. The result is empty for a UTF-8 text with
// no other reading and no control characters, which means there is nothing to tell.
QString ListText::message(const QString& givenName) const
{
    const QString file = givenName.isEmpty() ? fileName : givenName;
    const QString name = file.isEmpty() ? QStringLiteral("Die Datei")
                                        : QStringLiteral("Die Datei \"%1\"").arg(file);
    switch (kind) {
    case Kind::Utf8: {
        QString m;
        if (otherLine != 0)
            m = name + QStringLiteral(" wurde als UTF-8 gelesen.") + otherReading()
                + (otherLines.size() > 1 ? QStringLiteral(" Bitte prüfen Sie, ob die Zeilen stimmen.")
                                         : QStringLiteral(" Bitte prüfen Sie, ob die Zeile stimmt."));
        if (unmapped.isEmpty())
            return m;
        // The file's name is the subject only if no sentence came before; after one, "Sie" refers
        // back to it. nameControl fills unmapped and unmappedLines together, so the line list has
        // an entry here.
        return (m.isEmpty() ? name : m + QStringLiteral(" Sie"))
            + QStringLiteral(" enthält in %1 Steuerzeichen (%2), die als \"?\" gelesen wurden.")
                  .arg(lineList(unmappedLines), hexList(unmapped, QStringLiteral("U+00")));
    }
    case Kind::Latin1: {
        const QString used = displayName(encoding);
        // the file's name is put in front last: a "%1" in it stays as it is
        QString what;
        // Both branches end alike: a file that will be saved gets the note on UTF-8, settings and
        // items other than names are told that nothing was saved, and a plain name list gets just
        // a full stop.
        if (partly)
            what = QStringLiteral(" ist nicht ganz in UTF-8 geschrieben. Was in %1 kein UTF-8 "
                                  "ist, wurde als %2 gelesen, alles andere als UTF-8")
                       .arg(lineList(lines), used)
                + (saves        ? QStringLiteral("; beim nächsten Sichern wird sie ganz in UTF-8 "
                                                 "geschrieben.")
                      : settings || item != Item::Name ? QStringLiteral("; gesichert wurde nichts.")
                                 : QStringLiteral("."));
        else
            what = QStringLiteral(" ist nicht in UTF-8 geschrieben. Sie wurde als %1 gelesen")
                       .arg(used)
                + (saves        ? QStringLiteral("; beim nächsten Sichern wird sie in UTF-8 "
                                                 "geschrieben.")
                      : settings || item != Item::Name ? QStringLiteral("; gesichert wurde nichts.")
                                 : QStringLiteral("."))
                + QStringLiteral(" Betroffen: %1.").arg(lineList(lines));
        QString unmappedText;
        if (!unmapped.isEmpty()) {
            // hexList joins with commas and drops repeats, so the number of parts is the number of
            // distinct bytes. "0x81" is one part and takes the singular, "0x81, 0x8D" gives two
            // and takes the plural.
            const QStringList shown = hexList(unmapped, QStringLiteral("0x")).split(u',');
            unmappedText = (shown.size() == 1
                    ? QStringLiteral(" Das Byte %1 (%2) steht in %3 für kein Zeichen und wurde "
                                     "als \"?\" gelesen.")
                    : QStringLiteral(" Die Bytes %1 (%2) stehen in %3 für kein Zeichen und "
                                     "wurden als \"?\" gelesen."))
                               .arg(hexList(unmapped, QStringLiteral("0x")),
                                   lineList(unmappedLines), used);
        }
        const QString beforeSaving = saves ? QStringLiteral(" vor dem Sichern") : QString();
        QString check;
        switch (item) {
        case Item::Name:
            check = QStringLiteral(" Der erste so gelesene Name ist \"%1\": bitte prüfen Sie%2, ob "
                                   "er stimmt.")
                        .arg(firstName, beforeSaving);
            break;
        case Item::Setting:
            // value(0) yields 0 for an empty list, where an index would be out of range.
            check = QStringLiteral(" Die erste so gelesene Einstellung steht in Zeile %1: \"%2\"; "
                                   "bitte prüfen Sie, ob sie stimmt.")
                        .arg(QString::number(lines.value(0)), firstName);
            break;
        case Item::Snippet:
        case Item::Holiday:
        case Item::Assessment:
        case Item::Remarks:
        case Item::Topic:
        case Item::Competency:
        case Item::Levels:
        case Item::Template:
        case Item::AbiturTask:
        case Item::CornerValues: {
            const RecordWords w = recordWords(item);
            // firstLine comes from the file, so all six values are filled in by one arg() call, as
            // in otherReading().
            check = QStringLiteral(" %1 %2 Zeile %3: \"%4\"; bitte prüfen Sie%5, ob %6 stimmt.")
                        .arg(w.record, w.verb, QString::number(lines.value(0)), firstLine,
                            beforeSaving, w.pronoun);
            break;
        }
        }
        // The parts are joined with + after their places are filled. Those with nothing to say are
        // empty, and the others bring their own leading blank.
        return name + what + unmappedText + check + otherReading();
    }
    case Kind::Refused:
        return name
            + QStringLiteral(" ist in UTF-16 oder als Binärdatei geschrieben und kann nicht "
                             "gelesen werden.");
    }
    return {};
}

} // namespace Encodings
