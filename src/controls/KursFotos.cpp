/*
 * Stores student pictures as JPEG files and finds students whose names lead to the same file. The
 * link between the two is the key BildSchluessel makes of a name: path turns a key into a file
 * name, while sharingFile and rowOf compare it with the key of each listed name. Failures of save
 * come back as a message to show.
 */
#include "controls/KursFotos.h"

#include "core/Helpers.h"
#include "core/Kurs.h"
#include "platform/Dialogs.h"
#include "platform/FileIO.h"
#include "platform/ProgramFolder.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>

namespace KursFotos {

QImage thumbnail(const QImage& img) { return globalsModule::GetThumbnail(img); }

QString path(const QString& key) { return ProgramFolder::file("Bilder") + "/" + key + ".jpg"; }

QString save(const QString& key, const QImage& img)
{
    // A null picture is nothing to write: the result is empty as after a success, and a file
    // already there stays as it is.
    if (img.isNull())
        return {};
    if (!QDir().mkpath(ProgramFolder::file("Bilder")))
        return "Der Ordner \"Bilder\" konnte nicht angelegt werden.";
    // Encoded in memory first, so a failed encoding never reaches the file on disk.
    QByteArray data;
    QBuffer buf(&data);
    buf.open(QIODevice::WriteOnly);
    if (!img.convertToFormat(QImage::Format_RGB32).save(&buf, "JPG"))
        return "Das Bild konnte nicht als JPEG geschrieben werden.";
    const FileIO::WriteResult r = FileIO::writeBytes(path(key), data);
    return r ? QString() : r.message;
}

QStringList sharingFile(const QString& key, const QStringList& names, int own)
{
    QStringList others;
    if (key.isEmpty())
        return others;
    for (int r = 0; r < names.size(); ++r)
        if (r != own && BildSchluessel(names[r]).compare(key, Qt::CaseInsensitive) == 0)
            others << names[r].trimmed();
    return others;
}

bool tellSharedFile(const QString& key, const QStringList& names, int own)
{
    const QStringList others = sharingFile(key, names, own);
    if (others.isEmpty())
        return false;
    QStringList quoted;
    if (own >= 0 && own < names.size())
        quoted << QStringLiteral("„") + names[own].trimmed() + QStringLiteral("“");
    for (const QString& n : others)
        quoted << QStringLiteral("„") + n + QStringLiteral("“");
    // The last name is split off for the "und": three names read „A“, „B“ und „C“. The arg call
    // with three values fills all places in one pass, so a "%2" inside a name is not replaced.
    const QString last = quoted.takeLast();
    Dialogs::msgBox(QStringLiteral("Die Bilder von %1 und %2 kämen in dieselbe Datei „%3“.")
                        .arg(quoted.join(QStringLiteral(", ")), last, key + QStringLiteral(".jpg")),
        QStringLiteral("Sie werden weder gelesen noch gesichert. Bitte die Namen in der "
                       "Kursliste unterscheiden."));
    return true;
}

int rowOf(const QString& key, const QStringList& names)
{
    // Compares exactly, unlike sharingFile: a key that differs only in case is not found here.
    for (int r = 0; r < names.size(); ++r)
        if (BildSchluessel(names[r]) == key)
            return r;
    return -1;
}

} // namespace KursFotos
