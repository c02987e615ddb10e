/*
 * Tells the user when a loaded course has no student rows, naming its file or the clipboard as the
 * source.
 */
#include "reportgrades/ListeOhneSchueler.h"

#include "reportgrades/StudienstDaten.h"

#include "platform/Dialogs.h"

#include <QDir>

namespace ListeOhneSchueler
{

bool gesagt(const ShownCourse& shown)
{
    // Without a course there is no message either, so false does not mean that students exist.
    if (!shown.hatKurs || !StudienstDaten::shownRows(shown.kurs).isEmpty())
        return false;
    const QString woher = shown.datei.isEmpty() ? QStringLiteral("Die Liste aus dem Clipboard")
                                                : QDir::toNativeSeparators(shown.datei);
    Dialogs::msgBox(QStringLiteral("Die Liste enthält keine Schüler."),
        woher + QStringLiteral(": Das Fenster zeigt nur ihre Kursdaten."));
    return true;
}

} // namespace ListeOhneSchueler
