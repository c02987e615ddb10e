#pragma once
// The Vorstufe grade table on the grid: 24 cells per row, a bold and an italic mark per cell,
// the row tags of the fill, the column colours, red and green marked text, and the cell
// editor moved by the keys.
#include "reportgrades/GradeTable.h"
#include "reportgrades/VorstufeTable.h"

#include "platform/Grid.h"

#include <array>
#include <functional>

class VorstufeGrid : public Grid, public GradeTable {
    Q_OBJECT
public:
    explicit VorstufeGrid(QWidget* parent = nullptr);

    // GradeTable
    int rowCount() const override { return Grid::rowCount(); }
    QString text(int row, int col) const override;
    void setText(int row, int col, const QString& text) override;
    bool bold(int row, int col) const override;
    bool italic(int row, int col) const override;
    void setBold(int row, int col, bool on) override;
    void setItalic(int row, int col, bool on) override;
    void markUnsaved() override
    {
        if (onUnsaved)
            onUnsaved();
    }

    // Rows
    void clearRows();
    // A row of 24 cells tagged with the student row it shows.
    int addStudentRow(int studentRow);
    int studentRow(int row) const { return RowTag(row).toInt(); }

    // Opens the cell editor with the caret after the text.
    void openEditor(int row, int col);
    int editRow() const { return m_editRow; }
    int editCol() const { return m_editCol; }

    // Text size in points (12 at the start).
    double textSize() const { return m_size; }
    void setTextSize(double size);

    // Hooks of the window.
    std::function<void()> onUnsaved;
    std::function<void(int, int)> onTextChange;
    std::function<void(int, int)> onEditorClosed;
    std::function<void(int, int)> onCellClick;

    bool CellBackgroundPaint(QPainter& p, int row, int col, const QRect& r) override;
    bool CellTextPaint(QPainter& p, int row, int col, const QRect& r) override;
    bool CellKeyDown(int row, int col, QKeyEvent* e) override;
    bool CellClick(int row, int col, const QPoint& pos) override;

protected:
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    QVector<std::array<quint8, VorstufeTable::Cells>> m_marks; // bit 0 bold, bit 1 italic
    double m_size = 12;
    int m_editRow = -1, m_editCol = -1;
};
