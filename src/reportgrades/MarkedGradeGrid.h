#pragma once
// What the report-grade tables on the grid share: a fixed number of cells per row (cells
// beyond the shown columns kept aside), the two marks of a cell (shown bold and italic), the row tags of the
// fill, the cell editor with its hooks, the text size, and marked text drawn with each grade
// shaped once per font.
#include "reportgrades/GradeEntry.h"
#include "reportgrades/GradeTable.h"

#include "platform/Grid.h"

#include <QFont>
#include <QGlyphRun>
#include <QHash>

#include <array>
#include <functional>
#include <optional>
#include <utility>

class MarkedGradeGrid : public Grid, public GradeTable {
    Q_OBJECT
public:
    // cells: the cells every row keeps, shown or not (at most MaxCells). Rows 24 pixels high,
    // dotted grid lines, no heading, one row selected at a time.
    MarkedGradeGrid(int cells, QWidget* parent = nullptr);

    static constexpr int MaxCells = 26;

    // GradeTable
    int rowCount() const override { return Grid::rowCount(); }
    QString text(int row, int col) const override;
    void setText(int row, int col, const QString& text) override;
    bool computedLower(int row, int col) const override;
    bool computedHigher(int row, int col) const override;
    void setComputedLower(int row, int col, bool on) override;
    void setComputedHigher(int row, int col, bool on) override;
    void markUnsaved() override
    {
        if (onUnsaved)
            onUnsaved();
    }
    QVector<GenommenesErgebnis>* genommen(int row) override
    {
        return row >= 0 && row < m_rows.size() ? &m_rows[row].genommen : nullptr;
    }
    // Grid's names mean the same here: a cell beyond the shown columns reads and takes its
    // kept text whichever name is used. The table's own code says text/setText/rowCount.
    QString Cell(int row, int col) const { return text(row, col); }
    void setCell(int row, int col, const QString& t) { setText(row, col, t); }
    int RowCount() const { return rowCount(); }

    // Rows
    void clearRows();
    // A row of all cells (texts as given, the rest empty) tagged with the student row.
    int addStudentRow(int studentRow, const QStringList& cells = {});
    int studentRow(int row) const { return RowTag(row).toInt(); }
    // The student row of each table row, in order: what copy-back and the saves go by.
    QVector<int> rowTags() const;

    // Opens the cell editor, its text under the keys (Grid::EditCell).
    void openEditor(int row, int col);
    int editRow() const { return m_editRow; }
    int editCol() const { return m_editCol; }
    // The text of the edited cell when its editor opened.
    QString editStart() const { return m_editStart; }

    // Text size in points (12 at the start).
    double textSize() const { return m_size; }
    void setTextSize(double size);

    // The window's handlers of the table's own events: its contents changed (onUnsaved), a text
    // typed into the editor, the editor closed. A click selects the row, goes to onCellClick
    // and no further, whatever that returns.
    std::function<void()> onUnsaved;
    std::function<void(int row, int col)> onTextChange;
    std::function<bool(int row, int col)> onEditorClosed; // true: the cell took the text

    bool CellKeyDown(int row, int col, QKeyEvent* e) override;
    bool CellClick(int row, int col, const QPoint& pos) override;

protected:
    using Key = GradeEntry::Move;
    // The move a key asks for: arrows, Tab as Right, Backtab as Right where backtab is set.
    static std::optional<Key> moveOf(const QKeyEvent* e, bool backtab);
    // The cell the editor moves to on a key (Tab as Right); nullopt where it moves nothing.
    virtual std::optional<std::pair<int, int>> editorTarget(int row, int col, Key key) const = 0;

    // Shows n columns; cells that stop showing keep their texts, cells that show again take
    // theirs back.
    void showColumns(int n);
    // The marks of a cell: bit 0 bold, bit 1 italic.
    quint8 marksOf(int row, int col) const;
    // The cell's text in its marked font and the given ink, centred where the column is; a
    // text wider than the cell is cut with an ellipsis.
    void drawCellText(QPainter& p, int row, int col, const QRect& r, const QColor& ink);
    // The ink of a cell's marks: bold red, else italic green, else black.
    static QColor markInk(quint8 marks);

    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    bool inTable(int row, int col) const
    {
        return row >= 0 && row < m_rows.size() && col >= 0 && col < m_cells;
    }
    struct RowExtra {
        std::array<quint8, MaxCells> marks {}; // bit 0 bold, bit 1 italic
        std::array<QString, MaxCells> hidden; // cells beyond the shown columns
        QVector<GenommenesErgebnis> genommen; // results entries took away
    };
    QVector<RowExtra> m_rows;
    // The text fonts by marks (plain, bold, italic, both) and the texts drawn, shaped.
    struct Face {
        QFont base, font;
        int dpi = -1;
        struct Shaped {
            int width = 0;
            QList<QGlyphRun> runs;
            qreal ascent = 0;
        };
        QHash<QString, Shaped> widths;
    };
    Face& faceOf(quint8 marks, int dpi);
    std::array<Face, 4> m_faces;
    int m_cells;
    double m_size = 12;
    int m_editRow = -1, m_editCol = -1;
    QString m_editStart;
};
