#pragma once
// The one close rule of every window: the window says whether it may go, this decides the
// close event and reports an error on the way.
#include <QString>
#include <functional>

class QCloseEvent;

namespace App {

// Runs mayGo and accepts the close event when it returned true, else ignores it. An error
// thrown by mayGo is reported under `where` (HandleException) and the window stays open.
// What the window does before (the open edit into its table) belongs in mayGo; what it does
// once it goes (forgetInstance) follows the call, under `e->isAccepted()`.
void closeIf(QCloseEvent* e, const QString& where, const std::function<bool()>& mayGo);

} // namespace App
