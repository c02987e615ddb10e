#pragma once
// For the tests of the Qt dialogs themselves: within the scope the real Qt dialogs answer, and
// the test drives them; after it a dialog no script answers fails the test again.
#include "platform/QtDialogs.h"
#include "support/UnansweredDialogs.h"

class RealDialogs {
public:
    RealDialogs() { Dialogs::useQtDialogs(); }
    ~RealDialogs() { UnansweredDialogs::install(); }
    RealDialogs(const RealDialogs&) = delete;
    RealDialogs& operator=(const RealDialogs&) = delete;
};
