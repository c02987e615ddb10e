// Feeds arbitrary bytes to the course list reader: as a plain file, as an enciphered file
// (raw, and the bytes enciphered so the parser behind the cipher is reached), as clipboard
// text and as a file name. Nothing may crash, hang or trip a sanitizer, and the student
// table keeps its shape.
#include "core/globalsModule.h"
#include "platform/Dialogs.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {
// Answers every dialog as cancelled.
class Silent : public Dialogs::Provider {
public:
    int message(const Dialogs::MessageRequest&) override { return 0; }
    QString openFile(const Dialogs::FileRequest&) override { return {}; }
    QString saveFile(const Dialogs::FileRequest&) override { return {}; }
    QString folder(const Dialogs::FileRequest&) override { return {}; }
    bool pageSetup(QPrinter*) override { return false; }
    bool printDialog(QPrinter*) override { return false; }
};

void write(const QString& path, const QByteArray& data)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(data);
}

void checkShape()
{
    using namespace globalsModule;
    if (KGroesse < 0 || KGroesse > MaxStudents || SchDat.size() != SchDatRows)
        std::abort();
    for (const QStringList& row : SchDat)
        if (row.size() != SchDatCols)
            std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char arg0[] = "fuzz_courselist";
    static char* argv[] = {arg0, nullptr};
    static QCoreApplication* app = new QCoreApplication(argc, argv);
    static QTemporaryDir* dir = new QTemporaryDir;
    static Silent* silent = new Silent;
    static bool ready = [] {
        Dialogs::setProvider(silent);
        return true;
    }();
    (void)app;
    (void)ready;

    using namespace globalsModule;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString text = QString::fromUtf8(bytes);

    bool ok = false;
    EntschluesselnBytes(bytes, &ok);

    const QString txt = dir->filePath(QStringLiteral("102-P1 Mat 3 (Xyz).txt"));
    const QString bin = dir->filePath(QStringLiteral("102-P1 Mat 3 (Xyz).bin"));
    write(txt, bytes);
    LeseDaten(QStringLiteral("UTF-8"), txt);
    checkShape();
    LeseDaten(QStringLiteral("MacRoman"), txt);
    checkShape();
    write(bin, bytes);
    LeseDaten(QStringLiteral("UTF-8"), bin);
    checkShape();
    write(bin, VerschluesselnBytes(text));
    LeseDaten(QStringLiteral("UTF-8"), bin);
    checkShape();

    // The same text as from the clipboard, and its first line as a file name.
    LeseKurslisteText(text, {});
    checkShape();
    const QString name = text.left(int(text.indexOf(u'\n')));
    LeereGlobal();
    LeseFachLehrer(name);
    checkShape();
    return 0;
}
