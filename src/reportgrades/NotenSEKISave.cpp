// The SEK I window: saving the course list file with the grades, loading another, closing.
#include "reportgrades/NotenSEKI.h"

#include "reportgrades/KursDatei.h"
#include "reportgrades/ListeOhneSchueler.h"
#include "reportgrades/ReportSave.h"
#include "reportgrades/SekiSave.h"

#include "app/App.h"
#include "app/WindowClose.h"
#include "controls/AutoButton.h"
#include "core/CurrentCourse.h"
#include "core/CourseSave.h"
#include "core/globalsModule.h"
#include "platform/Dialogs.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>

namespace gm = globalsModule;

void NotenSEKI::export_Action() { Sichern(); }

bool NotenSEKI::Sichern()
{
    ui.Listb->commitEdit();
    bool beide = false;
    if (!ReportSave::sichern(m_shown, zuSichern(), ui.verschlu->isChecked(), m_kopfBasis, &beide))
        return false;
    if (beide)
        Dateneintrag(); // the file as written holds the other side's changes too
    m_kopfBasis = kopfJetzt();
    setSaved(true);
    return true;
}

void NotenSEKI::Import_Action()
{
    if (!KursDatei::neuLaden(ui.Listb, [this] { return sicher(); }, [this] { return Sichern(); }, fenster(),
            [this] { return ungesichert(); }))
        return;
    showReadList(false);
}

// A list just read (from a file or the clipboard) becomes the window's course and fills it.
void NotenSEKI::showReadList(bool fromClipboard)
{
    // A clipboard list is plain; the box shows what the save writes.
    ui.verschlu->setChecked(CurrentCourse::verschluesselt());
    takeCourse();
    Schulform1(); // the school form of the list just read
    if (KursDatei::andereStufe(m_shown.kurs, fenster()))
        Dialogs::msgBox(QStringLiteral("Die Liste ist nicht für die Sekundarstufe I vorgesehen."));
    Dateneintrag();
    ui.Import->setEnabled(true);
    // A list without students leaves the table empty: said, and with nothing in it to save.
    const bool ohneSchueler = ListeOhneSchueler::gesagt(m_shown);
    setSaved(!fromClipboard || ohneSchueler);
}

// ---- closing ------------------------------------------------------------------------------

bool NotenSEKI::saveCheck()
{
    setWindowFilePath(m_shown.datei);
    return App::mayClose({ ui.Listb }, [this] { return sicher(); }, [this] { return Sichern(); },
        [this] { return ungesichert(); });
}

void NotenSEKI::closeEvent(QCloseEvent* e)
{
    App::closeIf(e, QStringLiteral("NotenSEKI"), [this] { return saveCheck(); });
}

void NotenSEKI::Ausgang1_Action() { close(); }
