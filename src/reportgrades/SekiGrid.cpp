// The SEK I grade table: cells and marks, painting, the cell editor and its keys.
#include "reportgrades/SekiGrid.h"

#include "app/NamedPictures.h"
#include "platform/FormFont.h"

#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QTextLayout>

SekiGrid::SekiGrid(QWidget* parent) : Grid(parent)
{
    setObjectName(QStringLiteral("Listb"));
    setShownColumns(24);
    // Column 0 takes 11 % of the width, the level columns 30 pixels, the rest share equally.
    setColumnWidths(QStringLiteral("11%,30,*,*,*,*,*,*,*,*,*,*,30"));
    setDefaultRowHeight(24);
    setTextSize(12);
    setHasHeading(false);
    setShowGrid(true);
    setGridStyle(Qt::DotLine);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionMode(QAbstractItemView::SingleSelection);
}

QString SekiGrid::text(int row, int col) const
{
    if (row < 0 || row >= m_rows.size() || col < 0 || col >= SekiTable::Cells)
        return {};
    if (col >= columnCount())
        return m_rows[row].hidden[col];
    return Cell(row, col);
}

void SekiGrid::setText(int row, int col, const QString& t)
{
    if (row < 0 || row >= m_rows.size() || col < 0 || col >= SekiTable::Cells)
        return;
    if (col >= columnCount()) {
        m_rows[row].hidden[col] = t;
        return;
    }
    setCell(row, col, t);
}

bool SekiGrid::bold(int row, int col) const
{
    return row >= 0 && row < m_rows.size() && col >= 0 && col < SekiTable::Cells
        && (m_rows[row].marks[col] & 1);
}

bool SekiGrid::italic(int row, int col) const
{
    return row >= 0 && row < m_rows.size() && col >= 0 && col < SekiTable::Cells
        && (m_rows[row].marks[col] & 2);
}

void SekiGrid::setBold(int row, int col, bool on)
{
    if (row < 0 || row >= m_rows.size() || col < 0 || col >= SekiTable::Cells)
        return;
    quint8& m = m_rows[row].marks[col];
    m = on ? quint8(m | 1) : quint8(m & ~1);
    viewport()->update();
}

void SekiGrid::setItalic(int row, int col, bool on)
{
    if (row < 0 || row >= m_rows.size() || col < 0 || col >= SekiTable::Cells)
        return;
    quint8& m = m_rows[row].marks[col];
    m = on ? quint8(m | 2) : quint8(m & ~2);
    viewport()->update();
}

void SekiGrid::clearRows()
{
    DeleteAllRows();
    m_rows.clear();
    m_editRow = m_editCol = -1;
}

int SekiGrid::addStudentRow(int studentRow, const QStringList& cells)
{
    const int r = Grid::rowCount();
    insertRow(r);
    m_rows.resize(r + 1);
    m_rows[r] = RowExtra {};
    // The row's items made at once with their texts: a full course fills in one pass.
    for (int c = 0; c < SekiTable::Cells; ++c) {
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

void SekiGrid::setShownColumns(int n)
{
    // Cells that stop showing keep their texts, cells that show again take theirs back.
    const int old = columnCount();
    if (old == n)
        return;
    QVector<QStringList> keep(m_rows.size());
    for (int r = 0; r < m_rows.size(); ++r)
        for (int c = 0; c < SekiTable::Cells; ++c)
            keep[r] << text(r, c);
    Grid::setColumnCount(n);
    for (int r = 0; r < m_rows.size(); ++r) {
        for (int c = 0; c < SekiTable::Cells; ++c) {
            if (c >= n)
                m_rows[r].hidden[c] = keep[r][c];
            else if (c >= old)
                setCell(r, c, keep[r][c]);
        }
    }
    // Cells 2 to 25 are centred, the name and the first level cell keep the left.
    for (int c = 2; c < n; ++c)
        setColumnAlignment(c, AlignCenter);
}

void SekiGrid::openEditor(int row, int col)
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

void SekiGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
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

void SekiGrid::setTextSize(double size)
{
    // Below one point nothing could be read; the table keeps one point at least.
    m_size = std::max(1.0, size);
    setFont(formFont(QStringLiteral("System"), m_size));
    viewport()->update();
}

bool SekiGrid::CellBackgroundPaint(QPainter& p, int row, int col, const QRect& r)
{
    const bool selected = selectionModel() && selectionModel()->isRowSelected(row, QModelIndex());
    const auto colour = SekiTable::backgroundOf(row, col, selected);
    if (colour)
        p.fillRect(r, *colour);
    // An opaque fill already holds its own outline: only the black frame is drawn.
    if (!colour || colour->alpha() != 255 || p.testRenderHint(QPainter::Antialiasing)) {
        p.setPen(colour ? *colour : QColor(Qt::black));
        p.drawRect(r.adjusted(1, 1, -1, -1));
    }
    return true;
}

SekiGrid::Face& SekiGrid::faceOf(quint8 marks, int dpi)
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

bool SekiGrid::CellTextPaint(QPainter& p, int row, int col, const QRect& r)
{
    const quint8 marks = row >= 0 && row < m_rows.size() && col >= 0 && col < SekiTable::Cells
        ? quint8(m_rows[row].marks[col] & 3)
        : quint8(0);
    const bool isBold = marks & 1, isItalic = marks & 2;
    QColor ink(Qt::black);
    const bool levelCell = col == SekiTable::LevelCell1 || col == SekiTable::LevelCell2;
    if (levelCell && isBold) {
        p.fillRect(r, Qt::white);
        p.drawPixmap(r.topLeft() + QPoint(6, 6), _x_Kugelblau11());
        ink = Qt::white;
    } else if (isBold) {
        ink = QColor(255, 0, 0);
    } else if (isItalic) {
        ink = QColor(0, 117, 58);
    }
    const QString t = Cell(row, col);
    if (t.isEmpty())
        return true;
    Face& face = faceOf(marks, p.device() ? p.device()->logicalDpiY() : 0);
    // The painter keeps its font's glyph engine while the font is not set again.
    if (!(p.font() == face.font))
        p.setFont(face.font);
    p.setPen(ink);
    const QRect tr = r.adjusted(3, 0, -3, 0);
    const QFontMetrics fm = p.fontMetrics();
    // Most grades fit: only a text wider than its cell is cut with an ellipsis. The text is
    // placed by hand on its baseline, which spares a text layout per cell. The grades repeat,
    // so their widths are measured once per font.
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
    return true;
}

bool SekiGrid::CellKeyDown(int row, int col, QKeyEvent* e)
{
    std::optional<SekiTable::Move> move;
    switch (e->key()) {
    case Qt::Key_Down: move = SekiTable::Move::Down; break;
    case Qt::Key_Up: move = SekiTable::Move::Up; break;
    case Qt::Key_Left: move = SekiTable::Move::Left; break;
    case Qt::Key_Right:
    case Qt::Key_Tab: move = SekiTable::Move::Right; break;
    default: break;
    }
    if (!move)
        return false;
    const auto target = SekiTable::editorMove(row, col, *move, Grid::rowCount());
    if (target && target->second < columnCount()) {
        openEditor(target->first, target->second);
        return true;
    }
    // Tab that moves nothing stays in the cell; Left and Right then move the caret.
    return e->key() == Qt::Key_Tab;
}

bool SekiGrid::CellClick(int row, int col, const QPoint&)
{
    selectRow(row);
    if (onCellClick)
        onCellClick(row, col);
    return true;
}
