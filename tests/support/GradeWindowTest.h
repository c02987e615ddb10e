#pragma once
// Shared set-up of the tests of a window with a grade grid `ui.ListBox1` (class-test and
// half-year window): a fresh program folder, course list files written for the test, the
// window opened with scripted answers, and the cells of its grid; the rest in
// support/WindowTest.h.
#include "support/WindowTest.h"

#include "controls/PhotoWell.h"
#include "core/CourseLoad.h"

#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QTest>

#include <functional>

// Scripted dialogs that also keep the folder each file dialog opened in.
class FolderDialogs : public ScriptedDialogs
{
public:
    using ScriptedDialogs::openFile;
    using ScriptedDialogs::saveFile;
    QStringList folders;
    QString openFile(const Dialogs::FileRequest& r) override
    {
        folders << r.folder;
        return ScriptedDialogs::openFile(r);
    }
    QString saveFile(const Dialogs::FileRequest& r) override
    {
        folders << r.folder;
        return ScriptedDialogs::saveFile(r);
    }
};

// Another window reads the course list `file`, its messages answered: the program-wide course
// changes under a window that shows its own.
inline bool anotherWindowReads(const QString& file)
{
    ScriptedDialogs quiet;
    quiet.allowAnyMessage();
    return gm::LeseDaten(QStringLiteral("UTF-8"), file);
}

template <class W> class GradeWindowTest : public WindowTest<W>
{
protected:
    // A course list in the folder "Kurse": the header, then one line per student.
    QString writeCourse(const QStringList& students, const QString& name, const QString& header)
    {
        return this->writeCourseList("Kurse/" + name, header, students);
    }
    // n students "SchülerNN, VornameNN" of class 8a.
    static QStringList students(int n)
    {
        QStringList s;
        for (int i = 1; i <= n; ++i)
            s << QString("Schüler%1, Vorname%1;8a").arg(i, 2, 10, QChar('0'));
        return s;
    }

    // The cells of row r, all of the grid's columns unless fewer are asked for.
    static QStringList row(const W* w, int r, int columns = -1)
    {
        QStringList cells;
        if (columns < 0)
            columns = w->ui.ListBox1->columnCount();
        for (int c = 0; c < columns; ++c)
            cells << w->ui.ListBox1->Cell(r, c);
        return cells;
    }
    static QStringList table(const W* w, int columns = -1)
    {
        QStringList rows;
        for (int r = 0; r < w->ui.ListBox1->RowCount(); ++r)
            rows << row(w, r, columns).join(';');
        return rows;
    }
    static QList<int> tags(const W* w)
    {
        QList<int> t;
        for (int r = 0; r < w->ui.ListBox1->RowCount(); ++r)
            t << w->studentRow(r);
        return t;
    }
    // Another list loaded into the window (run, its dialogs in d) while it shows its first
    // student with a picture in the well: then no student is shown, the picture is not stored
    // as photo (the new first student's file), and a click shows a student again.
    struct Load {
        const char* name;
        std::function<void(W*, ScriptedDialogs&)> run;
        const char* photo;
    };
    void expectNoStudentAfter(W* w, const QString& picture, const Load& load)
    {
        SCOPED_TRACE(load.name);
        clickCell(w, 0, 0);
        w->SchBild_DropObject(picture, {});
        ASSERT_FALSE(w->ui.name->text().isEmpty());
        ASSERT_FALSE(w->ui.SchBild->isEmpty());
        {
            ScriptedDialogs d;
            load.run(w, d);
        }
        EXPECT_EQ(w->ui.name->text(), "");
        EXPECT_EQ(w->ui.name->toolTip(), "");
        EXPECT_TRUE(w->ui.SchBild->isEmpty());
        {
            ScriptedDialogs d; // an empty well stores nothing
            QTest::mouseClick(w->ui.export2, Qt::LeftButton);
        }
        EXPECT_FALSE(QFileInfo::exists(this->path(load.photo)));
        clickCell(w, 0, 0);
        EXPECT_NE(w->ui.name->text(), "") << "a click shows the student again";
    }
    // Clicks the cell as the teacher does.
    static void clickCell(W* w, int r, int c) { clickGridCell(w->ui.ListBox1, r, c); }
    // Keys into the open edit field of the grid.
    static void key(W* w, Qt::Key k, Qt::KeyboardModifiers m = {})
    {
        keyIntoGrid(w->ui.ListBox1, k, m);
        QApplication::processEvents();
    }
    static void typeInCell(W* w, const QString& text) { typeIntoGrid(w->ui.ListBox1, text); }
    // Column and row of the open edit field, (-1, -1) when none is open.
    static QPoint editCell(const W* w)
    {
        const Grid* g = w->ui.ListBox1;
        // an edit field closed a moment ago may not be deleted yet
        if (!g->isEditing() || !g->ActiveEditor()->isVisible())
            return { -1, -1 };
        return { g->currentColumn(), g->currentRow() };
    }
};
