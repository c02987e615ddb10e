#pragma once
// Shared set-up of the examination tests: a fresh program folder with an exam-list folder and
// a topic folder, the fixtures copied there, the window opened as the teacher opens it.
#include "exams/ExamGrid.h"
#include "exams/NotenPrufungenSEKI.h"

#include "controls/AutoButton.h"
#include "app/Preferences.h"
#include "controls/ListBoxHeader.h"
#include "controls/RemarkEditor.h"
#include "controls/ToggleSwitch.h"
#include "printing/Drucken.h"
#include "printing/PrintPreview.h"
#include "support/FirstStart.h"
#include "support/WindowTest.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

inline const char* kDeu = "Pr-101-WP1 Deu 1 (Xy).txt"; // Stadtteilschule, ESA and MSA
inline const char* kMat = "Pr-101-Krs Mat 2 (Yi).txt"; // Gymnasium "MSAGy" Mathematics
inline const char* kKurs = "Pr-101-Klassenkurs Deu 3 (Za).txt"; // a course list named "Pr..."

class ExamTest : public WindowTest<NotenPrufungenSEKI>
{
protected:
    // every dialog of a test is scripted: an unexpected one fails the test instead of waiting
    ScriptedDialogs d;

    void SetUp() override
    {
        WindowTest::SetUp();
        firstStartState();
        QDir().mkpath(path("Pruefungen"));
        QDir().mkpath(path("PoP-Themen"));
        gm::PfadPruefnoten = path("Pruefungen");
        gm::PfadPoP = path("PoP-Themen");
        gm::PfadNoten = dir();
    }
    // The window and the remark editor go, with the preview hook.
    void closeWindow() override
    {
        PrintPreview::setShowHook(nullptr);
        WindowTest::closeWindow();
        if (RemarkEditor::exists())
            delete RemarkEditor::instance();
        QApplication::processEvents();
    }
    // Copies a fixture into the exam-list folder.
    QString list(const char* name)
    {
        return copyFixture(QStringLiteral("exams/") + QString::fromUtf8(name),
            QStringLiteral("Pruefungen/") + QString::fromUtf8(name));
    }
    // Opens the window on a list handed over as the start window's list search does.
    NotenPrufungenSEKI* openOn(const QString& file) { return show(file); }
    // Opens the window (on the list file given); with none its open dialog is cancelled.
    NotenPrufungenSEKI* show(const QString& file = {})
    {
        if (file.isEmpty() && !gm::PfadPruefnoten.isEmpty() && !m_dialogScripted)
            d.openFile(QString(), QStringLiteral("Wählen Sie eine Prüfungsnotenliste"));
        m_dialogScripted = false;
        auto* w = NotenPrufungenSEKI::instanceWith(file);
        w->show();
        QApplication::processEvents();
        return w;
    }
    static QStringList row(NotenPrufungenSEKI* w, int r, int upTo = 16)
    {
        QStringList s;
        for (int c = 0; c < upTo; ++c)
            s << w->ui.Listb->Cell(r, c);
        return s;
    }
    static QStringList headings(NotenPrufungenSEKI* w) { return w->ui.ListBoxHeader2->headers(); }
    // A click into a cell, as the mouse gives it.
    static void clickCell(NotenPrufungenSEKI* w, int r, int c)
    {
        clickGridCell(w->ui.Listb, r, c);
        QApplication::processEvents();
    }
    // Types into the open cell editor and leaves it with Return.
    static void typeInto(NotenPrufungenSEKI* w, const QString& text, bool leave = true)
    {
        typeIntoGrid(w->ui.Listb, text);
        if (leave)
            keyIntoGrid(w->ui.Listb, Qt::Key_Return);
        QApplication::processEvents();
    }
    // The next show() answers the open dialog itself (scripted by the test).
    void dialogScripted() { m_dialogScripted = true; }
    bool m_dialogScripted = false;
    QString text(const QString& name) const { return QString::fromUtf8(readFile(name)); }
};
