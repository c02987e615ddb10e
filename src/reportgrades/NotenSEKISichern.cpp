// The SEK I window: saving the course list file with the grades, loading another, closing.
#include "reportgrades/NotenSEKI.h"

#include "reportgrades/KursDatei.h"
#include "reportgrades/SekiSave.h"

#include "app/App.h"
#include "app/AutoButton.h"
#include "core/CourseList.h"
#include "core/ListFile.h"
#include "core/globalsModule.h"
#include "platform/Dialogs.h"
#include "platform/ProgramFolder.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>

namespace gm = globalsModule;

void NotenSEKI::export_Action() { Sichern(); }

// Gathers what the writer needs in one Sicherung and leaves the writing to CourseList::sichern. If
// that gives no file name, the method returns false and the window's file, header and saved mark
// stay as they were.
bool NotenSEKI::Sichern()
{
    ui.Listb->commitEdit();
    DatenUebernehmen();
    CourseList::Sicherung s;
    s.datei = m_datei;
    // A list from the clipboard has no file yet: the teacher's abbreviation is unknown.
    s.ausZwischenablage = m_hasCourse && m_datei.isEmpty();
    s.zwischenablageName = CourseList::zwischenablageName(m_kurs);
    // A clipboard list goes to the grades folder if one is set, and to the program folder
    // otherwise. The setting is stored with native separators, which QDir turns into "/".
    s.ordner = s.ausZwischenablage && !gm::PfadNoten.isEmpty()
        ? QDir::fromNativeSeparators(gm::PfadNoten)
        : ProgramFolder::path();
    s.verschluesselt = ui.verschlu->isChecked();
    s.unvollstaendig = m_kurs.looksIncomplete;
    s.kopf = SekiSave::kopfzeile(m_kurs);
    s.zeilen = SekiSave::schuelerzeilen(m_kurs, *ui.Listb, rowTags());
    s.lineEnd = ListFile::lineEnd();
    const std::optional<QString> written = CourseList::sichern(s);
    if (!written)
        return false;
    const QFileInfo fi(*written);
    // Taken over only after a successful write. A clipboard list has a file from now on, so its
    // next save finds ausZwischenablage false.
    m_datei = *written;
    m_kurs.KopfzeileGelesen = s.kopf;
    m_kurs.looksIncomplete = false;
    // The program-wide current course follows the new file only if this window owns it.
    if (m_ownsCurrent)
        KursDatei::alsAktuell(*written, fi.absolutePath(), fi.fileName());
    m_sicher = true;
    return true;
}

void NotenSEKI::Import_Action()
{
    if (!KursDatei::neuLaden(m_sicher))
        return;
    gm::clipIn = false;
    m_hasCourse = false;
    Schulform1();
    // The message does not stop the loading; the list is shown all the same.
    if (!gm::SEKI)
        Dialogs::msgBox(QStringLiteral("Die Liste ist nicht für die Sekundarstufe I vorgesehen."));
    ui.verschlu->setChecked(gm::verschluesselt);
    takeCourse();
    Dateneintrag(); // a list without students empties the table
    ui.Import->setEnabled(true);
    m_sicher = true;
}

// ---- closing ------------------------------------------------------------------------------

bool NotenSEKI::saveCheck()
{
    ui.Listb->commitEdit();
    return App::mayClose(m_sicher, [this] { return Sichern(); });
}

void NotenSEKI::closeEvent(QCloseEvent* e)
{
    if (saveCheck())
        e->accept();
    else
        e->ignore();
}

// close() sends a close event, so this way out passes through saveCheck as well.
void NotenSEKI::Ausgang1_Action() { close(); }
