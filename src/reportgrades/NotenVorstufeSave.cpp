// The Vorstufe window: saving the course list file with the grades, loading another, closing.
#include "reportgrades/NotenVorstufe.h"

#include "reportgrades/KursDatei.h"
#include "reportgrades/ListeOhneSchueler.h"
#include "reportgrades/ReportSave.h"
#include "reportgrades/VorstufeSave.h"

#include "app/App.h"
#include "app/WindowClose.h"
#include "core/CurrentCourse.h"
#include "core/CourseSave.h"
#include "core/globalsModule.h"

#include <QCheckBox>
#include <QCloseEvent>

namespace gm = globalsModule;

// ---- saving -------------------------------------------------------------------------------

bool NotenVorstufe::Sichern()
{
    ui.Listb->commitEdit();
    if (!wochenstundenGeprueft(QStringLiteral("Die Liste wird nicht gesichert.")))
        return false;
    bool beide = false;
    if (!ReportSave::sichern(m_shown, zuSichern(), ui.verschlu->isChecked(), m_kopfBasis, &beide))
        return false;
    if (beide)
        Dateneintrag(); // the file as written holds the other side's changes too
    m_kopfBasis = kopfJetzt();
    setSaved(true);
    return true;
}

// ---- loading a course list ----------------------------------------------------------------

void NotenVorstufe::Import_Action()
{
    if (!KursDatei::neuLaden(ui.Listb, [this] { return sicher(); }, [this] { return Sichern(); }, fenster(),
            [this] { return ungesichert(); }))
        return;
    m_shown = ShownCourse::nimmAktuellen();
    warnLevel();
    geladen(false);
}

void NotenVorstufe::geladen(bool ausClipboard)
{
    showHint();
    ui.verschlu->setChecked(CurrentCourse::verschluesselt());
    // A list without students empties the table: no row of the list before stays to be saved.
    Dateneintrag();
    // A list from the clipboard has no file yet; one without students is said and holds
    // nothing to save.
    const bool ohneSchueler = ListeOhneSchueler::gesagt(m_shown);
    setSaved(!ausClipboard || ohneSchueler);
}

// ---- closing ------------------------------------------------------------------------------

void NotenVorstufe::closeEvent(QCloseEvent* e)
{
    App::closeIf(e, QStringLiteral("NotenVorstufe"), [this] {
        setWindowFilePath(m_shown.datei);
        return App::mayClose({ ui.Listb }, [this] { return sicher(); }, [this] { return Sichern(); },
        [this] { return ungesichert(); });
    });
}

void NotenVorstufe::Ausgang1_Action()
{
    if (!App::endEdits({ ui.Listb }))
        return;
    if (!sicher()) {
        // "Daten sichern" here keeps the window open; the save button saves.
        if (App::frageEnde(ungesichert()) != App::Ende::Schliessen)
            return;
        m_saved = true;
    }
    close();
}
