// Reading a course list (file or clipboard) into the current course.
#include "core/CourseLoad.h"

#include "core/CoreEvents.h"
#include "core/CourseList.h"
#include "core/CourseListFile.h"
#include "core/CurrentCourse.h"
#include "core/Errors.h"
#include "core/FileStamp.h"
#include "core/Helpers.h"
#include "core/Kurs.h"
#include "core/globalsModule.h"

#include "platform/Dialogs.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

#include <functional>

namespace globalsModule {

namespace {

// Same filter as the program's text file type (".bin" included).
const char* const kTextFilter = "text/plain (*.asc *.ascii *.bin *.text *.txt)";

void tellIfCutOff(const QString& where)
{
    if (ListeUnvollstaendig)
        Dialogs::msgBox(QStringLiteral("Die Kursliste sieht unvollständig aus: Ihre letzte Zeile "
                                       "ist kürzer als die Zeilen davor und endet ohne "
                                       "Zeilenende. Bitte prüfen Sie die "
                                       "Schüler, bevor Sie die Liste wieder speichern."),
            where);
}

// A load that fails after it began leaves the course cleared: what a load keeps of the course
// before, no students, no file.
void LeereGlobal()
{
    CurrentCourse::ohneDatei(CourseList::geleert(Kurs::fromGlobals()));
}

// The course the lines give. A failure leaves no course.
Kurs fillCourse(const QStringList& lines, const QString& fileName, bool ended)
{
    try {
        return CourseList::lies(lines, fileName, Kurs::fromGlobals(), ended);
    } catch (...) {
        LeereGlobal();
        throw;
    }
}

// A folder setting or a file as the folder it names ("" for none).
QString ordnerVon(const QString& p)
{
    if (p.isEmpty())
        return {};
    const QFileInfo fi(QDir::cleanPath(QDir::fromNativeSeparators(p)));
    return fi.isDir() ? fi.absoluteFilePath() : fi.absolutePath();
}

// A file the load takes: a file, not a text document.
bool lesbar(const QFileInfo& info)
{
    if (!info.exists()) {
        Dialogs::msgBox(SaveCheck::listGoneText(info.filePath()));
        return false;
    }
    if (!info.isFile())
        return false;
    const QString name = info.fileName();
    if (name.contains(QLatin1String(".rtf"), Qt::CaseInsensitive)
        || name.contains(QLatin1String(".doc"), Qt::CaseInsensitive)) {
        Dialogs::msgBox(QStringLiteral("Falsches Format."));
        return false;
    }
    return true;
}

// seki: the kind a list of no stage is remembered as.
bool loadRead(const QString& encoding, const QFileInfo& info, const CourseList::Datei& d, bool seki)
{
    const QString file = info.filePath();
    const QString name = info.fileName();
    // Read and checked before the current course is touched.
    if (d.nichtLesbar)
        throw std::runtime_error("Datei nicht lesbar: " + file.toStdString());
    if (!d.gelesen) {
        Dialogs::msgBox(d.meldung, d.erklaerung);
        return false;
    }
    if (!d.meldung.isEmpty())
        Dialogs::msgBox(d.meldung);

    // Saving writes beside the file and renames, so the folder must be writable too.
    if (!info.isWritable() || !QFileInfo(info.absolutePath()).isWritable())
        Dialogs::msgBox(QStringLiteral(
            "Achtung! Datei oder Ordner ist schreibgeschützt. Speichern nicht möglich."));

    CurrentCourse::ausDatei(d.kurs, info.absoluteFilePath(), d.stamp, encoding);

    // The folder is remembered as the list's own stage has it, its name's or its header's (a
    // SEK I list's folder is no upper-school folder); a list of no stage leaves it to the course
    // before (or to the window that reads it).
    if (d.kurs.stufenCode().isEmpty() ? seki : d.kurs.stufeSEKI())
        PfadNoten = QDir::toNativeSeparators(info.absolutePath());
    else
        PfadNotenSEKII = QDir::toNativeSeparators(info.absolutePath());
    prefspeichern(pref);
    tellIfCutOff(QDir::toNativeSeparators(file));
    emit CoreEvents::instance().courseLoaded();
    return true;
}

bool loadFile(const QString& encoding, const QString& path)
{
    const QString file = path.isEmpty() ? WaehleKursliste() : path;
    if (file.isEmpty())
        return false;
    const QFileInfo info(file);
    if (!lesbar(info))
        return false;
    return loadRead(encoding, info, CourseList::leseDatei(file, encoding, Kurs::fromGlobals()), SEKI);
}

bool imported(const std::function<bool()>& load)
{
    try {
        return load();
    } catch (...) {
        if (!HandleException(std::current_exception(), QStringLiteral("Datenimport")))
            throw;
        return false;
    }
}

} // namespace

bool LeseDaten(const QString& encoding, const QString& path)
{
    return imported([&] { return loadFile(encoding, path); });
}

bool LeseDaten(const QString& encoding, const QString& path, const CourseList::Datei& gelesen)
{
    return LeseDaten(encoding, path, gelesen, SEKI);
}

bool LeseDaten(const QString& encoding, const QString& path, const CourseList::Datei& gelesen, bool seki)
{
    return imported([&] {
        const QFileInfo info(path);
        return lesbar(info) && loadRead(encoding, info, gelesen, seki);
    });
}

QString KurslistenOrdner(bool seki)
{
    QString folder = ordnerVon(seki ? PfadNoten : PfadNotenSEKII);
    if (folder.isEmpty())
        folder = ordnerVon(pfad);
    return folder.isEmpty() ? PfadStandard : folder;
}

QString WaehleKursliste() { return WaehleKursliste(SEKI); }

QString WaehleKursliste(bool seki)
{
    return Dialogs::openFile(QStringLiteral("Wählen Sie eine Kursliste"), KurslistenOrdner(seki),
                             QString::fromLatin1(kTextFilter));
}

namespace {

bool kurslisteText(const QString& text, const QString& fileName, QString* error,
    const std::function<void(Kurs&)>& stufe)
{
    QStringList lines = CourseList::plainLines(text);
    const CourseList::Refusal r = CourseList::check(lines);
    if (r != CourseList::Refusal::None) {
        if (error)
            *error = CourseList::refusalText(r, fileName.isEmpty());
        return false;
    }
    // Text without a file: a clipboard list, or names only when a file name gives its parts.
    Kurs k = fillCourse(lines, fileName, CourseList::endetMitZeilenende(text));
    if (fileName.isEmpty()) {
        // No file name gives the subject's short code: the one of the subject the course name
        // names, for every window that takes the course.
        k.Fachkurz = FachkuerzelZumNamen(k.Fachnam);
        if (stufe)
            stufe(k);
        CurrentCourse::ausZwischenablage(k);
    } else
        CurrentCourse::ohneDatei(k);
    return true;
}

} // namespace

bool LeseKurslisteText(const QString& text, const QString& fileName, QString* error)
{
    return kurslisteText(text, fileName, error, {});
}

bool LeseDatenClip(const std::function<void(Kurs&)>& stufe)
{
    try {
        const QString text = QGuiApplication::clipboard()->text();
        if (text.isEmpty()) {
            Dialogs::msgBox(QStringLiteral("Es sind keien Daten im Clipboard."));
            return false;
        }
        const std::optional<QString> liste = CourseList::zwischenablageText(text);
        if (!liste) {
            Dialogs::msgBox(CourseList::refusalText(CourseList::Refusal::NoList, true));
            return false;
        }
        QString error;
        if (!kurslisteText(*liste, {}, &error, stufe)) {
            Dialogs::msgBox(error);
            return false;
        }
        tellIfCutOff({});
        emit CoreEvents::instance().courseLoaded();
        return true;
    } catch (...) {
        if (!HandleException(std::current_exception(), QStringLiteral("Clipboardimport")))
            throw;
        return false;
    }
}

} // namespace globalsModule
