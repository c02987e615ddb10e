#include "courses/KursKern.h"

#include "app/WindowHelpers.h"
#include "core/Cipher.h"
#include "core/CourseListFile.h"
#include "core/CourseLoad.h"
#include "core/globalsModule.h"

#include <QDir>
#include <QFileInfo>

namespace gm = globalsModule;

namespace KursKern {

QString faecher(int i) { return gm::Faecher.value(i); }

Datei leseStill(const QString& file, const QString& encoding, const Kurs& vorher)
{
    const CourseList::Datei r = CourseList::leseDatei(file, encoding, vorher);
    Datei d;
    if (!r.gelesen)
        return d;
    d.zeilen = r.zeilen;
    d.zeilenende = r.zeilenende;
    d.kurs = r.kurs;
    d.gelesen = true;
    return d;
}

QString vorhandeneDatei(const QString& path)
{
    if (path.isEmpty())
        return {};
    const QFileInfo fi(QDir::fromNativeSeparators(path));
    return fi.isFile() ? fi.absoluteFilePath() : QString();
}

bool seki(const QString& stufeKurz)
{
    static const QStringList codes = { "05", "06", "07", "08", "09", "10" };
    return stufeKurz.isEmpty() ? gm::SEKI : codes.contains(stufeKurz);
}

QString neuerOrdner(const QString& stufeKurz) { return gm::KurslistenOrdner(seki(stufeKurz)); }

QString fileNameKorrekt(const QString& name, bool enciphered)
{
    QString n = name;
    gm::FileNameKorrekt(n, enciphered);
    return n;
}

void windowToCenter(QWidget* w) { WindowHelpers::WindowToCenter(w); }

} // namespace KursKern
