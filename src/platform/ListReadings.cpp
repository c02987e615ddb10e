// The readings a list file could have and the choice between them: UTF-8 (a byte that starts
// no UTF-8 sequence read in the best code page), and each of Windows Latin 1, Windows Latin 2
// and Mac Roman wholly; each is scored as a whole by how well its letters fit (LetterScore),
// the best is read, and of readings that score close and read other letters the one first in
// kPreferred. A field kept as UTF-8 is one that, written alone, no code page reads clearly
// better: so every field of a text read reads back as read.
#include "platform/ListTextParts.h"

#include <QByteArrayView>
#include <QHash>
#include <QStringDecoder>

#include <algorithm>
#include <cctype>
#include <vector>

namespace Encodings::parts {

namespace {

// two readings whose scores differ by less than this are close; by more, one fits clearly
// better
constexpr double kClose = 4.0;
// a text read as UTF-8 names the 8-bit readings when one scores within this of it
constexpr double kWord = 8.0;
// a file that is not all UTF-8 and keeps UTF-8 sequences mixes two encodings
constexpr double kMixed = 6.0;
// what reading 8-bit the bytes of a UTF-8 letter the lists hold costs (Ã¼ for ü)
constexpr double kLooksUtf8 = 10.0;
// ... and more where one word mixes them
constexpr double kMixedWord = 12.0;
// a field read 8-bit keeps a UTF-8 sequence that fits clearly better so where it is no longer
// than this
constexpr qsizetype kShortField = 200;

const QString kEightBitNames[] = {kWindowsLatin1, kMacRoman, kWindowsLatin2};


// The bytes b read with units[k] 8-bit in `name` where eight[k], all else as UTF-8; scored.
Reading build(const QByteArray& b, const QList<Unit>& units, const QString& name, QList<bool> eight)
{
    const EightBit& t = table(name);
    Reading g;
    g.name = name;
    g.eight = std::move(eight);
    g.text.reserve(b.size());
    g.pos.reserve(units.size());
    bool anyEight = false;
    qsizetype i = 0;
    for (qsizetype k = 0; k < units.size(); ++k) {
        const Unit& u = units[k];
        if (u.at > i)
            g.text += QLatin1StringView(b.constData() + i, u.at - i);
        const int n = std::max(u.n, 1);
        if (g.eight[k]) {
            anyEight = true;
            for (int j = 0; j < n; ++j) {
                g.pos << g.text.size();
                g.text += t[uchar(b[u.at + j])];
            }
        } else {
            g.keepsUtf8 = true;
            for (int j = 0; j < n; ++j)
                g.pos << g.text.size();
            if (QChar::requiresSurrogates(u.cp)) {
                g.text += QChar(QChar::highSurrogate(u.cp));
                g.text += QChar(QChar::lowSurrogate(u.cp));
            } else {
                g.text += QChar(char16_t(u.cp));
            }
        }
        i = u.at + n;
    }
    if (i < b.size())
        g.text += QLatin1StringView(b.constData() + i, b.size() - i);
    std::vector<bool> from(size_t(g.text.size()), false);
    for (const qsizetype p : g.pos) {
        from[size_t(p)] = true;
        if (g.text[p].isHighSurrogate())
            from[size_t(p + 1)] = true;
    }
    g.score = letterScore(g.text, from);
    // bytes that are the UTF-8 of a letter the lists hold are seldom 8-bit text by chance
    for (qsizetype k = 0; k < units.size(); ++k)
        if (g.eight[k] && units[k].n > 0 && listLetter(units[k].cp))
            g.score -= kLooksUtf8;
    if (g.keepsUtf8 && anyEight) {
        g.score -= kMixed;
        // a UTF-8 sequence and a byte read 8-bit in one word
        qsizetype f = 0;
        for (qsizetype k = 0; k < units.size(); f += std::max(units[k].n, 1), ++k) {
            if (k == 0 || g.eight[k] == g.eight[k - 1])
                continue;
            bool word = true;
            for (qsizetype p = g.pos[f - 1]; p <= g.pos[f] && word; ++p)
                word = g.text[p].isLetter();
            if (word)
                g.score -= kMixedWord;
        }
    }
    if (!anyEight)
        g.name = kUtf8;
    return g;
}

Reading whole(const QByteArray& b, const QList<Unit>& units, const QString& name)
{
    return build(b, units, name, QList<bool>(units.size(), true));
}

bool plainUtf8(char32_t c)
{
    return listLetter(c) || (c < 0x10000 && QStringView(u"„“”‚‘’«»…–—·€°§\u00A0").contains(QChar(char16_t(c))));
}

bool fieldEnd(char c) { return c == ';' || c == '\t' || c == '\n' || c == '\r'; }

// The UTF-8 reading: a byte that starts no sequence read in `name`, and so is every field
// (between ";", tabs and line ends) that a code page reads clearly better alone.
// A character one of the code pages gives.
bool codePageCharacter(char32_t cp)
{
    static QHash<char32_t, bool> known;
    const auto it = known.constFind(cp);
    if (it != known.constEnd())
        return *it;
    const QString c = QString::fromUcs4(&cp, 1);
    const bool given = std::any_of(std::begin(kEightBitNames), std::end(kEightBitNames),
        [&](const QString& n) { return canEncode(c, n); });
    known.insert(cp, given);
    return given;
}

Reading utf8Reading(const QByteArray& b, const QList<Unit>& units, const QString& name)
{
    QList<bool> eight(units.size());
    bool mixed = false;
    for (qsizetype k = 0; k < units.size(); ++k) {
        eight[k] = units[k].n == 0;
        mixed = mixed || eight[k];
    }
    // in a file that is all UTF-8 a field is read 8-bit where a code page fits it clearly
    // better; in one that is not, it keeps UTF-8 only where UTF-8 fits it clearly better
    qsizetype k = 0;
    while (k < units.size()) {
        // the field of unit k and the units in it
        qsizetype from = units[k].at, to = units[k].at;
        while (from > 0 && !fieldEnd(b[from - 1]))
            --from;
        qsizetype l = k;
        for (;;) {
            to = units[l].at + std::max(units[l].n, 1);
            while (to < b.size() && !fieldEnd(b[to]) && uchar(b[to]) < 0x80)
                ++to;
            if (to < b.size() && !fieldEnd(b[to]) && l + 1 < units.size() && units[l + 1].at == to) {
                ++l;
                continue;
            }
            break;
        }
        const qsizetype end = l + 1;
        // a field whose UTF-8 holds only the lists' letters and the usual punctuation reads
        // best as UTF-8 (its bytes read 8-bit are Ã¼ and such): no need to weigh it
        bool kept = false, plain = true;
        for (qsizetype j = k; j < end; ++j) {
            kept = kept || units[j].n > 0;
            plain = plain && units[j].n > 0 && plainUtf8(units[j].cp);
        }
        // In a file that is all UTF-8 a field is read 8-bit only where its UTF-8 holds a
        // character no code page gives: what any reading gives, written in UTF-8, reads back
        // as written. A field without one is not weighed.
        const auto foreign = [&] {
            bool found = mixed;
            for (qsizetype j = k; j < end && !found; ++j)
                found = units[j].n > 0 && !codePageCharacter(units[j].cp);
            return found;
        };
        if (kept && !(plain && !mixed) && foreign()) {
            const QByteArray field = b.mid(from, to - from);
            QList<Unit> own;
            own.reserve(end - k);
            for (qsizetype j = k; j < end; ++j)
                own << Unit{units[j].at - from, units[j].n, units[j].line, units[j].cp};
            const double asUtf8 = build(field, own, name, eight.mid(k, end - k)).score;
            double best8 = -1e300;
            for (const QString& other : kEightBitNames)
                best8 = std::max(best8, whole(field, own, other).score);
            // clearly better by kClose or more, as between whole readings
            const bool better = mixed ? best8 > asUtf8 - kClose : best8 >= asUtf8 + kClose;
            if (better) {
                QList<bool> own8(end - k, true);
                if (to - from <= kShortField) {
                    // each sequence kept as UTF-8 where the field fits clearly better so (ü
                    // beside ß„)
                    double score = best8;
                    for (qsizetype j = 0; j < own.size(); ++j) {
                        if (own[j].n == 0)
                            continue;
                        own8[j] = false;
                        const double kept = build(field, own, name, own8).score;
                        if (kept > score + kClose)
                            score = kept;
                        else
                            own8[j] = true;
                    }
                }
                for (qsizetype j = k; j < end; ++j)
                    eight[j] = own8[j - k];
            }
        }
        k = end;
    }
    return build(b, units, name, eight);
}

// The readings of b, best first: the scores decide, and of readings within kClose of the best
// that read other letters, the one first in kPreferred (UTF-8, Windows Latin 1, Mac Roman,
// Windows Latin 2) is taken. No UTF-8 reading when it is one of the others.
QList<Reading> ranked(const QByteArray& b, const QList<Unit>& units)
{
    QList<Reading> readings;
    for (const QString& name : kEightBitNames)
        readings << whole(b, units, name);
    std::stable_sort(readings.begin(), readings.end(),
        [](const Reading& x, const Reading& y) { return x.score > y.score; });
    const bool stray = std::any_of(units.cbegin(), units.cend(), [](const Unit& u) { return u.n == 0; });
    if (std::any_of(units.cbegin(), units.cend(), [](const Unit& u) { return u.n > 0; })) {
        // the bytes that start no sequence in the code page that fits them best
        Reading utf8 = utf8Reading(b, units, stray ? kEightBitNames[0] : readings[0].name);
        if (stray)
            for (const QString& other : kEightBitNames) {
                if (other == kEightBitNames[0])
                    continue;
                Reading g = utf8Reading(b, units, other);
                if (g.score > utf8.score)
                    utf8 = std::move(g);
            }
        if (!stray) {
            // A file that is all UTF-8 is read as its fields chose (8-bit only a field holding
            // a character no code page gives): a whole 8-bit reading would also turn the
            // fields whose UTF-8 any reading may give, so what was read, written in UTF-8,
            // would not read back. The whole readings are only named.
            if (!utf8.keepsUtf8)
                readings.removeIf([&](const Reading& g) { return g.name == utf8.name; });
            readings.prepend(std::move(utf8));
            return readings;
        }
        if (utf8.keepsUtf8)
            readings.prepend(std::move(utf8));
    }
    // preferred order first, then by score
    std::stable_sort(readings.begin(), readings.end(),
        [](const Reading& x, const Reading& y) { return x.score > y.score; });
    const double best = readings[0].score;
    // UTF-8 first, but where the file is not all UTF-8 its 8-bit letters are of the code page
    const auto rank = [stray](const Reading& g) {
        if (g.keepsUtf8)
            return stray ? 4 : 0;
        return g.name == kWindowsLatin1 ? 1 : g.name == kMacRoman ? 2 : 3;
    };
    qsizetype taken = 0;
    for (qsizetype k = 1; k < readings.size(); ++k)
        if (readings[k].score > best - kClose && rank(readings[k]) < rank(readings[taken]))
            taken = k;
    if (taken > 0)
        readings.move(taken, 0);
    return readings;
}

// The first byte of each line whose characters differ between two readings, up to ten.
QList<std::pair<qsizetype, int>> differingLines(const Reading& x, const QString& xText,
    const Reading& y, const QList<Unit>& units)
{
    constexpr int kShownLines = 10;
    QList<std::pair<qsizetype, int>> found;
    qsizetype f = 0;
    for (const Unit& u : units) {
        for (int j = 0; j < std::max(u.n, 1); ++j, ++f) {
            if (!found.isEmpty() && found.last().second == u.line)
                continue;
            const QChar a = xText[x.pos[f]];
            const QChar o = y.text[y.pos[f]];
            if (a == o || (o.isNull() && a == u'?'))
                continue;
            found.append({f, u.line});
            if (found.size() == kShownLines)
                return found;
        }
    }
    return found;
}

// The lines whose letters the reading y gives otherwise than x as read into r.
void nameLinesOf(ListText& r, const Reading& x, const QString& xText, const Reading& y,
    const QList<Unit>& units)
{
    const QString other = shown(y.text);
    for (const auto& [f, line] : differingLines(x, xText, y, units))
        r.otherLines.append({line, lineAround(r.text, x.pos[f]), lineAround(other, y.pos[f])});
    if (r.otherLines.isEmpty())
        return;
    r.otherEncoding = y.name;
    r.otherLine = r.otherLines.first().line;
    r.lineAsRead = r.otherLines.first().asRead;
    r.lineAsOther = r.otherLines.first().asOther;
}

// b as UTF-8, its C1 control characters named.
void readUtf8(ListText& r, const QByteArray& b)
{
    QStringDecoder d(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    r.text = d.decode(b);
    // a C1 control character is C2 80 to C2 9F in UTF-8
    if (b.contains('\xC2'))
        replaceControls(r);
}

// Where the characters read 8-bit stand in the text, and their lines.
struct EightBitChars {
    QList<qsizetype> at;
    QList<int> line;
};

// The best reading's text, encoding and lines read 8-bit; partly when a UTF-8 sequence is
// kept; an unmapped byte stands for itself until it is named.
EightBitChars takeReading(ListText& r, const QByteArray& b, const QList<Unit>& units,
    const Reading& best)
{
    r.kind = ListText::Kind::Latin1;
    r.encoding = best.name;
    r.text = best.text;
    EightBitChars eight;
    qsizetype f = 0;
    for (qsizetype k = 0; k < units.size(); ++k) {
        const Unit& u = units[k];
        const int n = std::max(u.n, 1);
        if (!best.eight[k]) {
            r.partly = true;
            f += n;
            continue;
        }
        if (r.lines.isEmpty() || r.lines.last() != u.line)
            r.lines << u.line;
        for (int j = 0; j < n; ++j, ++f) {
            const qsizetype at = best.pos[f];
            if (r.text[at].isNull())
                r.text[at] = QChar(uchar(b[u.at + j]));
            eight.at << at;
            eight.line << u.line;
        }
    }
    return eight;
}

// The control characters of a text read 8-bit named: without a C2 byte the UTF-8 holds none,
// so only 8-bit bytes may be one.
void nameEightBitControls(ListText& r, const QByteArray& b, const EightBitChars& eight)
{
    if (b.contains('\xC2')) {
        replaceControls(r);
        return;
    }
    for (qsizetype k = 0; k < eight.at.size(); ++k)
        if (isControl(r.text[eight.at[k]].unicode()))
            nameControl(r, eight.at[k], eight.line[k]);
}

// The first line that the next likeliest differing reading gives other letters.
void nameOtherReading(ListText& r, const QList<Reading>& readings, const QList<Unit>& units)
{
    const Reading& best = readings[0];
    for (qsizetype k = 1; k < readings.size() && r.otherEncoding.isEmpty(); ++k)
        nameLinesOf(r, best, r.text, readings[k], units);
    // the further readings that differ, each with its lines
    for (const Reading& y : readings.mid(1)) {
        if (y.name == r.otherEncoding)
            continue;
        ListText further;
        further.text = r.text;
        nameLinesOf(further, best, r.text, y, units);
        if (!further.otherLines.isEmpty())
            r.furtherReadings.append({y.name, further.otherLines, false});
    }
}


// A text read as UTF-8 whose reading is in doubt: an 8-bit reading scoring within kWord of
// it, a letter of another script beside a Latin one, or a Latin letter no name is written
// with (ꞗ). The message shows the lines the best 8-bit reading gives otherwise, both ways
// (those holding such a letter first), and every other 8-bit reading's lines.
void nameDoubt(ListText& r, const QList<Unit>& units, const QList<Reading>& readings)
{
    const Reading& utf8 = readings[0];
    QList<const Reading*> eightBit;
    for (qsizetype i = 1; i < readings.size(); ++i)
        if (!readings[i].keepsUtf8)
            eightBit << &readings[i];
    if (eightBit.isEmpty())
        return;
    const bool near = eightBit[0]->score > utf8.score - kWord;
    QList<int> lines;
    for (qsizetype k = 0, f = 0; k < units.size(); f += std::max(units[k].n, 1), ++k) {
        const qsizetype p = utf8.pos[f];
        const int width = QChar::requiresSurrogates(units[k].cp) ? 2 : 1;
        const auto charAt = [&](qsizetype q) -> char32_t {
            return q < 0 || q >= utf8.text.size() ? 0 : utf8.text[q].unicode();
        };
        if ((foreignBesideLatin(charAt(p - 1), units[k].cp, charAt(p + width))
                || strangeLatin(units[k].cp))
            && (lines.isEmpty() || lines.last() != units[k].line))
            lines << units[k].line;
    }
    if (!near && lines.isEmpty())
        return;
    ListText found;
    found.text = r.text;
    nameLinesOf(found, utf8, r.text, *eightBit[0], units);
    // the lines of a letter of another script first
    for (const ListText::OtherLine& l : std::as_const(found.otherLines))
        if (lines.contains(l.line))
            r.otherLines << l;
    for (const ListText::OtherLine& l : std::as_const(found.otherLines))
        if (!lines.contains(l.line))
            r.otherLines << l;
    if (r.otherLines.isEmpty())
        return;
    r.otherEncoding = eightBit[0]->name;
    r.otherLine = r.otherLines.first().line;
    r.lineAsRead = r.otherLines.first().asRead;
    r.lineAsOther = r.otherLines.first().asOther;
    for (const Reading* y : eightBit.mid(1)) {
        ListText further;
        further.text = r.text;
        nameLinesOf(further, utf8, r.text, *y, units);
        if (!further.otherLines.isEmpty())
            r.furtherReadings.append({y->name, further.otherLines, true});
    }
}

bool eightBitName(const QString& name)
{
    return std::any_of(std::begin(kEightBitNames), std::end(kEightBitNames),
        [&](const QString& n) { return n == name; });
}

bool ascii(const QByteArray& b) { return QtPrivate::isAscii(QLatin1StringView(b.constData(), b.size())); }

} // namespace

} // namespace Encodings::parts

namespace Encodings {

using namespace parts;

ListText decodeList(const QByteArray& bytes)
{
    ListText r = ListSource::taken();
    if (noListText(bytes)) {
        r.kind = ListText::Kind::Refused;
        return r;
    }
    const QByteArray b = withoutMarks(bytes);
    if (ascii(b)) {
        readUtf8(r, b);
        return r;
    }
    const QList<Unit> units = scan(b);
    const QList<Reading> readings = ranked(b, units);
    if (readings[0].name == kUtf8) {
        readUtf8(r, b);
        nameDoubt(r, units, readings);
        return r;
    }
    const EightBitChars eight = takeReading(r, b, units, readings[0]);
    nameEightBitControls(r, b, eight);
    r.firstName = fieldAt(r.text, eight.at.isEmpty() ? -1 : eight.at.first());
    r.firstLine = eight.at.isEmpty() ? QString() : lineAround(r.text, eight.at.first());
    // UTF-8 read 8-bit: the UTF-8 reading is the other one named
    // the readings named: the whole ones, and UTF-8 (a partly UTF-8 reading only if read)
    QList<Reading> others;
    for (const Reading& g : readings)
        if (&g == &readings[0] || !g.keepsUtf8 || g.name == kUtf8)
            others << g;
    const auto utf8 = std::find_if(others.cbegin(), others.cend(),
        [](const Reading& g) { return g.name == kUtf8; });
    if (utf8 != others.cend() && others.size() > 2)
        others.move(utf8 - others.cbegin(), 1);
    else if (utf8 == others.cend() && QByteArrayView(b).isValidUtf8())
        others.insert(1, build(b, units, kWindowsLatin1, QList<bool>(units.size(), false)));
    nameOtherReading(r, others, units);
    return r;
}

bool readsAsUtf8(const QByteArray& bytes, const QString& picked)
{
    if (noListText(bytes))
        return false;
    const QByteArray b = withoutMarks(bytes);
    if (!QByteArrayView(b).isValidUtf8())
        return false;
    if (ascii(b))
        return true;
    const QList<Unit> units = scan(b);
    const QList<Reading> readings = ranked(b, units);
    if (readings[0].name != kUtf8)
        return false;
    if (!eightBitName(picked))
        return true;
    // the pick is a strong hint: UTF-8 must fit clearly better than the pick's reading
    return readings[0].score > whole(b, units, picked).score + kClose;
}

Mismatch betterReading(const QByteArray& bytes, const QString& encoding)
{
    Mismatch m;
    const QByteArray b = withoutMarks(bytes);
    if (ascii(b) || b.contains('\0') || !eightBitName(encoding))
        return m;
    const QList<Unit> units = scan(b);
    const Reading picked = whole(b, units, encoding);
    const QList<Reading> readings = ranked(b, units);
    const QString pickedText = shown(picked.text);
    const auto linesOf = [&](const Reading& y) {
        QList<Mismatch::Line> lines;
        const QString yText = shown(y.text);
        for (const auto& [f, line] : differingLines(picked, pickedText, y, units))
            lines.append({line, lineAround(pickedText, picked.pos[f]), lineAround(yText, y.pos[f])});
        return lines;
    };
    // The pick is kept. Named are the reading the file would be read in without it, and every
    // other reading that scores close to the pick's or better and gives other letters (Marić
    // under a Windows Latin 1 pick, Giosuè beside Giosuč): the first as the better one.
    for (qsizetype k = 0; k < readings.size(); ++k) {
        const Reading& y = readings[k];
        if (y.text == picked.text || (k > 0 && y.score <= picked.score - kClose))
            continue;
        const QList<Mismatch::Line> lines = linesOf(y);
        if (lines.isEmpty())
            continue;
        const QString name = y.keepsUtf8 ? kUtf8 : y.name;
        if (m.encoding.isEmpty()) {
            m.encoding = name;
            m.clearly = y.score > picked.score + kClose;
            m.lines = lines;
        } else if (name != m.encoding
            && std::none_of(m.further.cbegin(), m.further.cend(),
                [&](const Mismatch::Further& f) { return f.encoding == name; })) {
            m.further.append({name, lines});
        }
    }
    if (m.lines.isEmpty())
        return m;
    m.line = m.lines.first().line;
    m.asPicked = m.lines.first().asPicked;
    m.asBetter = m.lines.first().asBetter;
    return m;
}

} // namespace Encodings
