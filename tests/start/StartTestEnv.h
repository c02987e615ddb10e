#pragma once
// Shared set-up of the start window tests: fresh globals and program folder, a scripted
// dialog provider, working windows that exist only as recorded registry entries.
#include "start/StartControls.h"
#include "start/Startfenster.h"

#include "controls/InfoWindow.h"
#include "core/CourseLoad.h"
#include "platform/WindowRegistry.h"
#include "support/ProgramStateTest.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QWidget>
#include <map>
#include <memory>

// A working window known to the registry only: records what the start window asked of it.
struct RecordedWindow {
    QString name;
    QPointer<QWidget> widget;
    int opens = 0;
    QStringList files; // the list files it was opened on (none when opened without one)
    // Globals as they were when the window was asked to open.
    int kGroesse = -1;
    bool seki = false;

    void install()
    {
        WindowRegistry::Entry e;
        e.open = [this] {
            ++opens;
            kGroesse = globalsModule::KGroesse;
            seki = globalsModule::SEKI;
            if (!widget) {
                widget = new QWidget;
                widget->setAttribute(Qt::WA_DeleteOnClose);
                widget->setWindowTitle(name);
            }
            widget->show();
            return widget.data();
        };
        e.isOpen = [this] { return !widget.isNull(); };
        e.openFile = [this, e](const QString& path) {
            files << path;
            e.open();
        };
        WindowRegistry::add(name, e);
    }
};

class StartWindowTest : public ProgramStateTest {
protected:
    void SetUp() override
    {
        ProgramStateTest::SetUp();
        registerWindow_Startfenster();
        for (const char* n : kWindows)
            WindowRegistry::remove(QString::fromLatin1(n));
    }
    void TearDown() override
    {
        if (Startfenster* w = Startfenster::existing())
            delete w;
        if (InfoWindow::exists())
            delete InfoWindow::instance();
        for (auto& [name, rec] : windows)
            delete rec->widget.data();
        windows.clear();
        for (const char* n : kWindows)
            WindowRegistry::remove(QString::fromLatin1(n));
        QApplication::processEvents();
        ProgramStateTest::TearDown();
    }

    // Registers a recorded working window under name.
    RecordedWindow& addWindow(const QString& name)
    {
        auto& rec = windows[name];
        rec = std::make_unique<RecordedWindow>();
        rec->name = name;
        rec->install();
        return *rec;
    }
    void addAllWindows()
    {
        for (const char* n : kWindows)
            addWindow(QString::fromLatin1(n));
    }

    Startfenster* window()
    {
        Startfenster* w = Startfenster::instance();
        w->updateButtons();
        return w;
    }

    // A course loaded as its list's load makes it (a SEK I or an upper-school list of three
    // students); the course size.
    int loadCourse(bool seki)
    {
        const QString file = seki ? "Geladen/092-K Deu 1 (Xy).txt" : "Geladen/S1-K Bio 2 (Xy).txt";
        QDir().mkpath(path("Geladen"));
        writeFile(file, seki ? "Gy;2;092;K;0;Deutsch 1;Frau Xy;4;Mo 1/2;0;;;40:60;;;;;;ABC\n"
                               "Adam, Eva;9a\nBerg, Ann;9a\nChen, Li;9b\n"
                             : "Gy;1;S1;K;0;Biologie 2;Frau Xy;4;Mo 1/2;0;;;40:60;;;Zellen;60;-1;HH\n"
                               "Adam, Eva;S1\nBerg, Ann;S1\nChen, Li;S1\n");
        EXPECT_TRUE(globalsModule::LeseDaten("UTF-8", path(file)));
        EXPECT_EQ(globalsModule::KGroesse, 3);
        EXPECT_EQ(globalsModule::SEKI, seki);
        return globalsModule::KGroesse;
    }

    // A folder below the program folder, made when missing.
    QString folder(const QString& name)
    {
        const QString p = path(name);
        QDir().mkpath(p);
        return p;
    }

    static constexpr const char* kWindows[] = {
        "NotenHalbjahr", "FehlzeitenEingabe", "NoteArbeit",      "Telefonkette",
        "Liste",         "FehlzeitenDrucken", "DatenKalender",   "KursDaten",
        "Pfaddaten",     "NotenStudienst",    "NotenSEKI",       "NotenVorstufe",
        "NotenschrAbitur", "NotenPrufungenSEKI", "Kompetenzen", "WindowOrdner"};
    std::map<QString, std::unique_ptr<RecordedWindow>> windows;
};
