#include "exams/ExamSave.h"

#include "app/App.h"
#include "app/ReplaceQuestion.h"
#include "core/Cipher.h"
#include "platform/Dialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace ExamSave
{

bool mayReload(bool sicher, const std::function<bool()>& save)
{
    return App::mayReplace(sicher, QStringLiteral("Wollen Sie wirklich neu laden?"),
        QStringLiteral("Nicht gesicherte Daten gehen verloren."), save);
}

bool mayWrite(const QString& chosen, const QString& target, const FileStamp& read)
{
    const bool offered = QFileInfo(chosen).absoluteFilePath() == QFileInfo(target).absoluteFilePath();
    return SaveCheck::mayWrite(
        target, read, offered ? SaveCheck::Target::Chosen : SaveCheck::Target::Named);
}

Target target(const QString& chosen, bool enciphered)
{
    Target t;
    t.name = QFileInfo(chosen).fileName();
    globalsModule::FileNameKorrekt(t.name, enciphered);
    t.dir = QFileInfo(chosen).absolutePath();
    t.path = QDir(t.dir).filePath(t.name);
    return t;
}

QString twinToRemove(const QString& dir, const QString& name, bool enciphered)
{
    if (!enciphered)
        return {};
    const QString twin = QDir(dir).filePath(name.chopped(4) + QStringLiteral(".txt"));
    if (!QFileInfo(twin).isFile() || !App::ConfirmDelete1())
        return {};
    return twin;
}

bool finish(const FileIO::WriteResult& w, const QString& target, const QString& twin)
{
    if (!w) {
        Dialogs::msgBox(QStringLiteral("Die Prüfungsliste wurde nicht gesichert."),
            QDir::toNativeSeparators(target) + QStringLiteral(": ") + w.message);
        return false;
    }
    if (!twin.isEmpty() && !QFile::remove(twin))
        Dialogs::msgBox(QStringLiteral("Die Datei \"%1\" konnte nicht gelöscht werden.")
                            .arg(QDir::toNativeSeparators(twin)));
    return true;
}

} // namespace ExamSave
