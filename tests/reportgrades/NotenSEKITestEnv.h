#pragma once
// Fixture of the SEK I window tests: a program folder with a SEK I list folder, course list
// files written there, the window opened as its openers open it, clicks and keys in the table.
#include "reportgrades/NotenSEKI.h"
#include "ReportWindowTest.h"

#include "app/PrintSettings.h"
#include "support/WindowTest.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTest>

#include <map>
#include <ostream>

// One student line of 28 fields: name, class, then field k from the map (others empty).
inline QString studentLine(const QString& name, const std::map<int, QString>& fields = {})
{
    QStringList f(28);
    f[0] = name;
    f[1] = QStringLiteral("9a (Ra)");
    for (const auto& [k, v] : fields)
        f[k - 1] = v;
    return f.join(u';');
}

class SekiWindowTest : public WindowTest<NotenSEKI>
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        PrintSettings::druckfenster = false;
        Clock::setNow(QDateTime(QDate(2026, 10, 15), QTime(10, 0)));
        QDir().mkpath(path("SEK I"));
        gm::PfadNoten = path("SEK I");
    }
    // The window goes through its close question.
    void closeWindow() override { reportwindow::close<NotenSEKI>(); }

    // A course list in the SEK I folder.
    QString list(const QString& name, const QString& header, const QStringList& students)
    {
        return writeCourseList("SEK I/" + name, header, students);
    }

    // The window as the start window opens it without a loaded course: it asks for the list.
    NotenSEKI* openWith(const QString& file) { return reportwindow::openWith<NotenSEKI>(file); }

    static void clickCell(NotenSEKI* w, int row, int col) { clickGridCell(w->ui.Listb, row, col); }
    // Clicks the cell, types the text and leaves with the key.
    static void typeInto(NotenSEKI* w, int row, int col, const QString& text, Qt::Key leave = Qt::Key_Tab)
    {
        clickCell(w, row, col);
        QLineEdit* ed = w->ui.Listb->ActiveEditor();
        ASSERT_TRUE(ed) << row << "," << col;
        ed->selectAll();
        QTest::keyClicks(ed, text);
        QTest::keyClick(ed, leave);
        QApplication::processEvents(); // Return commits queued
    }
};
