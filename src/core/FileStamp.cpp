// Stamps of files read, and the question before a changed or foreign file is replaced.
#include "core/FileStamp.h"

#include "core/TwinFile.h"

#include "platform/Dialogs.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace
{
QByteArray hashOf(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

// canonicalFilePath resolves links but is empty for a file that does not exist. The absolute path
// then stands in; without it the stamp of a missing file would have no path and count as not set.
QString canonical(const QString& path)
{
    const QFileInfo fi(QDir::cleanPath(QDir::fromNativeSeparators(path)));
    const QString c = fi.canonicalFilePath();
    return c.isEmpty() ? fi.absoluteFilePath() : c;
}
} // namespace

FileStamp FileStamp::of(const QString& path)
{
    FileStamp s;
    if (path.isEmpty())
        return s;
    s.m_path = canonical(path);
    QFile f(s.m_path);
    // A folder, or a file that cannot be opened, is stamped like a missing one: m_existed false
    // and no hash.
    if (QFileInfo(s.m_path).isFile() && f.open(QIODevice::ReadOnly)) {
        s.m_existed = true;
        s.m_hash = hashOf(f.readAll());
    }
    return s;
}

// Hashes the bytes the caller holds and does not look at the file's content. A change made between
// the read and this call therefore still shows up in unchanged, whereas of would take the newer
// content for what was read.
FileStamp FileStamp::ofBytes(const QString& path, const QByteArray& bytes)
{
    FileStamp s;
    if (path.isEmpty())
        return s;
    s.m_path = canonical(path);
    s.m_existed = true;
    s.m_hash = hashOf(bytes);
    return s;
}

// Both paths have gone through canonical, so a detour with ".." or a link still matches. A stamp
// that is not set matches no file.
bool FileStamp::isFile(const QString& path) const
{
    return isSet() && !path.isEmpty() && canonical(path) == m_path;
}

// Reads and hashes the whole file again, so a file rewritten with the same bytes counts as
// unchanged. A file missing then and now matches as well, while one that has appeared since does
// not. A stamp that is not set is never unchanged.
bool FileStamp::unchanged() const
{
    if (!isSet())
        return false;
    const FileStamp now = of(m_path);
    return now.m_existed == m_existed && now.m_hash == m_hash;
}

namespace SaveCheck
{

QString changedText(const QString& target)
{
    return QStringLiteral("Die Datei \"%1\" wurde geändert, seit dieses Fenster sie gelesen hat "
                          "(von einem anderen Fenster oder Programm). Wollen Sie sie trotzdem "
                          "ersetzen?")
        .arg(QFileInfo(target).fileName());
}

QString listGoneText(const QString& path)
{
    const QFileInfo f(path);
    return QStringLiteral("Die Liste \"%1\" gibt es nicht mehr im Ordner \"%2\": Sie wurde "
                          "verschoben, umbenannt oder gelöscht. Es wurde keine Liste geladen.")
        .arg(f.fileName(), QDir::toNativeSeparators(f.absolutePath()));
}

QString replacedText(const QString& target, const QString& twin)
{
    // Both names go in through one arg call, so a "%2" within the first name is not taken for a
    // placeholder. "%1" stands twice, and both places get the target's name.
    return QStringLiteral("Die Datei \"%1\" gibt es nicht mehr: Sie wurde, seit dieses Fenster "
                          "sie gelesen hat, durch ihre andere Form \"%2\" ersetzt (von einem "
                          "anderen Fenster oder Programm). Wollen Sie die Liste trotzdem als "
                          "\"%1\" sichern?")
        .arg(QFileInfo(target).fileName(), QFileInfo(twin).fileName());
}

// The other form matters only when target itself is gone; if both exist, the question is about the
// changed target.
QString changedQuestion(const QString& target)
{
    const QString twin = TwinFile::von(target, target.endsWith(QLatin1String(".bin"), Qt::CaseInsensitive));
    if (!QFileInfo::exists(target) && QFileInfo(twin).isFile())
        return replacedText(target, twin);
    return changedText(target);
}

QString foreignText(const QString& target)
{
    return QStringLiteral("Die Datei \"%1\" gibt es schon, und sie ist nicht die Liste, die "
                          "dieses Fenster geladen hat. Wollen Sie sie ersetzen?")
        .arg(QFileInfo(target).fileName());
}

QString goneText(const QString& target)
{
    return QStringLiteral("Die Datei \"%1\" gibt es nicht mehr: Sie wurde, seit dieses Fenster sie "
                          "gelesen hat, gelöscht oder verschoben (von einem anderen Fenster oder "
                          "Programm). Wollen Sie sie neu sichern?")
        .arg(QFileInfo(target).fileName());
}

bool gone(const QString& target)
{
    const QString twin = TwinFile::von(target, target.endsWith(QLatin1String(".bin"), Qt::CaseInsensitive));
    return !QFileInfo::exists(target) && !QFileInfo(twin).isFile();
}

// The answer is compared by its button text, so the label in the list and the one compared must
// stay equal. Any other answer means no.
bool mayWriteAnew(const QString& target)
{
    return Dialogs::ask(goneText(target),
               QStringLiteral("Mit \"Neu sichern\" schreibt dieses Fenster die Datei neu, mit dem, was "
                              "es zeigt. Mit \"Abbrechen\" bleibt alles, wie es ist.\n%1")
                   .arg(QDir::toNativeSeparators(target)),
               { QStringLiteral("Neu sichern"), QStringLiteral("Abbrechen") }, 0, 1)
        == QLatin1String("Neu sichern");
}

namespace
{
// Default and cancel are both button 1, "Abbrechen", because replacing loses content. In
// mayWriteAnew the default is to write, as no file is there to lose.
bool ask(const QString& text, const QString& target)
{
    return Dialogs::ask(text,
               QStringLiteral("Beim Ersetzen geht verloren, was in der Datei steht und dieses "
                              "Fenster nicht zeigt. Mit \"Abbrechen\" bleiben Datei und Fenster, "
                              "wie sie sind.\n%1")
                   .arg(QDir::toNativeSeparators(target)),
               { QStringLiteral("Ersetzen"), QStringLiteral("Abbrechen") }, 1, 1)
        == QLatin1String("Ersetzen");
}
} // namespace

// The file that was read is checked first, whatever how says, so a target picked in a dialog is
// still asked about when it changed since. Otherwise only a Named target that exists leads to a
// question; a Chosen one or a new file passes.
bool mayWrite(const QString& target, const FileStamp& read, Target how)
{
    if (read.isFile(target)) {
        if (read.unchanged())
            return true;
        // gone is true only when the other form is missing too. If that form exists,
        // changedQuestion picks the text that names it.
        return gone(target) ? mayWriteAnew(target) : ask(changedQuestion(target), target);
    }
    if (how == Target::Named && QFileInfo(target).exists())
        return ask(foreignText(target), target);
    return true;
}

} // namespace SaveCheck
