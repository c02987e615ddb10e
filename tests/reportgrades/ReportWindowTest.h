#pragma once
// What the report-grade window fixtures share: opening a window as the start window does and
// closing it at the end of a test, whatever state the test left it in.
#include "app/PrintSettings.h"
#include "core/globalsModule.h"
#include "core/CurrentCourse.h"
#include "platform/Clock.h"
#include "support/GridInput.h"
#include "support/ScriptedDialogs.h"
#include "support/WindowTest.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QString>

#include <map>

namespace reportwindow
{

// One student line of `count` fields: name, class, then field k from the map (others empty).
inline QString studentLine(int count, const QString& klasse, const QString& name, const std::map<int, QString>& fields)
{
    QStringList f(count);
    f[0] = name;
    f[1] = klasse;
    for (const auto& [k, v] : fields)
        f[k - 1] = v;
    return f.join(u';');
}

// The window as a found list opens it: built on the list file, which it reads whatever course is
// loaded (none: with no course loaded it asks for one).
template <class W> W* openWith(const QString& file)
{
    if (file.isEmpty())
        CurrentCourse::leeren();
    W* w = W::instanceWith(file);
    w->show();
    QApplication::processEvents();
    return w;
}

// Closes an open window through its close question, then deletes it.
template <class W> void close()
{
    if (W::exists()) {
        ScriptedDialogs d;
        d.allowAnyMessage();
        W* w = W::existing();
        w->markUnsaved();
        d.message("Wollen Sie das Fenster wirklich schließen?", "Schließen");
        w->close();
    }
    delete W::existing();
}

// Fixture of a report window's tests: a program folder with the SEK I list folder (and the
// one the lists are written to, listFolder), course list files written there, the window
// opened as its openers open it and closed through its question, clicks and keys in the
// table; a typed cell is left with the key `Leave` unless the test names another.
template <class W, Qt::Key Leave> class Fixture : public WindowTest<W>
{
protected:
    explicit Fixture(const QString& folder = QStringLiteral("SEK I")) : listFolder(folder) { }

    void SetUp() override
    {
        WindowTest<W>::SetUp();
        PrintSettings::druckfenster = false;
        Clock::setNow(QDateTime(QDate(2026, 10, 15), QTime(10, 0)));
        QDir().mkpath(this->path("SEK I"));
        globalsModule::PfadNoten = this->path("SEK I");
        QDir().mkpath(this->path(listFolder));
    }
    void closeWindow() override { close<W>(); }

    // A course list in the list folder.
    QString list(const QString& name, const QString& header, const QStringList& students)
    {
        return this->writeCourseList(listFolder + u'/' + name, header, students);
    }

    W* openWith(const QString& file) { return reportwindow::openWith<W>(file); }

    static void clickCell(W* w, int row, int col) { clickGridCell(w->ui.Listb, row, col); }
    // Clicks the cell, types the text and leaves with the key.
    static void typeInto(W* w, int row, int col, const QString& text, Qt::Key leave = Leave)
    {
        SCOPED_TRACE(testing::Message() << "cell " << row << "," << col);
        ::typeInto(w->ui.Listb, row, col, text);
        keyIntoGrid(w->ui.Listb, leave);
        QApplication::processEvents(); // Return commits queued
    }

    const QString listFolder;
};

} // namespace reportwindow
