// The list layout templates of the course-list window (Liste::ladeVorlage): any bytes as the
// chosen template file.
#include "FuzzHarness.h"

#include "lists/Liste.h"
#include "platform/Encodings.h"

#include <QComboBox>
#include <QLineEdit>

namespace
{

QStringList fields(const Liste* w)
{
    QStringList l { w->ui.Ueberschrift->text(), w->ui.spalten11->currentText() };
    for (int i = 0; i < 8; ++i)
        l << w->ui.Spaltebr[i]->text() << w->ui.Ueberschr[i]->text();
    return l;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::begin();
    const QByteArray content = fuzz::bytes(data, size);
    Liste* w = Liste::instance();
    // a layout the file replaces, or leaves as it is when it is refused
    w->ui.spalten11->setCurrentIndex(2);
    w->ui.Ueberschrift->setText(QStringLiteral("vorher"));
    const QStringList before = fields(w);
    const QString path = fuzz::file(QStringLiteral("Listen_Vorlagen/Liste.txt"));
    fuzz::writeFile(path, content);

    const bool loaded = w->ladeVorlage(path);
    fuzz::noUnexpectedError();
    fuzz::check(fuzz::readFile(path) == content, "loading changed the template file");
    fuzz::check(fuzz::dialogsOtherThanMessages() == 0, "loading asked for a file");
    if (!loaded) {
        fuzz::check(fuzz::messages().size() == 1, "a refused template without one message");
        fuzz::check(fields(w) == before, "a refused template changed the layout");
        return 0;
    }
    // A template is read as the list texts are, and the rule's message is the only one shown.
    // It is not only the one for a file that is not UTF-8: a control character written as
    // UTF-8 (U+0080 to U+009F) is read as "?" and named too.
    const Encodings::ListSource from(QStringLiteral("Liste.txt"),
                                     Encodings::ListSource::Use::ReadOnly,
                                     Encodings::ListText::Item::Template);
    const QString rule = Encodings::decodeList(content).message();
    fuzz::check(rule.isEmpty() ? fuzz::messages().isEmpty()
                               : fuzz::messages().size() == 1
                                     && fuzz::messages()[0].startsWith(rule + QStringLiteral(" | ")),
                "a loaded template showed a message other than the list-text rule's");
    const int index = w->ui.spalten11->currentIndex();
    fuzz::check(index >= -1 && index <= 7, "a column count outside the menu");
    for (int i = 0; i < 8; ++i)
        fuzz::check(w->ui.Spaltebr[i]->isVisibleTo(w) == (i <= index)
                && w->ui.Ueberschr[i]->isVisibleTo(w) == (i <= index),
            "shown columns that differ from the count");
    for (const QString& f : fields(w))
        fuzz::check(!f.contains(u'\n') && !f.contains(u'\r'), "a line end inside a field");
    return 0;
}
