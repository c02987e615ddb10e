// The save step the SEK I and Vorstufe lists share.
#include "reportgrades/CourseSave.h"

#include "core/CourseList.h"
#include "platform/ProgramFolder.h"

namespace CourseSave
{

// Packs the course's header, student lines and the request into one Sicherung and returns the
// result of CourseList::sichern unchanged.
std::optional<QString> sichern(const Kurs& kurs, const QString& kopf, const QStringList& zeilen,
    const Request& req)
{
    CourseList::Sicherung s;
    s.datei = req.datei;
    s.ausZwischenablage = req.vonClipboard;
    s.zwischenablageName = CourseList::zwischenablageName(kurs);
    s.ordner = req.ordner.isEmpty() ? ProgramFolder::path() : req.ordner;
    s.verschluesselt = req.verschluesselt;
    // Read from the course itself, so callers need not pass it in the request.
    s.unvollstaendig = kurs.ListeUnvollstaendig;
    s.kopf = kopf;
    s.zeilen = zeilen;
    s.lineEnd = req.lineEnd;
    s.gelesen = req.gelesen;
    return CourseList::sichern(s);
}

} // namespace CourseSave
