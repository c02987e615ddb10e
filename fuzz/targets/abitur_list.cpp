// The written Abitur's exam list (AbiturListe::lies): the input as a plain list, as the bytes of
// an enciphered list and as a text enciphered under the list key. A refused list leaves the
// value as it was and says why; a read list written back and read again gives the same lines.
#include "FuzzHarness.h"

#include "core/Cipher.h"
#include "exams/AbiturList.h"

namespace
{

void readOne(const QString& path, const QByteArray& content, const char* what)
{
    fuzz::begin();
    fuzz::writeFile(path, content);
    AbiturListe l;
    l.kopf[0] = QStringLiteral("vorher");
    bool enciphered = false;
    QString why;
    const bool read = AbiturListe::lies(path, l, &enciphered, &why);
    fuzz::noUnexpectedError();
    fuzz::check(fuzz::readFile(path) == content, "reading changed the file");
    const QString r = QString::fromLatin1(what);
    if (!read) {
        fuzz::check(l.kopf[0] == QLatin1String("vorher") && l.schueler.isEmpty(),
            "a refused list changed the value");
        fuzz::check(!why.isEmpty() || !fuzz::messages().isEmpty(), "refused without a reason");
        return;
    }
    fuzz::note(r + QStringLiteral(": %1 pupils").arg(l.schueler.size()));
    QStringList tasks;
    for (const AbiturSchueler& s : l.schueler)
        tasks << s.aufgabe();
    const QStringList lines = l.zeilen(tasks);
    for (const QString& line : lines)
        fuzz::check(!line.contains(u'\n') && !line.contains(u'\r'), "a line holds a line end");
    const QString back = fuzz::file(QStringLiteral("Abitur/zurueck.bin"));
    fuzz::check(bool(AbiturListe::schreibe(back, lines, true)), "the list could not be written");
    AbiturListe again;
    fuzz::check(AbiturListe::lies(back, again, nullptr, nullptr), "a written list was refused");
    QStringList tasks2;
    for (const AbiturSchueler& s : again.schueler)
        tasks2 << s.aufgabe();
    if (again.zeilen(tasks2) != lines)
        fuzz::fail(r + QStringLiteral(": a list written back reads otherwise"));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::begin();
    const QByteArray bytes = fuzz::bytes(data, size);
    readOne(fuzz::file(QStringLiteral("Abitur/schrAbi-Bio.txt")), bytes, "Abitur list (.txt)");
    readOne(
        fuzz::file(QStringLiteral("Abitur/schrAbi-Bio.bin")), bytes, "Abitur list (.bin bytes)");
    readOne(fuzz::file(QStringLiteral("Abitur/schrAbi-Bio.bin")),
        globalsModule::VerschluesselnBytes(fuzz::text(data, size)), "Abitur list (.bin text)");
    return 0;
}
