#pragma once
// The program's windows in the order they were first shown. QApplication gives its top-level
// widgets in no fixed order (by address): the quit asks the windows, and the front window is
// found, the same way on every run.
#include <QList>

class QWidget;

namespace WindowOrder
{

// From now on every window is numbered when it is first shown (once per program; the
// application calls it at its start).
void track();
// QApplication::topLevelWidgets() in the order first shown; windows shown before track() ran
// come first.
QList<QWidget*> topLevels();

} // namespace WindowOrder
