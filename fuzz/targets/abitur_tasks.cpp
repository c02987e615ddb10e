// The yearly task file of the written Abitur (AbiturAufgaben::lies): the input as the file.
// Every non-blank line is one task, no task keeps a field of another line, and a task's
// weighting expressions parse without leaving their arrays.
#include "FuzzHarness.h"

#include "exams/AbiturRules.h"
#include "exams/AbiturTasks.h"
#include "platform/Encodings.h"

#include <QDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::begin();
    const QByteArray content = fuzz::bytes(data, size);
    const QString folder = fuzz::file(QStringLiteral("Abitur/x")).chopped(2);
    QDir().mkpath(folder);
    const QString file = QDir(folder).filePath(AbiturAufgaben::dateiName(2025));
    fuzz::writeFile(file, content);
    AbiturAufgaben t;
    QString why;
    const bool read = t.lies(folder, 2025, &why);
    fuzz::noUnexpectedError();
    // only a UTF-16 (or NUL-holding) file is refused, and says why
    const Encodings::ListText decoded = Encodings::decodeList(content);
    fuzz::check(read != decoded.refused(), "a task file that exists was refused");
    fuzz::check(read || !why.isEmpty(), "refused without a reason");
    fuzz::check(fuzz::readFile(file) == content, "reading changed the task file");
    fuzz::check(!t.aufgaben.isEmpty() && t.aufgaben[0].name.isEmpty(), "row 0 is a task");
    for (const AbiturAufgabe& a : t.aufgaben)
        fuzz::check(!a.name.contains(QChar(0xFFFD)) || decoded.text.contains(QChar(0xFFFD)),
            "a task name holds a replacement character the file lacked");
    AbiturAufgaben again;
    again.liesText(decoded.text);
    fuzz::check(again.anzahl() == t.anzahl(), "the same text gave another number of tasks");
    for (int i = 1; i <= t.anzahl(); ++i) {
        const AbiturAufgabe& a = t.aufgaben[i];
        fuzz::check(a.ueberschriften.size() <= 9, "more than nine headings");
        fuzz::check(
            !a.name.contains(u';') && !a.schema.contains(u';'), "a field holds a separator");
        AbiturRules::Gewichte g;
        AbiturRules::LeseGewichte(a.gewicht1, a.gewicht2, a.gewicht3, g);
    }
    fuzz::remove(file);
    return 0;
}
