#include "reportgrades/KursDatei.h"

#include "app/ReplaceQuestion.h"

#include "core/CourseFile.h"
#include "core/CourseLoad.h"
#include "core/CurrentCourse.h"
#include "core/Helpers.h"
#include "core/Kurs.h"
#include "core/ShownCourse.h"
#include "core/globalsModule.h"
#include "platform/Dialogs.h"
#include "core/ListFile.h"
#include "platform/FileIO.h"
#include "platform/ProgramFolder.h"
#include "platform/TextFuncs.h"

#include <QDir>
#include <QFileInfo>

namespace gm = globalsModule;

namespace KursDatei
{

bool ausZwischenablageLaden()
{
    const QString a = Dialogs::ask(QStringLiteral("Wollen Sie eine Liste aus dem Clipboard laden?"),
        QStringLiteral("Wenn Sie gerade an einer Liste arbeiten, wird diese überschrieben."),
        { QStringLiteral("Laden"), QStringLiteral("Abbruch") }, 0, 1);
    return a == QLatin1String("Laden") && gm::LeseDatenClip();
}

bool neuLaden(bool gesichert, const std::function<bool()>& sichern)
{
    if (!App::mayReplace(gesichert, QStringLiteral("Wollen Sie wirklich neu laden?"),
            QStringLiteral("Nicht gesicherte Daten gehen verloren."), sichern))
        return false;
    return gm::LeseDaten(QStringLiteral("UTF-8"), QString());
}

void stufeAusKopfzeile(bool sonstSEKI)
{
    if (!gm::StufeKurz.isEmpty())
        return;
    const TestList::Stage s
        = TestList::stageOf(Kopfzeile::lies(gm::KopfzeileGelesen)[KopfFeld::Stufe].trimmed());
    if (s.stufe.isEmpty() && !sonstSEKI)
        return;
    if (s.stufe.isEmpty()) {
        gm::SEKI = true;
    } else {
        gm::StufeKurz = s.stufeKurz;
        gm::stufe = s.stufe;
        gm::SEKI = s.seki;
        gm::VoJa = s.voJa;
        gm::vorstuf = s.voJa || tk::SameText(s.stufeKurz, QStringLiteral("VS"))
            || tk::SameText(s.stufeKurz, QStringLiteral("O"));
        if (gm::Fachkurz.isEmpty())
            gm::Fachkurz = gm::HoleFachkuerzel(gm::Fachnam);
        // Semester, half-year and exam follow the stage as on a load from a file.
        gm::LeseKursdaten(gm::KopfzeileGelesen);
    }
    // The completed course is the clipboard load it belongs to.
    CurrentCourse::ersetzen(Kurs::fromGlobals(), QString(), true);
}

void gesichert(ShownCourse& shown, const QString& datei, const QString& kopfzeile)
{
    shown.kurs.KopfzeileGelesen = kopfzeile;
    shown.kurs.ListeUnvollstaendig = false;
    // The written file is what the window read now, so the next save asks nothing.
    if (shown.gesichert(datei)) {
        const QFileInfo fi(datei);
        gm::Ordner = QDir::toNativeSeparators(fi.absolutePath());
        gm::NotendateiName = fi.fileName();
        gm::ListeUnvollstaendig = false;
    }
}

CourseList::Sicherung sicherung(const ShownCourse& shown, bool verschluesselt, const QString& ordner)
{
    CourseList::Sicherung s;
    s.datei = shown.datei;
    s.ausZwischenablage = shown.ausZwischenablage;
    s.zwischenablageName = CourseList::zwischenablageName(shown.kurs);
    s.ordner = ordner.isEmpty() ? ProgramFolder::path() : ordner;
    s.verschluesselt = verschluesselt;
    s.unvollstaendig = shown.kurs.ListeUnvollstaendig;
    s.lineEnd = ListFile::lineEnd();
    s.gelesen = shown.gelesen;
    s.ohneNamen = CourseList::namenloseZeilen(shown.kurs);
    return s;
}

std::optional<TestList::Content> klausurliste(const QString& start)
{
    const QString file
        = Dialogs::openFile(QStringLiteral("Wählen Sie die Klausurdatei mit den Noten"), start);
    if (file.isEmpty())
        return std::nullopt;
    bool ok = false;
    const QByteArray data = FileIO::readBytes(file, &ok);
    TestList::Content list;
    const Encodings::ListSource from(QFileInfo(file).fileName(), Encodings::ListSource::Use::ReadOnly);
    const TestList::Refusal refusal = ok ? TestList::read(data, list) : TestList::Refusal::EmptyHeader;
    if (!ok || refusal != TestList::Refusal::None) {
        Dialogs::msgBox(ok ? TestList::refusalText(refusal)
                           : QStringLiteral("Liste kann nicht gelesen werden. Falsches Format."));
        return std::nullopt;
    }
    return list;
}

} // namespace KursDatei
