// Small shared helpers: window placement, photos, per-student file names, subject short names.
#include "core/Kurs.h"
#include "core/ZensurenDat.h"
#include "core/globalsModule.h"

#include "platform/ProgramFolder.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

namespace globalsModule {

namespace {
void center(QWidget* w, int reserve)
{
    if (!w)
        return;
    const auto screens = QGuiApplication::screens();
    if (screens.isEmpty())
        return;
    const QRect avail = screens.first()->availableGeometry();
    const int x = int((double(avail.width()) - w->width() - reserve) / 2.0);
    const int y = int((double(avail.height()) - w->height()) / 2.0);
    w->move(x, y);
}
} // namespace

void WindowToCenter(QWidget* w)
{
    center(w, 0);
}

void WindowToCenter1(QWidget* w)
{
    center(w, 130); // the print-settings palette beside the window
}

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
    QImage thumb(std::max(tw, 1), std::max(th, 1), QImage::Format_ARGB32);
    thumb.fill(Qt::transparent);
    QPainter p(&thumb);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRect(0, 0, thumb.width(), thumb.height()), picture);
    return thumb;
}

void SchuelerBild(QLabel* well, const QString& key)
{
    if (!well)
        return;
    well->clear();
    const QString safe = FileIO::sanitizeFileName(key);
    if (safe.isEmpty())
        return;
    const QString folder = ProgramFolder::file(QStringLiteral("Bilder"));
    if (!QFileInfo(folder).isDir())
        return;
    // Only the student's own photo: a shortened key could name another student's picture.
    const QString file = folder + u'/' + safe + QStringLiteral(".jpg");
    if (!QFileInfo(file).isFile())
        return;
    const QImage thumb = GetThumbnail(QImage(file));
    if (thumb.isNull())
        return;
    well->setPixmap(QPixmap::fromImage(thumb));
    well->update();
}

QString BildSchluessel(const QString& studentName)
{
    const int comma = int(studentName.indexOf(u','));
    return comma >= 0 ? fotoSchluessel(studentName.left(comma), studentName.mid(comma + 1))
                      : fotoSchluessel(studentName, QString());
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
        const bool isFolder = e.isDir() && !e.isSymLink();
        if ((files && !isFolder) || (folders && isFolder))
            names << e.fileName();
    }
    return names;
}

bool korrekteZahlBoolean(QString& text)
{
    return ZensurenDat::korrekteZahlBoolean(text);
}

} // namespace globalsModule
