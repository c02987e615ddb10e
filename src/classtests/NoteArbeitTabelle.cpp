// The results table's handlers of the class-test window (keys, clicks, painting), the task
// header's change handlers and the student photo.
#include "classtests/NoteArbeit.h"

#include "classtests/NotenRechnung.h"
#include "controls/PhotoWell.h"
#include "platform/Dialogs.h"
#include "core/Kurs.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>

// ---- the window's handlers --------------------------------------------------------------

int NoteArbeit::studentRow(int tableRow) const
{
    return ui.ListBox1->studentRow(tableRow);
}

namespace {

// The students of the table, for the photo file check.
QStringList photoNames(const GradeGrid* t)
{
    QStringList names;
    for (int r = 0; r < t->RowCount(); ++r)
        names << t->Cell(r, 0);
    return names;
}

} // namespace

void NoteArbeit::showStudent(int row)
{
    if (row < 0 || row >= ui.ListBox1->RowCount())
        return;
    const QString key = BildSchluessel(ui.ListBox1->Cell(row, 0));
    ui.name->setText(key);
    ui.SchBild->showPhoto(key, photoNames(ui.ListBox1), row);
}

bool NoteArbeit::ListBox1_MouseDown()
{
    // A click changes nothing; an edit that changes a cell's text clears the saved flag.
    return false;
}

void NoteArbeit::cellEdited(int row, int column)
{
    GradeGrid* t = ui.ListBox1;
    if (column >= 1 && column <= NoteArbeitUi::Tasks) {
        const QString typed = t->Cell(row, column);
        const bool points = !ui.RadioProzent->isChecked();
        if (!NotenRechnung::aufgabenZelle(typed, ui.pz[column - 1]->text(), points)) {
            t->setCell(row, column, t->textBeforeEdit(row, column));
            Dialogs::msgBox(QStringLiteral("Ungültige Eingabe"),
                NotenRechnung::aufgabenHinweis(
                    t->Cell(row, 0), column, typed, ui.pz[column - 1]->text(), points));
            return;
        }
    }
    m_saved = false;
}

bool NoteArbeit::ListBox1_CellClick(int row, int column)
{
    showStudent(row);
    ui.ListBox1->keepNameUnedited(row, column);
    return false;
}

bool NoteArbeit::ListBox1_CellKeyDown(int row, int column, QKeyEvent* e)
{
    // Right and tab: the next task in use.
    const int to = ui.ListBox1->moveEdit(row, column, e->key(), NoteArbeitUi::Tasks,
        [this](int c) { return !ui.pz[c - 1]->text().isEmpty(); });
    showStudent(to >= 0 ? to : row);
    // A key that moved the edit is done with; the field must not act on it once more.
    return to >= 0;
}

bool NoteArbeit::ListBox1_KeyDown(QKeyEvent* e)
{
    showStudent(ui.ListBox1->rowAfterKey(e->key()));
    return false;
}

bool NoteArbeit::ListBox1_CellBackgroundPaint(QPainter& g, int row, int, const QRect& r)
{
    ui.ListBox1->paintStripes(g, row, r, QColor(255, 247, 255), QColor(106, 0, 0));
    return true;
}

bool NoteArbeit::ListBox1_CellTextPaint(QPainter& g, int row, int column, const QRect& r)
{
    ui.ListBox1->paintCellText(g, row, column, r, 12);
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

// ---- the student photo ------------------------------------------------------------------

void NoteArbeit::SchBild_DropObject(const QString& path, const QImage& image)
{
    ui.SchBild->takeDrop(path, image);
}

void NoteArbeit::export2_Action()
{
    ui.SchBild->saveAsPhoto(ui.name->text(), photoNames(ui.ListBox1), ui.SchBild->shownRow());
}
