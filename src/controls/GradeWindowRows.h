#pragma once
// What the class-test and half-year windows do alike with their grade grid and the student
// photo beside it: the grid's handlers (keys, clicks, painting), the student shown by name and
// photo, the photo's drop and save. A window derives from it, binds its controls once its form
// is built, and hands the grid to itself (GradeGrid::handTo).
#include <QColor>
#include <QImage>
#include <QString>

#include <functional>

class GradeGrid;
class PhotoWell;
class QKeyEvent;
class QLabel;
class QPainter;
class QRect;

class GradeWindowRows
{
public:
    // The window's controls and what differs between the windows.
    struct Setup {
        GradeGrid* grid = nullptr;
        QLabel* name = nullptr; // the name of the student shown
        PhotoWell* photo = nullptr;
        // Right and tab go up to this column, over the columns inUse refuses.
        int lastColumn = 0;
        std::function<bool(int column)> inUse;
        QColor stripe; // every other row
        QColor frame;  // the cell frames
        int markedColumn = 0; // a bold cell of it is a result of part of the weights
    };
    void bindRows(Setup setup);

    // The student of a grid row: the name into `name`, the photo into the well.
    void showStudent(int row);
    // No student: the name label and the well empty (after the grid got other rows).
    void showNoStudent();
    // Student line of a grid row (its row tag), -1 when none.
    int studentRow(int tableRow) const;

    // Handlers (public so tests can drive them like the toolkit would).
    bool ListBox1_MouseDown();
    bool ListBox1_CellClick(int row, int column);
    bool ListBox1_CellKeyDown(int row, int column, QKeyEvent* e);
    bool ListBox1_KeyDown(QKeyEvent* e);
    bool ListBox1_CellBackgroundPaint(QPainter& g, int row, int column, const QRect& r);
    bool ListBox1_CellTextPaint(QPainter& g, int row, int column, const QRect& r);
    void SchBild_DropObject(const QString& path, const QImage& image);
    void export2_Action();

private:
    Setup m_rows;
};
