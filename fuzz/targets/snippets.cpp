// The snippet file "Zusatztexte.txt" of the print-settings palette (BemTextlesen).
#include "FuzzHarness.h"

#include "printing/Druckeinstellung.h"
#include "platform/Encodings.h"
#include "platform/FileIO.h"

#include <QComboBox>
#include <QTextEdit>

namespace
{

// The input as a list text written in one 8-bit code page of the list-text rule (its first
// byte picks the page, each further byte a piece): words of ASCII letters and the letters a
// teacher writes in that page (German, French, Italian, Spanish and Portuguese, and in Windows
// Latin 2 Czech, Slovak, Polish, Hungarian, Croatian, Romanian and Turkish ones, mixed in one
// line), one-letter words (a capital umlaut alone), with the punctuation „ “ ” ‘ ’ » « … – — ·
// ° § € and the no-break space right before and after their letters, between blanks,
// semicolons, commas and line ends. The rule reads back its letters exactly, or its message shows every line
// that differs as it was written (the first ten of them: the message shows no more).
void readsBackItsLettersOrShowsThem(const QByteArray& in)
{
    if (in.isEmpty())
        return;
    struct Page {
        const char* name;
        const char16_t* lower;
        const char16_t* upper;
    };
    static const Page pages[] = {
        {"windows-1252", u"äöüßéèáàíóúâêîôûçñëïãõìòœæÿ", u"ÄÖÜÉÀÈÇÑÓÍ"},
        {"macintosh", u"äöüßéèáàíóúâêîôûçñëïãõìòœæÿ", u"ÄÖÜÉÀÈÇÑÓÍ"},
        {"windows-1250", u"äöüßáčďéěíňóřšťúůýžąćęłńśźżľĺŕőűăâîşţđç", u"ÄÖÜČĎŇŘŠŤŽŁŚŹŻĽŐŰĂŞŢĐÇ"},
    };
    static const QStringView punctuation(u"„“”‘’»«…–—·°§€\u00A0");
    static const char16_t* const separators[] = {u" ", u";", u", ", u"\n", u"\r\n", u" ", u";", u"\u00A0"};
    const Page& page = pages[uchar(in[0]) % 3];
    const QString name = QString::fromLatin1(page.name);
    const QStringView lower(page.lower), upper(page.upper);
    constexpr int kLongestLine = 60; // a line the message shows whole
    QString text;
    int wordLength = 0, lineLength = 0;
    bool dangling = false;
    for (qsizetype i = 1; i < in.size(); ++i) {
        const uchar c = uchar(in[i]);
        QString piece;
        const bool inWord = wordLength > 0;
        switch (c >> 6) {
        case 0: // an ASCII letter, a capital where a word begins
            piece = QChar(char16_t((!inWord && (c & 32) ? u'A' : u'a') + (c & 31) % 26));
            break;
        case 1: // a letter of the page
            piece = !inWord && (c & 32) ? upper[(c & 31) % upper.size()]
                                        : lower[(c & 31) % lower.size()];
            break;
        case 2: // punctuation before a word, or after one (a one-letter word too: Ä–)
            piece = punctuation[(c & 63) % punctuation.size()];
            break;
        default: // the word ends (punctuation touches a letter)
            if (dangling)
                piece = QStringLiteral("ab");
            piece += QStringView(separators[c % 8]);
            break;
        }
        if (!Encodings::canEncode(piece, name))
            continue;
        if (lineLength + piece.size() > kLongestLine && !piece.contains(u'\n')) {
            // the word so far ends the line, and the piece begins the next one
            const QString end = dangling ? QStringLiteral("ab\n") : QStringLiteral("\n");
            piece = (c >> 6) == 3 ? end : end + piece;
            wordLength = 0;
            dangling = false;
        }
        text += piece;
        // punctuation after the blank or punctuation before it, no letter touching it yet
        if ((c >> 6) == 2)
            dangling = dangling || wordLength == 0;
        else
            dangling = false;
        wordLength = (c >> 6) < 2 ? wordLength + 1 : 0;
        const qsizetype end = text.lastIndexOf(u'\n');
        lineLength = int(end < 0 ? text.size() : text.size() - end - 1);
    }
    if (dangling)
        text += QStringLiteral("ab");
    const QByteArray bytes = Encodings::encode(text, name);
    const Encodings::ListText read = Encodings::decodeList(bytes);
    if (read.text == text)
        return;
    // the cases the rule cannot settle (see the README): bytes all UTF-8 whose characters beyond
    // ASCII are of other scripts, none beside a Latin letter, are read as that script's text
    if (read.kind == Encodings::ListText::Kind::Utf8 && read.message().isEmpty()) {
        bool otherScript = true;
        for (const char32_t c : read.text.toUcs4())
            otherScript = otherScript && (c < 0x80 || QChar::script(c) != QChar::Script_Latin);
        if (otherScript)
            return;
        // nor a Latin letter no code page gives standing between letters, whose bytes read as
        // punctuation inside a word: UTF-8 "aǧjk" is Mac Roman "a«ßjk", a name's letter
        const QList<uint> cs = read.text.toUcs4();
        bool inWord = true;
        for (qsizetype k = 0; k < cs.size(); ++k) {
            if (Encodings::canEncode(QString::fromUcs4(reinterpret_cast<const char32_t*>(&cs[k]), 1), name))
                continue;
            inWord = inWord && k > 0 && k + 1 < cs.size() && QChar::script(cs[k]) == QChar::Script_Latin
                && QChar::isLetter(cs[k]) && QChar::isLetter(cs[k - 1]) && QChar::isLetter(cs[k + 1]);
        }
        if (inWord)
            return;
        // nor a short text of one or two letters beyond ASCII whose bytes are the UTF-8 of
        // Latin letters ("Ä…" alone is "ą", "Ä°" alone "İ")
        int beyond = 0;
        bool latin = true;
        for (const QChar c : text)
            beyond += c.unicode() >= 0x80 ? 1 : 0;
        for (const char32_t c : read.text.toUcs4())
            latin = latin && (c < 0x80 || (QChar::isLetter(c) && QChar::script(c) == QChar::Script_Latin));
        if (beyond <= 2 && latin)
            return;
    }
    const QString message = read.message();
    const QStringList written = FileIO::splitLines(text), got = FileIO::splitLines(read.text);
    // the message shows the first ten lines a reading gives otherwise, and counts the rest
    constexpr int kShownLines = 10;
    int differing = 0;
    for (qsizetype k = 0; k < written.size(); ++k) {
        if (k < got.size() && got[k] == written[k])
            continue;
        if (++differing > kShownLines)
            break;
        if (!message.contains(QStringLiteral("\"%1\"").arg(written[k].trimmed())))
            fuzz::fail(QStringLiteral("%1 line %2 \"%3\" read as \"%4\", not shown: %5")
                           .arg(name, QString::number(k + 1), written[k],
                               k < got.size() ? got[k] : QString(), message));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::begin();
    const QByteArray content = fuzz::bytes(data, size);
    readsBackItsLettersOrShowsThem(content.left(160));
    Druckeinstellung* palette = Druckeinstellung::instance();
    const QString path = Druckeinstellung::snippetFile();
    fuzz::file(QStringLiteral("Listen_Vorlagen/x"));
    fuzz::writeFile(path, content);

    palette->BemTextlesen(path);
    fuzz::noUnexpectedError();
    fuzz::check(palette->BemAnz >= 3, "fewer than the three free numbers");
    fuzz::check(palette->ui.ComboBem1->count() == palette->BemAnz,
                "the menu and the snippet count differ");
    fuzz::check(palette->bemerku.size() > palette->BemAnz,
                "the snippet table is smaller than its count");
    const int m = palette->BemAnz - 3;
    fuzz::check(palette->ui.ComboBem1->currentIndex() == m, "not on the first free number");
    fuzz::check(palette->ui.Zusatztext1->toPlainText().isEmpty(), "a free number shows a text");
    for (int i = 0; i < m; ++i)
        fuzz::check(palette->ui.ComboBem1->itemText(i) == palette->bemerku[i].keyword,
                    "a menu entry that is not its keyword");
    fuzz::check(fuzz::readFile(path) == content, "reading changed the snippet file");
    // a file that is not UTF-8 (read as Latin 1, or refused), or holds a control character
    // written as UTF-8 (read as "?"), is told once; nothing else is asked
    const bool told = !Encodings::decodeList(content).message().isEmpty();
    fuzz::check(int(fuzz::messages().size()) == (told ? 1 : 0) && fuzz::dialogsOtherThanMessages() == 0,
                "reading the snippets asked something");
    return 0;
}
