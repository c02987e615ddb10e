#pragma once
// The one close rule of every window: the window says whether it may go, this decides the
// close event and reports an error on the way. Before a window judges its saved state (a close,
// a quit, a load or another list over what it holds), the value still open in a cell of its
// grids is ended through that cell's own check: what the teacher typed counts.
#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>

class Grid;
class QCloseEvent;

namespace App {

// The grids of a window whose open edit counts before it decides (none: {}).
using Edits = std::initializer_list<Grid*>;

// Ends the open edit of each grid through its cell's own check (the grid's cell action). False
// when a check refused what was typed (it named it and the cell kept another text): the window
// then stays as it is and decides nothing, so the teacher sees what was refused.
bool endEdits(Edits grids);

// What a window names as unsaved in its close and load questions, one line each (none: the
// general words).
using Was = std::function<QStringList()>;

// A window's closing with its own saved flag: the open edits ended (a refused one: false), then
// nothing unsaved goes; otherwise frageEnde decides, naming was(): "Schließen" discards (the flag
// becomes true), "Daten sichern" runs save and the window goes only when that returned true,
// "Abbrechen" (Escape) keeps it as it is.
bool mayClose(Edits grids, bool& sicher, const std::function<bool()>& save, const Was& was = {});
// The same for a window that judges its state when asked (sicher() after the edits ended).
bool mayClose(Edits grids, const std::function<bool()>& sicher, const std::function<bool()>& save,
    const Was& was = {});

// Runs mayGo and accepts the close event when it returned true, else ignores it. An error
// thrown by mayGo is reported under `where` (HandleException) and the window stays open.
// The open edits are ended in mayGo (mayClose does it); what the window does once it goes
// (forgetInstance) follows the call, under `e->isAccepted()`.
void closeIf(QCloseEvent* e, const QString& where, const std::function<bool()>& mayGo);

} // namespace App
