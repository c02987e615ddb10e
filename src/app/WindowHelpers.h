#pragma once
// Helpers of the windows from the course module: placement on the screen and the photo well.
#include <QString>

class QLabel;
class QWidget;

namespace WindowHelpers {

// Centres the window on the first screen's free area.
void WindowToCenter(QWidget* w);
// As WindowToCenter, leaving room for the print-settings palette beside the window.
void WindowToCenter1(QWidget* w);
// Shows the student's own photo "Bilder/<key>.jpg" as a thumbnail in the well, or clears it.
void SchuelerBild(QLabel* well, const QString& key);

} // namespace WindowHelpers
