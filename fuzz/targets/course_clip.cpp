// The course list taken from the clipboard (LeseDatenClip).
#include "CourseState.h"
#include "core/CourseLoad.h"

#include <QClipboard>
#include <QGuiApplication>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::begin();
    const QString text = fuzz::text(data, size);
    QGuiApplication::clipboard()->setText(text);
    // The snapshot and the load count are taken after setSentinel and before the read, so
    // checkOutcome gets the state just before it; a successful load must then raise the count by
    // exactly one.
    course::setSentinel();
    const QStringList before = course::snapshot();
    const int loadsBefore = course::loads();
    const bool loaded = globalsModule::LeseDatenClip();
    course::checkOutcome(loaded, before, loadsBefore, true, "LeseDatenClip");
    if (loaded)
        fuzz::check(course::loads() == loadsBefore + 1, "loaded list not announced");
    return 0;
}
