// The plain course list file (".txt") read by LeseDaten in each of its encodings.
#include "CourseState.h"
#include "core/CourseLoad.h"
#include "core/CurrentCourse.h"

#include <QFileInfo>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::begin();
    const QString path = fuzz::file(QStringLiteral("Listen/07-K1 Bio1 (Mü).txt"));
    fuzz::writeFile(path, fuzz::bytes(data, size));
    // The file is written once and read under each encoding name in turn, so the byte comparison
    // ending each round also makes sure the next round starts from the same input.
    for (const char* encoding : {"UTF-8", "WinLatin1", "MacRoman"}) {
        fuzz::begin();
        course::setSentinel();
        const QStringList before = course::snapshot();
        const int loadsBefore = course::loads();
        const bool loaded = globalsModule::LeseDaten(QString::fromLatin1(encoding), path);
        course::checkOutcome(loaded, before, loadsBefore, true, "LeseDaten (.txt)");
        // A refusal is left to checkOutcome. A loaded list must also keep the file's own name,
        // umlaut included, whichever encoding its content was read in; the folder is not compared.
        if (loaded) {
            fuzz::check(course::loads() == loadsBefore + 1, "loaded list not announced");
            fuzz::check(QFileInfo(CurrentCourse::datei()).fileName() == QStringLiteral("07-K1 Bio1 (Mü).txt"),
                        "loaded list under another name");
        }
        fuzz::check(fuzz::readFile(path) == fuzz::bytes(data, size), "reading changed the file");
    }
    return 0;
}
