// The report-grade tables on the grid: cells and marks, marked text, the cell editor and its keys.
#include "reportgrades/MarkedGradeGrid.h"

#include "platform/FormFont.h"

#include <QKeyEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QTextLayout>

#include <algorithm>

MarkedGradeGrid::MarkedGradeGrid(int cells, QWidget* parent)
    : Grid(parent)
    , m_cells(std::clamp(cells, 0, MaxCells))
{
    setObjectName(QStringLiteral("Listb"));
    setDefaultRowHeight(24);
    setTextSize(12);
    setHasHeading(false);
    setShowGrid(true);
    setGridStyle(Qt::DotLine);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionMode(QAbstractItemView::SingleSelection);
}

QString MarkedGradeGrid::text(int row, int col) const
{
    if (!inTable(row, col))
        return {};
    if (col >= columnCount())
        return m_rows[row].hidden[col];
    return Grid::Cell(row, col);
}

void MarkedGradeGrid::setText(int row, int col, const QString& t)
{
    if (!inTable(row, col))
        return;
    if (col >= columnCount()) {
        m_rows[row].hidden[col] = t;
        return;
    }
    Grid::setCell(row, col, t);
}

quint8 MarkedGradeGrid::marksOf(int row, int col) const
{
    return inTable(row, col) ? quint8(m_rows[row].marks[col] & 3) : quint8(0);
}

bool MarkedGradeGrid::computedLower(int row, int col) const { return marksOf(row, col) & 1; }

bool MarkedGradeGrid::computedHigher(int row, int col) const { return marksOf(row, col) & 2; }

void MarkedGradeGrid::setComputedLower(int row, int col, bool on)
{
    if (!inTable(row, col))
        return;
    quint8& m = m_rows[row].marks[col];
    m = on ? quint8(m | 1) : quint8(m & ~1);
    viewport()->update();
}

void MarkedGradeGrid::setComputedHigher(int row, int col, bool on)
{
    if (!inTable(row, col))
        return;
    quint8& m = m_rows[row].marks[col];
    m = on ? quint8(m | 2) : quint8(m & ~2);
    viewport()->update();
}

void MarkedGradeGrid::clearRows()
{
    DeleteAllRows();
    m_rows.clear();
    m_editRow = m_editCol = -1;
}

QVector<int> MarkedGradeGrid::rowTags() const
{
    QVector<int> tags;
    for (int r = 0; r < rowCount(); ++r)
        tags << studentRow(r);
    return tags;
}

int MarkedGradeGrid::addStudentRow(int studentRow, const QStringList& cells)
{
    const int r = Grid::rowCount();
    insertRow(r);
    m_rows.resize(r + 1);
    m_rows[r] = RowExtra {};
    // The row's items made at once with their texts: a full course fills in one pass.
    for (int c = 0; c < m_cells; ++c) {
        const QString t = cells.value(c);
        if (c >= columnCount()) {
            m_rows[r].hidden[c] = t;
            continue;
        }
        auto* it = new QTableWidgetItem(t);
        it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        setItem(r, c, it);
    }
    setRowTag(r, studentRow);
    return r;
}

void MarkedGradeGrid::showColumns(int n)
{
    const int old = columnCount();
    if (old == n)
        return;
    QVector<QStringList> keep(m_rows.size());
    for (int r = 0; r < m_rows.size(); ++r)
        for (int c = 0; c < m_cells; ++c)
            keep[r] << text(r, c);
    Grid::setColumnCount(n);
    for (int r = 0; r < m_rows.size(); ++r) {
        for (int c = 0; c < m_cells; ++c) {
            if (c >= n)
                m_rows[r].hidden[c] = keep[r][c];
            else if (c >= old)
                Grid::setCell(r, c, keep[r][c]);
        }
    }
}

void MarkedGradeGrid::openEditor(int row, int col)
{
    if (row < 0 || row >= Grid::rowCount() || col < 0 || col >= columnCount())
        return;
    EditCell(row, col); // closes an open editor first
    QLineEdit* ed = ActiveEditor();
    if (!ed)
        return;
    m_editRow = row;
    m_editCol = col;
    m_editStart = text(row, col);
    connect(ed, &QLineEdit::textEdited, this, [this, row, col] {
        if (onTextChange)
            onTextChange(row, col);
    });
}

void MarkedGradeGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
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
    const QString start = m_editStart;
    if (onEditorClosed)
        editTaken(onEditorClosed(row, col));
    // A cell the edit left other than it was is unsaved data; one merely clicked into is not.
    if (text(row, col) != start)
        markUnsaved();
}

void MarkedGradeGrid::setTextSize(double size)
{
    // Below one point nothing could be read; the table keeps one point at least.
    m_size = std::max(1.0, size);
    setFont(formFont(QStringLiteral("System"), m_size));
    viewport()->update();
}

MarkedGradeGrid::Face& MarkedGradeGrid::faceOf(quint8 marks, int dpi)
{
    Face& f = m_faces[marks & 3];
    if (f.dpi != dpi || !(f.base == font())) {
        f.base = font();
        f.font = f.base;
        f.font.setBold(marks & 1);
        f.font.setItalic(marks & 2);
        f.dpi = dpi;
        f.widths.clear();
    }
    return f;
}

void MarkedGradeGrid::drawCellText(QPainter& p, int row, int col, const QRect& r, const QColor& ink)
{
    const QString t = Grid::Cell(row, col);
    if (t.isEmpty())
        return;
    Face& face = faceOf(marksOf(row, col), p.device() ? p.device()->logicalDpiY() : 0);
    // The painter keeps its font's glyph engine while the font is not set again.
    if (!(p.font() == face.font))
        p.setFont(face.font);
    p.setPen(ink);
    const QRect tr = r.adjusted(3, 0, -3, 0);
    const QFontMetrics fm = p.fontMetrics();
    // Most grades fit: only a text wider than its cell is cut with an ellipsis. The text is
    // placed by hand on its baseline, which spares a text layout per cell. The grades repeat,
    // so they are shaped once per font.
    auto known = face.widths.constFind(t);
    if (known == face.widths.constEnd()) {
        if (face.widths.size() > 4096)
            face.widths.clear();
        Face::Shaped shaped;
        shaped.width = fm.horizontalAdvance(t);
        QTextLayout layout(t, face.font, p.device());
        layout.beginLayout();
        QTextLine line = layout.createLine();
        line.setLineWidth(1e6);
        layout.endLayout();
        shaped.runs = line.glyphRuns();
        shaped.ascent = line.ascent();
        known = face.widths.insert(t, shaped);
    }
    int w = known->width;
    const bool fits = w <= tr.width();
    const QString shown = fits ? t : fm.elidedText(t, Qt::ElideRight, tr.width());
    if (!fits)
        w = fm.horizontalAdvance(shown);
    const int x = cellAlignment(row, col) == AlignCenter ? tr.x() + (tr.width() - w) / 2 : tr.x();
    const int y = tr.y() + (tr.height() + fm.ascent() - fm.descent()) / 2;
    if (fits) {
        for (const QGlyphRun& run : known->runs)
            p.drawGlyphRun(QPointF(x, y - known->ascent), run);
    } else {
        p.drawText(QPoint(x, y), shown);
    }
}

QColor MarkedGradeGrid::markInk(quint8 marks)
{
    if (marks & 1)
        return QColor(255, 0, 0);
    if (marks & 2)
        return QColor(0, 117, 58);
    return QColor(Qt::black);
}

std::optional<MarkedGradeGrid::Key> MarkedGradeGrid::moveOf(const QKeyEvent* e, bool backtab)
{
    // The key of the event decides, not the keyboard's state.
    switch (e->key()) {
    case Qt::Key_Down: return Key::Down;
    case Qt::Key_Up: return Key::Up;
    case Qt::Key_Left: return Key::Left;
    case Qt::Key_Right:
    case Qt::Key_Tab: return Key::Right;
    case Qt::Key_Backtab: return backtab ? std::optional(Key::Right) : std::nullopt;
    default: return std::nullopt;
    }
}

bool MarkedGradeGrid::CellKeyDown(int row, int col, QKeyEvent* e)
{
    const std::optional<Key> key = moveOf(e, false);
    if (!key)
        return false;
    const auto target = editorTarget(row, col, *key);
    if (target && target->second < columnCount()) {
        openEditor(target->first, target->second);
        return true;
    }
    // Tab that moves nothing stays in the cell; Left and Right then move the caret.
    return e->key() == Qt::Key_Tab;
}

bool MarkedGradeGrid::CellClick(int row, int col, const QPoint& pos)
{
    selectRow(row);
    Grid::CellClick(row, col, pos);
    return true;
}
