#include "courses/KursKern.h"

#include "app/FileTypes.h"
#include "app/WindowHelpers.h"
#include "core/Cipher.h"
#include "core/CourseListFile.h"
#include "core/CourseLoad.h"
#include "core/globalsModule.h"

#include "platform/Dialogs.h"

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

QString waehleKursliste()
{
    // The reader's own start: beside the list folder of the stage, else beside the list
    // loaded last, else the standard folder.
    QString ref = gm::pfad;
    if (gm::SEKI && !gm::PfadNoten.isEmpty())
        ref = gm::PfadNoten;
    else if (!gm::SEKI && !gm::PfadNotenSEKII.isEmpty())
        ref = gm::PfadNotenSEKII;
    const QString folder
        = ref.isEmpty() ? gm::PfadStandard : QFileInfo(QDir::cleanPath(ref)).absolutePath();
    return Dialogs::openFile(
        QStringLiteral("Wählen Sie eine Kursliste"), folder, FileTypes::Text().filter());
}

bool leseDaten(const QString& encoding, const QString& file) { return gm::LeseDaten(encoding, file); }

QString vorhandeneDatei(const QString& path)
{
    if (path.isEmpty())
        return {};
    const QFileInfo fi(QDir::fromNativeSeparators(path));
    return fi.isFile() ? fi.absoluteFilePath() : QString();
}

QString pfadOrdner()
{
    if (gm::pfad.isEmpty())
        return {};
    const QFileInfo fi(gm::pfad);
    return fi.isDir() ? fi.absoluteFilePath() : fi.absolutePath();
}

QString fileNameKorrekt(const QString& name, bool enciphered)
{
    QString n = name;
    gm::FileNameKorrekt(n, enciphered);
    return n;
}

void windowToCenter(QWidget* w) { WindowHelpers::WindowToCenter(w); }

} // namespace KursKern
