/*
 * Draws a table, edits its cells in place and reports user actions through overridable hooks. A
 * delegate paints the cells, creates the edit field and filters its keys, while the table keeps
 * which cell is open and what text it began with. Committing a field writes to the item; the
 * change signal then leads through itemChangedSlot to CellAction, whose answer endEdit returns.
 * Changes made by the program raise the same signal, so they run with m_silent above zero and are
 * not taken for edits. Tags, types and alignments live on the items, with column defaults beside
 * them.
 */
#include "platform/Grid.h"

#include "platform/Dialogs.h"
#include "platform/FormFont.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QValidator>

namespace {
// Each property has its own item role, so a cell in column 0 can hold a cell tag and the row's tag
// side by side.
constexpr int RoleTag = Qt::UserRole + 1;
constexpr int RoleType = Qt::UserRole + 2;
constexpr int RoleAlign = Qt::UserRole + 3;
constexpr int RoleRowTag = Qt::UserRole + 4;
} // namespace

// Works on the grid's private edit state as a friend; the grid's hooks are asked first and the
// drawing here is the fallback.
class GridDelegate : public QStyledItemDelegate {
public:
    explicit GridDelegate(Grid* g) : QStyledItemDelegate(g), m_g(g) {}

    void paint(QPainter* p, const QStyleOptionViewItem& opt, const QModelIndex& idx) const override
    {
        const int row = idx.row(), col = idx.column();
        p->save();
        if (!m_g->CellBackgroundPaint(*p, row, col, opt.rect)) {
            const bool sel = opt.state & QStyle::State_Selected;
            p->fillRect(opt.rect, sel ? opt.palette.highlight() : opt.palette.base());
        }
        p->restore();
        // A second save and restore, so that a pen, font or clipping set by the background hook
        // does not reach the text.
        p->save();
        if (!m_g->CellTextPaint(*p, row, col, opt.rect)) {
            if (m_g->cellType(row, col) == Grid::TypeCheckbox) {
                QStyleOptionButton cb;
                const int s = 14;
                cb.rect = QRect(opt.rect.x() + (opt.rect.width() - s) / 2,
                                opt.rect.y() + (opt.rect.height() - s) / 2, s, s);
                cb.state = QStyle::State_Enabled
                    | (m_g->CellCheck(row, col) ? QStyle::State_On : QStyle::State_Off);
                QApplication::style()->drawControl(QStyle::CE_CheckBox, &cb, p);
            } else {
                const bool sel = opt.state & QStyle::State_Selected;
                p->setPen(sel ? opt.palette.highlightedText().color() : opt.palette.text().color());
                QFont f = opt.font;
                if (auto* it = m_g->item0(row, col))
                    f = it->font();
                p->setFont(f);
                int a = Qt::AlignLeft;
                switch (m_g->cellAlignment(row, col)) {
                case Grid::AlignCenter: a = Qt::AlignHCenter; break;
                case Grid::AlignRight: a = Qt::AlignRight; break;
                default: break;
                }
                // Three pixels stay free on each side, and the text is shortened to what is left:
                // a cell 60 wide has 54 for its text.
                QRect r = opt.rect.adjusted(3, 0, -3, 0);
                p->drawText(r, a | Qt::AlignVCenter,
                            p->fontMetrics().elidedText(m_g->Cell(row, col), Qt::ElideRight, r.width()));
            }
        }
        p->restore();
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex& idx) const override
    {
        auto* ed = new QLineEdit(parent);
        ed->setFrame(false);
        // The field has no text yet at this point, so the grid notes the starting text from the
        // cell itself.
        m_g->editorCreated(ed, idx.row(), idx.column());
        return ed;
    }

    // The view installs this filter on the edit field; the grid's key hook sees each key
    // (Tab, Return, Escape too) before the delegate commits or closes the field.
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o == m_g->m_editor && e->type() == QEvent::MouseButtonDblClick) {
            // A double click edits the cell; it does not select a word of it.
            m_g->editInCell();
            return true;
        }
        if (o == m_g->m_editor && e->type() == QEvent::MouseButtonPress)
            m_g->m_underKeys = false; // the click places the caret itself
        if (e->type() == QEvent::KeyPress && o == m_g->m_editor) {
            auto* k = static_cast<QKeyEvent*>(e);
            const bool ret = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
            // Comes before the key hook: the first F2 or Return on a selected text only starts
            // editing, and CellKeyDown does not see it. The next Return goes on to the hook and,
            // if that declines it, ends the edit.
            if (m_g->m_underKeys && (k->key() == Qt::Key_F2 || ret)) {
                m_g->editInCell();
                return true;
            }
            if (m_g->CellKeyDown(m_g->m_editRow, m_g->m_editCol, k))
                return true;
            // Return ends the edit at once. The delegate's own way commits and closes later,
            // by when the grid may have closed this editor itself (a click, a button).
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                // Compared again because the hook may have ended the edit or opened another one
                // although it returned false.
                if (o == m_g->m_editor && acceptable(m_g->m_editor))
                    m_g->commitEdit();
                // Swallowed even when the entry was refused, so the field stays open with its
                // text.
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(o, e);
    }

private:
    // As the delegate does: an entry its validator refuses is fixed up, or the edit stays open.
    static bool acceptable(QLineEdit* ed)
    {
        // Without a validator there is nothing to repair the text, so the field's own verdict
        // stands.
        if (ed->hasAcceptableInput() || !ed->validator())
            return ed->hasAcceptableInput();
        QString t = ed->text();
        ed->validator()->fixup(t);
        ed->setText(t);
        return ed->hasAcceptableInput();
    }

    Grid* m_g;
};

Grid::Grid(QWidget* parent) : QTableWidget(parent)
{
    setItemDelegate(new GridDelegate(this));
    verticalHeader()->hide();
    horizontalHeader()->hide();
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // The view opens no field on its own; editing starts through EditCell, which makes the one
    // item editable first.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setWordWrap(false);
    setDefaultRowHeight(20);
    connect(this, &QTableWidget::itemChanged, this, &Grid::itemChangedSlot);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) { HeaderPressed(c); });
    // The lambdas call the virtual hooks, so an override in a derived grid is reached as well.
    connect(this, &QTableWidget::itemSelectionChanged, this, [this] { Change(); });
}

void Grid::setColumnCount(int n)
{
    QTableWidget::setColumnCount(n);
    // New columns start with TypeDefault and AlignDefault, both zero. The column setters ignore an
    // index beyond these lists, so the column count has to be set before them.
    m_colTypes.resize(n);
    m_colAlign.resize(n);
    applyWidths();
}

QTableWidgetItem* Grid::item0(int row, int col) const
{
    // Null both for a position outside the table and for a cell that has no item yet; the getters
    // turn either into an empty value.
    return (row >= 0 && col >= 0 && row < rowCount() && col < columnCount()) ? item(row, col) : nullptr;
}

// Gives the cell's item and creates it when absent; null only outside the table. Setters that
// store a property go through here, so a cell without text can still carry a tag or type.
QTableWidgetItem* Grid::ensure(int row, int col)
{
    if (row < 0 || col < 0 || row >= rowCount() || col >= columnCount())
        return nullptr;
    auto* it = item(row, col);
    if (!it) {
        // A count and not a flag, so that silent sections can nest. Placing the item raises a
        // change signal that must not look like an edit.
        ++m_silent;
        it = new QTableWidgetItem;
        it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        setItem(row, col, it);
        --m_silent;
    }
    return it;
}

int Grid::AddRow(const QString& firstCell)
{
    const int r = rowCount();
    InsertRow(r, firstCell);
    return r;
}

int Grid::AddRow(const QStringList& cells)
{
    // An empty list still adds a row, with an empty first cell. Texts beyond the last column are
    // dropped: three texts in a grid of two columns fill two cells.
    const int r = AddRow(cells.value(0));
    for (int c = 1; c < cells.size() && c < columnCount(); ++c)
        setCell(r, c, cells[c]);
    return r;
}

void Grid::InsertRow(int row, const QString& firstCell)
{
    ++m_silent;
    insertRow(row);
    --m_silent;
    // Without a column the first cell would have no place, so the grid gets one.
    if (columnCount() == 0)
        setColumnCount(1);
    setCell(row, 0, firstCell);
}

void Grid::RemoveRow(int row)
{
    if (row >= 0 && row < rowCount())
        removeRow(row);
}

void Grid::DeleteAllRows()
{
    // The text of an open edit is dropped here, not committed. The field is deleted later because
    // this may be running inside one of its own events.
    if (m_editor)
        m_editor->deleteLater();
    m_editor = nullptr;
    setRowCount(0);
}

QString Grid::Cell(int row, int col) const
{
    auto* it = item0(row, col);
    return it ? it->text() : QString();
}

void Grid::setCell(int row, int col, const QString& text)
{
    if (row < 0 || col < 0 || row >= rowCount() || col >= columnCount())
        return;
    ++m_silent;
    // Only the text changes on an existing item; its tags, type, alignment, check state and font
    // stay.
    if (auto* it = item(row, col)) {
        it->setText(text);
    } else {
        // a new cell gets its text before the table takes it: one change, not two
        it = new QTableWidgetItem(text);
        it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        setItem(row, col, it);
    }
    --m_silent;
}

Grid::OneSignalFill::OneSignalFill(Grid& g)
    : m_g(g), m_rows(g.rowCount()), m_cols(g.columnCount()), m_wasBlocked(g.model()->blockSignals(true))
{
}

Grid::OneSignalFill::~OneSignalFill()
{
    QAbstractItemModel* m = m_g.model();
    // The former state is restored before the signal is sent, as a blocked model would send
    // nothing. In an inner fill that state is "blocked", so it leaves here and the outer fill
    // reports.
    m->blockSignals(m_wasBlocked);
    if (m_g.rowCount() != m_rows || m_g.columnCount() != m_cols)
        Dialogs::msgBox(QStringLiteral("Interner Fehler: Die Tabelle hat beim Füllen Zeilen oder "
                                       "Spalten geändert und wird falsch angezeigt."));
    if (m_wasBlocked || m_g.rowCount() == 0 || m_g.columnCount() == 0)
        return;
    ++m_g.m_silent;
    // Covers the whole table by its corners: with 3 rows and 2 columns from (0, 0) to (2, 1). An
    // empty table has no such corners and has returned above.
    emit m->dataChanged(m->index(0, 0), m->index(m_g.rowCount() - 1, m_g.columnCount() - 1));
    --m_g.m_silent;
}

void Grid::setEditableRows(const QVector<QStringList>& cells, const QVector<int>& tags,
    int editable)
{
    DeleteAllRows();
    // The row count is set before the fill begins, since the fill compares the counts at its end
    // and the view must hear of the new rows.
    setRowCount(int(cells.size()));
    const OneSignalFill fill(*this);
    for (int r = 0; r < rowCount(); ++r) {
        for (int c = 0; c < cells[r].size(); ++c)
            setCell(r, c, cells[r][c]);
        // A row without an entry in tags gets 0.
        setRowTag(r, tags.value(r));
        for (int c = 0; c < editable; ++c)
            setCellType(r, c, TypeEditable);
    }
}

QVariant Grid::CellTag(int row, int col) const
{
    auto* it = item0(row, col);
    return it ? it->data(RoleTag) : QVariant();
}

void Grid::setCellTag(int row, int col, const QVariant& tag)
{
    if (auto* it = ensure(row, col)) {
        ++m_silent;
        it->setData(RoleTag, tag);
        --m_silent;
    }
}

QVariant Grid::RowTag(int row) const
{
    // The row tag sits on the item in column 0, so it moves with its row when rows above are
    // inserted or removed.
    auto* it = item0(row, 0);
    return it ? it->data(RoleRowTag) : QVariant();
}

void Grid::setRowTag(int row, const QVariant& tag)
{
    if (auto* it = ensure(row, 0)) {
        ++m_silent;
        it->setData(RoleRowTag, tag);
        --m_silent;
    }
}

bool Grid::CellCheck(int row, int col) const
{
    auto* it = item0(row, col);
    return it && it->data(Qt::CheckStateRole).toInt() == Qt::Checked;
}

void Grid::setCellCheck(int row, int col, bool on)
{
    if (auto* it = ensure(row, col)) {
        ++m_silent;
        it->setData(Qt::CheckStateRole, on ? Qt::Checked : Qt::Unchecked);
        --m_silent;
    }
}

Grid::CellType Grid::cellType(int row, int col) const
{
    auto* it = item0(row, col);
    int t = it ? it->data(RoleType).toInt() : 0;
    // A cell's own type wins over its column's. In a checkbox column, a cell set to TypeNormal
    // shows text; setting it back to TypeDefault makes it a check cell again.
    if (t != TypeDefault)
        return CellType(t);
    return col >= 0 && col < m_colTypes.size() ? m_colTypes[col] : TypeDefault;
}

void Grid::setCellType(int row, int col, CellType t)
{
    if (auto* it = ensure(row, col)) {
        ++m_silent;
        it->setData(RoleType, int(t));
        --m_silent;
    }
}

void Grid::setColumnType(int col, CellType t)
{
    if (col >= 0 && col < m_colTypes.size())
        m_colTypes[col] = t;
}

void Grid::setColumnAlignment(int col, Align a)
{
    if (col >= 0 && col < m_colAlign.size())
        m_colAlign[col] = a;
    // Column alignment is not part of the model, so no change signal repaints the cells.
    viewport()->update();
}

void Grid::setCellAlignment(int row, int col, Align a)
{
    if (auto* it = ensure(row, col)) {
        ++m_silent;
        it->setData(RoleAlign, int(a));
        --m_silent;
    }
}

Grid::Align Grid::cellAlignment(int row, int col) const
{
    auto* it = item0(row, col);
    int a = it ? it->data(RoleAlign).toInt() : 0;
    if (a != AlignDefault)
        return Align(a);
    return col >= 0 && col < m_colAlign.size() ? m_colAlign[col] : AlignDefault;
}

void Grid::setCellBold(int row, int col, bool bold)
{
    if (auto* it = ensure(row, col)) {
        // The item keeps its own copy of the grid's font as it is now; a later setTextFont does
        // not change this cell.
        QFont f = font();
        f.setBold(bold);
        ++m_silent;
        it->setFont(f);
        --m_silent;
    }
}

void Grid::EditCell(int row, int col)
{
    auto* it = ensure(row, col);
    if (!it)
        return;
    // The old edit ends first, while m_editRow and m_editCol still name its cell; the new field
    // overwrites them.
    commitEdit();
    ++m_silent;
    it->setFlags(it->flags() | Qt::ItemIsEditable);
    --m_silent;
    setCurrentCell(row, col);
    // Creates the field at once through the delegate, which registers it, so ActiveEditor below
    // already returns the new one.
    editItem(it);
    if (QLineEdit* ed = ActiveEditor()) {
        // An empty cell has no text a key could replace: it is edited from the start.
        ed->selectAll();
        m_underKeys = !ed->text().isEmpty();
        // A changed text or a moved caret: the cell is being edited.
        const auto edited = [this, ed] {
            // A former field waiting for its deletion must not change the state of the one now
            // open.
            if (ed == m_editor)
                m_underKeys = false;
        };
        // Connected only after selectAll, whose caret move would otherwise count as the start of
        // editing.
        connect(ed, &QLineEdit::textChanged, this, edited);
        connect(ed, &QLineEdit::cursorPositionChanged, this, edited);
    }
}

// With "12" in the cell, typing 3 now gives "123"; while the cell was only under the keys it would
// have given "3".
void Grid::editInCell()
{
    QLineEdit* ed = ActiveEditor();
    if (!ed)
        return;
    m_underKeys = false;
    ed->deselect();
    ed->setCursorPosition(int(ed->text().size()));
}

void Grid::editorCreated(QLineEdit* ed, int row, int col)
{
    m_editor = ed;
    m_editRow = row;
    m_editCol = col;
    m_editStart = Cell(row, col);
}

// commitData writes the text to the item, and itemChangedSlot and CellAction run within that call.
// Their answer is therefore in m_taken by the time it returns.
std::optional<bool> Grid::endEdit()
{
    // Clears an answer left by something other than this edit, such as a toggled check cell.
    m_taken.reset();
    // An editor the view let go of by itself (its row removed) is hidden and waits for its
    // deletion: it is no longer this grid's to commit.
    if (m_editor && m_editor->isHidden())
        m_editor = nullptr;
    if (m_editor) {
        QLineEdit* ed = m_editor;
        commitData(ed);
        closeEditor(ed, QAbstractItemDelegate::NoHint);
    }
    const std::optional<bool> taken = m_taken;
    m_taken.reset();
    return taken;
}

void Grid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    if (editor == m_editor)
        m_editor = nullptr;
    QTableWidget::closeEditor(editor, hint);
}

void Grid::itemChangedSlot(QTableWidgetItem* it)
{
    if (m_silent)
        return;
    const int row = it->row(), col = it->column();
    if (row == m_editRow && col == m_editCol) {
        // Taking the flag away changes the item again and would call this slot a second time.
        ++m_silent;
        it->setFlags(it->flags() & ~Qt::ItemIsEditable);
        --m_silent;
        // Cleared before the hook runs, so that a further change to this cell is not taken for
        // another commit.
        m_editRow = m_editCol = -1;
        if (it->text() != m_editStart)
            CellAction(row, col);
    }
}

bool Grid::eventFilter(QObject* o, QEvent* e)
{
    // keys of the edit field go to CellKeyDown through the delegate's filter
    return QTableWidget::eventFilter(o, e);
}

int Grid::ListIndex() const
{
    const auto rows = selectionModel() ? selectionModel()->selectedRows() : QModelIndexList();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void Grid::setListIndex(int row)
{
    // Any index outside the table clears the selection, not just -1.
    if (row < 0 || row >= rowCount())
        clearSelection();
    else
        selectRow(row);
}

void Grid::setColumnWidths(const QString& list)
{
    m_widths = list;
    applyWidths();
}

// For "40,*,20%,2*" in a view 300 wide, 40 and 60 are fixed and 200 remain for three shares,
// giving 40, 67, 60 and 133. Columns without an entry count as "*", and surplus entries are
// ignored.
void Grid::applyWidths()
{
    const int n = columnCount();
    if (n == 0)
        return;
    // Empty entries are skipped and not counted as columns: in "40,,20" the second column gets 20.
    const QStringList parts = m_widths.split(QLatin1Char(','), Qt::SkipEmptyParts);
    const int total = viewport()->width();
    // A width of -1 marks a column that waits for its share of the rest.
    QVector<double> w(n, -1);
    QVector<double> star(n, 0);
    double used = 0, stars = 0;
    for (int i = 0; i < n; ++i) {
        QString p = i < parts.size() ? parts[i].trimmed() : QStringLiteral("*");
        if (p.endsWith(QLatin1Char('%'))) {
            w[i] = total * p.chopped(1).toDouble() / 100.0;
            used += w[i];
        } else if (p.endsWith(QLatin1Char('*'))) {
            QString k = p.chopped(1);
            star[i] = k.isEmpty() ? 1.0 : k.toDouble();
            stars += star[i];
        } else {
            w[i] = p.toDouble();
            used += w[i];
        }
    }
    // When the fixed and percent widths already exceed the view, the share columns get 0 and not a
    // negative width.
    const double rest = std::max(0.0, total - used);
    for (int i = 0; i < n; ++i) {
        if (w[i] < 0)
            w[i] = stars > 0 ? rest * star[i] / stars : 0;
        setColumnWidth(i, int(w[i] + 0.5));
    }
}

void Grid::setHasHeading(bool on) { horizontalHeader()->setVisible(on); }

void Grid::setHeading(int col, const QString& text)
{
    if (col < 0 || col >= columnCount())
        return;
    auto* h = horizontalHeaderItem(col);
    if (!h) {
        h = new QTableWidgetItem;
        setHorizontalHeaderItem(col, h);
    }
    h->setText(text);
}

QString Grid::heading(int col) const
{
    auto* h = horizontalHeaderItem(col);
    return h ? h->text() : QString();
}

void Grid::setDefaultRowHeight(int h)
{
    // The minimum must not exceed the height asked for: 20 gives a minimum of 8, and 5 gives 5.
    verticalHeader()->setMinimumSectionSize(std::min(h, 8));
    verticalHeader()->setDefaultSectionSize(h);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
}

void Grid::setTextFont(const QString& family, double size)
{
    // the forms' sizes and names, as every other control gets them
    setFont(formFont(family, size));
}

bool Grid::CellBackgroundPaint(QPainter& p, int row, int col, const QRect& r)
{
    // An unset handler counts as "not handled", so the delegate draws the cell itself.
    return onBackground && onBackground(p, row, col, r);
}

bool Grid::CellTextPaint(QPainter& p, int row, int col, const QRect& r)
{
    return onText && onText(p, row, col, r);
}

bool Grid::KeyDown(QKeyEvent* e) { return onKey && onKey(e); }

bool Grid::CellKeyDown(int row, int col, QKeyEvent* e)
{
    return onCellKey && onCellKey(row, col, e);
}

void Grid::CellAction(int row, int col)
{
    // Hands the handler's answer to endEdit. An override that does not call this one has to call
    // editTaken itself if endEdit is to return an answer.
    if (onCellAction)
        editTaken(onCellAction(row, col));
}

void Grid::DoubleClick(int row, int col)
{
    if (onDoubleClick)
        onDoubleClick(row, col);
}

bool Grid::HeaderPressed(int col) { return onHeaderPressed ? onHeaderPressed(col) : true; }

bool Grid::CellClick(int row, int col, const QPoint& pos)
{
    return onCellClick && onCellClick(row, col, pos);
}

void Grid::Change()
{
    if (onChange)
        onChange();
}

void Grid::resizeEvent(QResizeEvent* e)
{
    QTableWidget::resizeEvent(e);
    // Without a list, the present column widths survive a resize; with one, widths dragged by the
    // user are recalculated.
    if (!m_widths.isEmpty())
        applyWidths();
}

void Grid::keyPressEvent(QKeyEvent* e)
{
    if (KeyDown(e))
        return;
    QTableWidget::keyPressEvent(e);
}

void Grid::mousePressEvent(QMouseEvent* e)
{
    const QModelIndex idx = indexAt(e->position().toPoint());
    if (idx.isValid()) {
        const int row = idx.row(), col = idx.column();
        // The hook gets the position relative to the cell: a click at (65, 47) in a cell starting
        // at (60, 40) arrives as (5, 7).
        if (CellClick(row, col, e->position().toPoint() - visualRect(idx).topLeft())) {
            e->accept();
            return;
        }
        if (cellType(row, col) == TypeCheckbox) {
            // The row is selected first, so a handler asking ListIndex gets the clicked row.
            // setCellCheck is silent, which is why CellAction is called directly.
            selectRow(row);
            setCellCheck(row, col, !CellCheck(row, col));
            CellAction(row, col);
            e->accept();
            return;
        }
        // The view handles the press first and updates the selection; only then is the field
        // opened.
        QTableWidget::mousePressEvent(e);
        if (cellType(row, col) == TypeEditable)
            EditCell(row, col);
        return;
    }
    QTableWidget::mousePressEvent(e);
}

void Grid::mouseDoubleClickEvent(QMouseEvent* e)
{
    const QModelIndex idx = indexAt(e->position().toPoint());
    if (idx.isValid() && isEditing() && idx.row() == m_editRow && idx.column() == m_editCol)
        editInCell();
    if (idx.isValid())
        DoubleClick(idx.row(), idx.column());
    // The base class is not called, so its own double-click signals are not sent; DoubleClick is
    // the way to hear of one.
    e->accept();
}
