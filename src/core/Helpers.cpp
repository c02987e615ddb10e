// Small shared helpers: photo thumbnails, per-student file names, subject short names, folder items.
#include "core/Helpers.h"

#include "core/GradeInput.h"
#include "core/Kurs.h"
#include "core/globalsModule.h"

#include "platform/FileIO.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QPainter>

namespace globalsModule {

// Scales the longer side to 96 pixels and the other in proportion: 400 x 300 becomes 96 x 72. A
// null picture gives a null image, which also keeps the divisions below away from zero.
QImage GetThumbnail(const QImage& picture)
{
    if (picture.isNull())
        return {};
    const double w = picture.width(), h = picture.height();
    int tw = 96, th = 96;
    if (h < w)
        th = int(h / w * 96.0);
    else
        tw = int(w / h * 96.0);
    // A very flat picture would round to nothing: 1000 x 5 gives a height of 0.48, cut to 0, so at
    // least one pixel is kept.
    QImage thumb(std::max(tw, 1), std::max(th, 1), QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, which would show through transparent parts of the
    // picture.
    thumb.fill(Qt::transparent);
    QPainter p(&thumb);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRect(0, 0, thumb.width(), thumb.height()), picture);
    return thumb;
}

QString NameFuerSchDat(const QString& surname, const QString& firstName)
{
    QString n = surname + firstName;
    n.remove(u' ');
    n.remove(u'.');
    return FileIO::sanitizeFileName(n) + QStringLiteral(".txt");
}

QString HoleFachkuerzel(const QString& subject)
{
    static const struct {
        const char* name;
        const char* abbr;
    } special[] = {{"Bildende Kunst", "Kun"},
                   {"Französisch", "Frz"},
                   {"Politik/Gesellschaft/Wirtschaft", "PGW"},
                   {"Naturwissenschaften/Technik", "NuT"},
                   {"Gesellschaftswissenschaften", "GWi"},
                   {"Arbeit und Beruf", "AuB"},
                   {"Rechtskunde", "Rek"}};
    for (const auto& s : special)
        if (subject.compare(QString::fromUtf8(s.name), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(s.abbr);
    static const QString list = QStringLiteral(
        "Englisch, Mathematik, Deutsch, Spanisch, Portugiesisch, Physik, Chemie, Biologie, Sport, "
        "Bildende Kunst, Theater, Informatik, Philosophie, Ethik, Religion, Psychologie, "
        "Russisch,Geschichte, Geographie, Musik, Chinesisch, Latein, Griechisch, Polnisch, "
        "Türkisch");
    if (!subject.isEmpty() && list.contains(subject, Qt::CaseInsensitive))
        return subject.left(3);
    return QStringLiteral("???");
}

QString FachkuerzelZumNamen(const QString& subject)
{
    const QString name = subject.trimmed();
    if (name.isEmpty())
        return {};
    for (const QString& item : Faecher)
        if (item.mid(5).trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return item.left(3);
    const QString guessed = HoleFachkuerzel(name);
    return guessed == QLatin1String("???") ? QString() : guessed;
}

// Lists one folder without its subfolders' contents, hidden items included, in no sorted order. An
// empty path, or one that is no folder, gives an empty list.
QStringList ItemNames(const QString& folder, bool files, bool folders)
{
    QStringList names;
    const QFileInfo root(folder);
    if (folder.isEmpty() || !root.isDir())
        return names;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        const QFileInfo e = it.fileInfo();
        // A link to a folder counts as a file, so it is listed with files and not with folders.
        const bool isFolder = e.isDir() && !e.isSymLink();
        if ((files && !isFolder) || (folders && isFolder))
            names << e.fileName();
    }
    return names;
}

// Forwards to the one implementation, so both namespaces follow the same rule.
bool korrekteZahlBoolean(QString& text)
{
    return ZensurenDat::korrekteZahlBoolean(text);
}

} // namespace globalsModule
