#pragma once
// The dialogs of the test mains: a dialog no script answers fails the test at once with its
// text and is answered as cancelled, so a test never waits on a box nobody can see.
#include "platform/Dialogs.h"

namespace UnansweredDialogs {

// Makes the failing dialogs the default provider (the test mains, before any test).
void install();

} // namespace UnansweredDialogs
