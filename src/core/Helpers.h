#pragma once
// Small shared helpers: photo thumbnails, per-student file names, subject short names, folder items.
#include <QImage>
#include <QString>
#include <QStringList>

namespace globalsModule {

QImage GetThumbnail(const QImage& picture);
// Photo key of a student name "Surname, First": surname and the first three letters of the
// first name, safe as a file-name part.
QString BildSchluessel(const QString& studentName);
QString NameFuerSchDat(const QString& surname, const QString& firstName);
QString HoleFachkuerzel(const QString& subject);
QStringList ItemNames(const QString& folder, bool files, bool folders);
bool korrekteZahlBoolean(QString& text);

} // namespace globalsModule
