#include "platform/Encodings.h"

#include <QSet>
#include <QByteArrayView>
#include <QStringDecoder>
#include <QStringEncoder>

#include <uchardet.h>

#include <algorithm>
#include <optional>
#include <utility>

namespace Encodings {

QStringList names()
{
    return {QStringLiteral("UTF-8"), QStringLiteral("windows-1252"), QStringLiteral("macintosh"),
            QStringLiteral("windows-1250"), QStringLiteral("x-mac-ce")};
}

bool isSupported(const QString& name)
{
    QStringDecoder d(name.toLatin1().constData());
    return d.isValid();
}

QString decode(const QByteArray& bytes, const QString& name)
{
    // stateless: a broken sequence at the end becomes U+FFFD instead of being dropped
    QStringDecoder d(name.toLatin1().constData(), QStringDecoder::Flag::Stateless);
    if (!d.isValid())
        d = QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    return d.decode(bytes);
}

QByteArray encode(const QString& text, const QString& name)
{
    QStringEncoder e(name.toLatin1().constData());
    if (!e.isValid())
        e = QStringEncoder(QStringEncoder::Utf8);
    return e.encode(text);
}

bool canEncode(const QString& text, const QString& name)
{
    QStringEncoder e(name.toLatin1().constData());
    if (!e.isValid())
        e = QStringEncoder(QStringEncoder::Utf8);
    const QByteArray bytes = e.encode(text);
    Q_UNUSED(bytes);
    return !e.hasError();
}

bool canDecode(const QByteArray& bytes, const QString& name)
{
    // A NUL byte is in no text of the 8-bit encodings or UTF-8: a binary file or UTF-16.
    if (bytes.contains('\0'))
        return false;
    QStringDecoder d(name.toLatin1().constData(), QStringDecoder::Flag::Stateless);
    if (!d.isValid())
        d = QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = d.decode(bytes);
    Q_UNUSED(text);
    return !d.hasError();
}

namespace {

const QString kWindowsLatin1 = QStringLiteral("windows-1252");
const QString kMacRoman = QStringLiteral("macintosh");
const QString kWindowsLatin2 = QStringLiteral("windows-1250");

thread_local const ListSource* g_source = nullptr;
// the sources alive that named a text already
thread_local QList<const ListSource*> g_taken;

// Length of the valid UTF-8 sequence starting at b[i] (1 for ASCII), 0 when none starts there
// (a stray continuation byte, an overlong form, a surrogate, beyond U+10FFFF, cut off).
int utf8Length(const QByteArray& b, qsizetype i, char32_t& cp)
{
    const uchar c = uchar(b[i]);
    if (c < 0x80) {
        cp = c;
        return 1;
    }
    int n = 0;
    uchar lo = 0x80, hi = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
        cp = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        cp = c & 0x0F;
        if (c == 0xE0)
            lo = 0xA0;
        else if (c == 0xED)
            hi = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        cp = c & 0x07;
        if (c == 0xF0)
            lo = 0x90;
        else if (c == 0xF4)
            hi = 0x8F;
    } else {
        return 0;
    }
    if (i + n > b.size())
        return 0;
    for (int k = 1; k < n; ++k) {
        const uchar d = uchar(b[i + k]);
        if (d < (k == 1 ? lo : 0x80) || d > (k == 1 ? hi : 0xBF))
            return 0;
        cp = (cp << 6) | (d & 0x3F);
    }
    return n;
}

// The characters of the bytes 0x80-0xFF in an 8-bit encoding; a byte the encoding leaves
// unmapped is a null QChar.
struct EightBit {
    QChar ch[128];
    explicit EightBit(const QString& name)
    {
        for (int i = 0; i < 128; ++i) {
            const QString one = decode(QByteArray(1, char(0x80 + i)), name);
            const bool mapped = one.size() == 1 && one[0] != QChar(0xFFFD)
                && !(one[0].unicode() >= 0x80 && one[0].unicode() < 0xA0);
            ch[i] = mapped ? one[0] : QChar();
        }
    }
    QChar operator[](uchar c) const { return ch[c - 0x80]; }
};

const EightBit& table(const QString& name)
{
    static const EightBit windows(kWindowsLatin1), mac(kMacRoman), central(kWindowsLatin2);
    return name == kMacRoman ? mac : name == kWindowsLatin2 ? central : windows;
}

// A character one of the 8-bit readings of the rule gives.
bool givenByEightBit(char32_t c)
{
    static const QSet<char16_t> eightBit = [] {
        QSet<char16_t> s;
        for (const QString& name : {kWindowsLatin1, kWindowsLatin2, kMacRoman})
            for (int c = 0x80; c <= 0xFF; ++c)
                if (!table(name)[uchar(c)].isNull())
                    s.insert(table(name)[uchar(c)].unicode());
        return s;
    }();
    return c < 0x10000 && eightBit.contains(char16_t(c));
}

// A character beyond ASCII no 8-bit reading of the rule gives, a letter, digit or mark of a
// script other than Latin, or an unassigned or private-use one (a surrogate is none).
bool foreignToEightBit(char32_t c)
{
    // only a letter, digit or mark of another script, or a sign of its own (NKo's "߹"), reads
    // as a chance pair: a Latin letter (Ğ, Ā), a sign all scripts share or an invisible
    // character (U+FEFF) is one a list holds as it is
    const QChar::Script script = QChar::script(c);
    const QChar::Category k = QChar::category(c);
    const bool ownSign = script != QChar::Script_Common && script != QChar::Script_Inherited
        && script != QChar::Script_Unknown;
    const bool noCharacter = k == QChar::Other_NotAssigned || k == QChar::Other_PrivateUse;
    return c >= 0x80 && !(c >= 0xD800 && c < 0xE000) && !givenByEightBit(c)
        && ((script != QChar::Script_Latin
                && (QChar::isLetterOrNumber(c) || QChar::isMark(c) || ownSign))
            || noCharacter);
}

// A Latin letter of Latin Extended-B, IPA or Latin Extended Additional no 8-bit reading gives
// (Mac Roman "»Ä" is UTF-8 "Ȁ", "…ü" "ɟ"; Windows Latin 2 "á»" before a no-break space "Ỡ").
bool latinBeyondEightBit(char32_t c)
{
    return ((c >= 0x180 && c < 0x2B0) || (c >= 0x1E00 && c < 0x1F00))
        && QChar::script(c) == QChar::Script_Latin && QChar::isLetter(c) && !givenByEightBit(c);
}

// Of those, the letters names are written with (Romanian, Pinyin, Vietnamese, Azerbaijani;
// the capital ẞ).
bool nameLetterBeyondEightBit(char32_t c)
{
    return (c >= 0x218 && c <= 0x21B) || (c >= 0x1CD && c <= 0x1DC) || c == 0x1A0 || c == 0x1A1
        || c == 0x1AF || c == 0x1B0 || c == 0x18F || c == 0x259 || c == 0x1E6 || c == 0x1E7
        || c == 0x1F4 || c == 0x1F5 || (c >= 0x1EA0 && c <= 0x1EF9) || c == 0x1E9E;
}

// A letter of Latin Extended Additional: its three UTF-8 bytes begin with E1, which the
// Windows code pages read as á.
bool latinAdditional(char32_t c) { return c >= 0x1E00 && c < 0x1F00; }

// A letter as names have them: upper or lower case Latin (no modifier sign, no ligature, no
// florin sign, which Mac Roman has where Windows Latin 1 has umlauts).
bool nameLetter(char32_t c)
{
    const QChar::Category k = QChar::category(c);
    return c < 0x180
        && (k == QChar::Letter_Uppercase || k == QChar::Letter_Lowercase
            || k == QChar::Letter_Titlecase);
}

bool germanLetter(char32_t c) { return c < 0x10000 && QStringView(u"äöüÄÖÜß").contains(QChar(c)); }

bool letter(char32_t c) { return c != 0 && QChar::isLetter(c); }

bool quote(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Punctuation_Open:
    case QChar::Punctuation_Close:
    case QChar::Punctuation_InitialQuote:
    case QChar::Punctuation_FinalQuote:
        return true;
    default:
        return false;
    }
}

// Punctuation a text has beside a word: dashes, quotes, brackets, dots, currency, signs.
bool plainPunctuation(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Punctuation_Dash:
    case QChar::Punctuation_Other:
    case QChar::Symbol_Currency:
    case QChar::Symbol_Other:
    case QChar::Separator_Space:
        return true;
    default:
        return quote(c);
    }
}

// How well one 8-bit character fits between its neighbours (0: the start or end of the text,
// or an unmapped byte): a letter inside a word or beside one scores, punctuation between
// blanks or digits and a quote beside a word score; a symbol inside a word, a letter alone, a
// case change inside a word, a modifier sign or odd symbol beside a letter cost, and an
// unmapped byte most.
int fit(char32_t prev, char32_t c, char32_t next)
{
    if (c == 0)
        return -8;
    const bool l = letter(prev), r = letter(next);
    if (nameLetter(c)) {
        // a capital after a small letter, or inside a word before small ones; a small letter
        // before a capital
        const bool clash = (QChar::isUpper(c) && (QChar::isLower(prev) || (l && QChar::isLower(next))))
            || (QChar::isLower(c) && QChar::isUpper(next));
        if (clash)
            return -2;
        if (!l && !r)
            return -2;
        // a capital after the first letter of a word fits less than a small letter
        if (QChar::isUpper(c) && l)
            return 1;
        return (l && r ? 2 : 1) + (germanLetter(c) ? 1 : 0);
    }
    // a no-break space or an apostrophe between letters (Herr Özdemir, geht’s)
    if (l && r)
        return QChar::category(c) == QChar::Separator_Space || c == U'’' ? 1 : -3;
    if (l || r)
        return quote(c) || c == U'…' ? 1 : plainPunctuation(c) ? 0 : -2;
    return 1;
}

bool latinScript(char32_t c) { return c != 0 && QChar::script(c) == QChar::Script_Latin; }

// How well the character of a valid UTF-8 sequence fits, judged as the 8-bit ones are: Latin
// letters and signs as there; a combining accent after a letter, and a letter of another
// script among its own, fit; a character of another script or another mark beside a Latin
// letter does not.
int utf8Fit(char32_t prev, char32_t c, char32_t next)
{
    // a control character is named and read as "?" either way
    if (c >= 0x80 && c < 0xA0)
        return 1;
    // beside Latin text: Latin and its accents, general punctuation, signs and symbols, emoji,
    // variation selectors and the byte-order mark
    const bool besideLatin = c < 0x370 || (c >= 0x1E00 && c < 0x1F00) || (c >= 0x2000 && c < 0x2C00)
        || (c >= 0xFB00 && c < 0xFB07) || (c >= 0xFE00 && c < 0xFE10) || c == 0xFEFF
        || (c >= 0x1F000 && c < 0x1FB00);
    if (!besideLatin && (latinScript(prev) || latinScript(next)))
        return -3;
    const bool mark = QChar::category(c) == QChar::Mark_NonSpacing;
    if (c < 0x180 || !(QChar::isLetter(c) || mark))
        return fit(prev, c, next);
    const bool l = letter(prev), r = letter(next);
    if (mark && c < 0x370 && l)
        return 2;
    // a letter beyond the code pages beside letters: as much as a usual one where names are
    // written with it, else nothing; a capital after a small letter, or inside a word before
    // small ones, as a clash
    if (latinBeyondEightBit(c)) {
        const bool clash = QChar::isUpper(c) && (QChar::isLower(prev) || (l && QChar::isLower(next)));
        return !(l || r) || clash ? -2 : nameLetterBeyondEightBit(c) ? 3 : 0;
    }
    if (latinScript(c) && !mark)
        return l || r ? 2 : -2;
    if (latinScript(prev) || latinScript(next))
        return -3;
    return l || r ? 2 : 1;
}

// The characters a list holds, of those where the 8-bit readings differ: German letters, the
// letters of names from the neighbouring languages, the quotes and dashes around words.
bool usual(char32_t c);

// usual(c), a capital only where a word begins.
bool usualAt(char32_t prev, char32_t c) { return usual(c) && !(QChar::isUpper(c) && letter(prev)); }

bool usual(char32_t c)
{
    static const QStringView set(u"äöüÄÖÜßéèáàíóúýçëïâêîôûñ"
                                 u"čďěňřšťůžČĎĚŇŘŠŤŮŽľĺŕĽĹŔłąęśćżźńŁĄĘŚĆŻŹŃőűŐŰ"
                                 u"„“”‚‘’«»–—…€");
    return c != 0 && c < 0x10000 && set.contains(QChar(c));
}

// The detector says the bytes are Central European.
bool detectedCentral(const QByteArray& b)
{
    uchardet_t d = uchardet_new();
    if (!d)
        return false;
    bool central = false;
    if (uchardet_handle_data(d, b.constData(), size_t(b.size())) == 0) {
        uchardet_data_end(d);
        const QByteArray name = QByteArray(uchardet_get_charset(d)).toUpper();
        central = name == "WINDOWS-1250" || name == "ISO-8859-2";
    }
    uchardet_delete(d);
    return central;
}

bool lineEnd(QChar c) { return c == u'\n' || c == u'\r'; }

// At most this many characters of a field or line are shown in a message, around the
// letter it is about.
constexpr qsizetype kShownLength = 80;

QString around(const QString& text, qsizetype b, qsizetype e, qsizetype at)
{
    if (e - b <= kShownLength)
        return text.mid(b, e - b).trimmed();
    const qsizetype from = std::clamp<qsizetype>(at - kShownLength / 2, b, e - kShownLength);
    return (from > b ? QStringLiteral("…") : QString()) + text.mid(from, kShownLength).trimmed()
        + (from + kShownLength < e ? QStringLiteral("…") : QString());
}

// The whole field of text around position at (between ";", tabs and line ends).
QString fieldAt(const QString& text, qsizetype at)
{
    const auto stop = [](QChar c) { return c == u';' || c == u'\t' || lineEnd(c); };
    qsizetype b = at, e = at;
    while (b > 0 && !stop(text[b - 1]))
        --b;
    while (e < text.size() && !stop(text[e]))
        ++e;
    return around(text, b, e, at);
}

QString lineList(const QList<int>& lines)
{
    constexpr int kShown = 10;
    QStringList shown;
    for (int i = 0; i < lines.size() && i < kShown; ++i)
        shown << QString::number(lines[i]);
    if (lines.size() == 1)
        return QStringLiteral("Zeile ") + shown.first();
    QString last;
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
        const QString hex = prefix + QString::number(uint(uchar(c)), 16).toUpper();
        if (!shown.contains(hex))
            shown << hex;
    }
    return shown.join(QStringLiteral(", "));
}

} // namespace

namespace {

bool isControl(char16_t c) { return char16_t(c - 0x80) < 0x20; }

// Names the C1 control character (U+0080-U+009F) at text position i, standing in line, and
// reads it as "?".
void nameControl(ListText& r, qsizetype i, int line)
{
    r.unmapped += char(r.text[i].unicode());
    if (r.unmappedLines.isEmpty() || r.unmappedLines.last() != line)
        r.unmappedLines << line;
    r.text[i] = u'?';
}

// The line ends in text: LF, and CR without an LF after it.
int lineEnds(QStringView text)
{
    return int(text.count(u'\n') + text.count(u'\r') - text.count(u"\r\n"));
}

// Every C1 control character (an unmapped byte, or one the UTF-8 holds) becomes "?", named in
// unmapped with its line.
void replaceControls(ListText& r)
{
    int line = 1;
    qsizetype counted = 0;
    const QChar* p = r.text.constData();
    for (qsizetype i = 0; i < r.text.size(); ++i) {
        if (!isControl(p[i].unicode()))
            continue;
        // a control character is no line end: no CR LF pair spans the part counted
        line += lineEnds(QStringView(r.text).mid(counted, i - counted));
        counted = i;
        nameControl(r, i, line);
        p = r.text.constData();
    }
}

} // namespace

ListText withControlsNamed(const QString& text)
{
    ListText r;
    r.text = text;
    if (!QtPrivate::isAscii(QStringView(text)))
        replaceControls(r);
    return r;
}

ListSource::ListSource(const QString& fileName, Use use)
    : m_fileName(fileName), m_saves(use == Use::Saved), m_outer(g_source)
{
    g_source = this;
}

ListSource::~ListSource()
{
    g_source = m_outer;
    g_taken.removeAll(this);
}

QString displayName(const QString& name)
{
    if (name == kMacRoman)
        return QStringLiteral("Mac Roman");
    if (name == kWindowsLatin2)
        return QStringLiteral("Windows Latin 2 (mitteleuropäisch)");
    if (name == kWindowsLatin1)
        return QStringLiteral("Windows Latin 1");
    return name;
}

namespace {

// A byte beyond ASCII in b: a valid UTF-8 sequence of n bytes standing for cp, or (n 0) a byte
// that starts none; line: the line (1-based) it stands in.
struct Unit {
    qsizetype at;
    int n;
    int line;
    char32_t cp;
};

struct Scan {
    QList<Unit> units;
    bool foreign = false; // a byte that starts no UTF-8 sequence
};

// The units of b and their lines (Qt's check of the whole text takes the same sequences as
// utf8Length and is much faster; an all-ASCII text has none).
Scan scan(const QByteArray& b)
{
    Scan s;
    int line = 1;
    constexpr qsizetype kBlock = 64;
    for (qsizetype i = 0; i < b.size();) {
        // a block of ASCII bytes at once: only its line ends count (a CR LF pair that starts
        // at its last byte belongs to it)
        if (i + kBlock <= b.size()
            && QtPrivate::isAscii(QLatin1StringView(b.constData() + i, kBlock))) {
            const QByteArrayView block(b.constData() + i, kBlock);
            const QByteArrayView pairs(b.constData() + i, std::min(kBlock + 1, b.size() - i));
            line += int(block.count('\n') + block.count('\r') - pairs.count("\r\n"));
            i += kBlock;
            continue;
        }
        const uchar c = uchar(b[i]);
        if (c < 0x80) {
            if (c == '\n' || (c == '\r' && (i + 1 == b.size() || b[i + 1] != '\n')))
                ++line;
            ++i;
            continue;
        }
        char32_t cp = 0;
        const int n = utf8Length(b, i, cp);
        s.units << Unit{i, n, line, cp};
        if (n == 0)
            s.foreign = true;
        i += n == 0 ? 1 : n;
    }
    return s;
}

char32_t eightChar(const EightBit& t, uchar c) { return c < 0x80 ? c : t[c].unicode(); }

char32_t charAt(const QString& text, qsizetype p)
{
    if (p < 0 || p >= text.size())
        return 0;
    const QChar c = text[p];
    if (c.isLowSurrogate() && p > 0 && text[p - 1].isHighSurrogate())
        return QChar::surrogateToUcs4(text[p - 1], c);
    if (c.isHighSurrogate() && p + 1 < text.size() && text[p + 1].isLowSurrogate())
        return QChar::surrogateToUcs4(c, text[p + 1]);
    return c.unicode();
}

// How every byte beyond ASCII fits read in the 8-bit table, each between its bytes' readings.
int wholeScore(const QByteArray& b, const QList<Unit>& units, const EightBit& t)
{
    int s = 0;
    const auto at = [&](qsizetype i) {
        return i < 0 || i >= b.size() ? char32_t(0) : eightChar(t, uchar(b[i]));
    };
    for (const Unit& u : units)
        for (qsizetype i = u.at; i < u.at + std::max(u.n, 1); ++i)
            s += fit(at(i - 1), at(i), at(i + 1)) + (usualAt(at(i - 1), at(i)) ? 1 : 0);
    return s;
}

// A UTF-8 character that does not belong where it stands: a letter of another script or a
// mark beside a Latin letter, a symbol inside a word.
bool odd(int fitness) { return fitness <= -3; }

// The characters before and after unit k of a text that is all UTF-8 (0 at its ends).
std::pair<char32_t, char32_t> neighbours(const QByteArray& b, const QList<Unit>& units, qsizetype k)
{
    const Unit& u = units[k];
    char32_t prev = 0, next = 0;
    if (u.at > 0)
        prev = uchar(b[u.at - 1]) < 0x80 ? char32_t(uchar(b[u.at - 1])) : units[k - 1].cp;
    const qsizetype e = u.at + u.n;
    if (e < b.size())
        next = uchar(b[e]) < 0x80 ? char32_t(uchar(b[e])) : units[k + 1].cp;
    return {prev, next};
}

// Whether every character beyond ASCII of a text that is all UTF-8 (its units) is one no 8-bit
// reading of the rule gives: a letter, digit or mark of a script other than Latin, a Latin
// letter beyond the code pages, an unassigned one. A text holding one such reading gives may
// be one this program read (in 8 bits, or partly so) and wrote in UTF-8: it is never read
// wholly 8-bit.
bool outsideEightBit(const QList<Unit>& units)
{
    return !units.isEmpty() && std::all_of(units.cbegin(), units.cend(), [](const Unit& u) {
        return foreignToEightBit(u.cp) || latinBeyondEightBit(u.cp);
    });
}

// How the characters of a text that is all UTF-8 fit; oddOnes: how many do not belong.
int utf8Score(const QByteArray& b, const QList<Unit>& units, int* oddOnes)
{
    int s = 0;
    *oddOnes = 0;
    for (qsizetype k = 0; k < units.size(); ++k) {
        const Unit& u = units[k];
        const auto [prev, next] = neighbours(b, units, k);
        const int f = utf8Fit(prev, u.cp, next);
        s += f;
        *oddOnes += odd(f) ? 1 : 0;
    }
    return s;
}

enum class Mode {
    Mixed, // a byte that starts no UTF-8 sequence 8-bit; a sequence kept unless its character
           // does not belong where it stands and its bytes read 8-bit fit better
    Whole, // every byte beyond ASCII 8-bit
    Utf8,  // every sequence kept (a text that is all UTF-8)
    Chance, // every sequence kept but a chance pair (a text that is all UTF-8)
    Only,   // the sequences named 8-bit, all else kept (a text that is all UTF-8)
};

const QString kEightBitNames[] = {kWindowsLatin1, kWindowsLatin2, kMacRoman};

// valid UTF-8 beyond ASCII is rare by chance: the 8-bit reading must fit clearly better
constexpr int kMargin = 2;

// what a word of Windows Latin 1 costs whose letters stand where that language puts none
constexpr int kOutOfPlace = 3;

// Punctuation, a blank or a sign (not a letter, digit or modifier).
bool punctuationOrSign(char32_t c)
{
    const QChar::Category k = QChar::category(c);
    return c != 0
        && ((k >= QChar::Punctuation_Connector && k <= QChar::Punctuation_Other)
            || k == QChar::Separator_Space || k == QChar::Symbol_Currency || k == QChar::Symbol_Other);
}

// Whether the bytes of the UTF-8 sequence u read in t as punctuation before letters, or as
// punctuation alone (Mac Roman » « … and the no-break space before Ä, Ö, Ü, ü, or the no-break
// space before °, where the sequence is a Latin letter beyond the code pages: Ȁ, ǅ, ɟ, ʡ).
bool punctuationPair(const QByteArray& b, const Unit& u, const EightBit& t)
{
    if (u.n < 2 || !latinBeyondEightBit(u.cp))
        return false;
    if (!punctuationOrSign(eightChar(t, uchar(b[u.at]))))
        return false;
    bool letters = true, signs = true;
    for (int j = 1; j < u.n; ++j) {
        const char32_t c = eightChar(t, uchar(b[u.at + j]));
        letters = letters && nameLetter(c);
        signs = signs && punctuationOrSign(c);
    }
    return letters || signs;
}

// Whether the bytes of the UTF-8 sequence u, a letter of Latin Extended Additional, read in t as
// a letter and then letters or punctuation (Windows "á»" before a no-break space, not Ỡ; "áąž",
// not Ṟ).
bool letterPair(const QByteArray& b, const Unit& u, const EightBit& t)
{
    if (u.n != 3 || !latinAdditional(u.cp) || !latinBeyondEightBit(u.cp))
        return false;
    if (!nameLetter(eightChar(t, uchar(b[u.at]))))
        return false;
    for (int j = 1; j < u.n; ++j)
        if (eightChar(t, uchar(b[u.at + j])) == 0)
            return false;
    return true;
}

// Whether a character of another script beside a Latin letter yields to a reading of its bytes
// as letters alone: not Greek or Cyrillic, whose letters a list holds beside Latin ones (Δt, a
// name), but a script no list writes inside a Latin word, and an unassigned or private-use one.
bool yieldsToLetters(char32_t c)
{
    const QChar::Script script = QChar::script(c);
    return script != QChar::Script_Greek && script != QChar::Script_Cyrillic;
}

// How the bytes of the UTF-8 sequence u fit read in t between prev and next; letters: whether
// they are all letters (0 when one is unmapped: no reading).
std::optional<int> eightBitFit(const QByteArray& b, const Unit& u, const EightBit& t, char32_t prev,
    char32_t next, bool* letters)
{
    const auto at = [&](int j) {
        return j < 0 ? prev : j >= u.n ? next : eightChar(t, uchar(b[u.at + j]));
    };
    int asEight = 0;
    *letters = true;
    for (int j = 0; j < u.n; ++j) {
        const char32_t c = at(j);
        if (c == 0)
            return std::nullopt;
        *letters = *letters && letter(c);
        asEight += fit(at(j - 1), c, at(j + 1)) + (usualAt(at(j - 1), c) ? 1 : 0);
    }
    return asEight;
}

// Whether the UTF-8 sequence u, between the characters prev and next, is a chance pair of an
// 8-bit text, one whose bytes read in a code page fit clearly better there: a letter, digit or
// mark of another script that no code page gives, not belonging where it stands, whose bytes
// read as a letter beside punctuation (ß“, –Ü), or as letters alone where the script is none a
// list holds beside Latin letters (íšť, not Hangul; Δt as Œît is one a text holds as it is);
// or a Latin letter beyond the code pages whose bytes read as punctuation before a letter (Mac
// "»Ä", not "Ȁ"), or, in Latin Extended Additional, as a letter and then letters or punctuation
// (Windows "á»" before a no-break space, not a capital Ỡ after a small letter). A text holding no chance pair is read as UTF-8, so every reading that keeps
// none reads back as written.
bool chancePair(const QByteArray& b, const Unit& u, char32_t prev, char32_t next)
{
    if (u.n == 0)
        return false;
    const int asUtf8 = utf8Fit(prev, u.cp, next);
    const bool foreign = foreignToEightBit(u.cp) && odd(asUtf8);
    if (!foreign && !latinBeyondEightBit(u.cp))
        return false;
    return std::any_of(std::begin(kEightBitNames), std::end(kEightBitNames), [&](const QString& name) {
        const EightBit& t = table(name);
        bool letters = false;
        const std::optional<int> asEight = eightBitFit(b, u, t, prev, next, &letters);
        if (!asEight)
            return false;
        // a letter names are written with that fits where it stands (Nguyễn) is no chance pair
        const bool shape = foreign ? !letters || yieldsToLetters(u.cp)
                                   : punctuationPair(b, u, t)
                || (letterPair(b, u, t) && !(nameLetterBeyondEightBit(u.cp) && asUtf8 > 0));
        return shape && *asEight > asUtf8 + kMargin;
    });
}

// Whether the UTF-8 reading of the sequence u of a text that is all UTF-8 asks for a word: a
// character of another script, or one unassigned, beside a Latin letter; a Latin letter beyond
// the code pages whose bytes read in a code page as punctuation before a letter that fits
// better.
bool doubtful(const QByteArray& b, const Unit& u, char32_t prev, char32_t next)
{
    const int asUtf8 = utf8Fit(prev, u.cp, next);
    if (foreignToEightBit(u.cp))
        return odd(asUtf8) && (latinScript(prev) || latinScript(next));
    if (!latinBeyondEightBit(u.cp))
        return false;
    return std::any_of(std::begin(kEightBitNames), std::end(kEightBitNames), [&](const QString& name) {
        const EightBit& t = table(name);
        bool letters = false;
        const std::optional<int> asEight = eightBitFit(b, u, t, prev, next, &letters);
        // a letter no name is written with is in doubt where its bytes fit as well
        const bool shape = punctuationPair(b, u, t) || letterPair(b, u, t);
        return asEight && shape
            && (*asEight > asUtf8 || (!nameLetterBeyondEightBit(u.cp) && *asEight == asUtf8));
    });
}

struct Reading {
    QString name;
    QString text;
    QList<qsizetype> pos; // per byte beyond ASCII: where its character stands in text
    QList<bool> eight;    // per unit: read 8-bit
    int score = 0;
    int usual = 0;
};

// How many words of a Windows Latin 1 reading hold a letter where that language does not put
// it, a letter Windows Latin 2 reads otherwise: a grave è, ì, ò, ù beside an acute á, í, ó, ú, ý
// (Nováèek is Nováček), or û, õ in a Hungarian word (Szûcs is Szűcs).
int wordsOutOfPlace(const Reading& g);

Reading readAs(const QByteArray& b, const QList<Unit>& units, const QString& name, Mode mode,
    const QList<bool>& only = {})
{
    const EightBit& t = table(name);
    Reading g;
    g.name = name;
    g.eight.resize(units.size());
    // the characters either side of unit k as the units are read so far
    const auto before = [&](qsizetype k) -> char32_t {
        const qsizetype at = units[k].at;
        if (at == 0)
            return 0;
        const uchar c = uchar(b[at - 1]);
        return c < 0x80 || g.eight[k - 1] ? eightChar(t, c) : units[k - 1].cp;
    };
    const auto after = [&](qsizetype k) -> char32_t {
        const qsizetype e = units[k].at + std::max(units[k].n, 1);
        if (e >= b.size())
            return 0;
        const uchar c = uchar(b[e]);
        return c < 0x80 || g.eight[k + 1] ? eightChar(t, c) : units[k + 1].cp;
    };
    for (qsizetype k = 0; k < units.size(); ++k) {
        const Unit& u = units[k];
        const int n = std::max(u.n, 1);
        bool eight = u.n == 0 || mode == Mode::Whole || (mode == Mode::Only && only[k]);
        if (u.n > 0 && mode == Mode::Mixed) {
            // the sequence against its bytes read 8-bit, between what comes before and after
            const char32_t prev = before(k);
            const qsizetype e = u.at + u.n;
            char32_t next8 = 0, nextU = 0;
            if (e < b.size()) {
                next8 = nextU = eightChar(t, uchar(b[e]));
                if (uchar(b[e]) >= 0x80 && units[k + 1].n > 0)
                    nextU = units[k + 1].cp;
            }
            int asEight = 0;
            for (int j = 0; j < n; ++j)
                asEight += fit(j == 0 ? prev : eightChar(t, uchar(b[u.at + j - 1])),
                    eightChar(t, uchar(b[u.at + j])),
                    j + 1 == n ? next8 : eightChar(t, uchar(b[u.at + j + 1])));
            const int asUtf8 = utf8Fit(prev, u.cp, nextU);
            // a character that does not belong where it stands, or a letter no code page
            // gives, that fits worse; any character no code page gives that fits clearly worse
            // (u⑄, not uâ‘„); punctuation before a letter (»Ä, not Ȁ); á and further letters or
            // punctuation (á»·, not ỷ); letters of the code
            // page that fit clearly better (Ĺž, not Ş; íšť, not Hangul)
            bool letters = false;
            const std::optional<int> usual = eightBitFit(b, u, t, prev, next8, &letters);
            const bool beyond = foreignToEightBit(u.cp) || latinBeyondEightBit(u.cp);
            eight = (odd(asUtf8) && asEight > asUtf8) || (beyond && asEight >= asUtf8)
                || (!givenByEightBit(u.cp) && usual && *usual > asUtf8 + kMargin)
                || punctuationPair(b, u, t) || letterPair(b, u, t)
                || (usual && letters && (!foreignToEightBit(u.cp) || yieldsToLetters(u.cp))
                    && *usual > asUtf8 + kMargin);
        }
        g.eight[k] = eight;
    }
    if (mode == Mode::Mixed || mode == Mode::Chance) {
        // No chance pair is kept beside the characters as read: written alone in UTF-8 it
        // would read as an 8-bit file. Each one read 8-bit changes its neighbours.
        const auto foreign = [&](qsizetype k) {
            return units[k].n > 0 && !g.eight[k]
                && (foreignToEightBit(units[k].cp) || latinBeyondEightBit(units[k].cp));
        };
        const auto adjacent = [&](qsizetype k, qsizetype l) {
            return units[k].at + std::max(units[k].n, 1) == units[l].at;
        };
        QList<qsizetype> todo;
        for (qsizetype k = 0; k < units.size(); ++k)
            if (foreign(k))
                todo << k;
        // A letter a code page gives in one word with a letter read so, whose bytes read as
        // letters that fit clearly better there, is of the same 8-bit word (cp1250 "Äľß”": not
        // ľ beside ß”; "„ü" after "ß„" stays).
        const auto besideEightBit = [&](qsizetype k) {
            const Unit& u = units[k];
            if (u.n == 0 || g.eight[k] || !givenByEightBit(u.cp) || !QChar::isLetter(u.cp))
                return false;
            const bool leftLetter = k > 0 && adjacent(k - 1, k) && g.eight[k - 1] && letter(before(k));
            const bool rightLetter
                = k + 1 < units.size() && adjacent(k, k + 1) && g.eight[k + 1] && letter(after(k));
            if (!leftLetter && !rightLetter)
                return false;
            bool letters = false;
            const std::optional<int> asEight = eightBitFit(b, u, t, before(k), after(k), &letters);
            return asEight && letters && *asEight > utf8Fit(before(k), u.cp, after(k)) + kMargin;
        };
        while (!todo.isEmpty()) {
            const qsizetype k = todo.takeLast();
            const bool chance = foreign(k) && chancePair(b, units[k], before(k), after(k));
            if (!chance && !besideEightBit(k))
                continue;
            g.eight[k] = true;
            if (k > 0 && adjacent(k - 1, k))
                todo << k - 1;
            if (k + 1 < units.size() && adjacent(k, k + 1))
                todo << k + 1;
        }
    }
    g.text.reserve(b.size());
    qsizetype i = 0;
    for (qsizetype k = 0; k < units.size(); ++k) {
        const Unit& u = units[k];
        if (u.at > i)
            g.text += QLatin1StringView(b.constData() + i, u.at - i);
        const int n = std::max(u.n, 1);
        if (g.eight[k]) {
            for (int j = 0; j < n; ++j) {
                g.pos << g.text.size();
                g.text += t[uchar(b[u.at + j])];
            }
        } else {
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
    // the reading's fit, in the text as read
    qsizetype p = 0;
    for (qsizetype k = 0; k < units.size(); ++k) {
        const Unit& u = units[k];
        const int n = std::max(u.n, 1);
        if (g.eight[k]) {
            for (int j = 0; j < n; ++j) {
                const qsizetype at = g.pos[p + j];
                const char32_t c = g.text[at].unicode();
                const char32_t prev = charAt(g.text, at - 1);
                const bool common = usualAt(prev, c);
                g.score += fit(prev, c, charAt(g.text, at + 1)) + (common ? 1 : 0);
                g.usual += common ? 1 : 0;
            }
        } else {
            const qsizetype at = g.pos[p];
            g.score += utf8Fit(charAt(g.text, at - 1), u.cp,
                charAt(g.text, at + (QChar::requiresSurrogates(u.cp) ? 2 : 1)));
        }
        p += n;
    }
    if (name == kWindowsLatin1)
        g.score -= kOutOfPlace * wordsOutOfPlace(g);
    return g;
}

int wordsOutOfPlace(const Reading& g)
{
    static const QStringView grave(u"èìòùÈÌÒÙ"), acute(u"áíóúýÁÍÓÚÝ"), hungarian(u"ûõÛÕ"),
        hungarianToo(u"áíóöüÁÍÓÖÜ");
    int words = 0;
    qsizetype end = -1; // the end of the last word looked at
    for (const qsizetype at : g.pos) {
        if (at < end || at >= g.text.size())
            continue;
        const QChar c = g.text[at];
        if (!grave.contains(c) && !hungarian.contains(c))
            continue;
        qsizetype from = at;
        end = at;
        while (from > 0 && g.text[from - 1].isLetter())
            --from;
        while (end < g.text.size() && g.text[end].isLetter())
            ++end;
        const QStringView word = QStringView(g.text).mid(from, end - from);
        const auto holds = [&](QStringView set) {
            return std::any_of(word.begin(), word.end(), [&](QChar x) { return set.contains(x); });
        };
        const auto digraph = [&] {
            for (const char16_t* d : {u"sz", u"cs", u"zs", u"gy", u"ny", u"ty", u"ly"})
                if (word.contains(QStringView(d), Qt::CaseInsensitive))
                    return true;
            return false;
        };
        if ((holds(grave) && holds(acute)) || (holds(hungarian) && (holds(hungarianToo) || digraph())))
            ++words;
    }
    return words;
}

// Best first: the better fit, then the more usual characters; Windows Latin 1 and 2 alike in
// both where the detector decides; ties go to the earlier one.
void rank(QList<Reading>& readings, const QByteArray& b)
{
    int central = 0;
    const auto same = [](const Reading& x, const Reading& y) {
        return x.score == y.score && x.usual == y.usual;
    };
    if (readings[0].name == kWindowsLatin1 && readings[1].name == kWindowsLatin2
        && same(readings[0], readings[1]) && readings[0].text != readings[1].text
        && detectedCentral(b))
        central = 1;
    std::stable_sort(readings.begin(), readings.end(), [&](const Reading& x, const Reading& y) {
        const auto bonus = [&](const Reading& g) { return g.name == kWindowsLatin2 ? central : 0; };
        if (x.score != y.score)
            return x.score > y.score;
        if (x.usual != y.usual)
            return x.usual > y.usual;
        return bonus(x) > bonus(y);
    });
}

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
    for (QChar& c : text)
        if (c.isNull() || isControl(c.unicode()))
            c = u'?';
    return text;
}

// The first byte whose character differs between two readings (-1: none); line: its line.
qsizetype firstDifference(const Reading& x, const QString& xText, const Reading& y,
    const QList<Unit>& units, int* line)
{
    qsizetype f = 0;
    for (const Unit& u : units) {
        for (int j = 0; j < std::max(u.n, 1); ++j, ++f) {
            const QChar a = xText[x.pos[f]];
            const QChar o = y.text[y.pos[f]];
            if (a == o || (o.isNull() && a == u'?'))
                continue;
            *line = u.line;
            return f;
        }
    }
    return -1;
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

QByteArray withoutMarks(const QByteArray& bytes)
{
    return bytes.mid(3 * leadingMarks(bytes));
}

// UTF-16 (with its mark, or without it: every ASCII letter has a NUL byte) or no text at all.
bool noListText(const QByteArray& bytes)
{
    return bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF") || bytes.contains('\0');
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

// How a text that is all UTF-8 is read: as UTF-8 unless it holds a chance pair; wholly 8-bit
// when every character beyond ASCII is one no code page gives and a whole 8-bit reading fits
// clearly better; else its chance pairs 8-bit and all else as UTF-8.
Mode utf8Reading(const QByteArray& b, const QList<Unit>& units)
{
    bool chance = false;
    for (qsizetype k = 0; k < units.size() && !chance; ++k) {
        const Unit& u = units[k];
        const auto [prev, next] = neighbours(b, units, k);
        chance = chancePair(b, u, prev, next);
    }
    if (!chance)
        return Mode::Utf8;
    if (!outsideEightBit(units))
        return Mode::Chance;
    int oddOnes = 0;
    const int own = utf8Score(b, units, &oddOnes);
    const bool whole = std::any_of(std::begin(kEightBitNames), std::end(kEightBitNames),
        [&](const QString& name) { return wholeScore(b, units, table(name)) > own + kMargin; });
    return whole ? Mode::Whole : Mode::Chance;
}

// The readings in every 8-bit encoding (in mode), best first; for a text that is all UTF-8 the
// UTF-8 reading comes second, so that it is the other one named.
QList<Reading> rankedReadings(const QByteArray& b, const QList<Unit>& units, Mode mode)
{
    QList<Reading> readings;
    for (const QString& name : kEightBitNames)
        readings << readAs(b, units, name, mode);
    rank(readings, b);
    if (mode != Mode::Mixed) {
        Reading utf8 = readAs(b, units, kWindowsLatin1, Mode::Utf8);
        utf8.name = QStringLiteral("UTF-8");
        readings.insert(1, utf8);
    }
    return readings;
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

// A text all UTF-8 read so whose UTF-8 reading is doubtful somewhere (see doubtful): the
// first line that the code page reading those sequences best gives other letters, both ways.
void nameDoubtfulReading(ListText& r, const QByteArray& b, const QList<Unit>& units)
{
    QList<bool> only(units.size());
    bool any = false;
    for (qsizetype k = 0; k < units.size(); ++k) {
        const auto [prev, next] = neighbours(b, units, k);
        only[k] = doubtful(b, units[k], prev, next);
        any = any || only[k];
    }
    if (!any)
        return;
    QList<Reading> readings;
    for (const QString& name : kEightBitNames)
        readings << readAs(b, units, name, Mode::Only, only);
    rank(readings, b);
    const Reading utf8 = readAs(b, units, kWindowsLatin1, Mode::Utf8);
    nameLinesOf(r, utf8, r.text, readings[0], units);
    // and every whole 8-bit reading, best first, whose lines differ from those
    QList<Reading> whole;
    for (const QString& name : kEightBitNames)
        whole << readAs(b, units, name, Mode::Whole);
    rank(whole, b);
    for (const Reading& y : whole) {
        ListText further;
        further.text = r.text;
        nameLinesOf(further, utf8, r.text, y, units);
        if (further.otherLines.isEmpty())
            continue;
        const bool same = y.name == r.otherEncoding
            && std::equal(further.otherLines.cbegin(), further.otherLines.cend(),
                r.otherLines.cbegin(), r.otherLines.cend(),
                [](const ListText::OtherLine& x, const ListText::OtherLine& z) {
                    return x.line == z.line && x.asOther == z.asOther;
                });
        if (!same)
            r.furtherReadings.append({y.name, further.otherLines, true});
    }
}

} // namespace

ListText decodeList(const QByteArray& bytes)
{
    ListText r;
    if (g_source && !g_taken.contains(g_source)) {
        r.fileName = g_source->m_fileName;
        r.saves = g_source->m_saves;
        g_taken << g_source;
    }
    if (noListText(bytes)) {
        r.kind = ListText::Kind::Refused;
        return r;
    }
    const QByteArray b = withoutMarks(bytes);
    const bool allUtf8 = QByteArrayView(b).isValidUtf8();
    if (allUtf8 && QtPrivate::isAscii(QLatin1StringView(b.constData(), b.size()))) {
        readUtf8(r, b);
        return r;
    }
    const Scan s = scan(b);
    const Mode mode = allUtf8 ? utf8Reading(b, s.units) : Mode::Mixed;
    if (mode == Mode::Utf8) {
        readUtf8(r, b);
        nameDoubtfulReading(r, b, s.units);
        return r;
    }
    const QList<Reading> readings = rankedReadings(b, s.units, mode);
    const EightBitChars eight = takeReading(r, b, s.units, readings[0]);
    nameEightBitControls(r, b, eight);
    r.firstName = fieldAt(r.text, eight.at.isEmpty() ? -1 : eight.at.first());
    nameOtherReading(r, readings, s.units);
    return r;
}

bool readsAsUtf8(const QByteArray& bytes, const QString& picked)
{
    if (noListText(bytes))
        return false;
    const QByteArray b = withoutMarks(bytes);
    if (!QByteArrayView(b).isValidUtf8())
        return false;
    const QList<Unit> units = scan(b).units;
    if (utf8Reading(b, units) != Mode::Utf8)
        return false;
    if (!std::any_of(std::begin(kEightBitNames), std::end(kEightBitNames),
            [&](const QString& n) { return n == picked; }))
        return true;
    const EightBit& t = table(picked);
    for (qsizetype k = 0; k < units.size(); ++k) {
        const Unit& u = units[k];
        if (!foreignToEightBit(u.cp) && !latinBeyondEightBit(u.cp))
            continue;
        const auto [prev, next] = neighbours(b, units, k);
        const int asUtf8 = utf8Fit(prev, u.cp, next);
        // a letter names are written with that fits where it stands (Nguyễn, not Nguyá»…n)
        if (nameLetterBeyondEightBit(u.cp) && asUtf8 > 0)
            continue;
        bool letters = false;
        const std::optional<int> asEight = eightBitFit(b, u, t, prev, next, &letters);
        if (asEight && *asEight >= asUtf8)
            return false;
    }
    return true;
}

Mismatch betterReading(const QByteArray& bytes, const QString& encoding)
{
    Mismatch m;
    const QByteArray b = withoutMarks(bytes);
    if (QtPrivate::isAscii(QLatin1StringView(b.constData(), b.size())) || b.contains('\0'))
        return m;
    if (!std::any_of(std::begin(kEightBitNames), std::end(kEightBitNames),
            [&](const QString& n) { return n == encoding; }))
        return m;
    const Scan s = scan(b);
    QList<Reading> readings;
    for (const QString& name : kEightBitNames)
        readings << readAs(b, s.units, name, Mode::Whole);
    rank(readings, b);
    const auto picked = std::find_if(readings.cbegin(), readings.cend(),
        [&](const Reading& g) { return g.name == encoding; });
    Reading better = readings[0];
    // a UTF-8 file with a stray byte: its UTF-8 letters kept
    if (std::any_of(s.units.cbegin(), s.units.cend(), [](const Unit& u) { return u.n > 0; })) {
        Reading mixed = readAs(b, s.units, better.name, Mode::Mixed);
        if (mixed.eight.contains(false) && mixed.score > better.score) {
            mixed.name = QStringLiteral("UTF-8");
            better = mixed;
        }
    }
    if (better.name == encoding || better.score <= picked->score)
        return m;
    const QString pickedText = shown(picked->text);
    int line = 0;
    const qsizetype d = firstDifference(*picked, pickedText, better, s.units, &line);
    if (d < 0)
        return m;
    m.encoding = better.name;
    m.line = line;
    m.asPicked = lineAround(pickedText, picked->pos[d]);
    m.asBetter = lineAround(shown(better.text), better.pos[d]);
    return m;
}

QString ListText::otherReading() const
{
    if (otherLine == 0)
        return {};
    QList<OtherLine> lines = otherLines;
    if (lines.isEmpty())
        lines.append({otherLine, lineAsRead, lineAsOther});
    QStringList each;
    for (const OtherLine& l : lines)
        each << QStringLiteral("Zeile %1 \"%2\" statt \"%3\"")
                    .arg(QString::number(l.line), l.asOther, l.asRead);
    QString further;
    for (const Further& f : furtherReadings) {
        QStringList lines;
        for (const OtherLine& l : f.lines)
            lines << QStringLiteral("Zeile %1 \"%2\"").arg(QString::number(l.line), l.asOther);
        further += (f.whole ? QStringLiteral(" Ganz als %1 gelesen hieße ")
                            : QStringLiteral(" Als %1 gelesen hieße "))
                       .arg(displayName(f.encoding))
            + lines.join(QStringLiteral(", ")) + u'.';
    }
    return QStringLiteral(" Als %1 gelesen hieße ").arg(displayName(otherEncoding))
        + each.join(QStringLiteral(", ")) + u'.' + further;
}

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
        return (m.isEmpty() ? name : m + QStringLiteral(" Sie"))
            + QStringLiteral(" enthält in %1 Steuerzeichen (%2), die als \"?\" gelesen wurden.")
                  .arg(lineList(unmappedLines), hexList(unmapped, QStringLiteral("U+00")));
    }
    case Kind::Latin1: {
        const QString used = displayName(encoding);
        // the file's name is put in front last: a "%1" in it stays as it is
        QString what;
        if (partly)
            what = QStringLiteral(" ist nicht ganz in UTF-8 geschrieben. Was in %1 kein UTF-8 "
                                  "ist, wurde als %2 gelesen, alles andere als UTF-8")
                       .arg(lineList(lines), used)
                + (saves ? QStringLiteral("; beim nächsten Sichern wird sie ganz in UTF-8 "
                                          "geschrieben.")
                         : QStringLiteral("."));
        else
            what = QStringLiteral(" ist nicht in UTF-8 geschrieben. Sie wurde als %1 gelesen")
                       .arg(used)
                + (saves ? QStringLiteral("; beim nächsten Sichern wird sie in UTF-8 "
                                          "geschrieben.")
                         : QStringLiteral("."))
                + QStringLiteral(" Betroffen: %1.").arg(lineList(lines));
        QString unmappedText;
        if (!unmapped.isEmpty()) {
            const QStringList shown = hexList(unmapped, QStringLiteral("0x")).split(u',');
            unmappedText = (shown.size() == 1
                    ? QStringLiteral(" Das Byte %1 (%2) steht in %3 für kein Zeichen und wurde "
                                     "als \"?\" gelesen.")
                    : QStringLiteral(" Die Bytes %1 (%2) stehen in %3 für kein Zeichen und "
                                     "wurden als \"?\" gelesen."))
                               .arg(hexList(unmapped, QStringLiteral("0x")),
                                   lineList(unmappedLines), used);
        }
        const QString check = QStringLiteral(" Der erste so gelesene Name ist \"%1\": bitte "
                                             "prüfen Sie%2, ob er stimmt.")
                                  .arg(firstName,
                                      saves ? QStringLiteral(" vor dem Sichern") : QString());
        return name + what + unmappedText + check + otherReading();
    }
    case Kind::Refused:
        return name
            + QStringLiteral(" ist in UTF-16 oder als Binärdatei geschrieben und kann nicht "
                             "gelesen werden.");
    }
    return {};
}

qsizetype leadingMarks(const QByteArray& bytes)
{
    qsizetype n = 0;
    while (bytes.mid(3 * n, 3) == "\xEF\xBB\xBF")
        ++n;
    return n;
}

} // namespace Encodings
