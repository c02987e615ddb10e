// The Vorstufe window's exchange: the clipboard both ways and the imports of class-test and
// half-year lists into the grade table.
#include "reportgrades/KursDatei.h"
#include "reportgrades/NotenVorstufe.h"

#include "reportgrades/VorstufeImport.h"
#include "reportgrades/VorstufeSave.h"
#include "reportgrades/VorstufeTable.h"

#include "core/CourseLoad.h"
#include "core/CurrentCourse.h"
#include "core/ListFile.h"
#include "core/globalsModule.h"
#include "platform/Dialogs.h"
#include "platform/Encodings.h"
#include "platform/FileIO.h"
#include "platform/ProgramFolder.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QCheckBox>
#include <QLineEdit>

#include <optional>

namespace gm = globalsModule;

namespace {

const QString kFormat = QStringLiteral("Liste kann nicht gelesen werden. Falsches Format.");

// The bytes of a file the teacher picks (title, starting in start); nothing when none was
// picked, or, after the message, when it cannot be read.
std::optional<QByteArray> readPicked(const QString& title, const QString& start, QString& file)
{
    file = Dialogs::openFile(title, start);
    if (file.isEmpty())
        return std::nullopt;
    bool ok = false;
    QByteArray data = FileIO::readBytes(file, &ok);
    if (!ok) {
        Dialogs::msgBox(kFormat);
        return std::nullopt;
    }
    return data;
}

} // namespace

// ---- clipboard ----------------------------------------------------------------------------

void NotenVorstufe::clipb()
{
    ui.Listb->commitEdit();
    DatenUebernehmen();
    QApplication::clipboard()->setText(
        VorstufeSave::clipboardText(m_shown.kurs, *ui.Listb, rowTags(), ListFile::lineEnd()));
    gm::clip = true;
}

void NotenVorstufe::ClipImp_Action()
{
    if (!KursDatei::ausZwischenablageLaden())
        return;
    m_shown = ShownCourse::nimmAktuellen();
    // A clipboard list has no file name: its stage comes from header field 3, and the
    // completed course is the current clipboard list.
    const auto stufe
        = VorstufeTable::stufeAusFeld(Kopfzeile::lies(m_shown.kurs.KopfzeileGelesen)[KopfFeld::Stufe]);
    if (stufe) {
        VorstufeTable::setzeStufe(m_shown.kurs, *stufe);
        CurrentCourse::ausZwischenablage(m_shown.kurs);
        m_shown = ShownCourse::nimmAktuellen();
        warnLevel();
    }
    geladen(true);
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
    const QString start = !m_shown.datei.isEmpty() ? QFileInfo(m_shown.datei).absolutePath()
        : !gm::pfad.isEmpty()                ? QFileInfo(QDir::fromNativeSeparators(gm::pfad)).absolutePath()
                                             : ProgramFolder::path();
    QString file;
    const std::optional<QByteArray> data
        = readPicked(QStringLiteral("Wählen Sie die Klausurdatei mit den Noten"), start, file);
    if (!data)
        return;
    const Encodings::ListSource from(QFileInfo(file).fileName(), Encodings::ListSource::Use::ReadOnly);
    ui.Listb->commitEdit();
    if (VorstufeImport::klausur(*ui.Listb, *data, col, mode()))
        markUnsaved();
}

// ---- half-year list import ----------------------------------------------------------------

void NotenVorstufe::impor1_Action()
{
    const QString start = gm::PfadHj.isEmpty() ? ProgramFolder::path() : QDir::fromNativeSeparators(gm::PfadHj);
    QString file;
    const std::optional<QByteArray> data
        = readPicked(QStringLiteral("Wählen Sie die Datei mit den Halbjahresnoten"), start, file);
    if (!data)
        return;
    const Encodings::ListSource from(QFileInfo(file).fileName(), Encodings::ListSource::Use::ReadOnly);
    ui.Listb->commitEdit();
    const int hj = m_shown.kurs.Hj == 2 ? 2 : 1;
    const std::optional<QString> gewicht = VorstufeImport::halbjahr(*ui.Listb, m_shown.kurs, rowTags(), *data, hj, mode());
    if (!gewicht)
        return;
    ui.gewicht->setText(*gewicht);
    markUnsaved();
}
