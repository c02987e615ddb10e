// Calls every window library's registration function. A header that is not there yet is
// skipped; a name whose library declares no registration resolves to the no-op template below
// (a declared non-template function is always preferred to it).
#include "app/shell/AppShell.h"

#include "app/Pfaddaten.h"

#if __has_include("start/Startfenster.h")
#include "start/Startfenster.h"
#endif
#if __has_include("courses/KursDaten.h")
#include "courses/KursDaten.h"
#endif
#if __has_include("controls/MSG.h")
#include "controls/MSG.h"
#endif
#if __has_include("controls/WindowOrdner.h")
#include "controls/WindowOrdner.h"
#endif
#if __has_include("controls/Preview1.h")
#include "controls/Preview1.h"
#endif
#if __has_include("dates/Calendar.h")
#include "dates/Calendar.h"
#endif
#if __has_include("printing/PrintPreview.h")
#include "printing/PrintPreview.h"
#endif
#if __has_include("printing/Druckeinstellung.h")
#include "printing/Druckeinstellung.h"
#endif
#if __has_include("classtests/NoteArbeit.h")
#include "classtests/NoteArbeit.h"
#endif
#if __has_include("classtests/Bewertung.h")
#include "classtests/Bewertung.h"
#endif
#if __has_include("halfyear/NotenHalbjahr.h")
#include "halfyear/NotenHalbjahr.h"
#endif
#if __has_include("reportgrades/NotenSEKI.h")
#include "reportgrades/NotenSEKI.h"
#endif
#if __has_include("reportgrades/NotenStudienst.h")
#include "reportgrades/NotenStudienst.h"
#endif
#if __has_include("reportgrades/NotenVorstufe.h")
#include "reportgrades/NotenVorstufe.h"
#endif
#include "exams/NotenPrufungenSEKI.h"
#if __has_include("exams/NotenschrAbitur.h")
#include "exams/NotenschrAbitur.h"
#endif
#if __has_include("competencies/Kompetenzen.h")
#include "competencies/Kompetenzen.h"
#endif
#if __has_include("absences/DatenKalender.h")
#include "absences/DatenKalender.h"
#endif
#if __has_include("absences/FehlzeitenEingabe.h")
#include "absences/FehlzeitenEingabe.h"
#endif
#if __has_include("absences/FehlzeitenDrucken.h")
#include "absences/FehlzeitenDrucken.h"
#endif
#if __has_include("lists/Liste.h")
#include "lists/Liste.h"
#endif
#if __has_include("lists/Telefonkette.h")
#include "lists/Telefonkette.h"
#endif
#if __has_include("lists/Window1.h")
#include "lists/Window1.h"
#endif
#if __has_include("update/AboutWindow.h")
#include "update/AboutWindow.h"
#endif
#if __has_include("update/Textwindow1.h")
#include "update/Textwindow1.h"
#endif
#if __has_include("update/cAutoUpdate.h")
#include "update/cAutoUpdate.h"
#endif

#define ZEL_WINDOWS(X)                                                                        \
    X(Startfenster) X(KursDaten) X(MSG) X(WindowOrdner) X(Preview1) X(Calendar)               \
    X(PrintPreview) X(Druckeinstellung) X(NoteArbeit) X(Bewertung) X(NotenHalbjahr)           \
    X(NotenSEKI) X(NotenStudienst) X(NotenVorstufe) X(NotenPrufungenSEKI) X(NotenschrAbitur)  \
    X(Kompetenzen) X(DatenKalender) X(FehlzeitenEingabe) X(FehlzeitenDrucken) X(Liste)        \
    X(Telefonkette) X(Window1) X(AboutWindow) X(Textwindow1)

#define ZEL_FALLBACK(Name)                                                                    \
    template <class = void>                                                                   \
    void registerWindow_##Name() {}
ZEL_WINDOWS(ZEL_FALLBACK)
#undef ZEL_FALLBACK

// The update module sets the update check hooks of App.
template <class = void>
void registerUpdateModule()
{
}

namespace AppShell {

void registerAllWindows()
{
    registerWindow_Pfaddaten();
#define ZEL_CALL(Name) registerWindow_##Name();
    ZEL_WINDOWS(ZEL_CALL)
#undef ZEL_CALL
    registerUpdateModule();
}

} // namespace AppShell
