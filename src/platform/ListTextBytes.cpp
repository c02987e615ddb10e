// The bytes of a list text: its UTF-8 sequences, its bytes read in the 8-bit tables, and the
// control characters it holds.
#include "platform/ListTextParts.h"

#include <QByteArrayView>

#include <algorithm>

namespace Encodings::parts {

namespace {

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

// The line ends in text: LF, and CR without an LF after it.
int lineEnds(QStringView text)
{
    return int(text.count(u'\n') + text.count(u'\r') - text.count(u"\r\n"));
}

} // namespace

// The units of b and their lines (Qt's check of the whole text takes the same sequences as
// utf8Length and is much faster; an all-ASCII text has none).
QList<Unit> scan(const QByteArray& b)
{
    QList<Unit> units;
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
        units << Unit{i, n, line, cp};
        i += n == 0 ? 1 : n;
    }
    return units;
}

EightBit::EightBit(const QString& name)
{
    for (int i = 0; i < 128; ++i) {
        const QString one = decode(QByteArray(1, char(0x80 + i)), name);
        const bool mapped = one.size() == 1 && one[0] != QChar(0xFFFD)
            && !(one[0].unicode() >= 0x80 && one[0].unicode() < 0xA0);
        ch[i] = mapped ? one[0] : QChar();
    }
}

const EightBit& table(const QString& name)
{
    static const EightBit windows(kWindowsLatin1), mac(kMacRoman), central(kWindowsLatin2);
    return name == kMacRoman ? mac : name == kWindowsLatin2 ? central : windows;
}

bool isControl(char16_t c) { return char16_t(c - 0x80) < 0x20; }

void nameControl(ListText& r, qsizetype i, int line)
{
    r.unmapped += char(r.text[i].unicode());
    if (r.unmappedLines.isEmpty() || r.unmappedLines.last() != line)
        r.unmappedLines << line;
    r.text[i] = u'?';
}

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

bool noListText(const QByteArray& bytes)
{
    return bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF") || bytes.contains('\0');
}

QByteArray withoutMarks(const QByteArray& bytes)
{
    return bytes.mid(3 * leadingMarks(bytes));
}

} // namespace Encodings::parts

namespace Encodings {

ListText withControlsNamed(const QString& text)
{
    ListText r;
    r.text = text;
    if (!QtPrivate::isAscii(QStringView(text)))
        parts::replaceControls(r);
    return r;
}

} // namespace Encodings
