#pragma once
// Student photos: JPEG files named by the photo key in the folder "Bilder" beside the program.
#include <QImage>
#include <QString>
#include <QStringList>

namespace KursFotos {

// The picture scaled to 96 pixels on its longer side (cut, not rounded; at least 1 pixel).
QImage thumbnail(const QImage& img);
// Path of the photo file of a key.
QString path(const QString& key);
// Writes the picture as the key's photo, creating the folder; "" on success, else the reason.
QString save(const QString& key, const QImage& img);

// The students of `names` ("Surname, First"), but the one at `own`, whose photo file is the
// one of `key`: their key is it, or differs only in case (one file where names do not tell
// case apart). "van Beispiel, Anna" and "vanBeispiel, Anna" share one; empty when none.
QStringList sharingFile(const QString& key, const QStringList& names, int own);
// Says that the students share one photo file, naming them and the file, when they do; true
// then.
bool tellSharedFile(const QString& key, const QStringList& names, int own);
// The first of `names` whose key is `key`; -1 when none.
int rowOf(const QString& key, const QStringList& names);

} // namespace KursFotos
