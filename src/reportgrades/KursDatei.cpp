#include "reportgrades/KursDatei.h"

#include "core/Kurs.h"
#include "core/globalsModule.h"
#include "platform/Dialogs.h"

#include <QDir>

namespace gm = globalsModule;

namespace KursDatei
{

bool neuLaden(bool gesichert)
{
    if (!gesichert) {
        const QString a = Dialogs::ask(QStringLiteral("Wollen Sie wirklich neu laden?"),
            QStringLiteral("Nicht gesicherte Daten gehen verloren."),
            { QStringLiteral("Import"), QStringLiteral("Abbruch") }, 0, 1);
        if (a != QLatin1String("Import"))
            return false;
    }
    return gm::LeseDaten(QStringLiteral("UTF-8"), QString());
}

void alsAktuell(const QString& pfad, const QString& ordner, const QString& name)
{
    gm::pfad = QDir::toNativeSeparators(pfad);
    gm::Ordner = QDir::toNativeSeparators(ordner);
    gm::NotendateiName = name;
    gm::ListeUnvollstaendig = false;
}

} // namespace KursDatei
