// The grade list of the Studienstufe window: filling and copying back, clicks, the checks when
// a cell is left, and the remark of a student.
#include "reportgrades/NotenStudienst.h"
#include "reportgrades/GradeEntry.h"

#include "reportgrades/StudienstDaten.h"

#include "controls/ListBoxHeader.h"
#include "controls/RemarkEditor.h"
#include "core/GradeInput.h"
#include "core/Helpers.h"
#include "core/globalsModule.h"
#include "platform/Dialogs.h"
#include "platform/TextFuncs.h"

#include <QLabel>

namespace gm = globalsModule;

namespace
{
const QString kUngueltig = QString::fromUtf8("Ungültige Eingabe");
} // namespace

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
    m_rows = StudienstDaten::shownRows(m_shown.kurs);
    for (int s : m_rows)
        l->addStudentRow(s);
    StudienstDaten::fill(m_shown.kurs, m_rows, *l);
    ui.ListBoxHeader1->Attach_to_Listbox(ui.Listb);
    m_kopfBasis = kopfJetzt();
}

void NotenStudienst::DatenUebernehmen()
{
    ui.Listb->commitEdit();
    kopfUebernehmen(m_shown.kurs);
    StudienstDaten::copyBack(m_shown.kurs, *ui.Listb, m_rows);
}

void NotenStudienst::kopfUebernehmen(Kurs& k) const
{
    k.KuA = ui.Kursart->text();
    k.KursNam = ui.Kursname->text();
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

// ---- clicks and keys ---------------------------------------------------------------------

void NotenStudienst::Listb_CellClick(int row, int col)
{
    m_saved = false;
    if (col == 1) {
        ui.Listb->setBold(row, 1, !ui.Listb->bold(row, 1));
        return;
    }
    if (col == 0) {
        ui.Listb->commitEdit();
        showRemark(row);
        return;
    }
    // Columns 2 to 11: the editor opens with the caret behind the text.
    ui.Listb->openEditor(row, col);
}

void NotenStudienst::Listb_CellLostFocus(int row, int col)
{
    StudienstGrid* l = ui.Listb;
    const QString before = l->text(row, col);
    QString t = before;
    if (t.isEmpty())
        return;
    if (col >= 5 && col <= 11) {
        GradeEntry::gradeLeft(*l, row, col, m_shown.mode(), l->editStart());
    } else if (col >= 2 && col <= 4) {
        // A text that is no count is refused, never cut into digits.
        const bool clean = GradeEntry::isCount(t) && gm::korrekteZahlBoolean(t);
        const QString held = l->editStart();
        l->setText(row, col, clean ? t : GradeEntry::isCount(held) ? held : QString());
        if (!clean)
            Dialogs::msgBox(kUngueltig);
        if (col == 2 || col == 3) {
            if (tk::IVal(l->text(row, 3)) > tk::IVal(l->text(row, 2)))
                Dialogs::msgBox(QString::fromUtf8("Die unentschuldigten Fehlzeiten dürfen die "
                                                  "Gesamtfehlzeiten nicht überschreiten! Zeile ")
                    + QString::number(row + 1));
        }
    }
    // The check itself marks the list unsaved only where it changed the cell.
    if (l->text(row, col) != before)
        m_saved = false;
}

// ---- remark ------------------------------------------------------------------------------

void NotenStudienst::showRemark(int row)
{
    const QString name = ui.Listb->text(row, 0);
    gm::SchuelerName = name;
    const RemarkFiles::Place c = RemarkFiles::Place::of(m_shown.kurs, gm::PfadNoten);
    RemarkEditor::instance()->openNote(RemarkFiles::Kind::Remark, name, c);
}
