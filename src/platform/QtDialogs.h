#pragma once
// The Qt dialogs behind the dialog seam (the widget part of the platform).
#include "platform/Dialogs.h"

class QWidget;

namespace Dialogs {

// Makes the Qt dialogs the default provider; once, after the QApplication exists.
void useQtDialogs();
// Parent used for the Qt dialogs (the active window when unset).
void setParentWindow(QWidget* w);

} // namespace Dialogs
