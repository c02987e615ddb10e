#pragma once
// The exam table: a grid that reports the opening of its edit field, each change of the text
// in it and its closing, so the window can mark edits unsaved and check a finished cell.
#include "platform/Grid.h"

#include <functional>

class ExamGrid : public Grid
{
    Q_OBJECT
public:
    explicit ExamGrid(QWidget* parent = nullptr);

    std::function<bool(int row, int col)> onCellClick; // true: swallow the click
    std::function<bool(int row, int col, int key)> onCellKey; // true: key handled
    std::function<void(int row, int col)> onTextChange;
    std::function<void(int row, int col)> onLostFocus;
    std::function<bool(QPainter&, int row, int col, const QRect&)> onBackground;

    bool CellClick(int row, int col, const QPoint& pos) override;
    bool CellKeyDown(int row, int col, QKeyEvent* e) override;
    bool CellBackgroundPaint(QPainter& p, int row, int col, const QRect& r) override;
    bool CellTextPaint(QPainter& p, int row, int col, const QRect& r) override;

    bool editing() const { return m_row >= 0; } // an edit field is open
    int editRow() const { return m_row; }
    int editCol() const { return m_col; }

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    int m_row = -1, m_col = -1;
};
