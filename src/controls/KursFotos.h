#pragma once
// Student photos: JPEG files named by the photo key in the folder "Bilder" beside the program.
#include <QImage>
#include <QString>

namespace KursFotos {

// The picture scaled to 96 pixels on its longer side (cut, not rounded; at least 1 pixel).
QImage thumbnail(const QImage& img);
// Path of the photo file of a key.
QString path(const QString& key);
// Writes the picture as the key's photo, creating the folder; "" on success, else the reason.
QString save(const QString& key, const QImage& img);

} // namespace KursFotos
