// The snippet file "Zusatztexte.txt" of the print-settings palette (BemTextlesen).
#include "FuzzHarness.h"

#include "printing/Druckeinstellung.h"
#include "platform/Encodings.h"

#include <QComboBox>
#include <QTextEdit>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::begin();
    const QByteArray content = fuzz::bytes(data, size);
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
