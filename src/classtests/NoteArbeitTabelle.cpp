// The results table of the class-test window: the grid bound to the window, the task cells'
// check, and the task header's change handlers. What the grid and the photo do as in the
// half-year window is GradeWindowRows.
#include "classtests/NoteArbeit.h"

#include "classtests/NotenRechnung.h"
#include "platform/Dialogs.h"

#include <QLineEdit>
#include <QRadioButton>

namespace Spalte = NotenRechnung::Spalte;

void NoteArbeit::handGrid()
{
    bindRows({.grid = ui.ListBox1,
        .name = ui.name,
        .photo = ui.SchBild,
        // Right and tab: the next task in use.
        .lastColumn = Spalte::LetzteAufgabe,
        .inUse = [this](int c) { return !ui.pz[Spalte::aufgabenIndex(c)]->text().isEmpty(); },
        .stripe = QColor(255, 247, 255),
        .frame = QColor(106, 0, 0),
        .markedColumn = Spalte::Note});
    ui.ListBox1->handTo(this);
}

bool NoteArbeit::cellEdited(int row, int column)
{
    GradeGrid* t = ui.ListBox1;
    if (Spalte::istAufgabe(column)) {
        const QString typed = t->Cell(row, column);
        const bool points = !ui.RadioProzent->isChecked();
        const QString maximum = ui.pz[Spalte::aufgabenIndex(column)]->text();
        if (!NotenRechnung::aufgabenZelle(typed, maximum, points, mode())) {
            t->setCell(row, column, t->textBeforeEdit(row, column));
            Dialogs::msgBox(QStringLiteral("Ungültige Eingabe"),
                NotenRechnung::aufgabenHinweis(
                    t->Cell(row, Spalte::Name), column, typed, maximum, points, mode()));
            return false;
        }
        ergebnisDerZeile(row);
    }
    m_saved = false;
    return true;
}

void NoteArbeit::S_TextChange(int)
{
    m_saved = false;
}
void NoteArbeit::pz_TextChange(int)
{
    m_saved = false;
}
