// The Vorstufe grade table: cells and marks, painting, the cell editor and its keys.
#include "reportgrades/VorstufeGrid.h"

#include "reportgrades/VorstufeEntry.h"

#include "platform/FormFont.h"

#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QPainter>
#include <QSignalBlocker>

VorstufeGrid::VorstufeGrid(QWidget* parent) : Grid(parent)
{
    setObjectName(QStringLiteral("Listb"));
    Grid::setColumnCount(VorstufeTable::Cells);
    // Column 0 takes 11 % of the width, the two block marks 35 pixels, the rest share equally.
    setColumnWidths(QStringLiteral("11%,35,*,*,*,*,*,*,*,*,*,*,35"));
    for (int c = 0; c < VorstufeTable::Cells; ++c)
        if (VorstufeTable::centred(c))
            setColumnAlignment(c, AlignCenter);
    setDefaultRowHeight(24);
    setTextSize(12);
    setHasHeading(false);
    setShowGrid(true);
    setGridStyle(Qt::DotLine);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionMode(QAbstractItemView::SingleSelection);
}

QString VorstufeGrid::text(int row, int col) const
{
    if (row < 0 || row >= m_marks.size() || col < 0 || col >= VorstufeTable::Cells)
        return {};
    return Cell(row, col);
}

void VorstufeGrid::setText(int row, int col, const QString& t)
{
    if (row < 0 || row >= m_marks.size() || col < 0 || col >= VorstufeTable::Cells)
        return;
    setCell(row, col, t);
}

bool VorstufeGrid::bold(int row, int col) const
{
    return row >= 0 && row < m_marks.size() && col >= 0 && col < VorstufeTable::Cells && (m_marks[row][col] & 1);
}

bool VorstufeGrid::italic(int row, int col) const
{
    return row >= 0 && row < m_marks.size() && col >= 0 && col < VorstufeTable::Cells && (m_marks[row][col] & 2);
}

void VorstufeGrid::setBold(int row, int col, bool on)
{
    if (row < 0 || row >= m_marks.size() || col < 0 || col >= VorstufeTable::Cells)
        return;
    quint8& m = m_marks[row][col];
    m = on ? quint8(m | 1) : quint8(m & ~1);
    viewport()->update();
}

void VorstufeGrid::setItalic(int row, int col, bool on)
{
    if (row < 0 || row >= m_marks.size() || col < 0 || col >= VorstufeTable::Cells)
        return;
    quint8& m = m_marks[row][col];
    m = on ? quint8(m | 2) : quint8(m & ~2);
    viewport()->update();
}

void VorstufeGrid::clearRows()
{
    DeleteAllRows();
    m_marks.clear();
    m_editRow = m_editCol = -1;
}

int VorstufeGrid::addStudentRow(int studentRow)
{
    const int r = Grid::rowCount();
    insertRow(r);
    m_marks.resize(r + 1);
    m_marks[r] = {};
    for (int c = 0; c < VorstufeTable::Cells; ++c) {
        auto* it = new QTableWidgetItem;
        it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        setItem(r, c, it);
    }
    setRowTag(r, studentRow);
    return r;
}

void VorstufeGrid::openEditor(int row, int col)
{
    if (row < 0 || row >= Grid::rowCount() || col < 0 || col >= columnCount())
        return;
    EditCell(row, col); // closes an open editor first
    QLineEdit* ed = ActiveEditor();
    if (!ed)
        return;
    m_editRow = row;
    m_editCol = col;
    ed->setCursorPosition(ed->text().size());
    connect(ed, &QLineEdit::textEdited, this, [this, row, col] {
        if (onTextChange)
            onTextChange(row, col);
    });
}

void VorstufeGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    const int row = m_editRow, col = m_editCol;
    // The keys of this table move the editor themselves; the view moves nothing further.
    if (hint == QAbstractItemDelegate::EditNextItem || hint == QAbstractItemDelegate::EditPreviousItem)
        hint = QAbstractItemDelegate::NoHint;
    Grid::closeEditor(editor, hint);
    if (row < 0)
        return;
    m_editRow = m_editCol = -1;
    if (auto* it = item(row, col)) {
        const QSignalBlocker block(this);
        it->setFlags(it->flags() & ~Qt::ItemIsEditable);
    }
    if (onEditorClosed)
        onEditorClosed(row, col);
}

void VorstufeGrid::setTextSize(double size)
{
    // Below one point nothing could be read; the table keeps one point at least.
    m_size = std::max(1.0, size);
    setFont(formFont(QStringLiteral("System"), m_size));
    viewport()->update();
}

bool VorstufeGrid::CellBackgroundPaint(QPainter& p, int row, int col, const QRect& r)
{
    const bool selected = selectionModel() && selectionModel()->isRowSelected(row, QModelIndex());
    if (!selected && col != 0) {
        // The row stripe first, inset by one pixel; the column colour covers it.
        p.fillRect(r.adjusted(1, 1, -1, -1), row % 2 == 0 ? QColor(229, 252, 255) : QColor(Qt::white));
    }
    if (const auto colour = VorstufeEntry::backgroundOf(row, col, selected))
        p.fillRect(col == 0 ? r.adjusted(1, 1, -1, -1) : r, *colour);
    return true;
}

bool VorstufeGrid::CellTextPaint(QPainter& p, int row, int col, const QRect& r)
{
    QColor ink(Qt::black);
    if (bold(row, col))
        ink = QColor(255, 0, 0);
    else if (italic(row, col))
        ink = QColor(0, 117, 58);
    const QString t = Cell(row, col);
    if (t.isEmpty())
        return true;
    QFont f = font();
    f.setBold(bold(row, col));
    f.setItalic(italic(row, col));
    p.setFont(f);
    p.setPen(ink);
    const QRect tr = r.adjusted(3, 0, -3, 0);
    const QFontMetrics fm = p.fontMetrics();
    int w = fm.horizontalAdvance(t);
    const QString shown = w > tr.width() ? fm.elidedText(t, Qt::ElideRight, tr.width()) : t;
    if (w > tr.width())
        w = fm.horizontalAdvance(shown);
    const int x = cellAlignment(row, col) == AlignCenter ? tr.x() + (tr.width() - w) / 2 : tr.x();
    const int y = tr.y() + (tr.height() + fm.ascent() - fm.descent()) / 2;
    p.drawText(QPoint(x, y), shown);
    return true;
}

bool VorstufeGrid::CellKeyDown(int row, int col, QKeyEvent* e)
{
    // The key of the event decides, not the keyboard's state.
    std::optional<VorstufeEntry::Move> move;
    switch (e->key()) {
    case Qt::Key_Down: move = VorstufeEntry::Move::Down; break;
    case Qt::Key_Up: move = VorstufeEntry::Move::Up; break;
    case Qt::Key_Left: move = VorstufeEntry::Move::Left; break;
    case Qt::Key_Right:
    case Qt::Key_Tab: move = VorstufeEntry::Move::Right; break;
    default: break;
    }
    if (!move)
        return false;
    if (const auto target = VorstufeEntry::editorMove(row, col, *move, Grid::rowCount())) {
        openEditor(target->first, target->second);
        return true;
    }
    // Tab that moves nothing stays in the cell; Left and Right then move the caret.
    return e->key() == Qt::Key_Tab;
}

bool VorstufeGrid::CellClick(int row, int col, const QPoint&)
{
    selectRow(row);
    if (onCellClick)
        onCellClick(row, col);
    return true;
}
