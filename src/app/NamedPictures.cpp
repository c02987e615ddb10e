/*
 * Reads picture files by name and keeps each one that loads in a hash, so later requests for the
 * same name skip the file. The accessors generated at the end go through get(), and so do the
 * icons, whose engine calls it only when something is asked of the icon. The folder and the hash
 * are shared by the whole program without a lock, and QPixmap belongs to the GUI thread, so calls
 * come from there.
 */
#include "app/NamedPictures.h"

#include <QFile>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QImageReader>

// The resources live in this static library: make sure they are registered.
static void initPictureResources()
{
    static const bool done = [] {
        // Q_INIT_RESOURCE declares a global function, so it cannot be used inside a namespace.
        // That is why this helper stands before NamedPictures.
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
    // A null pixmap is not stored, for a stored one would be found above and the file never tried
    // again.
    if (!p.isNull())
        pictureSlots().insert(fileName, p);
    return p;
}

namespace {
class LazyPictureEngine : public QIconEngine {
public:
    explicit LazyPictureEngine(const QString& fileName) : m_fileName(fileName) {}
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        loaded().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return loaded().pixmap(size, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return loaded().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return loaded().availableSizes(mode, state);
    }
    // Even this question reads the file, since only the loaded picture can answer it.
    bool isNull() override { return loaded().isNull(); }
    // The copy takes the name alone and finds an already loaded picture through get().
    QIconEngine* clone() const override { return new LazyPictureEngine(m_fileName); }
    QString key() const override { return QStringLiteral("LazyPictureEngine"); }

private:
    const QIcon& loaded()
    {
        if (m_icon.isNull())
            m_icon = QIcon(get(m_fileName));
        return m_icon;
    }
    QString m_fileName;
    QIcon m_icon;
};
} // namespace

QIcon icon(const QString& fileName)
{
    // The QIcon takes ownership of the engine.
    return QIcon(new LazyPictureEngine(fileName));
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
    // The slots are keyed by file name without the folder, so "print.png" from the old folder
    // would otherwise still be returned.
    pictureSlots().clear();
}

} // namespace NamedPictures

#define ZEL_DEFINE_PICTURE(fn, file)                                                          \
    QPixmap fn() { return NamedPictures::get(QStringLiteral(file)); }
ZEL_NAMED_PICTURES(ZEL_DEFINE_PICTURE)
#undef ZEL_DEFINE_PICTURE
