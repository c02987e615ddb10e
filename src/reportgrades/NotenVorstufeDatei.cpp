// The Vorstufe window's exchange: saving the course list, loading another, the clipboard both
// ways, the class-test and half-year list imports, closing.
#include "reportgrades/NotenVorstufe.h"

#include "reportgrades/KursDatei.h"
#include "reportgrades/VorstufeImport.h"
#include "reportgrades/VorstufeSave.h"
#include "reportgrades/VorstufeTable.h"

#include "app/App.h"
#include "core/ListFile.h"
#include "core/globalsModule.h"
#include "platform/Dialogs.h"
#include "platform/FileIO.h"
#include "platform/ProgramFolder.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>

namespace gm = globalsModule;

namespace {

// Moves the grade list between the table, course files and the clipboard, and decides on closing
// whether unsaved work may be dropped. Saving and copying first commit the open cell and take the
// controls over into m_kurs, then build their output from both. A load reads the new list first,
// then takes it as the window's course and lets geladen() refill the table. The two grade imports
// write into the existing table instead. m_sicher ties these paths together: a save or file load
// sets it, and the close handlers read it.
const QString kFormat = QStringLiteral("Liste kann nicht gelesen werden. Falsches Format.");

} // namespace

// ---- saving -------------------------------------------------------------------------------

bool NotenVorstufe::Sichern()
{
    ui.Listb->commitEdit();
    DatenUebernehmen();
    VorstufeSave::Request req;
    req.datei = m_datei;
    req.vonClipboard = m_clipIn;
    req.verschluesselt = ui.verschlu->isChecked();
    req.lineEnd = ListFile::lineEnd();
    const std::optional<QString> written = VorstufeSave::sichern(m_kurs, *ui.Listb, rowTags(), req);
    // Without a written file the method stops here, so path, header line and saved state stay as
    // they were and the caller gets false.
    if (!written)
        return false;
    const QFileInfo fi(*written);
    m_datei = *written;
    // The header line kept as read now matches the file just written.
    m_kurs.KopfzeileGelesen = VorstufeSave::kopfzeile(m_kurs);
    m_kurs.looksIncomplete = false;
    // Only the window that owns the current course may change the program-wide current file;
    // otherwise saving would redirect another course.
    if (m_ownsCurrent)
        KursDatei::alsAktuell(*written, fi.absolutePath(), fi.fileName());
    m_sicher = true;
    return true;
}

// ---- loading a course list ----------------------------------------------------------------

void NotenVorstufe::Import_Action()
{
    // On false the window keeps its list and its saved state.
    if (!KursDatei::neuLaden(m_sicher))
        return;
    gm::clipIn = false;
    takeCourse();
    warnLevel();
    geladen(false);
}

// ---- clipboard ----------------------------------------------------------------------------

void NotenVorstufe::clipb()
{
    ui.Listb->commitEdit();
    DatenUebernehmen();
    QApplication::clipboard()->setText(
        VorstufeSave::clipboardText(m_kurs, *ui.Listb, rowTags(), ListFile::lineEnd()));
    // m_sicher stays untouched: a copy on the clipboard does not count as a save.
    gm::clip = true;
}

void NotenVorstufe::ClipImp_Action()
{
    const QString a = Dialogs::ask(QStringLiteral("Wollen Sie eine Liste aus dem Clipboard laden?"),
        QStringLiteral("Wenn Sie gerade an einer Liste arbeiten, wird diese überschrieben."),
        { QStringLiteral("Laden"), QStringLiteral("Abbruch") }, 0, 1);
    // The answer is compared with the button's text, so label and comparison must change together.
    if (a != QLatin1String("Laden"))
        return;
    // A failed read returns before takeCourse(), so the window keeps its present course.
    if (!gm::LeseDatenClip(QStringLiteral("UTF-8"), QString()))
        return;
    gm::clipIn = true;
    takeCourse();
    // A clipboard list has no file name: its stage comes from header field 3.
    const auto stufe
        = VorstufeTable::stufeAusFeld(Kopfzeile::lies(m_kurs.KopfzeileGelesen)[KopfFeld::Stufe]);
    if (stufe) {
        VorstufeTable::setzeStufe(m_kurs, *stufe);
        // The globals get the same stage as the window's course, and the level check runs only
        // after both agree. If field 3 gives no stage, all of this is skipped.
        gm::StufeKurz = m_kurs.StufeKurz;
        gm::stufe = m_kurs.stufe;
        gm::SEKI = m_kurs.SEKI;
        gm::vorstuf = m_kurs.vorstuf;
        gm::VoJa = m_kurs.VoJa;
        warnLevel();
    }
    geladen(true);
}

void NotenVorstufe::geladen(bool ausClipboard)
{
    showHint();
    ui.verschlu->setChecked(gm::verschluesselt);
    // A list without students empties the table: no row of the list before stays to be saved.
    Dateneintrag();
    // A list from the clipboard has no file yet.
    m_sicher = !ausClipboard;
    // Goes into the save request as vonClipboard.
    m_clipIn = ausClipboard;
}

// ---- class-test import --------------------------------------------------------------------

void NotenVorstufe::BevelButton1_Action()
{
    std::array<bool, 8> ticks {};
    for (std::size_t i = 0; i < ticks.size(); ++i)
        ticks[i] = ui.Check[i]->isChecked();
    const int col = VorstufeImport::klausurSpalte(ticks);
    if (col < 0) {
        Dialogs::msgBox(QStringLiteral("Bitte die Spalte für die Klausur kennzeichnen."));
        return;
    }
    // The dialog starts in the folder of the window's own file, else in that of gm::pfad, else in
    // the program folder.
    const QString start = !m_datei.isEmpty() ? QFileInfo(m_datei).absolutePath()
        : !gm::pfad.isEmpty()                ? QFileInfo(QDir::fromNativeSeparators(gm::pfad)).absolutePath()
                                             : ProgramFolder::path();
    const QString file = Dialogs::openFile(QStringLiteral("Wählen Sie die Klausurdatei mit den Noten"), start);
    if (file.isEmpty())
        return;
    bool ok = false;
    const QByteArray data = FileIO::readBytes(file, &ok);
    if (!ok) {
        Dialogs::msgBox(kFormat);
        return;
    }
    // Closes the open cell before the import writes, so its typed text cannot land on top of an
    // imported grade.
    ui.Listb->commitEdit();
    if (VorstufeImport::klausur(*ui.Listb, data, col))
        markUnsaved();
}

// ---- half-year list import ----------------------------------------------------------------

void NotenVorstufe::impor1_Action()
{
    // PfadHj is used as a folder as it stands, whereas gm::pfad above is first cut down to its
    // folder.
    const QString start = gm::PfadHj.isEmpty() ? ProgramFolder::path() : QDir::fromNativeSeparators(gm::PfadHj);
    const QString file = Dialogs::openFile(QStringLiteral("Wählen Sie die Datei mit den Halbjahresnoten"), start);
    if (file.isEmpty())
        return;
    bool ok = false;
    const QByteArray data = FileIO::readBytes(file, &ok);
    if (!ok) {
        Dialogs::msgBox(kFormat);
        return;
    }
    ui.Listb->commitEdit();
    // Any half-year other than 2 counts as the first, so a value of 0 gives 1.
    const int hj = m_kurs.Hj == 2 ? 2 : 1;
    const std::optional<QString> gewicht = VorstufeImport::halbjahr(*ui.Listb, m_kurs, rowTags(), data, hj, mode());
    if (!gewicht)
        return;
    ui.gewicht->setText(*gewicht);
    markUnsaved();
}

// ---- closing ------------------------------------------------------------------------------

void NotenVorstufe::closeEvent(QCloseEvent* e)
{
    // Committed before m_sicher is read, so a last typed grade still counts in the close question.
    ui.Listb->commitEdit();
    if (App::mayClose(m_sicher, [this] { return Sichern(); }))
        e->accept();
    else
        e->ignore();
}

void NotenVorstufe::Ausgang1_Action()
{
    ui.Listb->commitEdit();
    if (!m_sicher) {
        // "Daten sichern" here keeps the window open; the save button saves.
        if (!App::ConfirmEnde())
            return;
        // close() leads to closeEvent(), which reads m_sicher again; without this the user would
        // be asked a second time.
        m_sicher = true;
    }
    close();
}
