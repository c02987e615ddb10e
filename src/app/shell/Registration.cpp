// Registers every window with the window registry. Each window library declares its
// registerWindow_<Name>() beside the window; a window that comes later adds its include and
// its call here.
#include "app/shell/AppShell.h"

#include "absences/DatenKalender.h"
#include "absences/FehlzeitenDrucken.h"
#include "absences/FehlzeitenEingabe.h"
#include "start/Pfaddaten.h"
#include "classtests/NoteArbeit.h"
#include "classtests/Bewertung.h"
#include "competencies/Kompetenzen.h"
#include "controls/InfoWindow.h"
#include "controls/ListBrowser.h"
#include "controls/RemarkEditor.h"
#include "courses/KursDaten.h"
#include "dates/Calendar.h"
#include "exams/NotenPrufungenSEKI.h"
#include "exams/NotenschrAbitur.h"
#include "halfyear/NotenHalbjahr.h"
#include "lists/Liste.h"
#include "lists/Telefonkette.h"
#include "lists/Notenrechner.h"
#include "printing/Druckeinstellung.h"
#include "reportgrades/NotenSEKI.h"
#include "reportgrades/NotenStudienst.h"
#include "reportgrades/NotenVorstufe.h"
#include "start/Startfenster.h"
#include "update/AboutWindow.h"
#include "update/ChangeLogWindow.h"
#include "update/AutoUpdate.h"

namespace AppShell {

// WindowRegistry::has and WindowRegistry::open find a window by its registered name, so this has
// to run before the first window is opened by name. A window left out here makes the availability
// test of its menu item false.
void registerAllWindows()
{
    registerWindow_Pfaddaten();
    registerWindow_Startfenster();
    registerWindow_KursDaten();
    registerWindow_MSG();
    registerWindow_WindowOrdner();
    // Hinweise_Action opens this window under the name "Preview1" and fills it with its own text.
    registerWindow_Preview1();
    // Used by HilfeKalender_Action when no calendar hook is set.
    registerWindow_Calendar();
    registerWindow_Druckeinstellung();
    registerWindow_NoteArbeit();
    // No menu handler opens this one; its registered name is "Bewertung".
    registerWindow_Bewertung();
    registerWindow_NotenSEKI();
    registerWindow_Kompetenzen();
    registerWindow_NotenHalbjahr();
    registerWindow_DatenKalender();
    registerWindow_FehlzeitenEingabe();
    registerWindow_FehlzeitenDrucken();
    registerWindow_NotenPrufungenSEKI();
    registerWindow_NotenschrAbitur();
    registerWindow_Liste();
    registerWindow_Telefonkette();
    // The menu item Notenrechn opens this window, so the name "Window1" must match in both places.
    registerWindow_Window1();
    registerWindow_AboutWindow();
    registerWindow_Textwindow1();
    // The one call here that is not named after a single window.
    registerUpdateModule();
    registerWindow_NotenStudienst();
    registerWindow_NotenVorstufe();
}

} // namespace AppShell
