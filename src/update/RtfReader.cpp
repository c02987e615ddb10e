/*
 * Turns RTF or plain text into the content of a QTextDocument and limits how long that content can
 * get. Text that starts like RTF goes through a one-pass reader: braces save and restore the
 * formatting state, control words change it, and characters collect in a buffer that is written
 * out before the formatting changes. Text that isn't RTF is inserted in one piece. Input size,
 * nesting, characters and line ends are bounded while reading, and a result that lost something is
 * marked as cut. The page bound is a separate pass over the filled document, which estimates from
 * type sizes and needs no layout.
 */
#include "update/RtfReader.h"

#include "platform/Encodings.h"

#include <QColor>
#include <QHash>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextBoundaryFinder>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QVector>

#include <algorithm>
#include <cmath>
#include <optional>

namespace Rtf {

namespace {

// Decides where a character goes: into the document, into a font name, to the end of a colour
// entry, or nowhere.
enum class Dest { Text, FontTable, ColorTable, Skip };

// The formatting that belongs to a group. The whole struct is pushed at an opening brace and put
// back at the closing one, so a destination set inside a group ends with that group.
struct State {
    Dest dest = Dest::Text;
    bool bold = false, italic = false, underline = false;
    int font = -1;
    double size = 0; // points
    int color = 0;   // index into the colour table, 0 = automatic
    int uc = 1;      // characters that follow a \uN as its stand-in
};

// Destinations whose content is not text of the document.
bool isSkippedDestination(const QString& w)
{
    // Without this list the contents of these groups, such as style names or picture data, would
    // appear as text in the document.
    static const QStringList skipped = {
        QStringLiteral("stylesheet"), QStringLiteral("info"), QStringLiteral("pict"),
        QStringLiteral("header"), QStringLiteral("headerl"), QStringLiteral("headerr"),
        QStringLiteral("headerf"), QStringLiteral("footer"), QStringLiteral("footerl"),
        QStringLiteral("footerr"), QStringLiteral("footerf"), QStringLiteral("footnote"),
        QStringLiteral("object"), QStringLiteral("fldinst"), QStringLiteral("filetbl"),
        QStringLiteral("listtable"), QStringLiteral("listoverridetable"), QStringLiteral("revtbl"),
        QStringLiteral("rsidtbl"), QStringLiteral("themedata"), QStringLiteral("colorschememapping"),
        QStringLiteral("latentstyles"), QStringLiteral("datastore"), QStringLiteral("xmlnstbl"),
        QStringLiteral("generator"), QStringLiteral("bkmkstart"), QStringLiteral("bkmkend"),
        QStringLiteral("pn"), QStringLiteral("pntext"), QStringLiteral("nonshppict"),
        QStringLiteral("shp"), QStringLiteral("shpinst"), QStringLiteral("template"),
        QStringLiteral("xe"), QStringLiteral("tc"), QStringLiteral("txe"), QStringLiteral("private")};
    return skipped.contains(w);
}

QString codecFor(int codePage)
{
    switch (codePage) {
    case 1250: return QStringLiteral("windows-1250");
    case 10000: return QStringLiteral("macintosh");
    case 10029: return QStringLiteral("x-mac-ce");
    case 65001: return QStringLiteral("UTF-8");
    // An unlisted code page, like 1252 itself, is read as Windows-1252.
    default: return QStringLiteral("windows-1252");
    }
}

class Reader {
public:
    Reader(const QString& src, QTextDocument* doc, const QString& font, double size)
        : m_src(src), m_cursor(doc), m_defaultFont(font), m_defaultSize(size)
    {
        m_state.size = size;
    }

    Result run()
    {
        m_cursor.beginEditBlock();
        Result r = read();
        m_cursor.endEditBlock();
        return r;
    }

private:
    Result read()
    {
        m_result.rtf = true;
        // Input beyond MaxInput is not looked at; what comes before it is still read and kept.
        const qsizetype end = std::min(m_src.size(), MaxInput);
        if (m_src.size() > MaxInput)
            m_result.cut = true;
        qsizetype i = 0;
        while (i < end && m_src[i] != QLatin1Char('{'))
            ++i; // blanks and a byte-order mark before the document
        bool begun = false;
        while (i < end && !m_stop) {
            const QChar c = m_src[i];
            if (c == QLatin1Char('{')) {
                ++i;
                // Bytes still waiting belong to the outer group and are decoded before its state
                // is saved.
                flushBytes();
                if (int(m_stack.size()) >= MaxDepth) {
                    m_result.cut = true;
                    break;
                }
                // The current state stays in force, so the inner group starts with the outer
                // group's formatting and destination.
                m_stack.push_back(m_state);
                begun = true;
                continue;
            }
            if (c == QLatin1Char('}')) {
                ++i;
                flushBytes();
                endGroup();
                if (m_stack.isEmpty() && begun)
                    break; // the document's group is closed
                continue;
            }
            if (c == QLatin1Char('\\')) {
                i = control(i + 1, end);
                continue;
            }
            ++i;
            // Line ends in the RTF source only wrap the file; paragraphs come from control words
            // or from a backslash before the line end.
            if (c == QLatin1Char('\r') || c == QLatin1Char('\n'))
                continue;
            // Escaped bytes stand before this character in the source and have to be decoded
            // first, or the text would change order.
            flushBytes();
            character(c);
        }
        flushBytes();
        flushText();
        return m_result;
    }

private:
    // Reads the control after a backslash at i; returns the position after it.
    qsizetype control(qsizetype i, qsizetype end)
    {
        if (i >= end)
            return i;
        const QChar c = m_src[i];
        if (c.isLetter() && c.unicode() < 128) {
            qsizetype j = i;
            while (j < end && j - i < 32 && m_src[j].unicode() < 128 && m_src[j].isLetter())
                ++j;
            const QString word = m_src.mid(i, j - i);
            bool hasParam = false;
            bool negative = false;
            qint64 param = 0;
            // A minus sign belongs to the control word only when a digit follows; otherwise it
            // stays in the input and is read as text.
            if (j < end && m_src[j] == QLatin1Char('-') && j + 1 < end && m_src[j + 1].isDigit()) {
                negative = true;
                ++j;
            }
            int digits = 0;
            while (j < end && m_src[j].unicode() < 128 && m_src[j].isDigit()) {
                // Digits past the tenth are read over but not added, so the value stays at or
                // below 9,999,999,999 and can't overflow 64 bits; the call below then clamps it to
                // the int range.
                if (digits < 10)
                    param = param * 10 + (m_src[j].unicode() - '0');
                ++digits;
                ++j;
                hasParam = true;
            }
            if (negative)
                param = -param;
            // One blank after a control word only ends it and is not text. A second blank is.
            if (j < end && m_src[j] == QLatin1Char(' '))
                ++j;
            // This has to come before the word takes effect: it may change the code page or the
            // destination, or set the skip count that would swallow these characters.
            flushBytes();
            controlWord(word, hasParam, int(std::clamp<qint64>(param, -2147483647LL, 2147483647LL)));
            return j;
        }
        if (c == QLatin1Char('\'')) {
            auto hex = [](QChar h) {
                const char16_t u = h.unicode();
                if (u >= '0' && u <= '9') return int(u - '0');
                if (u >= 'a' && u <= 'f') return int(u - 'a' + 10);
                if (u >= 'A' && u <= 'F') return int(u - 'A' + 10);
                return -1;
            };
            if (i + 2 < end && hex(m_src[i + 1]) >= 0 && hex(m_src[i + 2]) >= 0) {
                // For \'e4 this gives 14 * 16 + 4 = 228, which is the letter ä in Windows-1252.
                const int byte = hex(m_src[i + 1]) * 16 + hex(m_src[i + 2]);
                if (m_skipChars > 0)
                    --m_skipChars;
                else if (m_state.dest == Dest::Text || m_state.dest == Dest::FontTable)
                    m_bytes.append(char(byte));
                return i + 3;
            }
            qsizetype j = i + 1; // a cut escape: its digits go with it
            while (j < end && j < i + 3 && hex(m_src[j]) >= 0)
                ++j;
            return j;
        }
        flushBytes();
        if (c == QLatin1Char('*')) {
            // The mark applies to the next control word, which uses it up even when that word is
            // skipped.
            m_starred = true;
            return i + 1;
        }
        if (c == QLatin1Char('\\') || c == QLatin1Char('{') || c == QLatin1Char('}')) {
            character(c);
            return i + 1;
        }
        if (c == QLatin1Char('~'))
            character(QChar(0x00A0));
        else if (c == QLatin1Char('_'))
            character(QChar(0x2011));
        else if (c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            paragraph();
        else if (c == QLatin1Char('\t'))
            character(QLatin1Char('\t'));
        return i + 1;
    }

    void controlWord(const QString& w, bool hasParam, int n)
    {
        const bool starred = m_starred;
        m_starred = false;
        if (m_skipChars > 0 && w != QLatin1String("u")) {
            --m_skipChars; // a control word stands in for a \uN character as one
            return;
        }
        // destinations
        if (w == QLatin1String("fonttbl")) {
            // Only the state changes here; the closing brace of the table's group brings the text
            // destination back.
            m_state.dest = Dest::FontTable;
            return;
        }
        if (w == QLatin1String("colortbl")) {
            m_state.dest = Dest::ColorTable;
            m_colors.clear();
            m_red = m_green = m_blue = 0;
            m_colorSet = false;
            return;
        }
        // A starred destination that isn't handled above is dropped with its content. The
        // exception is fldrslt, the visible result of a field, which goes on as text.
        if (starred || isSkippedDestination(w)) {
            if (w != QLatin1String("fldrslt"))
                m_state.dest = Dest::Skip;
            return;
        }
        // Groups nested in a skipped one inherit Skip, so their formatting words end here too.
        if (m_state.dest == Dest::Skip)
            return;
        if (m_state.dest == Dest::FontTable) {
            if (w == QLatin1String("f")) {
                // In {\f0 Arial;} the word \f0 clears any leftover name and remembers number 0;
                // the letters that follow collect until the semicolon stores them as font 0.
                commitFont();
                m_tableFont = n;
            }
            return;
        }
        if (m_state.dest == Dest::ColorTable) {
            const int v = std::clamp(n, 0, 255);
            if (w == QLatin1String("red")) m_red = v;
            else if (w == QLatin1String("green")) m_green = v;
            else if (w == QLatin1String("blue")) m_blue = v;
            // Marks the entry as having a colour of its own, which tells black (0, 0, 0) apart
            // from an empty entry.
            m_colorSet = true;
            return;
        }
        if (w == QLatin1String("ansicpg")) { m_codec = codecFor(n); return; }
        if (w == QLatin1String("mac")) { m_codec = codecFor(10000); return; }
        if (w == QLatin1String("paperw")) { setLength(m_result.page.width, n, 1.0, 60.0); return; }
        if (w == QLatin1String("paperh")) { setLength(m_result.page.height, n, 1.0, 60.0); return; }
        if (w == QLatin1String("margl")) { setLength(m_result.page.left, n, 0.0, 20.0); return; }
        if (w == QLatin1String("margr")) { setLength(m_result.page.right, n, 0.0, 20.0); return; }
        if (w == QLatin1String("margt")) { setLength(m_result.page.top, n, 0.0, 20.0); return; }
        if (w == QLatin1String("margb")) { setLength(m_result.page.bottom, n, 0.0, 20.0); return; }
        if (w == QLatin1String("par") || w == QLatin1String("sect")) { paragraph(); return; }
        if (w == QLatin1String("page")) { paragraph(true); return; }
        if (w == QLatin1String("line")) {
            if (m_state.dest == Dest::Text && lineEnd())
                character(QChar::LineSeparator);
            return;
        }
        if (w == QLatin1String("tab")) { character(QLatin1Char('\t')); return; }
        // The bare word switches the style on and a parameter of 0 switches it off: \b starts
        // bold, \b0 ends it.
        if (w == QLatin1String("b")) { setFlag(m_state.bold, !hasParam || n != 0); return; }
        if (w == QLatin1String("i")) { setFlag(m_state.italic, !hasParam || n != 0); return; }
        if (w == QLatin1String("ul")) { setFlag(m_state.underline, !hasParam || n != 0); return; }
        if (w == QLatin1String("ulnone")) { setFlag(m_state.underline, false); return; }
        if (w == QLatin1String("plain")) {
            flushText();
            m_state.bold = m_state.italic = m_state.underline = false;
            // Back to the font number given by deff, or to -1 when there was none; -1 is never
            // stored in the font table and so gives the default family.
            m_state.font = m_defaultFontIndex;
            m_state.size = m_defaultSize;
            m_state.color = 0;
            return;
        }
        if (w == QLatin1String("deff")) { m_defaultFontIndex = n; m_state.font = n; return; }
        if (w == QLatin1String("f")) { flushText(); m_state.font = n; return; }
        if (w == QLatin1String("fs")) {
            flushText();
            // The parameter counts half points: \fs24 is 12 points. \fs1 would be 0.5 and is
            // raised to 1; a missing, zero or negative value gives the default size.
            m_state.size =
                hasParam && n > 0 ? std::clamp(n / 2.0, 1.0, MaxFontSize) : m_defaultSize;
            return;
        }
        if (w == QLatin1String("cf")) { flushText(); m_state.color = std::max(0, n); return; }
        if (w == QLatin1String("uc")) { m_state.uc = std::clamp(n, 0, 16); return; }
        if (w == QLatin1String("u")) {
            if (!hasParam)
                return;
            // RTF writes the code as a signed 16-bit number, so values above 32767 arrive
            // negative: -4064 stands for 65536 - 4064 = 61472. What still lies outside 16 bits
            // becomes the replacement character U+FFFD.
            int code = n < 0 ? n + 65536 : n;
            if (code < 0 || code > 0xFFFF)
                code = 0xFFFD;
            character(QChar(char16_t(code)));
            m_skipChars = m_state.uc;
            return;
        }
        if (w == QLatin1String("pard")) { setAlignment(Qt::AlignLeft); return; }
        if (w == QLatin1String("ql")) { setAlignment(Qt::AlignLeft); return; }
        if (w == QLatin1String("qr")) { setAlignment(Qt::AlignRight); return; }
        if (w == QLatin1String("qc")) { setAlignment(Qt::AlignHCenter); return; }
        if (w == QLatin1String("qj")) { setAlignment(Qt::AlignJustify); return; }
        static const QHash<QString, char16_t> symbols = {
            {QStringLiteral("emdash"), 0x2014}, {QStringLiteral("endash"), 0x2013},
            {QStringLiteral("bullet"), 0x2022}, {QStringLiteral("lquote"), 0x2018},
            {QStringLiteral("rquote"), 0x2019}, {QStringLiteral("ldblquote"), 0x201C},
            {QStringLiteral("rdblquote"), 0x201D}, {QStringLiteral("emspace"), 0x2003},
            {QStringLiteral("enspace"), 0x2002}};
        const auto s = symbols.constFind(w);
        if (s != symbols.constEnd())
            character(QChar(*s));
        // every other control word is skipped
    }

    static void setLength(double& target, int twips, double min, double max)
    {
        // A twip is 1/1440 inch: 12240 gives 8.5 inches. A value outside the range leaves the
        // target as it was, so the caller's fallback can apply.
        const double inches = twips / 1440.0;
        if (inches >= min && inches <= max)
            target = inches;
    }

    void setFlag(bool& flag, bool on)
    {
        if (flag == on)
            return;
        // Waiting text gets its format only when it is written, so it must go out while the old
        // flag still holds. The early return above keeps runs from being split without need.
        flushText();
        flag = on;
    }

    void setAlignment(Qt::Alignment a)
    {
        if (m_state.dest != Dest::Text)
            return;
        // Kept for the paragraphs that follow, while the block format below changes the current
        // one. Waiting text needs no flush, since it lands in this same block.
        m_align = a;
        QTextBlockFormat f = m_cursor.blockFormat();
        if (f.alignment() != a) {
            f.setAlignment(a);
            m_cursor.setBlockFormat(f);
        }
    }

    void endGroup()
    {
        // A closing brace without an opening one has no state to restore and is ignored.
        if (m_stack.isEmpty())
            return;
        // Stores a font name whose closing semicolon is missing.
        if (m_state.dest == Dest::FontTable)
            commitFont();
        // The text must be written before the next line restores the outer state, or it would take
        // the outer group's format.
        if (m_state.dest == Dest::Text || m_stack.last().dest == Dest::Text)
            flushText();
        m_state = m_stack.takeLast();
        m_skipChars = 0;
    }

    void character(QChar c)
    {
        if (m_skipChars > 0) {
            --m_skipChars;
            return;
        }
        switch (m_state.dest) {
        case Dest::Text:
            // Waiting characters count as well, since they are not in m_written until the flush.
            if (m_written + m_pending.size() >= MaxText) {
                m_result.cut = true;
                m_stop = true;
                return;
            }
            m_pending.append(c);
            break;
        case Dest::FontTable:
            if (c == QLatin1Char(';'))
                commitFont();
            else if (m_fontName.size() < 256)
                m_fontName.append(c);
            break;
        case Dest::ColorTable:
            if (c == QLatin1Char(';')) {
                // An entry without a colour word is stored as an invalid colour and later drawn
                // black. {\colortbl;\red255\green0\blue0;} thus gives an empty entry 0 and red as
                // entry 1, which is what \cf1 selects.
                m_colors.append(m_colorSet ? QColor(m_red, m_green, m_blue) : QColor());
                m_red = m_green = m_blue = 0;
                m_colorSet = false;
            }
            break;
        case Dest::Skip:
            break;
        }
    }

    void commitFont()
    {
        const QString name = m_fontName.trimmed();
        // A number that is already known gets the newer name. Once 10000 fonts are stored nothing
        // more is taken, and text in other fonts uses the default family.
        if (m_tableFont >= 0 && !name.isEmpty() && m_fonts.size() < 10000)
            m_fonts.insert(m_tableFont, name);
        m_fontName.clear();
        m_tableFont = -1;
    }

    // Bytes of \'hh escapes in the document's code page.
    void flushBytes()
    {
        if (m_bytes.isEmpty())
            return;
        const QString text = Encodings::decode(m_bytes, m_codec);
        m_bytes.clear();
        for (QChar c : text)
            character(c);
    }

    // The format of the text at the current state; the last one is kept for the runs and
    // paragraphs that share it.
    QTextCharFormat format()
    {
        // A number missing from the table, such as the initial -1, falls back to the default font.
        const QString family = m_fonts.value(m_state.font, m_defaultFont);
        const double size = m_state.size > 0 ? m_state.size : m_defaultSize;
        // entry 0 of the table is the automatic colour
        const QColor colour = m_state.color > 0 && m_state.color < m_colors.size()
            ? m_colors[m_state.color]
            : QColor();
        const QColor ink = colour.isValid() ? colour : QColor(Qt::black);
        Look look { family, size, m_state.bold, m_state.italic, m_state.underline, ink };
        // Neighbouring runs often look the same, and comparing this small record is cheaper than
        // building a new format each time. A property added to the format must also go into Look,
        // or a stale format would be reused.
        if (m_lastLook && *m_lastLook == look)
            return m_lastFormat;
        QTextCharFormat f;
        if (!family.isEmpty())
            f.setFontFamilies({family});
        f.setFontPointSize(size);
        f.setFontWeight(m_state.bold ? QFont::Bold : QFont::Normal);
        f.setFontItalic(m_state.italic);
        f.setFontUnderline(m_state.underline);
        f.setForeground(ink);
        m_lastLook = std::move(look);
        m_lastFormat = f;
        return f;
    }

    void flushText()
    {
        if (m_pending.isEmpty())
            return;
        // The whole run gets the state as it is now, which is why each change of font, size,
        // colour or style flushes first.
        m_cursor.insertText(m_pending, format());
        m_written += m_pending.size();
        m_pending.clear();
    }

    // Counts one more line end; false (the reading stops) when the document has all it takes.
    bool lineEnd()
    {
        // Paragraphs and line breaks share this one limit; the line end that would exceed it is
        // not inserted.
        if (m_lineEnds >= MaxLineEnds) {
            m_result.cut = true;
            m_stop = true;
            return false;
        }
        ++m_lineEnds;
        return true;
    }

    void paragraph(bool pageBreak = false)
    {
        if (m_state.dest != Dest::Text)
            return;
        if (m_written + m_pending.size() >= MaxText) {
            m_result.cut = true;
            m_stop = true;
            return;
        }
        if (!lineEnd())
            return;
        // The waiting text belongs to the paragraph that ends here and must be in its block before
        // the new one is added.
        flushText();
        QTextBlockFormat b;
        b.setAlignment(m_align);
        // The break is a property of the new block, so the text after \page begins on a new page.
        if (pageBreak)
            b.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        m_cursor.insertBlock(b, format());
        // The paragraph end counts as a character, so a document made of empty paragraphs also
        // reaches MaxText.
        ++m_written;
    }

    // Only a reference: the source string must outlive the reader, as it does in read below.
    const QString& m_src;
    QTextCursor m_cursor;
    struct Look {
        QString family;
        double size;
        bool bold, italic, underline;
        QColor ink;
        bool operator==(const Look&) const = default;
    };
    std::optional<Look> m_lastLook;
    QTextCharFormat m_lastFormat;
    QString m_defaultFont;
    double m_defaultSize;
    State m_state;
    QVector<State> m_stack;
    Result m_result;
    QHash<int, QString> m_fonts;
    int m_tableFont = -1;
    int m_defaultFontIndex = -1;
    QString m_fontName;
    QVector<QColor> m_colors;
    int m_red = 0, m_green = 0, m_blue = 0;
    bool m_colorSet = false;
    QString m_codec = QStringLiteral("windows-1252");
    QByteArray m_bytes;
    // Characters that share one format, not yet in the document.
    QString m_pending;
    qsizetype m_written = 0;
    int m_lineEnds = 0; // paragraph ends and line breaks put into the document
    int m_skipChars = 0;
    bool m_starred = false;
    bool m_stop = false;
    Qt::Alignment m_align = Qt::AlignLeft;
};

} // namespace

bool looksLikeRtf(const QString& text)
{
    qsizetype i = 0;
    // Leading blanks and a byte-order mark are passed over before the test, as the reader also
    // skips whatever precedes the first brace.
    while (i < text.size() && (text[i].isSpace() || text[i] == QChar(0xFEFF)))
        ++i;
    return text.mid(i, 5) == QLatin1String("{\\rtf");
}

Result read(const QString& text, QTextDocument* doc, const QString& defaultFont, double defaultSize)
{
    doc->clear();
    QTextCharFormat base;
    if (!defaultFont.isEmpty())
        base.setFontFamilies({defaultFont});
    base.setFontPointSize(defaultSize);
    base.setForeground(QColor(Qt::black));
    if (!looksLikeRtf(text)) {
        // as much as the limits take: MaxText characters, MaxLineEnds line ends
        qsizetype n = std::min(text.size(), MaxText);
        int ends = 0;
        for (qsizetype i = 0; i < n; ++i)
            if ((text[i] == u'\n' || text[i] == u'\r' || text[i] == QChar::LineSeparator
                    || text[i] == QChar::ParagraphSeparator)
                && ++ends > MaxLineEnds) {
                // Cuts just before the line end that exceeds the limit, so exactly MaxLineEnds of
                // them stay in the text.
                n = i;
                break;
            }
        QTextCursor c(doc);
        c.insertText(text.left(n), base);
        Result r;
        r.cut = text.size() > n;
        return r;
    }
    // One edit block without undo records: the layout follows once, at the end, not after
    // each inserted paragraph.
    const bool undo = doc->isUndoRedoEnabled();
    doc->setUndoRedoEnabled(false);
    Reader reader(text, doc, defaultFont, defaultSize);
    const Result r = reader.run();
    // Gives the document back the undo setting it came with.
    doc->setUndoRedoEnabled(undo);
    return r;
}

bool boundPages(QTextDocument* doc, double width, double height, int maxPages)
{
    // Keeps the divisions below away from zero when the margins leave no room.
    width = std::max(width, 1.0);
    height = std::max(height, 1.0);
    auto sizeOf = [doc](const QTextCharFormat& f) {
        // Text without a point size of its own is measured by the document's default font; the
        // lower bound of 1 covers a font that reports no point size.
        const double s = f.fontPointSize() > 0 ? f.fontPointSize() : doc->defaultFont().pointSizeF();
        return std::max(s, 1.0);
    };
    // Pages one line of type size s takes: a line taller than the page takes a page of its own.
    auto linePages = [height](double s) {
        // A line is taken as 1.25 times its type size. With 634 units of height and 14-point type
        // that is 17.5 units, so 36 lines fit and each takes 1/36 of a page.
        const double lines = std::floor(height / (1.25 * s));
        return lines < 1 ? 1.0 : 1.0 / lines;
    };
    double pages = 0;
    qsizetype cutAt = -1;
    for (QTextBlock b = doc->begin(); b.isValid() && cutAt < 0; b = b.next()) {
        qsizetype wordCut = -1;
        const QString blockText = b.text();
        if (blockText.size() > MaxWord) {
            // Looks for a stretch longer than MaxWord without a place to break the line. The cut
            // falls MaxWord characters into that stretch, and shorter blocks are not searched.
            QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, blockText);
            qsizetype last = 0;
            for (qsizetype at = breaks.toNextBoundary(); at >= 0 && wordCut < 0; at = breaks.toNextBoundary()) {
                if (at - last > MaxWord)
                    wordCut = b.position() + last + MaxWord;
                last = at;
            }
        }
        if (b.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
            pages = std::ceil(pages) + 1;
        const auto first = b.begin();
        // Every paragraph takes at least one line, even an empty one, which has no fragment and is
        // measured by the block's own character format.
        pages += linePages(sizeOf(first.atEnd() ? b.charFormat() : first.fragment().charFormat()));
        if (pages > maxPages)
            cutAt = b.position();
        for (auto it = b.begin(); cutAt < 0 && !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            const double s = sizeOf(f.charFormat());
            const QString text = f.text();
            // each character an em wide, at least one on a line; a tab as wide as its stop; a
            // line break a line of its own
            const double perChar = linePages(s) / std::max(1.0, std::floor(width / s));
            const double here = text.size() * perChar
                + text.count(u'\t') * linePages(s) * std::min(1.0, 36.0 / width)
                + text.count(QChar::LineSeparator) * linePages(s);
            if (pages + here > maxPages) {
                // The text can't be empty here: the count was still within the limit before this
                // fragment, so only a share above zero leads here, and the division holds. The
                // room left, divided by the average share of a character, tells how many
                // characters stay.
                const double average = here / double(text.size());
                cutAt = f.position() + std::clamp<qsizetype>(qsizetype((maxPages - pages) / average), 0, text.size());
            }
            pages += here;
        }
        // When both limits are hit in the same block the earlier position wins, so that neither is
        // exceeded.
        if (wordCut >= 0 && (cutAt < 0 || wordCut < cutAt))
            cutAt = wordCut;
    }
    if (cutAt < 0)
        return false;
    const bool undo = doc->isUndoRedoEnabled();
    // The removal must not become an undo step, or the user could bring the cut text back.
    doc->setUndoRedoEnabled(false);
    QTextCursor c(doc);
    c.setPosition(int(cutAt));
    // Selects from the cut to the end of the document, so everything after that point goes, not
    // just the rest of the block.
    c.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    c.removeSelectedText();
    doc->setUndoRedoEnabled(undo);
    return true;
}

} // namespace Rtf
