// The grade grid of the half-year window (keys, clicks, painting), the class-test import and
// the student photo.
#include "halfyear/NotenHalbjahr.h"

#include "app/WindowHelpers.h"
#include "controls/KursFotos.h"
#include "controls/PhotoWell.h"
#include "core/TestList.h"
#include "core/globalsModule.h"
#include "platform/Dialogs.h"
#include "platform/FileIO.h"
#include "platform/ProgramFolder.h"
#include "platform/TextFuncs.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpressionValidator>

namespace gm = globalsModule;

// ---- the grid's own events --------------------------------------------------------------

HalbjahrTabelle::HalbjahrTabelle(QWidget* parent) : Grid(parent) {}

bool HalbjahrTabelle::CellBackgroundPaint(QPainter& p, int row, int col, const QRect& r)
{
    return owner ? owner->ListBox1_CellBackgroundPaint(p, row, col, r)
                 : Grid::CellBackgroundPaint(p, row, col, r);
}

bool HalbjahrTabelle::CellTextPaint(QPainter& p, int row, int col, const QRect& r)
{
    return owner ? owner->ListBox1_CellTextPaint(p, row, col, r) : Grid::CellTextPaint(p, row, col, r);
}

bool HalbjahrTabelle::KeyDown(QKeyEvent* e)
{
    if (owner && owner->ListBox1_KeyDown(e))
        return true;
    return Grid::KeyDown(e);
}

bool HalbjahrTabelle::CellKeyDown(int row, int col, QKeyEvent* e)
{
    return owner ? owner->ListBox1_CellKeyDown(row, col, e) : false;
}

bool HalbjahrTabelle::CellClick(int row, int col, const QPoint& pos)
{
    if (owner && owner->ListBox1_CellClick(row, col))
        return true;
    return Grid::CellClick(row, col, pos);
}

void HalbjahrTabelle::CellAction(int row, int col)
{
    if (owner)
        owner->cellEdited();
    Grid::CellAction(row, col);
}

void HalbjahrTabelle::mousePressEvent(QMouseEvent* e)
{
    if (owner && owner->ListBox1_MouseDown()) {
        e->accept();
        return;
    }
    Grid::mousePressEvent(e);
}

bool HalbjahrTabelle::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    const bool started = Grid::edit(index, trigger, event);
    // A cell's text goes into a ";"-separated line.
    if (QLineEdit* ed = ActiveEditor(); ed && !ed->validator())
        ed->setValidator(new QRegularExpressionValidator(
            QRegularExpression(QStringLiteral("[^;\\r\\n]*")), ed));
    return started;
}

// ---- the window's grid handlers -----------------------------------------------------------

int NotenHalbjahr::studentRow(int tableRow) const
{
    const QVariant tag = ui.ListBox1->RowTag(tableRow);
    return tag.isValid() ? tag.toInt() : -1;
}

bool NotenHalbjahr::resultMarked(int row) const
{
    const QTableWidgetItem* it = ui.ListBox1->item(row, Result);
    return it && it->font().bold();
}

void NotenHalbjahr::showStudent(int row)
{
    if (row < 0 || row >= ui.ListBox1->RowCount())
        return;
    const QString key = gm::BildSchluessel(ui.ListBox1->Cell(row, 0));
    ui.name->setText(key);
    gm::SchuelerBild(ui.SchBild, key);
}

bool NotenHalbjahr::ListBox1_MouseDown()
{
    m_sicher = false;
    return false;
}

bool NotenHalbjahr::ListBox1_CellClick(int row, int column)
{
    showStudent(row);
    // Names are not edited by a click.
    if (column == 0)
        ui.ListBox1->setCellType(row, 0, Grid::TypeNormal);
    return false;
}

bool NotenHalbjahr::ListBox1_CellKeyDown(int row, int column, QKeyEvent* e)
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
        // The next weighted column to the right, else column 1 of the next row (of this row at
        // the end).
        for (int c = column + 1; c <= 14; ++c) {
            if (!ui.p[c - 1]->text().isEmpty()) {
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

bool NotenHalbjahr::ListBox1_KeyDown(QKeyEvent* e)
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

bool NotenHalbjahr::ListBox1_CellBackgroundPaint(QPainter& g, int row, int, const QRect& r)
{
    const bool selected = ui.ListBox1->selectionModel()
                          && ui.ListBox1->selectionModel()->isRowSelected(row, QModelIndex());
    if (!selected)
        g.fillRect(QRect(r.x() + 1, r.y() + 1, r.width() - 2, r.height() - 2),
                   row % 2 == 0 ? QColor(229, 252, 255) : QColor(255, 255, 255));
    g.setPen(QColor(2, 9, 136));
    g.setBrush(Qt::NoBrush);
    g.drawRect(QRect(r.x() + 1, r.y() + 1, r.width(), r.height()));
    return true;
}

bool NotenHalbjahr::ListBox1_CellTextPaint(QPainter& g, int row, int column, const QRect& r)
{
    // A result computed from part of the weights in blue, everything else black.
    const Grid* t = ui.ListBox1;
    QFont f = t->font();
    if (const QTableWidgetItem* it = t->item(row, column))
        f = it->font();
    const bool marked = column == Result && f.bold();
    g.setPen(marked ? QColor(0, 0, 255) : QColor(0, 0, 0));
    g.setFont(f);
    const QRect area = r.adjusted(3, 0, -3, 0);
    g.drawText(area, Qt::AlignLeft | Qt::AlignVCenter,
               g.fontMetrics().elidedText(t->Cell(row, column), Qt::ElideRight, area.width()));
    return true;
}

// ---- class-test import ------------------------------------------------------------------

void NotenHalbjahr::impor_Action()
{
    int column = 0;
    for (int i = 0; i < 4; ++i)
        if (ui.ImEx[i]->isChecked())
            column = i + 1;
    if (column == 0) {
        Dialogs::msgBox(QStringLiteral("Bitte die Spalte für die Zensuren kennzeichnen."));
        return;
    }
    QString start = ProgramFolder::path();
    if (!gm::pfad.isEmpty()) {
        const QFileInfo fi(gm::pfad);
        start = fi.isDir() ? fi.absoluteFilePath() : fi.absolutePath();
    }
    const QString file =
        Dialogs::openFile(QStringLiteral("Wählen Sie die Datei mit den Noten der Arbeit"), start);
    if (file.isEmpty())
        return;
    gm::Dateiname = QFileInfo(file).fileName();

    bool ok = false;
    const QByteArray data = FileIO::readBytes(file, &ok);
    if (!ok) {
        Dialogs::msgBox(QStringLiteral("Liste kann nicht gelesen werden."),
                        QDir::toNativeSeparators(file));
        return;
    }
    TestList::Content c;
    const TestList::Refusal refusal = TestList::read(data, c);
    if (refusal != TestList::Refusal::None) {
        Dialogs::msgBox(TestList::refusalText(refusal), QDir::toNativeSeparators(file));
        return;
    }
    importGrades(c, column);
}

void NotenHalbjahr::importGrades(const TestList::Content& c, int column)
{
    Grid* t = ui.ListBox1;
    t->commitEdit();
    for (const TestList::Row& row : c.rows) {
        const QString student = row.cells.value(0);
        const QString grade = row.cells.value(TestList::GradeCell);
        if (student.isEmpty() || grade.isEmpty())
            continue;
        for (int r = 0; r < t->RowCount(); ++r)
            if (tk::SameText(t->Cell(r, 0), student))
                t->setCell(r, column, grade);
    }
    m_sicher = false;
}

// ---- the student photo ------------------------------------------------------------------

void NotenHalbjahr::SchBild_DropObject(const QString& path, const QImage& image)
{
    if (!path.isEmpty())
        ui.SchBild->setPicture(gm::GetThumbnail(QImage(path)));
    else if (!image.isNull())
        ui.SchBild->setPicture(gm::GetThumbnail(image));
}

void NotenHalbjahr::export2_Action()
{
    if (ui.SchBild->isEmpty())
        return;
    const QString key = ui.name->text();
    if (key.size() < 2) {
        Dialogs::msgBox(QStringLiteral(
            "Bitte klicken Sie zuerst den Namen des Schülers an, dessen Bild gespeichert werden soll."));
        return;
    }
    const QString err = KursFotos::save(key, ui.SchBild->picture());
    if (!err.isEmpty())
        Dialogs::msgBox(QStringLiteral("Das Bild konnte nicht gespeichert werden."), err);
}
