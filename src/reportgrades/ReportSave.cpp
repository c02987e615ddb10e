// The save step the report-grade windows share.
#include "reportgrades/ReportSave.h"

#include "reportgrades/KursDatei.h"

namespace ReportSave
{

QString kopfzeile(const QString& jetzt, const QString& basis, const QString& gelesen)
{
    if (basis.isEmpty() || gelesen.trimmed().isEmpty())
        return jetzt;
    QStringList out = jetzt.split(u';');
    const QStringList b = basis.split(u';');
    const QStringList g = gelesen.split(u';');
    for (int i = 0; i < Kopfzeile::Felder && i < out.size(); ++i)
        if (out[i] == b.value(i))
            out[i] = zeilenfeld(g.value(i));
    return out.join(u';');
}

void ohneNamenlose(Kurs& kurs)
{
    for (int i = 1; i <= kurs.KGroesse && i < kurs.SchDat.size(); ++i)
        if (kurs.SchDat[i].value(1).trimmed().isEmpty())
            kurs.SchDat[i] = QStringList();
}

std::optional<QString> sichern(ShownCourse& shown, CourseList::Sicherung request, const QString& basis)
{
    request.kopf = kopfzeile(request.kopf, basis, shown.kurs.KopfzeileGelesen);
    const std::optional<QString> written = CourseList::sichern(request);
    if (!written)
        return std::nullopt;
    if (!request.ohneNamen.isEmpty())
        ohneNamenlose(shown.kurs);
    KursDatei::gesichert(shown, *written, request.kopf);
    return written;
}

} // namespace ReportSave
