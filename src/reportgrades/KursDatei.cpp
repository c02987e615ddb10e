/*
 * Brings course lists into the program-wide course for the grade windows, and test lists to their
 * caller. File loads all run through laden, which reads a list into a separate object first and
 * replaces the current course only after the stage check. Opening, reloading and the offer for a
 * course of names only differ just in what they ask or test before that. The clipboard path skips
 * laden and relies on a callback to complete the stage.
 */
#include "reportgrades/KursDatei.h"

#include "app/ReplaceQuestion.h"

#include "core/CourseFile.h"
#include "core/CourseListFile.h"
#include "core/CourseLoad.h"
#include "core/CurrentCourse.h"
#include "core/Helpers.h"
#include "core/Kurs.h"
#include "core/ShownCourse.h"
#include "core/globalsModule.h"
#include "platform/Dialogs.h"
#include "platform/FileIO.h"
#include "platform/ProgramFolder.h"
#include "platform/TextFuncs.h"

#include <QDir>
#include <QFileInfo>

namespace gm = globalsModule;

namespace KursDatei
{

bool ausZwischenablageLaden(Grid* table, const std::function<bool()>& gesichert,
    const std::function<bool()>& sichern, const App::Was& was, const std::function<void(Kurs&)>& stufe)
{
    // Comes before gesichert() is asked, so that a value still in the editor is settled first.
    if (!App::endEdits({ table }))
        return false;
    const QString frage = QStringLiteral("Wollen Sie eine Liste aus dem Clipboard laden?");
    if (gesichert()) {
        const QString a = Dialogs::ask(frage,
            QStringLiteral("Wenn Sie gerade an einer Liste arbeiten, wird diese überschrieben."),
            { QStringLiteral("Laden"), QStringLiteral("Abbruch") }, 0, 1);
        // The answer is the button's text, so this literal and the label above must stay the same;
        // any other answer reads nothing.
        return a == QLatin1String("Laden") && gm::LeseDatenClip(stufe);
    }
    // Over unsaved data: named, and "Daten sichern" (the default) saves first.
    const QStringList l = was ? was() : QStringList();
    const QString a = Dialogs::ask(frage,
        QStringLiteral("Nicht gesicherte Daten gehen verloren.")
            + (l.isEmpty() ? QString() : QStringLiteral("\nNicht gesichert:\n") + l.join(u'\n')),
        { QStringLiteral("Laden"), QStringLiteral("Daten sichern"), QStringLiteral("Abbruch") }, 1, 2);
    // If saving fails, the clipboard is not read and the unsaved data stays.
    if (a == QLatin1String("Daten sichern"))
        return sichern() && gm::LeseDatenClip(stufe);
    return a == QLatin1String("Laden") && gm::LeseDatenClip(stufe);
}

// A stage in StufeKurz settles it at once, and a header code without a known kind gives no art;
// both count as not foreign.
bool fremdeStufe(const Kurs& k, const Fenster& fenster)
{
    if (!k.StufeKurz.isEmpty())
        return false;
    const std::optional<Stufen::Art> art = Stufen::art(k.stufenCode());
    return art && *art != fenster.art;
}

bool andereStufe(const Kurs& k, const Fenster& fenster)
{
    switch (fenster.art) {
    case Stufen::Art::SekI:
        return !k.stufeSEKI();
    case Stufen::Art::Studienstufe:
        return k.stufeSEKI();
    case Stufen::Art::Vorstufe:
        break;
    }
    return k.stufeSEKI() || !k.stufeVorstufe();
}

bool laden(const Fenster& fenster, const QString& datei)
{
    const QString file = datei.isEmpty() ? gm::WaehleKursliste(fenster.seki()) : datei;
    if (file.isEmpty())
        return false;
    const QString codierung = QStringLiteral("UTF-8");
    // Read apart from the globals, so a list of a foreign stage can still be turned down with the
    // current course intact.
    std::optional<CourseList::Datei> gelesen;
    try {
        gelesen = CourseList::leseDatei(file, codierung, Kurs::fromGlobals());
    } catch (...) {
        return gm::LeseDaten(codierung, file); // the load tells what went wrong
    }
    // A list that could not be read skips the stage test and goes on to LeseDaten below.
    if (gelesen->gelesen && fremdeStufe(gelesen->kurs, fenster)) {
        Dialogs::msgBox(fenster.nichtHier);
        return false;
    }
    // For a picked file the stage kind is gm::SEKI as it stands after the dialog; a named file
    // takes the window's kind.
    return gm::LeseDaten(codierung, file, *gelesen, datei.isEmpty() ? gm::SEKI : fenster.seki());
}

// The order decides: a named list wins over the loaded course, and its failure gives Keine without
// falling back to that course.
Quelle oeffnen(const Fenster& fenster, const QString& liste)
{
    if (!liste.isEmpty())
        return laden(fenster, liste) ? Quelle::Gelesen : Quelle::Keine;
    // Keeping the names, or a load that fails, falls through to the course already there, which is
    // then judged by its stage.
    if (kurslisteStattNamen(fenster))
        return Quelle::Gelesen;
    const ShownCourse vorher = ShownCourse::nimmAktuellen();
    if (vorher.kurs.KGroesse == 0)
        return laden(fenster) ? Quelle::Gelesen : Quelle::Keine;
    return fremdeStufe(vorher.kurs, fenster) ? Quelle::Fremd : Quelle::Geladen;
}

bool kurslisteStattNamen(const Fenster& fenster)
{
    const QString liste = CurrentCourse::liste();
    // Only a course with students, no file of its own and a known source list gets the question.
    if (gm::KGroesse == 0 || !CurrentCourse::datei().isEmpty() || liste.isEmpty())
        return false;
    const QString a = Dialogs::ask(
        QStringLiteral("Der Kurs besteht nur aus den Namen der Liste \"%1\", ohne Noten und "
                       "Fehlzeiten. Wollen Sie seine Kursliste laden?")
            .arg(QFileInfo(liste).fileName()),
        QStringLiteral("Mit \"Nur die Namen\" zeigt das Fenster die Namen; gesichert werden sie "
                       "als neue Kursliste."),
        { QStringLiteral("Kursliste laden"), QStringLiteral("Nur die Namen") }, 1, 1);
    return a == QLatin1String("Kursliste laden") && laden(fenster);
}

bool neuLaden(Grid* table, const std::function<bool()>& gesichert,
    const std::function<bool()>& sichern, const Fenster& fenster, const App::Was& was)
{
    if (!App::mayReplace({ table }, gesichert, QStringLiteral("Wollen Sie wirklich neu laden?"),
            QStringLiteral("Nicht gesicherte Daten gehen verloren."), sichern, was))
        return false;
    return laden(fenster);
}

// Expects KopfzeileGelesen to be filled by the read already. A course whose StufeKurz is set stays
// as it is.
void stufeAusKopfzeile(Kurs& k, bool sonstSEKI)
{
    if (!k.StufeKurz.isEmpty())
        return;
    // The short form ("081", "S1") or the long one ("Klasse 8", "Studienstufe").
    const std::optional<KursStufe> s
        = k.stufeAusFeld(Kopfzeile::lies(k.KopfzeileGelesen)[KopfFeld::Stufe]);
    if (!s && !sonstSEKI)
        return;
    if (!s) {
        k.SEKI = true;
    } else {
        k.setzeStufe(*s);
        // Semester, half-year and exam follow the stage as on a load from a file: from header
        // field 2, not from the digit of field 3.
        CourseList::leseKopf(k, k.KopfzeileGelesen);
    }
}

// The kind's folder is used as it stands, while the other two are file paths cut to their folder:
// "C:/Listen/8a.txt" gives "C:/Listen".
QString importOrdner(const QString& kindFolder, const QString& liste)
{
    if (!kindFolder.isEmpty())
        return QDir::fromNativeSeparators(kindFolder);
    if (!liste.isEmpty())
        return QFileInfo(QDir::fromNativeSeparators(liste)).absolutePath();
    if (!gm::pfad.isEmpty())
        return QFileInfo(QDir::fromNativeSeparators(gm::pfad)).absolutePath();
    return ProgramFolder::path();
}

std::optional<TestList::Content> klausurliste(const QString& liste)
{
    const QString file = Dialogs::openFile(
        QStringLiteral("Wählen Sie die Klausurdatei mit den Noten"), importOrdner(gm::PfadKlausur, liste));
    if (file.isEmpty())
        return std::nullopt;
    bool ok = false;
    const QByteArray data = FileIO::readBytes(file, &ok);
    TestList::Content list;
    const Encodings::ListSource from(QFileInfo(file).fileName(), Encodings::ListSource::Use::ReadOnly);
    // After a failed file read EmptyHeader is only a placeholder: the message below then goes by
    // ok and not by the refusal.
    const TestList::Refusal refusal = ok ? TestList::read(data, list) : TestList::Refusal::EmptyHeader;
    if (!ok || refusal != TestList::Refusal::None) {
        Dialogs::msgBox(ok ? TestList::refusalText(refusal)
                           : QStringLiteral("Liste kann nicht gelesen werden. Falsches Format."));
        return std::nullopt;
    }
    return list;
}

} // namespace KursDatei
