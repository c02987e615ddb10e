/*
 * Finds the installer for this platform near the program folder and starts it once the user agrees
 * and the program has quit. A table row gives the installer's name and the folder it may lie in.
 * Updateladen takes the row, lets find turn it into a full path, asks the user and then quits. A
 * step that yields nothing ends the launch before anything is started.
 */
#include "update/Installer.h"

#include "app/App.h"
#include "platform/Dialogs.h"
#include "platform/ProgramFolder.h"
#include "platform/Shell.h"

#include <QDir>
#include <QFileInfo>

namespace Installer {

namespace {
std::optional<Row> g_testRow;
bool g_testRowSet = false;

// name as a child of folder, a link followed to its target; "" when nothing is there.
QString lookUp(const QString& folder, const QString& name)
{
    if (folder.isEmpty() || name.isEmpty())
        return {};
    const QFileInfo fi(QDir(folder).filePath(name));
    if (!fi.exists()) // a dangling link does not exist either
        return {};
    // The canonical path follows links to the real file; should it come back empty, the plain
    // absolute path still names the entry that was found.
    const QString resolved = fi.canonicalFilePath();
    return resolved.isEmpty() ? fi.absoluteFilePath() : resolved;
}
} // namespace

const std::vector<Row>& table()
{
    // The order of the rows matters: rowForThisPlatform picks them by index, macOS at 0 and
    // Windows at 1.
    static const std::vector<Row> rows = {
        {QStringLiteral("macOS"), QStringLiteral("Zelmarant-InstallMac.App"), QStringLiteral("Zelmarant-InstallMac")},
        {QStringLiteral("Windows"), QStringLiteral("Zelmarant-Install.Exe"), QStringLiteral("Zelmarant-Install")},
    };
    return rows;
}

std::optional<Row> rowForThisPlatform()
{
    if (g_testRowSet)
        return g_testRow;
#if defined(Q_OS_MACOS)
    return table()[0];
#elif defined(Q_OS_WIN)
    return table()[1];
#else
    return std::nullopt;
#endif
}

void setRowForTests(std::optional<Row> row)
{
    g_testRow = std::move(row);
    // The flag follows the row, so passing nullopt switches back to the platform's own row.
    g_testRowSet = g_testRow.has_value();
}

QString find(const Row& row)
{
    QDir programFolder(ProgramFolder::path());
    if (!programFolder.cdUp())
        return {};
    const QString above = programFolder.absolutePath();
    // For a program in /Apps/Prog on Windows this tries /Apps/Zelmarant-Install.Exe first and then
    // /Apps/Zelmarant-Install/Zelmarant-Install.Exe.
    QString found = lookUp(above, row.name);
    if (found.isEmpty())
        found = lookUp(QDir(above).filePath(row.folder), row.name);
    return found;
}

void Updateladen()
{
    const std::optional<Installer::Row> row = Installer::rowForThisPlatform();
    if (!row) {
        Dialogs::msgBox(QStringLiteral("Für dieses System gibt es kein Installationsprogramm von 'Zelmarant'."),
                        QStringLiteral("Bitte installieren Sie die neue Version so, wie Sie das Programm "
                                       "installiert haben."));
        return;
    }
    const QString installer = Installer::find(*row);
    if (installer.isEmpty()) {
        Dialogs::msgBox(QStringLiteral("Das Installationsprogramm konnte nicht gefunden werden.\n"
                                       "'Der Ordner mit dem Installationsprogramm und der Ordner mit dem "
                                       "Programm 'Zelmarant' müssen in der selben Ebene liegen."));
        return;
    }
    const QString pressed = Dialogs::ask(
        QStringLiteral("Das Programm wird beendet und dieses Installationsprogramm gestartet:"),
        QDir::toNativeSeparators(installer), {QStringLiteral("Starten"), QStringLiteral("Abbruch")}, 0, 1);
    // The answer is compared with the button's text, so the two literals must stay the same.
    if (pressed != QLatin1String("Starten"))
        return;
    // Every window closes first (one with unsaved data asks); a window that stays open
    // keeps the program running and nothing is started.
    if (!App::quit())
        return;
    Shell::openDocument(installer);
}

} // namespace Installer
