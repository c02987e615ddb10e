#pragma once
// The SEK I grade table on the grid: 26 cells per row (cells 24 and 25 kept also while only 24
// columns show), a bold and an italic mark per cell, the row tags of the fill, the column
// colours, the level ball, red and green marked text, and the cell editor moved by the keys.
#include "reportgrades/GradeTable.h"
#include "reportgrades/SekiTable.h"

#include "platform/Grid.h"

#include <QFont>
#include <QGlyphRun>
#include <QHash>

#include <array>
#include <functional>

class SekiGrid : public Grid, public GradeTable {
    Q_OBJECT
public:
    explicit SekiGrid(QWidget* parent = nullptr);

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
    // A row of 26 cells (texts as given, the rest empty) tagged with the student row.
    int addStudentRow(int studentRow, const QStringList& cells = {});
    int studentRow(int row) const { return RowTag(row).toInt(); }
    void setShownColumns(int n); // 24 or 26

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
    std::function<bool(int, int)> onCellClick;

    bool CellBackgroundPaint(QPainter& p, int row, int col, const QRect& r) override;
    bool CellTextPaint(QPainter& p, int row, int col, const QRect& r) override;
    bool CellKeyDown(int row, int col, QKeyEvent* e) override;
    bool CellClick(int row, int col, const QPoint& pos) override;

protected:
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    struct RowExtra {
        std::array<quint8, SekiTable::Cells> marks {}; // bit 0 bold, bit 1 italic
        std::array<QString, SekiTable::Cells> hidden; // cells beyond the shown columns
    };
    QVector<RowExtra> m_rows;
    // The text fonts by marks (plain, bold, italic, both) and the widths of the texts drawn.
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
    double m_size = 12;
    int m_editRow = -1, m_editCol = -1;
};
