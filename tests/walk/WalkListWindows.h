#pragma once
// The walk's check of the list windows (the exam, Abitur, class-test and half-year windows)
// against their files: a visible window with nothing unsaved whose list file is as it was when
// the window read or wrote it shows that file's students and values.
#include <QStringList>

namespace WalkListWindows
{

// The faults found now; call after every step.
QStringList faults();

} // namespace WalkListWindows
