#include "controls/GradeWindowRows.h"

#include "controls/GradeGrid.h"
#include "controls/PhotoWell.h"
#include "core/Kurs.h"

#include <QKeyEvent>

namespace {

// The students of the grid, for the photo file check.
QStringList photoNames(const GradeGrid* t)
{
    QStringList names;
    for (int r = 0; r < t->RowCount(); ++r)
        names << t->Cell(r, 0);
    return names;
}

} // namespace

void GradeWindowRows::bindRows(Setup setup)
{
    m_rows = std::move(setup);
}

int GradeWindowRows::studentRow(int tableRow) const
{
    return m_rows.grid->studentRow(tableRow);
}

void GradeWindowRows::showStudent(int row)
{
    if (row < 0 || row >= m_rows.grid->RowCount())
        return;
    PhotoWell::showName(m_rows.name, m_rows.grid->Cell(row, 0));
    m_rows.photo->showPhoto(BildSchluessel(m_rows.grid->Cell(row, 0)), photoNames(m_rows.grid), row);
}

void GradeWindowRows::showNoStudent()
{
    PhotoWell::showName(m_rows.name, QString());
    m_rows.photo->showNoPhoto();
}

bool GradeWindowRows::ListBox1_MouseDown()
{
    // A click changes nothing; an edit that changes a cell's text clears the saved flag.
    return false;
}

bool GradeWindowRows::ListBox1_CellClick(int row, int column)
{
    showStudent(row);
    m_rows.grid->keepNameUnedited(row, column);
    return false;
}

bool GradeWindowRows::ListBox1_CellKeyDown(int row, int column, QKeyEvent* e)
{
    const int to = m_rows.grid->moveEdit(row, column, e->key(), m_rows.lastColumn, m_rows.inUse);
    showStudent(to >= 0 ? to : row);
    // A key that moved the edit is done with; the field must not act on it once more.
    return to >= 0;
}

bool GradeWindowRows::ListBox1_KeyDown(QKeyEvent* e)
{
    showStudent(m_rows.grid->rowAfterKey(e->key()));
    return false;
}

bool GradeWindowRows::ListBox1_CellBackgroundPaint(QPainter& g, int row, int, const QRect& r)
{
    m_rows.grid->paintStripes(g, row, r, m_rows.stripe, m_rows.frame);
    return true;
}

bool GradeWindowRows::ListBox1_CellTextPaint(QPainter& g, int row, int column, const QRect& r)
{
    m_rows.grid->paintCellText(g, row, column, r, m_rows.markedColumn);
    return true;
}

void GradeWindowRows::SchBild_DropObject(const QString& path, const QImage& image)
{
    m_rows.photo->takeDrop(path, image);
}

void GradeWindowRows::export2_Action()
{
    // The photo of the student shown, by the name the row holds now.
    const int row = m_rows.photo->shownRow();
    const QString key = row >= 0 && row < m_rows.grid->RowCount()
        ? BildSchluessel(m_rows.grid->Cell(row, 0))
        : QString();
    m_rows.photo->saveAsPhoto(key, photoNames(m_rows.grid), row);
}
