// The Vorstufe window's exchange: the clipboard both ways and the imports of class-test and
// half-year lists into the grade table.
#include "reportgrades/HalbjahrDatei.h"
#include "reportgrades/KursDatei.h"
#include "reportgrades/NotenVorstufe.h"

#include "reportgrades/VorstufeImport.h"
#include "reportgrades/VorstufeSave.h"

#include "core/CourseLoad.h"
#include "core/CurrentCourse.h"
#include "core/ListFile.h"
#include "core/globalsModule.h"
#include "platform/Dialogs.h"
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

// ---- clipboard ----------------------------------------------------------------------------

void NotenVorstufe::clipb()
{
    ui.Listb->commitEdit();
    if (!wochenstundenGeprueft(QStringLiteral("Die Liste wird nicht in die Zwischenablage übertragen.")))
        return;
    DatenUebernehmen();
    QApplication::clipboard()->setText(
        VorstufeSave::clipboardText(m_shown.kurs, *ui.Listb, rowTags(), ListFile::lineEnd()));
    gm::clip = true;
}

void NotenVorstufe::ClipImp_Action()
{
    // A clipboard list has no file name: its stage comes from header field 3, as part of the load.
    bool mitStufe = false;
    const auto stufe = [&mitStufe](Kurs& k) {
        const auto s = k.stufeAusFeld(Kopfzeile::lies(k.KopfzeileGelesen)[KopfFeld::Stufe]);
        if (s) {
            k.setzeStufe(*s);
            mitStufe = true;
        }
    };
    if (!KursDatei::ausZwischenablageLaden(ui.Listb, [this] { return sicher(); },
            [this] { return Sichern(); }, [this] { return ungesichert(); }, stufe))
        return;
    m_shown = ShownCourse::nimmAktuellen();
    if (mitStufe)
        warnLevel();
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
    const std::optional<TestList::Content> list = KursDatei::klausurliste(m_shown.datei);
    if (!list)
        return;
    ui.Listb->commitEdit();
    QStringList before;
    for (int r = 0; r < ui.Listb->rowCount(); ++r)
        before << ui.Listb->text(r, col);
    VorstufeImport::klausur(*ui.Listb, *list, col, mode());
    // an imported grade takes the results away as a typed one does
    ReportRules rules(*ui.Listb, ColumnMap::forVorstufe(), mode(), weightings());
    for (int r = 0; r < ui.Listb->rowCount() && r < before.size(); ++r)
        rules.eintragGeaendert(r, col, before[r]);
    edited();
}

// ---- half-year list import ----------------------------------------------------------------

void NotenVorstufe::impor1_Action()
{
    const HalfYearImport::Ziel ziel = VorstufeImport::halbjahrZiel(m_shown.kurs.Hj == 2 ? 2 : 1);
    // the results the imported cells no longer give go
    const std::optional<QString> gewicht = HalbjahrDatei::importieren(*ui.Listb, mode(), ziel,
        VorstufeImport::refusalText, VorstufeImport::nichtGeladenText(),
        [this](int row, const QHash<int, QString>& vorher) {
            ReportRules(*ui.Listb, ColumnMap::forVorstufe(), mode(), weightings()).zeileGeaendert(row, vorher);
        });
    if (!gewicht)
        return;
    HalbjahrDatei::gewichtNehmen(*ui.gewicht, *gewicht);
    edited();
}
