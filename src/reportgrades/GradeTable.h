#pragma once
// What the report-grade rules need of a window's grade table: cell texts, the two check
// marks of a cell (bold: the computed grade is lower than the entered one, italic: higher),
// the row count and the window's unsaved flag. Rows count from 0, one row per student.
#include <QString>
#include <QVector>

class GradeTable
{
public:
    virtual ~GradeTable() = default;
    virtual int rowCount() const = 0;
    // Cells outside the table read as empty.
    virtual QString text(int row, int col) const = 0;
    // Set by code: the marks stay (only the teacher's edit clears them). The cell is redrawn.
    virtual void setText(int row, int col, const QString& text) = 0;
    virtual bool bold(int row, int col) const = 0;
    virtual bool italic(int row, int col) const = 0;
    virtual void setBold(int row, int col, bool on) = 0;
    virtual void setItalic(int row, int col, bool on) = 0;
    // The window's own saved flag goes to false.
    virtual void markUnsaved() = 0;
};

// A plain table in memory: for the rules without a window (tests, fuzzing).
class MemoryGradeTable : public GradeTable
{
public:
    struct Cell {
        QString text;
        bool bold = false;
        bool italic = false;
    };

    MemoryGradeTable(int rows, int columns);

    int rowCount() const override { return m_rows; }
    int columnCount() const { return m_columns; }
    QString text(int row, int col) const override;
    void setText(int row, int col, const QString& text) override;
    bool bold(int row, int col) const override;
    bool italic(int row, int col) const override;
    void setBold(int row, int col, bool on) override;
    void setItalic(int row, int col, bool on) override;
    void markUnsaved() override { ++m_unsavedMarks; }

    // Whole row at once, from column 0 on.
    void setRow(int row, const QStringList& texts);
    void addRow(const QStringList& texts = {});
    int unsavedMarks() const { return m_unsavedMarks; }
    void clearUnsavedMarks() { m_unsavedMarks = 0; }

private:
    const Cell* cell(int row, int col) const;
    Cell* cell(int row, int col);
    QVector<Cell> m_cells; // row by row
    int m_rows;
    int m_columns;
    int m_unsavedMarks = 0;
};
