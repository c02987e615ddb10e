#include "platform/Encodings.h"

#include <QStringDecoder>
#include <QStringEncoder>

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
// unmapped stands for itself (Latin 1).
struct EightBit {
    QChar ch[128];
    explicit EightBit(const QString& name)
    {
        for (int i = 0; i < 128; ++i) {
            const QString one = decode(QByteArray(1, char(0x80 + i)), name);
            ch[i] = one.size() == 1 && one[0] != QChar(0xFFFD) ? one[0] : QChar(0x80 + i);
        }
    }
    QChar operator[](uchar c) const { return ch[c - 0x80]; }
};

const EightBit& windowsLatin1()
{
    static const EightBit t(kWindowsLatin1);
    return t;
}

const EightBit& macRoman()
{
    static const EightBit t(kMacRoman);
    return t;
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

// Windows Latin 1 unless every byte reads as a letter in Mac Roman and not every one does in
// Windows Latin 1, whose 0x80-0x9F (punctuation, a few letters no German name has) count as
// no letter.
QString eightBitFor(const QByteArray& foreign)
{
    bool macLetters = true, windowsLetters = true;
    for (const char c : foreign) {
        const uchar u = uchar(c);
        macLetters = macLetters && nameLetter(macRoman()[u]);
        windowsLetters = windowsLetters && u >= 0xA0 && nameLetter(windowsLatin1()[u]);
    }
    return macLetters && !windowsLetters ? kMacRoman : kWindowsLatin1;
}

bool lineEnd(QChar c) { return c == u'\n' || c == u'\r'; }

// The field of text around position at (between ";", tabs and line ends); a long one is cut
// to the word there.
QString fieldAt(const QString& text, qsizetype at)
{
    const auto bounds = [&](auto stop) {
        qsizetype b = at, e = at;
        while (b > 0 && !stop(text[b - 1]))
            --b;
        while (e < text.size() && !stop(text[e]))
            ++e;
        return text.mid(b, e - b).trimmed();
    };
    constexpr qsizetype kLongest = 40;
    QString f = bounds([](QChar c) { return c == u';' || c == u'\t' || lineEnd(c); });
    if (f.size() > kLongest)
        f = bounds([](QChar c) { return c == u';' || c.isSpace(); });
    if (f.size() > kLongest)
        f = text.mid(std::max<qsizetype>(0, at - kLongest / 2), kLongest);
    return f;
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

} // namespace

ListText decodeList(const QByteArray& bytes)
{
    ListText r;
    const bool utf16Mark = bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF");
    // NUL bytes: UTF-16 without its mark (every ASCII letter has one) or no text at all
    if (utf16Mark || bytes.contains('\0')) {
        r.kind = ListText::Kind::Refused;
        return r;
    }
    QByteArray b = bytes;
    if (b.startsWith("\xEF\xBB\xBF"))
        b.remove(0, 3);

    // the bytes that start no valid UTF-8 sequence, and the lines they stand in
    QByteArray foreign;
    QList<qsizetype> foreignAt;
    int line = 1;
    for (qsizetype i = 0; i < b.size();) {
        char32_t cp = 0;
        const int n = utf8Length(b, i, cp);
        if (n == 0) {
            foreign += b[i];
            foreignAt << i;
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
    if (foreign.isEmpty()) {
        r.partly = false;
        QStringDecoder d(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        r.text = d.decode(b);
        return r;
    }

    r.kind = ListText::Kind::Latin1;
    r.encoding = eightBitFor(foreign);
    const EightBit& table = r.encoding == kMacRoman ? macRoman() : windowsLatin1();
    r.text.reserve(b.size());
    qsizetype firstAt = -1;
    for (qsizetype i = 0, f = 0; i < b.size();) {
        if (f < foreignAt.size() && foreignAt[f] == i) {
            if (firstAt < 0)
                firstAt = r.text.size();
            r.text += table[uchar(b[i])];
            ++f;
            ++i;
            continue;
        }
        char32_t cp = 0;
        i += utf8Length(b, i, cp);
        if (QChar::requiresSurrogates(cp)) {
            r.text += QChar(QChar::highSurrogate(cp));
            r.text += QChar(QChar::lowSurrogate(cp));
        } else {
            r.text += QChar(char16_t(cp));
        }
    }
    r.firstName = fieldAt(r.text, firstAt);
    return r;
}

QString ListText::message(const QString& fileName) const
{
    const QString name = fileName.isEmpty() ? QStringLiteral("Die Datei")
                                            : QStringLiteral("Die Datei \"%1\"").arg(fileName);
    switch (kind) {
    case Kind::Utf8:
        return {};
    case Kind::Latin1: {
        const QString used = encoding == kMacRoman ? QStringLiteral("Mac Roman")
                                                   : QStringLiteral("Windows Latin 1");
        // the file's name is put in front last: a "%1" in it stays as it is
        const QString what = partly
            ? QStringLiteral(" ist nicht ganz in UTF-8 geschrieben. Was in %1 kein UTF-8 ist, "
                             "wurde als %2 gelesen, alles andere als UTF-8; beim nächsten "
                             "Sichern wird sie ganz in UTF-8 geschrieben.")
                  .arg(lineList(lines), used)
            : QStringLiteral(" ist nicht in UTF-8 geschrieben. Sie wurde als %1 gelesen; beim "
                             "nächsten Sichern wird sie in UTF-8 geschrieben. Betroffen: %2.")
                  .arg(used, lineList(lines));
        const QString check = QStringLiteral(" Der erste so gelesene Name ist \"%1\": bitte "
                                             "prüfen Sie vor dem Sichern, ob er stimmt.")
                                  .arg(firstName);
        return name + what + check;
    }
    case Kind::Refused:
        return name
            + QStringLiteral(" ist in UTF-16 oder als Binärdatei geschrieben und kann nicht "
                             "gelesen werden.");
    }
    return {};
}

} // namespace Encodings
