#pragma once
// Shared set-up of the class-test window tests: a fresh program folder, course list files
// written for the test, the window opened with scripted answers, and the cells of its table.
#include "classtests/NoteArbeit.h"

#include "app/MenuBar1.h"
#include "controls/PhotoWell.h"
#include "core/globalsModule.h"
#include "platform/FileIO.h"
#include "printing/Druckeinstellung.h"
#include "support/ScriptedDialogs.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QTest>

namespace gm = globalsModule;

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

class ArbeitTest : public ProgramFolderTest
{
protected:
    static constexpr const char* kAsk
        = "Soll eine  Liste mit einer Arbeit geladen oder eine neu erstellt werden?";
    static constexpr const char* kCourse = "081-K Mat 1 (Xy).txt";

    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        gm::resetAllForTests();
        FileIO::setFailAfterBytes(-1);
    }
    void TearDown() override
    {
        delete NoteArbeit::existing();
        Druckeinstellung::destroyInstance();
        FileIO::setFailAfterBytes(-1);
        gm::resetAllForTests();
        ProgramFolderTest::TearDown();
    }

    // A course list in the program folder: header of a Stadtteilschule class 8 course at the
    // G level, then one line per student ("Name, Vorname;Klasse").
    QString courseFile(const QStringList& students, const QString& name = kCourse,
        const QString& header = "StS;1;Klasse 8;K;2;Mathematik 1;Herr Xy;4;Mo 1/2;0;;;;;;;;;")
    {
        QString text = header + "\n";
        for (const QString& s : students)
            text += s + "\n";
        return writeFile("Kurse/" + name, text.toUtf8());
    }
    static QStringList students(int n)
    {
        QStringList s;
        for (int i = 1; i <= n; ++i)
            s << QString("Schüler%1, Vorname%1;8a").arg(i, 2, 10, QChar('0'));
        return s;
    }

    // Opens the window; the dialogs of the opening are answered by d.
    NoteArbeit* open()
    {
        NoteArbeit* w = NoteArbeit::instance();
        w->show();
        QApplication::processEvents();
        return w;
    }
    // Opens the window with a new list from that course file.
    NoteArbeit* openNew(const QString& course)
    {
        ScriptedDialogs d;
        d.message(kAsk, "Neue Liste");
        d.openFile(course, "Wählen Sie eine Kursliste");
        return open();
    }
    // A test list file in the program folder.
    QString listFile(const QString& name, const QString& text)
    {
        return writeFile("Arbeiten/" + name, text.toUtf8());
    }

    static QStringList row(const NoteArbeit* w, int r)
    {
        QStringList cells;
        for (int c = 0; c < NoteArbeit::Columns; ++c)
            cells << w->ui.ListBox1->Cell(r, c);
        return cells;
    }
    static QStringList table(const NoteArbeit* w)
    {
        QStringList rows;
        for (int r = 0; r < w->ui.ListBox1->RowCount(); ++r)
            rows << row(w, r).join(';');
        return rows;
    }
    static QList<int> tags(const NoteArbeit* w)
    {
        QList<int> t;
        for (int r = 0; r < w->ui.ListBox1->RowCount(); ++r)
            t << w->studentRow(r);
        return t;
    }
    // Clicks the cell as the teacher does.
    static void clickCell(NoteArbeit* w, int r, int c)
    {
        Grid* g = w->ui.ListBox1;
        g->scrollTo(g->model()->index(r, c));
        const QRect rect = g->visualRect(g->model()->index(r, c));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, rect.center());
    }
    // Keys into the open edit field of the table.
    static void key(NoteArbeit* w, Qt::Key k, Qt::KeyboardModifiers m = {})
    {
        QLineEdit* ed = w->ui.ListBox1->ActiveEditor();
        ASSERT_TRUE(ed) << "no cell is being edited";
        QTest::keyClick(ed, k, m);
        QApplication::processEvents();
    }
    static void typeInCell(NoteArbeit* w, const QString& text)
    {
        QLineEdit* ed = w->ui.ListBox1->ActiveEditor();
        ASSERT_TRUE(ed) << "no cell is being edited";
        QTest::keyClicks(ed, text);
    }
    static QPoint editCell(const NoteArbeit* w)
    {
        const Grid* g = w->ui.ListBox1;
        // an edit field closed a moment ago may not be deleted yet
        if (!g->isEditing() || !g->ActiveEditor()->isVisible())
            return { -1, -1 };
        return { g->currentColumn(), g->currentRow() };
    }
};
