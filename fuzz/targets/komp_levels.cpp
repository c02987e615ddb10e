// The competency level file reader (Stufen::parse): any text splits into four level strings
// and remarks, written back and read again unchanged; only the digits 1 to 5 are levels.
#include "FuzzHarness.h"

#include "competencies/Stufen.h"
#include "platform/FileIO.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::begin();
    const QString text = fuzz::text(data, size);
    const Stufen::Stand s = Stufen::parse(text);
    for (int k = 1; k <= 4; ++k) {
        fuzz::check(!s.c[std::size_t(k)].contains(u';'), "a level string holding a ';'");
        for (int i = 0; i <= 10; ++i) {
            const int v = Stufen::stufe(s.c[std::size_t(k)], i);
            fuzz::check(v >= 0 && v <= 5, "a level outside 0 to 5");
        }
    }
    fuzz::check(s.zusatztext == s.zusatztext.trimmed(), "remarks not trimmed");

    // Written through the file writer and read back: the same record.
    const QString path = fuzz::file(QStringLiteral("Komp/KompFueb MusterAnna.txt"));
    fuzz::check(
        bool(FileIO::writeText(path, Stufen::format(s))), "a level file could not be written");
    bool ok = false;
    const Stufen::Stand back = Stufen::parse(FileIO::readText(path, QStringLiteral("UTF-8"), &ok));
    fuzz::check(ok, "a written level file could not be read");
    fuzz::check(back.c == s.c, "level strings changed on the way through the file");
    fuzz::check(back.zusatztext == s.zusatztext, "remarks changed on the way through the file");
    fuzz::remove(path);
    return 0;
}
