/*
 * Takes an exam window from the choice of its list to the close. folderKnown stops an opening
 * without a folder setting, and listToOpen settles which list is read, a path handed over taking
 * precedence over the dialog. At the close, closeIf gives App the question together with the
 * window's callbacks, and ungesichert can supply the lines that name what is unsaved. No state is
 * kept here: it comes in as texts, stamps and callbacks.
 */
#include "exams/ExamWindow.h"

#include "app/App.h"
#include "app/FileTypes.h"
#include "app/WindowClose.h"
#include "core/FileStamp.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"

#include <QFileInfo>

namespace ExamWindow
{

bool folderKnown(const QString& folder)
{
    if (!folder.isEmpty())
        return true;
    Dialogs::msgBox(QStringLiteral(
        "Der Pfad zum Ordner mit den Prüfungslisten ist noch nicht festgelegt. Bitte legen Sie "
        "den Pfad zuvor in 'Einstellungen - Pfadeinstellungen' fest."));
    return false;
}

Choice listToOpen(const QString& handed, const QString& title, const QString& folder)
{
    Choice c;
    if (!handed.isEmpty()) {
        // Set even when the path proves to be no file, so the caller can tell a failed handover
        // from a cancelled dialog; both leave file empty.
        c.handedOver = true;
        if (QFileInfo(handed).isFile())
            c.file = handed;
        else if (!QFileInfo::exists(handed))
            Dialogs::msgBox(SaveCheck::listGoneText(handed));
        return c;
    }
    c.file = Dialogs::openFile(title, folder, FileTypes::Text().filter());
    return c;
}

void closeIf(QCloseEvent* e, const QString& name, Grid* table, const std::function<bool()>& saved,
    const std::function<bool()>& save, const std::function<QStringList()>& was)
{
    App::closeIf(e, name, [&] { return App::mayClose({ table }, saved, save, was); });
}

QStringList ungesichert(const QString& stand, const QString& jetzt, const ListDiff::Felder& felder,
    const FileStamp& read)
{
    QStringList out;
    if (!stand.isEmpty()) {
        // the first line is the form (plain or enciphered), the list's lines follow
        QStringList vorher = stand.split(u'\n'), nun = jetzt.split(u'\n');
        // If only the form line differs and jetzt's is "1", the single entry is the switch to the
        // enciphered form; the remaining lines are compared without it.
        const QString formVorher = vorher.takeFirst(), formNun = nun.takeFirst();
        if (formVorher != formNun)
            out << (formNun == QLatin1String("1")
                    ? QStringLiteral("Form der Datei: verschlüsselt statt unverschlüsselt")
                    : QStringLiteral("Form der Datei: unverschlüsselt statt verschlüsselt"));
        out << ListDiff::eigeneAenderungen(vorher, nun, felder);
    }
    if (read.isSet() && !read.unchanged())
        out << QStringLiteral("Die Datei wurde seitdem in einem anderen Fenster oder Programm geändert.");
    return out;
}

} // namespace ExamWindow
