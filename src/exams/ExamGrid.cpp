/*
 * Adds to Grid the record of which cell is being edited and what it held before, and tells the
 * window through callbacks when the text changes and when the field closes. edit sets this record
 * and closeEditor clears the position in it; keyTarget only works out where a key leads and moves
 * nothing itself.
 */
#include "exams/ExamGrid.h"

#include "controls/LineTextValidator.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>

ExamGrid::ExamGrid(QWidget* parent)
    : Grid(parent)
{
    // a width of 2 pixels hides a column in practice; the header must not widen it
    horizontalHeader()->setMinimumSectionSize(0);
}

bool ExamGrid::CellTextPaint(QPainter& p, int row, int col, const QRect& r)
{
    // black text in every cell, selected or not
    p.setPen(Qt::black);
    p.setFont(font());
    p.drawText(r.adjusted(3, 0, -3, 0), Qt::AlignLeft | Qt::AlignVCenter,
        p.fontMetrics().elidedText(Cell(row, col), Qt::ElideRight, r.width() - 6));
    return true;
}

ExamGrid::Target ExamGrid::keyTarget(int row, int col, int key, int shownColumns) const
{
    const int rows = RowCount();
    if (rows == 0)
        return {};
    Target t { row, col };
    switch (key) {
    case Qt::Key_Down:
        // With 5 rows, Down in row 4 gives 0 and Up in row 0 gives 4; a single row leads back to
        // itself.
        t.row = row + 1 >= rows ? 0 : row + 1;
        break;
    case Qt::Key_Up:
        t.row = row == 0 ? rows - 1 : row - 1;
        break;
    case Qt::Key_Left:
        if (col <= 1)
            return {};
        t.col = col - 1;
        break;
    case Qt::Key_Right:
    case Qt::Key_Tab:
        // With 6 shown columns the last one reached is 5, and Right or Tab pressed there gives no
        // target.
        if (col >= shownColumns - 1)
            return {};
        t.col = col + 1;
        break;
    default:
        return {};
    }
    return t;
}

void ExamGrid::paintBackground(QPainter& p, int row, const QRect& r, const QColor& columnColour) const
{
    QColor last = p.pen().color();
    if (ListIndex() != row) {
        last = row % 2 == 0 ? QColor(229, 252, 255) : QColor(Qt::white);
        p.fillRect(QRect(r.x() + 1, r.y() + 1, r.width() - 2, r.height() - 2), last);
    }
    if (columnColour.isValid()) {
        p.fillRect(r, columnColour);
        last = columnColour;
    }
    p.setPen(last);
    p.drawRect(QRect(r.x() + 1, r.y() + 1, r.width(), r.height()));
}

bool ExamGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    // Read before Grid::edit opens the field, so typing cannot have changed it yet.
    const QString before = index.isValid() ? Cell(index.row(), index.column()) : QString();
    const bool opened = Grid::edit(index, trigger, event);
    if (opened && ActiveEditor()) {
        m_before = before;
        QLineEdit* ed = ActiveEditor();
        const int row = index.row(), col = index.column();
        m_row = row;
        m_col = col;
        // the cells go into ";"-separated lines: no ";" and no line end, typed or pasted
        ed->setValidator(lineTextValidator(ed));
        connect(ed, &QLineEdit::textChanged, this, [this, row, col] {
            if (onTextChange)
                onTextChange(row, col);
        });
    }
    return opened;
}

void ExamGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    // The position is copied and cleared before the callback, so editing() is false inside it, a
    // second close reports nothing, and a field the callback opens keeps its own position.
    const int row = m_row, col = m_col;
    m_row = m_col = -1;
    // Tab and Return move nowhere by themselves; the window's key rules do the moving
    Grid::closeEditor(editor, QAbstractItemDelegate::NoHint);
    Q_UNUSED(hint);
    if (row >= 0 && onEditorClosed)
        onEditorClosed(row, col);
}

QString refusedEntry(const QString& pupil, const QString& column, const QString& typed, const QString& why)
{
    // One arg call fills all four places at once, so a "%1" typed into the cell is not itself
    // replaced.
    return QStringLiteral("%1, Spalte „%2“: „%3“ wird nicht übernommen. %4")
        .arg(pupil, column, typed.left(24), why);
}
