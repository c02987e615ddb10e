#include "platform/Encodings.h"

#include <QByteArrayView>
#include <QStringDecoder>
#include <QStringEncoder>

#include <uchardet.h>

#include <algorithm>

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

// A letter as names have them: upper or lower case Latin (no modifier sign, no ligature, no
// florin sign, which Mac Roman has where Windows Latin 1 has umlauts).
bool nameLetter(QChar c)
{
    const QChar::Category k = c.category();
    return c.unicode() < 0x180
        && (k == QChar::Letter_Uppercase || k == QChar::Letter_Lowercase
            || k == QChar::Letter_Titlecase);
}

bool germanLetter(QChar c) { return QStringView(u"äöüÄÖÜß").contains(c); }

// Punctuation a text has beside a word: dashes, quotes, brackets, dots, currency, signs.
bool plainPunctuation(QChar c)
{
    switch (c.category()) {
    case QChar::Punctuation_Dash:
    case QChar::Punctuation_Open:
    case QChar::Punctuation_Close:
    case QChar::Punctuation_InitialQuote:
    case QChar::Punctuation_FinalQuote:
    case QChar::Punctuation_Other:
    case QChar::Symbol_Currency:
    case QChar::Symbol_Other:
    case QChar::Separator_Space:
        return true;
    default:
        return false;
    }
}

// How well one 8-bit character fits between its neighbours (null: the start or end of the
// text): a letter inside a word or beside one scores, punctuation between blanks or digits
// scores; a symbol inside a word, a letter alone, a case change inside a word, a modifier
// sign or odd symbol beside a letter cost, and an unmapped byte most.
int fit(QChar prev, QChar c, QChar next)
{
    if (c.isNull())
        return -8;
    const bool l = prev.isLetter(), r = next.isLetter();
    if (nameLetter(c)) {
        const bool clash = (c.isUpper() && prev.isLower()) || (c.isLower() && next.isUpper());
        if (clash)
            return -2;
        if (!l && !r)
            return -2;
        return (l && r ? 2 : 1) + (germanLetter(c) ? 1 : 0);
    }
    if (l && r)
        return -3;
    if (l || r)
        return plainPunctuation(c) ? 0 : -2;
    return 1;
}

// The text of b read with UTF-8 where it is valid and the named encoding at the foreign
// bytes (their offsets in b, rising); at: where each foreign byte's character stands in the
// text. An unmapped byte is a null QChar here.
QString readWith(const QByteArray& b, const QList<qsizetype>& foreignAt, const EightBit& t,
    QList<qsizetype>* at = nullptr)
{
    QString text;
    text.reserve(b.size());
    qsizetype i = 0;
    for (const qsizetype f : foreignAt) {
        // the bytes up to a foreign byte are whole UTF-8 sequences
        text += QString::fromUtf8(b.constData() + i, f - i);
        if (at)
            *at << text.size();
        text += t[uchar(b[f])];
        i = f + 1;
    }
    text += QString::fromUtf8(b.constData() + i, b.size() - i);
    return text;
}

int score(const QString& text, const QList<qsizetype>& at)
{
    int s = 0;
    for (const qsizetype p : at)
        s += fit(p > 0 ? text[p - 1] : QChar(), text[p], p + 1 < text.size() ? text[p + 1] : QChar());
    return s;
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

ListText decodeList(const QByteArray& bytes)
{
    ListText r;
    if (g_source && !g_taken.contains(g_source)) {
        r.fileName = g_source->m_fileName;
        r.saves = g_source->m_saves;
        g_taken << g_source;
    }
    const bool utf16Mark = bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF");
    // NUL bytes: UTF-16 without its mark (every ASCII letter has one) or no text at all
    if (utf16Mark || bytes.contains('\0')) {
        r.kind = ListText::Kind::Refused;
        return r;
    }
    // every leading byte-order mark (an editor may have put a second before the first)
    qsizetype start = 0;
    while (bytes.mid(start, 3) == "\xEF\xBB\xBF")
        start += 3;
    const QByteArray b = bytes.mid(start);

    // the bytes that start no valid UTF-8 sequence, and the lines they stand in (Qt's check
    // of the whole text takes the same sequences as utf8Length and is much faster)
    QList<qsizetype> foreignAt;
    QList<int> lineOf;
    int line = 1;
    const bool allUtf8 = QByteArrayView(b).isValidUtf8();
    constexpr qsizetype kBlock = 64;
    for (qsizetype i = 0; !allUtf8 && i < b.size();) {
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
        char32_t cp = 0;
        const int n = utf8Length(b, i, cp);
        if (n == 0) {
            foreignAt << i;
            lineOf << line;
            if (r.lines.isEmpty() || r.lines.last() != line)
                r.lines << line;
            ++i;
            continue;
        }
        if (n > 1)
            r.partly = true;
        if (b[i] == '\n' || (b[i] == '\r' && (i + 1 == b.size() || b[i + 1] != '\n')))
            ++line;
        i += n;
    }
    if (foreignAt.isEmpty()) {
        r.partly = false;
        QStringDecoder d(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        r.text = d.decode(b);
        // a C1 control character is C2 80 to C2 9F in UTF-8
        if (b.contains('\xC2'))
            replaceControls(r);
        return r;
    }

    // each encoding's reading and how well it fits; ties go to the earlier one
    struct Reading {
        QString name;
        QString text;
        QList<qsizetype> at;
        int score = 0;
    };
    QList<Reading> readings;
    for (const QString& name : {kWindowsLatin1, kWindowsLatin2, kMacRoman}) {
        Reading g;
        g.name = name;
        g.text = readWith(b, foreignAt, table(name), &g.at);
        g.score = score(g.text, g.at);
        readings << g;
    }
    // Windows Latin 1 and 2 alike: letters either way, where the detector decides
    if (readings[0].score == readings[1].score && readings[0].text != readings[1].text
        && detectedCentral(b))
        ++readings[1].score;
    std::stable_sort(readings.begin(), readings.end(),
        [](const Reading& x, const Reading& y) { return x.score > y.score; });
    Reading& best = readings[0];

    r.kind = ListText::Kind::Latin1;
    r.encoding = best.name;
    // an unmapped byte stands for itself until replaceControls names it
    r.text = best.text;
    for (qsizetype k = 0; k < best.at.size(); ++k)
        if (r.text[best.at[k]].isNull())
            r.text[best.at[k]] = QChar(uchar(b[foreignAt[k]]));
    // without a C2 byte the UTF-8 holds no control character: only foreign bytes may be one
    if (b.contains('\xC2')) {
        replaceControls(r);
    } else {
        for (qsizetype k = 0; k < best.at.size(); ++k)
            if (isControl(r.text[best.at[k]].unicode()))
                nameControl(r, best.at[k], lineOf[k]);
    }
    r.firstName = fieldAt(r.text, best.at.first());

    // the first line that the next likeliest differing reading gives other letters
    for (qsizetype k = 1; k < readings.size() && r.otherEncoding.isEmpty(); ++k) {
        const Reading& other = readings[k];
        for (qsizetype f = 0; f < best.at.size(); ++f) {
            const QChar o = other.text[other.at[f]];
            const QChar read = r.text[best.at[f]];
            if (o == read || (o.isNull() && read == u'?'))
                continue;
            r.otherEncoding = other.name;
            r.otherLine = lineOf[f];
            const auto lineAround = [](const QString& text, qsizetype at) {
                qsizetype s = at, e = at;
                while (s > 0 && !lineEnd(text[s - 1]))
                    --s;
                while (e < text.size() && !lineEnd(text[e]))
                    ++e;
                return around(text, s, e, at);
            };
            r.lineAsRead = lineAround(r.text, best.at[f]);
            QString shown = other.text;
            for (QChar& c : shown)
                if (c.isNull() || (c.unicode() >= 0x80 && c.unicode() < 0xA0))
                    c = u'?';
            r.lineAsOther = lineAround(shown, other.at[f]);
            break;
        }
    }
    return r;
}

QString ListText::message(const QString& givenName) const
{
    const QString file = givenName.isEmpty() ? fileName : givenName;
    const QString name = file.isEmpty() ? QStringLiteral("Die Datei")
                                        : QStringLiteral("Die Datei \"%1\"").arg(file);
    switch (kind) {
    case Kind::Utf8:
        if (unmapped.isEmpty())
            return {};
        return name
            + QStringLiteral(" enthält in %1 Steuerzeichen (%2), die als \"?\" gelesen wurden.")
                  .arg(lineList(unmappedLines), hexList(unmapped, QStringLiteral("U+00")));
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
        const QString other = otherLine == 0
            ? QString()
            : QStringLiteral(" Als %1 gelesen hieße Zeile %2 \"%3\" statt \"%4\".")
                  .arg(displayName(otherEncoding), QString::number(otherLine), lineAsOther,
                      lineAsRead);
        return name + what + unmappedText + check + other;
    }
    case Kind::Refused:
        return name
            + QStringLiteral(" ist in UTF-16 oder als Binärdatei geschrieben und kann nicht "
                             "gelesen werden.");
    }
    return {};
}

} // namespace Encodings
