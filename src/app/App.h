#pragma once
// What the application object offers the windows: the two confirmation questions, the
// window text font, the handler of unexpected errors, the quit path, the hooks of
// the modules above and the menu bar's command table (the handlers are the shell's).
#include <QString>
#include <QStringList>
#include <exception>
#include <functional>

class QWidget;

namespace App {

// The absence database is usable (set by start-up).
extern bool fehlok;

// "Wollen Sie das Fenster wirklich schließen?" with "Schließen" (close without saving), "Daten
// sichern" (the default) and "Abbrechen" (Escape: the window stays as it is). was names what is
// unsaved, one line each (none: the general words alone); at a quit the question names the
// window by the list it holds (fensterName: a window holding a list sets its windowFilePath
// before it asks).
enum class Ende { Schliessen, Sichern, Abbrechen };
Ende frageEnde(const QStringList& was = {});
// The name of a window at a quit: the list it holds (its windowFilePath), else its title up to
// a " - " (a tip follows there).
QString fensterName(const QWidget* w);
// A window's close question, given its grids: App::mayClose in app/WindowClose.h.
// Gives every control with a text font in every window open now the font family.
void ChangeFonts(const QString& fontName);

// An error no handler caught: reported with the place "Hauptprogramm"; true = handled.
bool Event_UnhandledException(const std::exception& e);
bool Event_UnhandledException(const QString& typeName);
// Any error (inside catch (...) pass std::current_exception()): reported under its own type.
bool Event_UnhandledException(std::exception_ptr e);
// Menu update: InfoSchule is enabled exactly when SchuleInfo is true.
void Event_EnableMenuItems();
// The application ends: empties the clipboard when the program put text there.
void Event_Close();

// Quitting ("&Ende", the start window's "Ende"): closes every open window the way its own
// close does (the start window last); quits only when all of them closed. Returns false when
// a window stayed open.
bool quit();

// The update check and change log come from a module above this one (its
// registerUpdateModule() sets them; the shell calls it). While unset, their menu items stay
// disabled and start-up opens the start window directly.
void setUpdateCheck(std::function<void()> checkVersion, std::function<void()> changeLog);
// The start-up form of the update check (it brings up the start window itself).
void setStartupUpdateCheck(std::function<void()> check);
// Runs it; false when there is none.
bool runStartupUpdateCheck();
// The month calendar run as the help menu's calendar (modal); set by the shell.
void setCalendar(std::function<void()> showCalendar);
// What was set; empty while unset.
const std::function<void()>& updateCheck();
const std::function<void()>& changeLog();
const std::function<void()>& calendar();

// The menu bar's command table: the shell binds each command item's handler by its name
// (letter case ignored); available tells whether the item can run now (empty: always).
void clearMenuHandlers();
void bindMenuHandler(const QString& itemName, std::function<bool(int)> handler,
                     std::function<bool()> available = {});
// Runs the handler bound to that item name (letter case ignored) with a member's index.
// False when none is bound.
bool dispatch(const QString& itemName, int index = 0);
// A handler is bound to the name and can run now (its window or module exists).
bool handlerAvailable(const QString& itemName);

} // namespace App
