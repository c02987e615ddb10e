// The parts of the course list reader on their own: the field splitter, the list file's name
// (stage, kind, subject, teacher) and a list text read under that name. First line of the
// input: the file name; the rest: the list.
#include "CourseState.h"

#include "core/CourseFile.h"
#include "core/CourseList.h"
#include "core/CourseLoad.h"
#include "core/Kurs.h"
#include "platform/TextFuncs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::begin();
    using namespace globalsModule;
    const QString input = fuzz::text(data, size);
    const qsizetype nl = input.indexOf(u'\n');
    const QString name = nl < 0 ? input : input.left(nl);
    const QString list = nl < 0 ? QString() : input.mid(nl + 1);
    const QString firstLine = list.section(u'\n', 0, 0);

    for (const QString& sep : {QStringLiteral(";"), QString(), QStringLiteral(";;"),
                               QStringLiteral("a")}) {
        for (int cap : {0, 1, 2, 3, 29, 32}) {
            QStringList fields(cap);
            int count = -1;
            zerlege(firstLine, sep, fields, count);
            fuzz::check(fields.size() == cap, "zerlege resized the field list");
            fuzz::check(count >= 0 && count <= std::max(0, cap - 2), "zerlege count out of range");
            qint64 count64 = -1;
            zerlege(firstLine, sep, fields, count64);
            fuzz::check(count64 == count, "zerlege counts differ");
        }
    }
    HoleKlasse(name);
    HoleTutor(name);

    resetAllForTests();
    Kurs parsed = Kurs::leer();
    CourseList::leseDateiname(parsed, name);
    CourseList::leseKopf(parsed, firstLine);
    fuzz::noUnexpectedError();

    course::setSentinel();
    const QStringList before = course::snapshot();
    const int loadsBefore = course::loads();
    QString error;
    const bool loaded = LeseKurslisteText(list, name, &error);
    course::checkOutcome(loaded, before, loadsBefore, false, "LeseKurslisteText");
    if (!loaded)
        fuzz::check(!error.isEmpty(), "refused without a reason");
    return 0;
}
