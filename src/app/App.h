#pragma once
// What the application object offers the windows: the two confirmation questions, the
// window text font, the handler of unexpected errors, the quit path and the 32 menu commands.
#include <QString>
#include <exception>
#include <functional>

namespace App {

// The absence database is usable (set by start-up).
extern bool fehlok;

// "Wollen Sie das Fenster wirklich schließen?": true = close without saving ("Schließen"),
// false = "Daten sichern" (or Escape).
bool ConfirmEnde();
// A window's closing with its own saved flag: nothing unsaved goes; otherwise ConfirmEnde
// decides, "Schließen" discards (the flag becomes true), "Daten sichern" runs save and the
// window goes only when that returned true.
bool mayClose(bool& sicher, const std::function<bool()>& save);
// "Soll die Textdatei mit dem selben Namen gelöscht werden?": true = delete ("Löschen").
bool ConfirmDelete1();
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
bool hasUpdateCheck();
// The start-up form of the update check (it brings up the start window itself).
void setStartupUpdateCheck(std::function<void()> check);
// Runs it; false when there is none.
bool runStartupUpdateCheck();
// The month calendar run as the help menu's calendar (modal); set by the shell.
void setCalendar(std::function<void()> showCalendar);

// Binds the 32 command items to their handlers (once, before the event loop).
void addMenuHandlers();
// Runs the handler bound to that item name (letter case ignored) with a member's index.
// False when none is bound.
bool dispatch(const QString& itemName, int index = 0);
// A handler is bound to the name and can run now (its window or module exists).
bool handlerAvailable(const QString& itemName);

bool AppleAboutVelko_Action();
bool DruckPageSetup_Action();
bool FontsFont_Action(int index);
bool FSize_Action(int index);
bool HilfeAnleitung_Action();
bool Druckeinst_Action();
bool Noten_2_Action();
bool NotenArbeit_Action();
bool Dateneingabe_Action();
bool HilfenachUpdatesuchen_Action();
bool Auswahllisten_Action();
bool Hinweise_Action();
bool BildschDruck_Action();
bool BildschSpeichern_Action();
bool NoteneingabeNotenStudienstufe_Action();
bool FehlzeitenDaten_Action();
bool Fehlzeiteneingabe1_Action();
bool kompet_Action();
bool Pfade_Action();
bool Reportdrucken_Action();
bool UpdateSuche_Action();
bool HilfeKalender_Action();
bool InfoSchule_Action();
bool ZeichensFont_Action(int index);
bool EinstellungenStartDruckfensterzeigen_Action();
bool Abitur_Action();
bool UeberPr_Action();
bool NotenJahrVers_Action();
bool FileQuit_Action();
bool Notenrechn_Action();
bool NoteneingabeNotenStudienstufe0_Action();
bool Neues_Action();

} // namespace App
