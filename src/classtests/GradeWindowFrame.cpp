/*
 * Gives a window its frame and returns the empty form widget, owned by that window, for the caller
 * to fill.
 */
#include "classtests/GradeWindowFrame.h"

#include "platform/FormFont.h"

#include <QWidget>

namespace GradeWindowFrame
{

QWidget* aufbauen(QWidget* window, const QString& title, int width, int height,
    const QString& formName)
{
    // Replaces the previous flags; Qt hides a visible window here, so this belongs before show().
    window->setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    window->setWindowTitle(title);
    window->resize(width, height);
    window->setFont(formFont());
    QWidget* form = new QWidget(window);
    form->setObjectName(formName);
    form->setGeometry(0, 0, width, height);
    return form;
}

} // namespace GradeWindowFrame
