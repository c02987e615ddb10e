// The Studienstufe window's exchange: saving the course list, the clipboard both ways, the
// class-test import and the half-year list import.
#include "reportgrades/NotenStudienst.h"

#include "reportgrades/GradeEntry.h"

#include "reportgrades/HalbjahrDatei.h"
#include "reportgrades/KursDatei.h"
#include "reportgrades/ListeOhneSchueler.h"
#include "reportgrades/ReportSave.h"
#include "reportgrades/StudienstDaten.h"

#include "app/App.h"
#include "controls/AutoButton.h"
#include "core/CurrentCourse.h"
#include "core/CourseList.h"
#include "core/CourseLoad.h"
#include "core/CourseSave.h"
#include "core/HalfYearList.h"
#include "core/ListFile.h"
#include "core/TestList.h"
#include "core/globalsModule.h"
#include "platform/Dialogs.h"
#include "platform/FileIO.h"
#include "platform/ProgramFolder.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>

namespace gm = globalsModule;

namespace
{
const QString kFormat = QString::fromUtf8("Liste kann nicht gelesen werden. Falsches Format.");
} // namespace

// ---- saving ------------------------------------------------------------------------------

bool NotenStudienst::Sichern()
{
    ui.Listb->commitEdit();
    bool beide = false;
    // The file takes the form the window's box shows.
    if (!ReportSave::sichern(m_shown, zuSichern(), ui.verschlu->isChecked(), m_kopfBasis, &beide))
        return false;
    if (beide)
        Dateneintrag(); // the file as written holds the other side's changes too
    m_kopfBasis = kopfJetzt();
    setSaved(true);
    return true;
}

// ---- clipboard ---------------------------------------------------------------------------

void NotenStudienst::clipb()
{
    m_shown.kurs.ArtBerechn = -1;
    DatenUebernehmen();
    QApplication::clipboard()->setText(
        StudienstDaten::clipText(m_shown.kurs, *ui.Listb, rowTags(), ListFile::lineEnd()));
    gm::clip = true;
}

void NotenStudienst::ClipImp_Action()
{
    // A clipboard list names its stage in header field 3 only; it is kept for the save.
    if (!KursDatei::ausZwischenablageLaden(ui.Listb, [this] { return sicher(); },
            [this] { return Sichern(); }, [this] { return ungesichert(); }, [](Kurs& k) { KursDatei::stufeAusKopfzeile(k); }))
        return;
    takeLoadedCourse();
    // A clipboard list is plain: the box shows the form it will be saved in.
    ui.verschlu->setChecked(CurrentCourse::verschluesselt());
    // A text without students empties the window: nothing of the course before stays.
    Dateneintrag();
    ui.Import->setEnabled(true);
    setSaved(!m_shown.hatKurs || ListeOhneSchueler::gesagt(m_shown));
}

// ---- class-test import -------------------------------------------------------------------

void NotenStudienst::BevelButton1_Action()
{
    int target = 0;
    for (int i = 0; i < 4; ++i)
        if (ui.Check[i]->isChecked())
            target = i + 1;
    if (target == 0) {
        Dialogs::msgBox(QString::fromUtf8("Bitte die Spalte für die Klausur kennzeichnen."));
        return;
    }
    const std::optional<TestList::Content> list = KursDatei::klausurliste(m_shown.datei);
    if (!list)
        return;
    ui.Listb->commitEdit();
    QStringList names;
    for (int r = 0; r < ui.Listb->rowCount(); ++r)
        names << ui.Listb->text(r, 0);
    QStringList refused;
    Namensgleich::Zuordnung gleich;
    for (const StudienstDaten::Eintrag& e :
        StudienstDaten::testImport(*list, names, StudienstDaten::schrCell(target), m_shown.mode(), &refused, &gleich)) {
        // an imported grade takes the results away as a typed one does
        const QString before = ui.Listb->text(e.row, e.col);
        ui.Listb->setText(e.row, e.col, zeilenfeld(e.text));
        ergebnisseFolgen(e.row, e.col, before);
    }
    m_saved = false;
    Namensgleich::melden(gleich);
    // Grades a typed entry would refuse are not taken; the cells keep what they held.
    if (!refused.isEmpty())
        Dialogs::msgBox(QStringLiteral("Ungültige Eingabe"),
            GradeEntry::refusedImportText(refused, StudienstDaten::captions().value(StudienstDaten::schrCell(target)), m_shown.mode()));
}

// ---- half-year list import ---------------------------------------------------------------

void NotenStudienst::impor1_Action()
{
    // the results the imported cells no longer give go
    const std::optional<QString> g = HalbjahrDatei::importieren(*ui.Listb, m_shown.mode(),
        StudienstDaten::halbjahrZiel(), HalfYearImport::refusalText, {},
        [this](int row, const QHash<int, QString>& vorher) { ergebnisseFolgen(row, vorher); });
    if (g)
        HalbjahrDatei::gewichtNehmen(*ui.gewicht, *g);
}
