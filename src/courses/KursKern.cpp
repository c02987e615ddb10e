/*
 * Passes calls on to the global module, the stage table and the window helpers without keeping
 * state; the decisions made here are what an empty path or stage code gives.
 */
#include "courses/KursKern.h"

#include "app/WindowHelpers.h"
#include "core/Cipher.h"
#include "core/CourseLoad.h"
#include "core/Stufen.h"
#include "core/globalsModule.h"

#include <QDir>
#include <QFileInfo>

namespace gm = globalsModule;

namespace KursKern {

QString faecher(int i) { return gm::Faecher.value(i); }

QString vorhandeneDatei(const QString& path)
{
    if (path.isEmpty())
        return {};
    const QFileInfo fi(QDir::fromNativeSeparators(path));
    // A folder of that name gives "" too, since isFile accepts files only.
    return fi.isFile() ? fi.absoluteFilePath() : QString();
}

bool seki(const QString& stufeKurz, bool sonst)
{
    return stufeKurz.isEmpty() ? sonst : Stufen::seki(stufeKurz);
}

QString neuerOrdner(const QString& stufeKurz, bool sonst)
{
    return gm::KurslistenOrdner(seki(stufeKurz, sonst));
}

QString fileNameKorrekt(const QString& name, bool enciphered)
{
    QString n = name;
    // The global routine changes its argument in place, hence the copy.
    gm::FileNameKorrekt(n, enciphered);
    return n;
}

void windowToCenter(QWidget* w) { WindowHelpers::WindowToCenter(w); }

} // namespace KursKern
