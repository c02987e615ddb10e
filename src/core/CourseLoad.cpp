// Reading a course list (file or clipboard) into the current course.
#include "core/CourseLoad.h"

#include "core/Cipher.h"
#include "core/CoreEvents.h"
#include "core/CourseList.h"
#include "core/CurrentCourse.h"
#include "core/Errors.h"
#include "core/Kurs.h"
#include "core/globalsModule.h"

#include "platform/Dialogs.h"
#include "platform/Encodings.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

namespace globalsModule {

namespace {

// Same filter as the program's text file type (".bin" included).
const char* const kTextFilter = "text/plain (*.asc *.ascii *.bin *.text *.txt)";

QString encodingFor(const QString& name)
{
    if (name == QLatin1String("UTF-8"))
        return QStringLiteral("UTF-8");
    if (name.startsWith(QLatin1String("Win"), Qt::CaseInsensitive))
        return QStringLiteral("windows-1252");
    if (name.startsWith(QLatin1String("Mac"), Qt::CaseInsensitive))
        return QStringLiteral("macintosh");
    return QStringLiteral("UTF-8");
}

void tellIfCutOff(const QString& where)
{
    if (ListeUnvollstaendig)
        Dialogs::msgBox(QStringLiteral("Die Kursliste sieht unvollständig aus: Ihre letzte Zeile "
                                       "ist kürzer als die Zeilen davor. Bitte prüfen Sie die "
                                       "Schüler, bevor Sie die Liste wieder speichern."),
            where);
}

// Reads the lines into a course and makes it the current one. A failure leaves the course
// cleared.
void fillCourse(const QStringList& lines, const QString& fileName)
{
    try {
        const Kurs k = CourseList::lies(lines, fileName, Kurs::fromGlobals());
        LeereGlobal();
        CurrentCourse::ersetzen(k);
    } catch (...) {
        LeereGlobal();
        KGroesse = 0;
        throw;
    }
}

QString chooseFile()
{
    // The dialog starts beside the list folder (or beside the list loaded last).
    QString ref = pfad;
    if (SEKI && !PfadNoten.isEmpty())
        ref = PfadNoten;
    else if (!SEKI && !PfadNotenSEKII.isEmpty())
        ref = PfadNotenSEKII;
    const QString folder =
        ref.isEmpty() ? PfadStandard : QFileInfo(QDir::cleanPath(ref)).absolutePath();
    return Dialogs::openFile(QStringLiteral("Wählen Sie eine Kursliste"), folder,
                             QString::fromLatin1(kTextFilter));
}

bool loadFile(const QString& encoding, const QString& path)
{
    const QString file = path.isEmpty() ? chooseFile() : path;
    if (file.isEmpty())
        return false;
    const QFileInfo info(file);
    if (!info.isFile())
        return false;
    const QString name = info.fileName();
    if (name.contains(QLatin1String(".rtf"), Qt::CaseInsensitive)
        || name.contains(QLatin1String(".doc"), Qt::CaseInsensitive)) {
        Dialogs::msgBox(QStringLiteral("Falsches Format."));
        return false;
    }

    // Read and check everything before the current course is touched.
    const bool enciphered = name.endsWith(QLatin1String(".bin"), Qt::CaseInsensitive);
    QStringList lines;
    QString latin1Message;
    FileStamp stamp;
    if (enciphered) {
        stamp = FileStamp::of(file);
        bool ok = false;
        const QString text = Entschluesseln(file, &ok);
        if (!ok)
            return false; // already told
        lines = CourseList::cipherLines(text);
    } else {
        bool ok = false;
        const QByteArray bytes = FileIO::readBytes(file, &ok);
        if (!ok)
            throw std::runtime_error("Datei nicht lesbar: " + file.toStdString());
        stamp = FileStamp::ofBytes(file, bytes);
        const QString enc = encodingFor(encoding);
        if (enc == QLatin1String("UTF-8")) {
            // Bytes that are not UTF-8 are read as Windows Latin 1, and the user is told.
            const Encodings::ListText t = Encodings::decodeList(bytes);
            if (t.refused()) {
                Dialogs::msgBox(CourseList::refusalText(CourseList::Refusal::NoList, false),
                    t.message(name));
                return false;
            }
            latin1Message = t.message(name);
            lines = CourseList::plainLines(t.text);
        } else {
            lines = CourseList::plainLines(Encodings::decode(bytes, enc));
        }
    }
    const CourseList::Refusal r = CourseList::check(lines);
    if (r != CourseList::Refusal::None) {
        Dialogs::msgBox(CourseList::refusalText(r, false), QDir::toNativeSeparators(file));
        return false;
    }
    if (!latin1Message.isEmpty())
        Dialogs::msgBox(latin1Message);

    // Saving writes beside the file and renames, so the folder must be writable too.
    if (!info.isWritable() || !QFileInfo(info.absolutePath()).isWritable())
        Dialogs::msgBox(QStringLiteral(
            "Achtung! Datei oder Ordner ist schreibgeschützt. Speichern nicht möglich."));

    const bool wasSEKI = SEKI;
    fillCourse(lines, name);
    // A list read from a file is no clipboard list, whatever was loaded before.
    CurrentCourse::ersetzen(Kurs::fromGlobals(), info.absoluteFilePath(), false, stamp);

    // The folder is remembered as the list's own stage has it (a SEK I list's folder is no
    // upper-school folder); a name without a stage leaves it to the course before.
    if (StufeKurz.isEmpty() ? wasSEKI : SEKI)
        PfadNoten = QDir::toNativeSeparators(info.absolutePath());
    else
        PfadNotenSEKII = QDir::toNativeSeparators(info.absolutePath());
    NotendateiName = name;
    HjDateiname = QStringLiteral("H-") + name;
    for (int n = 1; n <= 4; ++n)
        KlausurDateiname[n] = QStringLiteral("A%1-").arg(n) + name;
    if (!enciphered)
        verschluesselt = false;
    prefspeichern(pref);
    tellIfCutOff(QDir::toNativeSeparators(file));
    emit CoreEvents::instance().courseLoaded();
    return true;
}

} // namespace

bool LeseDaten(const QString& encoding, const QString& path)
{
    try {
        return loadFile(encoding, path);
    } catch (...) {
        if (!HandleException(std::current_exception(), QStringLiteral("Datenimport")))
            throw;
        return false;
    }
}

bool LeseKurslisteText(const QString& text, const QString& fileName, QString* error)
{
    QStringList lines = CourseList::plainLines(text);
    const CourseList::Refusal r = CourseList::check(lines);
    if (r != CourseList::Refusal::None) {
        if (error)
            *error = CourseList::refusalText(r, fileName.isEmpty());
        return false;
    }
    fillCourse(lines, fileName);
    return true;
}

bool LeseDatenClip()
{
    try {
        const QString text = QGuiApplication::clipboard()->text();
        if (text.isEmpty()) {
            Dialogs::msgBox(QStringLiteral("Es sind keien Daten im Clipboard."));
            return false;
        }
        QString error;
        if (!LeseKurslisteText(text, {}, &error)) {
            Dialogs::msgBox(error);
            return false;
        }
        verschluesselt = false;
        CurrentCourse::ersetzen(Kurs::fromGlobals(), {}, true);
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
