// Reading a course list (file or clipboard) into the current course.
#include "core/CoreEvents.h"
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

enum class Refusal { None, TooMany, NoList };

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

// Lines of a plain list: every line, empty ones included; the line end after the last line
// ends that line and starts none.
QStringList plainLines(const QString& text)
{
    QStringList lines = FileIO::splitLines(text);
    if (lines.size() > 1 && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// Lines of a deciphered list: the non-empty lines, trimmed, in their order.
QStringList cipherLines(const QString& text)
{
    QStringList lines;
    for (const QString& l : text.split(u'\n')) {
        const QString t = l.trimmed();
        if (!t.isEmpty())
            lines << t;
    }
    return lines;
}

Refusal check(QStringList& lines)
{
    if (lines.isEmpty() || lines.join(QString()).trimmed().isEmpty())
        return Refusal::NoList;
    for (const QString& l : lines)
        if (l.contains(QChar(0)))
            return Refusal::NoList;
    // Empty lines at the end beyond the table's rows carry no student.
    while (lines.size() > MaxStudents + 1 && lines.last().trimmed().isEmpty())
        lines.removeLast();
    if (lines.size() > MaxStudents + 1)
        return Refusal::TooMany;
    return Refusal::None;
}

QString refusalText(Refusal r, bool clipboard)
{
    if (r == Refusal::TooMany)
        return QStringLiteral("Die Kursliste hat mehr als %1 Schülerzeilen und kann nicht "
                              "geladen werden.")
            .arg(MaxStudents);
    return clipboard ? QStringLiteral("Die Daten im Clipboard sind keine Kursliste.")
                     : QStringLiteral("Die Datei enthält keine Kursliste.");
}

// The format has no length or checksum: a last student line with fewer fields than the one
// before it is what a list cut off inside that line looks like.
bool looksCutOff(const QStringList& lines)
{
    int last = int(lines.size()) - 1;
    while (last > 0 && lines[last].trimmed().isEmpty())
        --last;
    int before = last - 1;
    while (before > 0 && lines[before].trimmed().isEmpty())
        --before;
    if (before < 1)
        return false;
    return lines[last].count(u';') < lines[before].count(u';');
}

void tellIfCutOff(const QString& where)
{
    if (ListeUnvollstaendig)
        Dialogs::msgBox(QStringLiteral("Die Kursliste sieht unvollständig aus: Ihre letzte Zeile "
                                       "ist kürzer als die Zeilen davor. Bitte prüfen Sie die "
                                       "Schüler, bevor Sie die Liste wieder speichern."),
            where);
}

// Clears the course and reads the lines into it. A failure leaves the course cleared.
void fillCourse(const QStringList& lines, const QString& fileName)
{
    LeereGlobal();
    KGroesse = 0;
    try {
        if (!fileName.isEmpty())
            LeseFachLehrer(fileName);
        LeseKursdaten(lines.value(0));
        LeseSchDaten(lines);
        KGroesse = int(lines.size()) - 1;
        KopfzeileGelesen = lines.value(0);
        ListeUnvollstaendig = looksCutOff(lines);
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
    if (enciphered) {
        bool ok = false;
        const QString text = Entschluesseln(file, &ok);
        if (!ok)
            return false; // already told
        lines = cipherLines(text);
    } else {
        bool ok = false;
        const QByteArray bytes = FileIO::readBytes(file, &ok);
        if (!ok)
            throw std::runtime_error("Datei nicht lesbar: " + file.toStdString());
        lines = plainLines(Encodings::decode(bytes, encodingFor(encoding)));
    }
    const Refusal r = check(lines);
    if (r != Refusal::None) {
        Dialogs::msgBox(refusalText(r, false), QDir::toNativeSeparators(file));
        return false;
    }

    // Saving writes beside the file and renames, so the folder must be writable too.
    if (!info.isWritable() || !QFileInfo(info.absolutePath()).isWritable())
        Dialogs::msgBox(QStringLiteral(
            "Achtung! Datei oder Ordner ist schreibgeschützt. Speichern nicht möglich."));

    const bool wasSEKI = SEKI;
    fillCourse(lines, name);

    pfad = info.absoluteFilePath();
    if (wasSEKI)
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
    QStringList lines = plainLines(text);
    const Refusal r = check(lines);
    if (r != Refusal::None) {
        if (error)
            *error = refusalText(r, fileName.isEmpty());
        return false;
    }
    fillCourse(lines, fileName);
    return true;
}

bool LeseDatenClip(const QString& /*encoding*/, const QString& /*path*/)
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
