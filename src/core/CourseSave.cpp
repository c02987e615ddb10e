// The save request of a shown course and the step after its save.
#include "core/CourseSave.h"

#include "core/CourseListFile.h"
#include "core/CourseLoad.h"
#include "core/ListDiff.h"
#include "core/ListFile.h"
#include "core/Stufen.h"

#include "platform/ProgramFolder.h"


namespace CourseSave
{

namespace
{
// Where the save of a course without a file starts: the list folder of its kind (SEK I by the
// stage it has, else the upper school), else the program's folder.
QString ordnerDerArt(const Kurs& k)
{
    static const QStringList klassen = { "05", "06", "07", "08", "09", "10" };
    const QString code = k.stufenCode();
    const bool seki = code.isEmpty() ? k.SEKI : klassen.contains(code);
    const QString folder = globalsModule::KurslistenOrdner(seki);
    return folder.isEmpty() ? ProgramFolder::path() : folder;
}
} // namespace

CourseList::Sicherung sicherung(const ShownCourse& shown, bool verschluesselt, const QString& ordner)
{
    CourseList::Sicherung s;
    s.datei = shown.datei;
    // A course without a file is saved as a clipboard list is: its name is to be completed.
    s.ausZwischenablage = shown.ausZwischenablage || shown.datei.isEmpty();
    s.zwischenablageName = CourseList::zwischenablageName(shown.kurs);
    s.ordner = ordner.isEmpty() ? ordnerDerArt(shown.kurs) : ordner;
    s.verschluesselt = verschluesselt;
    s.unvollstaendig = shown.kurs.ListeUnvollstaendig;
    s.lineEnd = ListFile::lineEnd();
    s.gelesen = shown.gelesen;
    s.inDatei = shown.inDatei;
    s.studienstufe = studienstufe(shown.kurs);
    s.ohneNamen = CourseList::namenloseZeilen(shown.kurs);
    return s;
}

CourseList::Sicherung sicherung(const ShownCourse& shown, const Kurs& kurs, const EigenerName& name,
    bool verschluesselt, const QString& ordner)
{
    CourseList::Sicherung s = sicherung(shown, verschluesselt, ordner);
    s.ausZwischenablage = shown.ausZwischenablage;
    s.zwischenablageName = name.zwischenablageName;
    s.vorschlag = name.vorschlag;
    s.ordnerStattDatei = name.ordnerStattDatei;
    s.unvollstaendig = kurs.ListeUnvollstaendig;
    s.ohneNamen = CourseList::namenloseZeilen(kurs);
    return s;
}

bool studienstufe(const Kurs& k)
{
    return Stufen::art(k.stufenCode().trimmed()) == Stufen::Art::Studienstufe;
}

bool dateiGeaendert(const ShownCourse& shown)
{
    return !shown.datei.isEmpty() && shown.gelesen.isFile(shown.datei) && !shown.gelesen.unchanged();
}

QStringList ungesichert(const ShownCourse& shown, const QString& stand, const QString& jetzt)
{
    QStringList out;
    if (shown.datei.isEmpty())
        out << QStringLiteral("Die Liste steht noch in keiner Datei.");
    else if (!stand.isEmpty())
        out << ListDiff::eigeneAenderungen(
            stand.split(u'\n'), jetzt.split(u'\n'), CourseList::felder(studienstufe(shown.kurs)));
    if (dateiGeaendert(shown))
        out << QStringLiteral("Die Datei wurde seitdem in einem anderen Fenster oder Programm geändert.");
    return out;
}

void gesichert(ShownCourse& shown, const CourseList::Geschrieben& datei, const QString& kopfzeile)
{
    shown.kurs.KopfzeileGelesen = kopfzeile;
    shown.kurs.ListeUnvollstaendig = false;
    // What was written is what the window read now, so the next save asks nothing.
    shown.gesichert(datei.datei, datei.ergebnis.written);
}

void ohneNamenlose(Kurs& kurs)
{
    for (int i = 1; i <= kurs.KGroesse && i < kurs.SchDat.size(); ++i)
        if (kurs.SchDat[i].value(1).trimmed().isEmpty())
            kurs.SchDat[i] = QStringList();
}

std::optional<QString> sichern(ShownCourse& shown, const Kurs& kurs, const CourseList::Sicherung& request,
    bool* zusammen)
{
    bool beide = false;
    const std::optional<CourseList::Geschrieben> written = CourseList::sichern(request, &beide);
    if (zusammen)
        *zusammen = beide;
    if (!written)
        return std::nullopt;
    shown.kurs = kurs;
    if (!request.ohneNamen.isEmpty())
        ohneNamenlose(shown.kurs);
    if (beide) {
        // The file holds the other side's changes too: the window's course is the file as written.
        shown.kurs = CourseList::zurueckGelesen(written->datei, written->ergebnis.written, shown.kurs).kurs;
        shown.kurs.ListeUnvollstaendig = false;
        shown.gesichert(written->datei, written->ergebnis.written);
        return written->datei;
    }
    gesichert(shown, *written, request.kopf);
    return written->datei;
}

} // namespace CourseSave
