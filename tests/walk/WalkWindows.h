#pragma once
// The walk's check of the windows against their files: a window that says it has nothing unsaved
// shows what the file it names holds, while that file is as it was when the window last came to
// have nothing unsaved (a file changed since is asked about at the window's next save): the
// course editor's students, and the grid of each report window (SEK I, Studienstufe, Vorstufe)
// cell by cell while its own stamp says its file is unchanged.
#include <QStringList>

namespace WalkWindows
{

// The faults found now; call after every step.
QStringList faults();

} // namespace WalkWindows
