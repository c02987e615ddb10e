// The save step the report-grade windows share.
#include "reportgrades/ReportSave.h"

#include "core/CourseSave.h"
#include "core/KeptList.h"

#include <QMap>

namespace ReportSave
{

// Builds the lines a save writes so that they differ from the lines read only where something
// changed. kopfzeile first restores header fields whose derived value is still that of basis, then
// wieGelesen carries the remaining differences into the raw line. sichern puts the merged header
// and the student lines into one request and hands it to CourseSave.
QString kopfzeile(const QString& jetzt, const QString& basis, const QString& gelesen)
{
    if (gelesen.trimmed().isEmpty())
        return jetzt;
    if (basis.isEmpty())
        return wieGelesen(jetzt, gelesen);
    QStringList out = jetzt.split(u';');
    const QStringList b = basis.split(u';');
    const QStringList g = gelesen.split(u';');
    // With jetzt "A;B;C" and basis "A;B;X", fields 0 and 1 come from gelesen and field 2 stays
    // "C".
    for (int i = 0; i < Kopfzeile::Felder && i < out.size(); ++i)
        if (out[i] == b.value(i))
            out[i] = zeilenfeld(g.value(i));
    return wieGelesen(out.join(u';'), gelesen);
}

QString wieGelesen(const QString& zeile, const QString& roh)
{
    if (roh.isEmpty())
        return zeile;
    const QStringList neu = zeile.split(u';');
    const QStringList alt = roh.split(u';');
    QMap<int, QString> geaendert;
    // Running to the longer line also catches fields only one side has; a missing one counts as
    // empty. For roh " 5 ;x" and zeile "5;y" only field 1 is replaced, so the padding around 5
    // survives.
    for (int k = 0; k < std::max(neu.size(), alt.size()); ++k)
        if (neu.value(k).trimmed() != alt.value(k).trimmed())
            geaendert.insert(k, neu.value(k));
    return KeptList::ersetze(roh, geaendert);
}

QString wieGelesen(const QString& zeile, const Kurs& kurs, int s)
{
    // Without a line read for s the raw text is empty and zeile is returned unchanged.
    return wieGelesen(zeile, s >= 1 ? kurs.ZeilenGelesen.value(s) : QString());
}

std::optional<QString> sichern(ShownCourse& shown, const Inhalt& inhalt, bool verschluesselt,
    const QString& basis, bool* zusammen)
{
    // The request names what the course to be saved holds (its lines without a name, say).
    ShownCourse zuSichern = shown;
    zuSichern.kurs = inhalt.kurs;
    CourseList::Sicherung request = CourseSave::sicherung(zuSichern, verschluesselt);
    request.kopf = kopfzeile(inhalt.kopf, basis, inhalt.kurs.KopfzeileGelesen);
    request.zeilen = inhalt.zeilen;
    // The plain list keeps the line end it was read with.
    if (!inhalt.kurs.ZeilenendeGelesen.isEmpty())
        request.lineEnd = inhalt.kurs.ZeilenendeGelesen;
    return CourseSave::sichern(shown, inhalt.kurs, request, zusammen);
}

} // namespace ReportSave
