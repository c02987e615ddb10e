#pragma once
// What the report-grade rules need of a window's grade table: cell texts, the two check
// marks of a cell (the computed grade is lower or higher than the entered one; a window
// shows them bold and italic), the row count and the window's unsaved flag. A level cell keeps
// its raised level (E) in the first mark. Rows count from 0, one row per student.
#include <QString>
#include <QStringList>
#include <QVector>

// A result an entry took away from its row: its cell and text, the cells it was computed from
// with the texts they then held, and the weightings it was computed with.
struct GenommenesErgebnis {
    int col = -1;
    QString text;
    QVector<int> aus;
    QStringList werte;
    QString gewichte;
};

class GradeTable
{
public:
    virtual ~GradeTable() = default;
    virtual int rowCount() const = 0;
    // Cells outside the table read as empty.
    virtual QString text(int row, int col) const = 0;
    // Set by code: the marks stay (only the teacher's edit clears them). The cell is redrawn.
    virtual void setText(int row, int col, const QString& text) = 0;
    virtual bool computedLower(int row, int col) const = 0;
    virtual bool computedHigher(int row, int col) const = 0;
    virtual void setComputedLower(int row, int col, bool on) = 0;
    virtual void setComputedHigher(int row, int col, bool on) = 0;
    // The window's own saved flag goes to false.
    virtual void markUnsaved() = 0;

    // The results entries took away from a row, latest last, which those entries typed back
    // give back; null where the table keeps none. A new row starts with none.
    virtual QVector<GenommenesErgebnis>* genommen(int row)
    {
        (void)row;
        return nullptr;
    }

    // A level cell: the raised level (E), kept as the cell's first mark.
    bool raisedLevel(int row, int col) const { return computedLower(row, col); }
    void setRaisedLevel(int row, int col, bool on) { setComputedLower(row, col, on); }
};

// A plain table in memory: for the rules without a window (tests, fuzzing).
class MemoryGradeTable : public GradeTable
{
public:
    struct Cell {
        QString text;
        bool computedLower = false;
        bool computedHigher = false;
    };

    MemoryGradeTable(int rows, int columns);

    int rowCount() const override { return m_rows; }
    int columnCount() const { return m_columns; }
    QString text(int row, int col) const override;
    void setText(int row, int col, const QString& text) override;
    bool computedLower(int row, int col) const override;
    bool computedHigher(int row, int col) const override;
    void setComputedLower(int row, int col, bool on) override;
    void setComputedHigher(int row, int col, bool on) override;
    void markUnsaved() override { ++m_unsavedMarks; }
    QVector<GenommenesErgebnis>* genommen(int row) override;

    // Whole row at once, from column 0 on.
    void setRow(int row, const QStringList& texts);
    void addRow(const QStringList& texts = {});
    int unsavedMarks() const { return m_unsavedMarks; }
    void clearUnsavedMarks() { m_unsavedMarks = 0; }

private:
    const Cell* cell(int row, int col) const;
    Cell* cell(int row, int col);
    QVector<Cell> m_cells; // row by row
    QVector<QVector<GenommenesErgebnis>> m_genommen; // by row
    int m_rows;
    int m_columns;
    int m_unsavedMarks = 0;
};
