#pragma once
// The teacher's mouse and keys on a grid: a click into a cell scrolled into view, keys into
// the open cell editor. Events after them are left to the caller.
#include "platform/Grid.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

// Centre of the cell in the viewport, the cell scrolled into view first.
inline QPoint gridCellCentre(Grid* g, int row, int col)
{
    const QModelIndex i = g->model()->index(row, col);
    g->scrollTo(i);
    return g->visualRect(i).center();
}

inline void clickGridCell(Grid* g, int row, int col)
{
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, gridCellCentre(g, row, col));
}

// A key into the open cell editor; fails the test when no cell is being edited.
inline void keyIntoGrid(Grid* g, Qt::Key k, Qt::KeyboardModifiers m = {})
{
    QLineEdit* ed = g->ActiveEditor();
    ASSERT_TRUE(ed) << "no cell is being edited";
    QTest::keyClick(ed, k, m);
}

// Text into the open cell editor, after what it holds; fails the test when no cell is being
// edited.
inline void typeIntoGrid(Grid* g, const QString& text)
{
    QLineEdit* ed = g->ActiveEditor();
    ASSERT_TRUE(ed) << "no cell is being edited";
    QTest::keyClicks(ed, text);
}

// Text into the open cell editor over what it holds (an empty text deletes it); fails the test
// when no cell is being edited.
inline void typeOverInGrid(Grid* g, const QString& text)
{
    QLineEdit* ed = g->ActiveEditor();
    ASSERT_TRUE(ed) << "no cell is being edited";
    ed->selectAll();
    if (text.isEmpty())
        QTest::keyClick(ed, Qt::Key_Delete);
    else
        QTest::keyClicks(ed, text);
}

// The teacher types into a cell: a click into it, then the text over what it held. The editor
// stays open.
inline void typeInto(Grid* g, int row, int col, const QString& text)
{
    clickGridCell(g, row, col);
    typeOverInGrid(g, text);
}
