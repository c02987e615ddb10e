#pragma once
// Small shared helpers: photo thumbnails, per-student file names, subject short names, folder items.
#include <QImage>
#include <QString>
#include <QStringList>

namespace globalsModule {

QImage GetThumbnail(const QImage& picture);
QString NameFuerSchDat(const QString& surname, const QString& firstName);
QString HoleFachkuerzel(const QString& subject);
// The short code of a subject named by its name: the code of the subject list's item of that
// name (Faecher, "Mat: Mathematik"), else HoleFachkuerzel's; "" for a subject neither knows.
QString FachkuerzelZumNamen(const QString& subject);
QStringList ItemNames(const QString& folder, bool files, bool folders);
bool korrekteZahlBoolean(QString& text);

} // namespace globalsModule
