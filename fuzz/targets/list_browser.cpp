// The look into a file that the list browser takes before it opens a list in a window
// (ListBrowser::isCourseList), on the input as a plain and as an enciphered list file.
#include "FuzzHarness.h"

#include "controls/ListBrowser.h"
#include "core/Cipher.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::begin();
    const QByteArray content = fuzz::bytes(data, size);
    const QString plain = fuzz::file(QStringLiteral("Listen/S-K1 Bio1 (Mü).txt"));
    const QString cipher = fuzz::file(QStringLiteral("Listen/S-K1 Bio1 (Mü).bin"));
    const QString prefixed = fuzz::file(QStringLiteral("Listen/H-S-K1 Bio1 (Mü).txt"));
    for (const QString& path : {plain, cipher, prefixed}) {
        fuzz::writeFile(path, content);
        const bool list = ListBrowser::isCourseList(path);
        if (path == prefixed)
            fuzz::check(!list, "a half-year list taken as a course list");
        if (content.isEmpty())
            fuzz::check(!list, "an empty file taken as a course list");
        fuzz::check(fuzz::readFile(path) == content, "looking changed the file");
    }
    fuzz::writeFile(cipher, globalsModule::VerschluesselnBytes(fuzz::text(data, size)));
    ListBrowser::isCourseList(cipher);
    fuzz::check(fuzz::messages().isEmpty() && fuzz::dialogsOtherThanMessages() == 0,
                "looking into a file asked something");
    return 0;
}
