// The enciphered course list file (".bin") read by LeseDaten: the input once as the file's
// bytes (damaged or foreign files) and once as the text enciphered under the list key.
#include "CourseState.h"
#include "core/Cipher.h"
#include "core/CourseLoad.h"

namespace {
void readBin(const QString& path, const QByteArray& content, const char* what)
{
    fuzz::begin();
    fuzz::writeFile(path, content);
    course::setSentinel();
    const QStringList before = course::snapshot();
    const int loadsBefore = course::loads();
    const bool loaded = globalsModule::LeseDaten(QStringLiteral("UTF-8"), path);
    course::checkOutcome(loaded, before, loadsBefore, true, what);
    fuzz::check(fuzz::readFile(path) == content, "reading changed the file");
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::begin();
    const QString path = fuzz::file(QStringLiteral("Listen/S-K1 Bio1 (Mü).bin"));
    readBin(path, fuzz::bytes(data, size), "LeseDaten (.bin bytes)");
    readBin(path, globalsModule::VerschluesselnBytes(fuzz::text(data, size)),
            "LeseDaten (.bin text)");
    return 0;
}
