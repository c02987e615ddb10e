#include "app/NamedPictures.h"

#include <QFile>
#include <QHash>
#include <QImageReader>

// The resources live in this static library: make sure they are registered.
static void initPictureResources()
{
    static const bool done = [] {
        Q_INIT_RESOURCE(pictures);
        return true;
    }();
    (void)done;
}

namespace NamedPictures {
namespace {

QString& folder()
{
    static QString f;
    return f;
}

QHash<QString, QPixmap>& pictureSlots()
{
    static QHash<QString, QPixmap> s;
    return s;
}

QPixmap load(const QString& fileName)
{
    initPictureResources();
    const QString path = folder().isEmpty() ? QStringLiteral(":/pictures/") + fileName
                                            : folder() + QLatin1Char('/') + fileName;
    // The content decides the format (the .tif/.tiff pictures hold PNG data).
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    const QImage img = reader.read();
    return img.isNull() ? QPixmap() : QPixmap::fromImage(img);
}

} // namespace

QPixmap get(const QString& fileName)
{
    auto it = pictureSlots().constFind(fileName);
    if (it != pictureSlots().constEnd())
        return it.value();
    QPixmap p = load(fileName);
    if (!p.isNull())
        pictureSlots().insert(fileName, p);
    return p;
}

QStringList fileNames()
{
    QStringList names;
#define ZEL_PICTURE_NAME(fn, file) names << QStringLiteral(file);
    ZEL_NAMED_PICTURES(ZEL_PICTURE_NAME)
#undef ZEL_PICTURE_NAME
    return names;
}

void setFolder(const QString& f)
{
    folder() = f;
    pictureSlots().clear();
}

} // namespace NamedPictures

#define ZEL_DEFINE_PICTURE(fn, file)                                                          \
    QPixmap fn() { return NamedPictures::get(QStringLiteral(file)); }
ZEL_NAMED_PICTURES(ZEL_DEFINE_PICTURE)
#undef ZEL_DEFINE_PICTURE
