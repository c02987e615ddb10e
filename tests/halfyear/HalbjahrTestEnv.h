#pragma once
// Shared set-up of the half-year window tests: a fresh program folder, course list files written
// for the test, the window opened with scripted answers, and the cells of its grid.
#include "halfyear/NotenHalbjahr.h"

#include "core/globalsModule.h"
#include "platform/FileIO.h"
#include "printing/Druckeinstellung.h"
#include "support/ScriptedDialogs.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace gm = globalsModule;

// Scripted dialogs that also keep the folder each file dialog opened in.
class FolderDialogs : public ScriptedDialogs {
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

class HalbjahrTest : public ProgramFolderTest {
protected:
    static constexpr const char* kAsk = "Soll eine Halbjahresliste geladen oder eine neu erstellt werden?";
    static constexpr const char* kClose = "Wollen Sie das Fenster wirklich schließen?";
    static constexpr const char* kCourse = "082-K Mat 1 (Xy).txt";
    // A Gymnasium class 8 course in half-year 2.
    static constexpr const char* kHeader = "Gy;2;Klasse 8;K;0;Mathematik 1;Herr Xy;4;Mo 1/2;0;;;;;;;;;";

    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        gm::resetAllForTests();
        FileIO::setFailAfterBytes(-1);
    }
    void TearDown() override
    {
        delete NotenHalbjahr::existing();
        Druckeinstellung::destroyInstance();
        FileIO::setFailAfterBytes(-1);
        gm::resetAllForTests();
        ProgramFolderTest::TearDown();
    }

    // A course list in the folder "Kurse": the header, then one line per student.
    QString courseFile(const QStringList& students, const QString& name = kCourse,
                       const QString& header = kHeader)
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

    NotenHalbjahr* open()
    {
        NotenHalbjahr* w = NotenHalbjahr::instance();
        w->show();
        QApplication::processEvents();
        return w;
    }
    // Opens the window with a new list from that course file.
    NotenHalbjahr* openNew(const QString& course)
    {
        ScriptedDialogs d;
        d.message(kAsk, "Neue Liste");
        d.openFile(course, "Wählen Sie eine Kursliste");
        return open();
    }
    // Opens the window with the half-year list file loaded.
    NotenHalbjahr* openList(const QString& file)
    {
        ScriptedDialogs d;
        d.message(kAsk, "Laden");
        d.openFile(file, "Wählen Sie eine Datei");
        return open();
    }
    QString listFile(const QString& name, const QString& text)
    {
        return writeFile("Halbjahr/" + name, text.toUtf8());
    }
    static void setWeights(NotenHalbjahr* w, const QStringList& weights)
    {
        for (int i = 0; i < 14; ++i)
            w->ui.p[i]->setText(weights.value(i));
    }
    static void setRow(NotenHalbjahr* w, int r, const QStringList& grades)
    {
        for (int c = 1; c <= 14; ++c)
            w->ui.ListBox1->setCell(r, c, grades.value(c - 1));
    }

    static QStringList row(const NotenHalbjahr* w, int r, int columns = NotenHalbjahr::Columns)
    {
        QStringList cells;
        for (int c = 0; c < columns; ++c)
            cells << w->ui.ListBox1->Cell(r, c);
        return cells;
    }
    static QStringList table(const NotenHalbjahr* w, int columns = NotenHalbjahr::Columns)
    {
        QStringList rows;
        for (int r = 0; r < w->ui.ListBox1->RowCount(); ++r)
            rows << row(w, r, columns).join(';');
        return rows;
    }
    static void clickCell(NotenHalbjahr* w, int r, int c)
    {
        Grid* g = w->ui.ListBox1;
        g->scrollTo(g->model()->index(r, c));
        const QRect rect = g->visualRect(g->model()->index(r, c));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, rect.center());
    }
    static void key(NotenHalbjahr* w, Qt::Key k, Qt::KeyboardModifiers m = {})
    {
        QLineEdit* ed = w->ui.ListBox1->ActiveEditor();
        ASSERT_TRUE(ed) << "no cell is being edited";
        QTest::keyClick(ed, k, m);
        QApplication::processEvents();
    }
    static void typeInCell(NotenHalbjahr* w, const QString& text)
    {
        QLineEdit* ed = w->ui.ListBox1->ActiveEditor();
        ASSERT_TRUE(ed) << "no cell is being edited";
        QTest::keyClicks(ed, text);
    }
    static QPoint editCell(const NotenHalbjahr* w)
    {
        const Grid* g = w->ui.ListBox1;
        if (!g->isEditing() || !g->ActiveEditor()->isVisible())
            return {-1, -1};
        return {g->currentColumn(), g->currentRow()};
    }
};
