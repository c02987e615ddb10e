#pragma once
// The frame the class-test and half-year windows share: window flags, title, size and font,
// and the form widget the controls are built on.
#include <QString>

class QWidget;

namespace GradeWindowFrame
{

// Sets up window as a fixed grade window and returns its form (objectName formName) of the
// design size at the window's top-left corner.
QWidget* aufbauen(QWidget* window, const QString& title, int width, int height,
    const QString& formName);

} // namespace GradeWindowFrame
