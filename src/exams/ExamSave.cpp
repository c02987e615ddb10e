/*
 * Settles the questions around reloading and saving an exam list: where it goes, whether it may
 * replace what is there, and what becomes of its other form. target fixes the path, twin gets a
 * choice before the write, and finish takes that choice together with the result of the write. The
 * functions keep no state, so the caller carries path, stamp and choice from one to the next.
 */
#include "exams/ExamSave.h"

#include "app/ReplaceQuestion.h"
#include "core/Cipher.h"
#include "core/ListDiff.h"
#include "platform/Dialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace ExamSave
{

bool mayReload(Grid* table, const std::function<bool()>& sicher, const std::function<bool()>& save,
    const std::function<QStringList()>& was)
{
    return App::mayReplace({ table }, sicher, QStringLiteral("Wollen Sie wirklich neu laden?"),
        QStringLiteral("Nicht gesicherte Daten gehen verloren."), save, was);
}

namespace
{
// Chosen needs all three: the dialog was shown, its path is the one to be written, and the target
// is not the other form of the list read. A name altered after the dialog therefore counts as
// Named.
SaveCheck::Target how(const QString& chosen, const QString& target, const FileStamp& read, bool dialogAsked)
{
    // the other form of the list read is that list for the check: the dialog offered the one read
    const bool twinOfRead = read.isSet() && read.isFile(TwinFile::von(target, target.endsWith(QStringLiteral(".bin"), Qt::CaseInsensitive)));
    const bool offered = dialogAsked && !twinOfRead
        && QFileInfo(chosen).absoluteFilePath() == QFileInfo(target).absoluteFilePath();
    return offered ? SaveCheck::Target::Chosen : SaveCheck::Target::Named;
}
} // namespace

std::optional<ListDiff::Ueber> mayWrite(const QString& chosen, const QString& target, const FileStamp& read,
    const std::function<std::optional<ListDiff::Ueber>(SaveCheck::Target how)>& ueber, bool dialogAsked)
{
    return ueber(how(chosen, target, read, dialogAsked));
}

KeptList::Gelesen wieDieDatei(const QString& target, const QStringList& zeilen, bool enciphered)
{
    return KeptList::aus(target, FileIO::readBytes(target), zeilen, enciphered);
}

bool mayAskTwin(const QString& target, bool enciphered, const FileStamp& read,
    const std::function<QStringList(const QString&)>& lost)
{
    const QString other = TwinFile::von(target, enciphered);
    // lost is called only when the other form exists and is not already known, so its work is
    // spared otherwise.
    if (!QFileInfo(other).isFile() || TwinFile::bekannt(target, enciphered, read))
        return true;
    return TwinFile::weiterNebenFremder(target, other, lost(other));
}

Target target(const QString& chosen, bool enciphered)
{
    Target t;
    t.name = QFileInfo(chosen).fileName();
    globalsModule::FileNameKorrekt(t.name, enciphered);
    t.dir = QFileInfo(chosen).absolutePath();
    // Joined last, so that path holds the name as FileNameKorrekt left it.
    t.path = QDir(t.dir).filePath(t.name);
    return t;
}

void tellCutOff(const QString& file)
{
    Dialogs::msgBox(QStringLiteral("Die Prüfungsliste sieht unvollständig aus: Ihre letzte Zeile "
                                   "ist kürzer als eine vollständige Schülerzeile und endet ohne "
                                   "Zeilenende. "
                                   "Bitte prüfen Sie die Schüler, bevor Sie die Liste wieder "
                                   "speichern."),
        QDir::toNativeSeparators(file));
}

bool mayReplaceCutOff(bool cutOff, const QString& read, const QString& target)
{
    // A save to another file leaves the one read as it is, so only replacing that very file needs
    // the question.
    if (!cutOff || read.isEmpty() || QFileInfo(read) != QFileInfo(target))
        return true;
    // The answer is compared with the button's text, so the two must change together; every other
    // answer means no.
    return Dialogs::ask(QStringLiteral("Die Prüfungsliste sah beim Laden unvollständig aus. Wollen "
                                       "Sie die Datei trotzdem ersetzen?"),
               QStringLiteral("Schüler, die in der Datei fehlten, fehlen dann auch in der "
                              "gesicherten Liste."),
               { QStringLiteral("Ersetzen"), QStringLiteral("Abbrechen") }, 1, 1)
        == QLatin1String("Ersetzen");
}

TwinFile::Wahl twin(const QString& target, bool enciphered, const FileStamp& read)
{
    return TwinFile::fragen(target, enciphered, read);
}

bool finish(const FileIO::WriteResult& w, const QString& target, const TwinFile::Wahl& twin)
{
    if (!w) {
        Dialogs::msgBox(QStringLiteral("Die Prüfungsliste wurde nicht gesichert."),
            QDir::toNativeSeparators(target) + QStringLiteral(": ") + w.message);
        return false;
    }
    // Reached only after a successful write; after a failure the choice is not carried out here.
    TwinFile::nachSchreiben(twin);
    return true;
}

} // namespace ExamSave
