#include "controls/KursFotos.h"

#include "core/Helpers.h"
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
    if (img.isNull())
        return {};
    if (!QDir().mkpath(ProgramFolder::file("Bilder")))
        return "Der Ordner \"Bilder\" konnte nicht angelegt werden.";
    QByteArray data;
    QBuffer buf(&data);
    buf.open(QIODevice::WriteOnly);
    if (!img.convertToFormat(QImage::Format_RGB32).save(&buf, "JPG"))
        return "Das Bild konnte nicht als JPEG geschrieben werden.";
    const FileIO::WriteResult r = FileIO::writeBytes(path(key), data);
    return r ? QString() : r.message;
}

} // namespace KursFotos
