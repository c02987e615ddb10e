// The grade list of the Studienstufe window: filling and copying back, clicks, the checks when
// a cell is left, and the remark of a student.
#include "core/CourseSave.h"
#include "reportgrades/NotenStudienst.h"
#include "reportgrades/GradeEntry.h"

#include "reportgrades/ReportSave.h"
#include "reportgrades/StudienstDaten.h"

#include "controls/ListBoxHeader.h"
#include "controls/RemarkEditor.h"
#include "core/GradeInput.h"
#include "core/Helpers.h"
#include "core/globalsModule.h"
#include "platform/Dialogs.h"
#include "platform/TextFuncs.h"

#include <QLabel>
#include <QScopeGuard>

namespace gm = globalsModule;

// ---- filling and copying back ----------------------------------------------------------

void NotenStudienst::Dateneintrag()
{
    ui.Kursart->setText(m_shown.kurs.KuA);
    ui.Kursname->setText(m_shown.kurs.KursNam);
    ui.lehrername->setText(m_shown.kurs.LehrerNam);
    ui.gewichtS->setText(m_shown.kurs.GewKlaus1);
    gewichtS_TextChange(); // the count follows the text also when it did not change
    ui.gewicht->setText(
        m_shown.kurs.GewichtLfkKl.isEmpty() ? QStringLiteral("40:60") : m_shown.kurs.GewichtLfkKl);
    ui.Thema1->setText(m_shown.kurs.Thema);
    ui.Wostu1->setText(m_shown.kurs.WostSum);

    StudienstGrid* l = ui.Listb;
    l->commitEdit();
    l->clearRows();
    const QVector<int> rows = StudienstDaten::shownRows(m_shown.kurs);
    for (int s : rows)
        l->addStudentRow(s);
    StudienstDaten::fill(m_shown.kurs, rows, *l);
    ui.ListBoxHeader1->Attach_to_Listbox(ui.Listb);
    m_kopfBasis = kopfJetzt();
}

void NotenStudienst::DatenUebernehmen()
{
    ui.Listb->commitEdit();
    kopfUebernehmen(m_shown.kurs);
    StudienstDaten::copyBack(*ui.Listb, m_shown.kurs, rowTags());
}

void NotenStudienst::kopfUebernehmen(Kurs& k) const
{
    k.KuA = ui.Kursart->text();
    k.LehrerNam = ui.lehrername->text();
    k.GewKlaus1 = zeilenfeld(ui.gewichtS->text());
    k.GewichtLfkKl = zeilenfeld(ui.gewicht->text());
    k.Thema = zeilenfeld(ui.Thema1->text());
    k.WostSum = zeilenfeld(ui.Wostu1->text());
}

QString NotenStudienst::kopfJetzt() const
{
    Kurs k = m_shown.kurs;
    kopfUebernehmen(k);
    return StudienstDaten::kopfzeile(k);
}

ReportSave::Inhalt NotenStudienst::zuSichern() const
{
    ReportSave::Inhalt i;
    i.kurs = m_shown.kurs;
    kopfUebernehmen(i.kurs);
    StudienstDaten::copyBack(*ui.Listb, i.kurs, rowTags());
    i.kopf = StudienstDaten::kopfzeile(i.kurs);
    i.zeilen = StudienstDaten::schuelerzeilen(i.kurs, *ui.Listb, rowTags());
    return i;
}

void NotenStudienst::setSaved(bool saved)
{
    m_saved = saved;
    m_stand = saved ? zuSichern().text() : QString();
}

bool NotenStudienst::sicher() const
{
    // what another window or program changed in the file is not this window's
    return m_saved || (!m_stand.isEmpty() && zuSichern().text() == m_stand);
}

QStringList NotenStudienst::ungesichert() const
{
    return CourseSave::ungesichert(m_shown, m_stand, zuSichern().text());
}

// ---- clicks and keys ---------------------------------------------------------------------

void NotenStudienst::Listb_CellClick(int row, int col)
{
    if (col == StudienstDaten::LevelCell) {
        ui.Listb->setRaisedLevel(row, col, !ui.Listb->raisedLevel(row, col));
        m_saved = false;
        return;
    }
    if (col == GradeEntry::NameCell) {
        ui.Listb->commitEdit();
        showRemark(row);
        return;
    }
    // The counts and grades: the editor opens on the cell.
    ui.Listb->openEditor(row, col);
}

bool NotenStudienst::Listb_CellLostFocus(int row, int col)
{
    StudienstGrid* l = ui.Listb;
    // what the entry changed takes the results it gave away (a refused entry gave nothing)
    const auto folgen = qScopeGuard([this, l, row, col] { ergebnisseFolgen(row, col, l->editStart()); });
    if (l->text(row, col).isEmpty())
        return true;
    const QString spalte = StudienstDaten::captions().value(col);
    if (StudienstDaten::Cells.grades(col))
        return GradeEntry::gradeLeft(*l, row, col, m_shown.mode(), l->editStart(), spalte);
    if (GradeEntry::countCell(col))
        return GradeEntry::countLeft(*l, row, col, l->editStart(), spalte);
    return true;
}

// ---- remark ------------------------------------------------------------------------------

void NotenStudienst::showRemark(int row)
{
    const QString name = ui.Listb->text(row, GradeEntry::NameCell);
    const RemarkFiles::Place c = RemarkFiles::Place::of(m_shown.kurs, gm::PfadNoten);
    RemarkEditor::instance()->openNote({ RemarkFiles::Kind::Remark, name, c });
}
