/*
 * Checks a path in two steps and shows a message box for the first that fails.
 */
#include "app/FolderCheck.h"

#include "platform/Dialogs.h"

#include <QFileInfo>

namespace FolderCheck {

bool PruefePfad(const QString& path)
{
    if (path.isEmpty()) {
        Dialogs::msgBox(QStringLiteral(
            "Der Pfad zu den Listen ist dem Programm nicht bekannt. Bitte geben Sie ihn zuerst in "
            "'Einstellungen - Pfadeinstellungen' ein."));
        return false;
    }
    // isDir() is false for a missing path and for a plain file alike, so both get this message.
    if (!QFileInfo(path).isDir()) {
        Dialogs::msgBox(QStringLiteral(
            "Der Ordner mit den Listen existiert nicht. Bitte geben Sie den Pfad ihn in "
            "'Einstellungen - Pfadeinstellungen' neu ein."));
        return false;
    }
    return true;
}

} // namespace FolderCheck
