// The snippet file "Zusatztexte.txt" of the print-settings palette (BemTextlesen).
#include "FuzzHarness.h"

#include "printing/Druckeinstellung.h"
#include "platform/Encodings.h"

#include <QComboBox>
#include <QTextEdit>

namespace
{

// The input as a list text written in one 8-bit code page of the list-text rule (its first
// byte picks the page, each further byte a piece): words of two letters or more, one of them
// ASCII at least, that hold the page's letters, between blanks, semicolons, line ends, dashes and ellipses, some in the
// page's quotes. The rule reads it back exactly.
void readsBackItsLetters(const QByteArray& in)
{
    if (in.isEmpty())
        return;
    struct Page {
        const char* name;
        const char16_t* lower;
        const char16_t* upper;
        const char16_t* open;
        const char16_t* close;
    };
    // Windows Latin 2 for Czech and for Polish (its letters at 0x80-0x9F are German ones in
    // Mac Roman: which is meant, only the rest of a file can tell)
    static const Page pages[] = {
        {"windows-1252", u"äöüß", u"ÄÖÜ", u"„", u"“"},
        {"macintosh", u"äöüß", u"ÄÖÜ", u"“", u"”"},
        {"windows-1250", u"ěřůýáíéäöüß", u"Ř", u"„", u"“"},
        {"windows-1250", u"łążóäöüß", u"Ł", u"„", u"“"},
    };
    const Page& page = pages[uchar(in[0]) % 4];
    const QStringView lower(page.lower), upper(page.upper);
    QString text;
    bool inWord = false, quoted = false;
    // the word so far: no letter stands alone, and every word has an ASCII letter
    int length = 0;
    bool ascii = false;
    for (qsizetype i = 1; i < in.size(); ++i) {
        const uchar c = uchar(in[i]);
        const uint pick = c >> 4, which = c & 15;
        if (pick < 8 || !inWord || length < 2 || !ascii) {
            ++length;
            if (!inWord) {
                // a word begins with a letter: an ASCII one, or a capital of the page
                if (pick >= 12) {
                    text += QChar(upper[which % upper.size()]);
                } else {
                    text += QChar(char16_t(u'A' + which + (pick & 1) * 10));
                    ascii = true;
                }
                inWord = true;
            } else if (pick < 4 || (pick >= 8 && !ascii)) {
                text += QChar(char16_t(u'a' + c % 26));
                ascii = true;
            } else {
                text += lower[which % lower.size()];
            }
            continue;
        }
        // the word ends
        if (quoted) {
            text += QStringView(page.close);
            quoted = false;
        }
        static const char16_t* const seps[] = {u" ", u";", u"\n", u", ", u" – ", u"… ", u"\r\n", u" "};
        text += QStringView(seps[which % 8]);
        inWord = false;
        length = 0;
        ascii = false;
        if (pick >= 14) {
            text += QStringView(page.open);
            quoted = true;
        }
    }
    if (inWord && (length < 2 || !ascii))
        text += u'a';
    if (quoted)
        text += (inWord ? QString() : QStringLiteral("xy")) + QStringView(page.close).toString();
    const QByteArray bytes = Encodings::encode(text, QString::fromLatin1(page.name));
    const Encodings::ListText read = Encodings::decodeList(bytes);
    if (read.text != text)
        fuzz::fail(QStringLiteral("%1 \"%2\" read as \"%3\" (%4)")
                       .arg(QString::fromLatin1(page.name), text, read.text, read.encoding));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::begin();
    const QByteArray content = fuzz::bytes(data, size);
    readsBackItsLetters(content.left(200));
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
