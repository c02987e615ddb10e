// The results table of the class-test window (keys, clicks, painting), the task header's
// change handlers and the student photo.
#include "classtests/LimitedField.h"
#include "classtests/NoteArbeit.h"

#include "app/WindowHelpers.h"
#include "controls/KursFotos.h"
#include "controls/PhotoWell.h"
#include "core/globalsModule.h"
#include "platform/Dialogs.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>

namespace gm = globalsModule;

// ---- the table's own events -------------------------------------------------------------

ErgebnisTabelle::ErgebnisTabelle(QWidget* parent)
    : Grid(parent)
{
}

bool ErgebnisTabelle::CellBackgroundPaint(QPainter& p, int row, int col, const QRect& r)
{
    return owner ? owner->ListBox1_CellBackgroundPaint(p, row, col, r)
                 : Grid::CellBackgroundPaint(p, row, col, r);
}

bool ErgebnisTabelle::CellTextPaint(QPainter& p, int row, int col, const QRect& r)
{
    return owner ? owner->ListBox1_CellTextPaint(p, row, col, r)
                 : Grid::CellTextPaint(p, row, col, r);
}

bool ErgebnisTabelle::KeyDown(QKeyEvent* e)
{
    if (owner && owner->ListBox1_KeyDown(e))
        return true;
    return Grid::KeyDown(e);
}

bool ErgebnisTabelle::CellKeyDown(int row, int col, QKeyEvent* e)
{
    return owner ? owner->ListBox1_CellKeyDown(row, col, e) : false;
}

bool ErgebnisTabelle::CellClick(int row, int col, const QPoint& pos)
{
    if (owner && owner->ListBox1_CellClick(row, col))
        return true;
    return Grid::CellClick(row, col, pos);
}

void ErgebnisTabelle::CellAction(int row, int col)
{
    if (owner)
        owner->cellEdited();
    Grid::CellAction(row, col);
}

void ErgebnisTabelle::mousePressEvent(QMouseEvent* e)
{
    if (owner && owner->ListBox1_MouseDown()) {
        e->accept();
        return;
    }
    Grid::mousePressEvent(e);
}

bool ErgebnisTabelle::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    const bool started = Grid::edit(index, trigger, event);
    // A cell's text goes into a ";"-separated line.
    if (QLineEdit* ed = ActiveEditor(); ed && !ed->validator())
        ed->setValidator(lineTextValidator(ed));
    return started;
}

// ---- the window's handlers --------------------------------------------------------------

int NoteArbeit::studentRow(int tableRow) const
{
    const QVariant tag = ui.ListBox1->RowTag(tableRow);
    return tag.isValid() ? tag.toInt() : -1;
}

void NoteArbeit::showStudent(int row)
{
    if (row < 0 || row >= ui.ListBox1->RowCount())
        return;
    const QString key = gm::BildSchluessel(ui.ListBox1->Cell(row, 0));
    ui.name->setText(key);
    gm::SchuelerBild(ui.SchBild, key);
}

bool NoteArbeit::ListBox1_MouseDown()
{
    m_sicher = false;
    return false;
}

bool NoteArbeit::ListBox1_CellClick(int row, int column)
{
    showStudent(row);
    // Names are not edited by a click.
    if (column == 0)
        ui.ListBox1->setCellType(row, 0, Grid::TypeNormal);
    return false;
}

bool NoteArbeit::ListBox1_CellKeyDown(int row, int column, QKeyEvent* e)
{
    Grid* t = ui.ListBox1;
    const int n = t->RowCount();
    const int key = e->key();
    int toRow = -1, toCol = -1;
    if (key == Qt::Key_Down) {
        toRow = row < n - 1 ? row + 1 : 0;
        toCol = column;
    } else if (key == Qt::Key_Up) {
        toRow = row > 0 ? row - 1 : n - 1;
        toCol = column;
    } else if (key == Qt::Key_Left) {
        if (column > 1) {
            toRow = row;
            toCol = column - 1;
        }
    } else if (key == Qt::Key_Right || key == Qt::Key_Tab || key == Qt::Key_Backtab) {
        // The next task in use to the right, else task 1 of the next row (of this row at the end).
        for (int c = column + 1; c <= 10; ++c) {
            if (!ui.pz[c - 1]->text().isEmpty()) {
                toRow = row;
                toCol = c;
                break;
            }
        }
        if (toCol < 0) {
            toRow = row < n - 1 ? row + 1 : row;
            toCol = 1;
        }
    }
    if (toRow >= 0 && n > 0) {
        t->EditCell(toRow, toCol);
        showStudent(toRow);
        // The key moved the edit; the field must not act on it once more.
        return true;
    }
    showStudent(row);
    return false;
}

bool NoteArbeit::ListBox1_KeyDown(QKeyEvent* e)
{
    const Grid* t = ui.ListBox1;
    const int n = t->RowCount();
    if (n == 0)
        return false;
    int r = t->ListIndex();
    if (r < 0)
        r = 0;
    if (e->key() == Qt::Key_Down)
        showStudent(std::min(r + 1, n - 1));
    else if (e->key() == Qt::Key_Up)
        showStudent(std::max(r - 1, 0));
    return false;
}

bool NoteArbeit::ListBox1_CellBackgroundPaint(QPainter& g, int row, int, const QRect& r)
{
    const bool selected = ui.ListBox1->selectionModel()
        && ui.ListBox1->selectionModel()->isRowSelected(row, QModelIndex());
    if (!selected)
        g.fillRect(QRect(r.x() + 1, r.y() + 1, r.width() - 2, r.height() - 2),
            row % 2 == 0 ? QColor(255, 247, 255) : QColor(255, 255, 255));
    g.setPen(QColor(106, 0, 0));
    g.setBrush(Qt::NoBrush);
    g.drawRect(QRect(r.x() + 1, r.y() + 1, r.width(), r.height()));
    return true;
}

bool NoteArbeit::ListBox1_CellTextPaint(QPainter& g, int row, int column, const QRect& r)
{
    // The list's text, in blue for a total computed from part of the weights, else black.
    const Grid* t = ui.ListBox1;
    QFont f = t->font();
    if (const QTableWidgetItem* it = t->item(row, column))
        f = it->font();
    const bool marked = column == 11 && f.bold();
    g.setPen(marked ? QColor(0, 0, 255) : QColor(0, 0, 0));
    g.setFont(f);
    const QRect area = r.adjusted(3, 0, -3, 0);
    g.drawText(area, Qt::AlignLeft | Qt::AlignVCenter,
        g.fontMetrics().elidedText(t->Cell(row, column), Qt::ElideRight, area.width()));
    return true;
}

void NoteArbeit::S_TextChange(int)
{
    m_sicher = false;
}
void NoteArbeit::pz_TextChange(int)
{
    m_sicher = false;
}

// ---- the student photo ------------------------------------------------------------------

void NoteArbeit::SchBild_DropObject(const QString& path, const QImage& image)
{
    if (!path.isEmpty())
        ui.SchBild->setPicture(gm::GetThumbnail(QImage(path)));
    else if (!image.isNull())
        ui.SchBild->setPicture(gm::GetThumbnail(image));
}

void NoteArbeit::export2_Action()
{
    if (ui.SchBild->isEmpty())
        return;
    const QString key = ui.name->text();
    if (key.size() < 2) {
        Dialogs::msgBox(QStringLiteral("Bitte klicken Sie zuerst den Namen des Schülers an, dessen "
                                       "Bild gespeichert werden soll."));
        return;
    }
    const QString err = KursFotos::save(key, ui.SchBild->picture());
    if (!err.isEmpty())
        Dialogs::msgBox(QStringLiteral("Das Bild konnte nicht gespeichert werden."), err);
}
