#pragma once
// Start-up and the end of the program: the application object, the steps before the event
// loop, the open handler, and the registration of every window.
#include <QApplication>
#include <QDate>
#include <functional>

// The application: unexpected errors in any handler reach App::Event_UnhandledException.
class ZelApplication : public QApplication {
public:
    ZelApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

namespace AppShell {

// Every window library's registration, for the windows that exist.
void registerAllWindows();

// Right after the application object, before any window: Qt's German texts, key state, the
// Qt dialogs.
void startUp();

// One program per program folder: a lock file beside the absence database, held for the run
// (a crashed program's lock is taken over). False, after saying so, when another program
// holds it; the start then ends. A folder where no lock can be made (no write access) starts
// as before.
bool claimProgramFolder();
void releaseProgramFolder(); // tests
QString lockFileName();      // "KursFehlzeiten.rbd.lock"

// Before the event loop: file types, menu bar, menu handlers, windows.
void prepare();

// The open handler, once the event loop runs.
void Event_Open();

// Parts of the open handler.
void setDateGlobals(const QDate& today); // Hj, Schuljahr, Jahr
void fillSubjects();                     // Faecher
void openAbsenceDatabase();              // TermineDB and App::fehlok

// After the last window closed: quits through App::quit when, once pending events ran, no
// window but tool windows is visible any more (a message box closing before the next window
// shows ends nothing).
void lastWindowClosed();

// The whole program: prepare, open handler, event loop.
int run(int argc, char** argv);

} // namespace AppShell
