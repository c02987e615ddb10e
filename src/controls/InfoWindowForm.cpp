// The form of the information window.
#include "controls/InfoWindow.h"

#include "controls/FormParts.h"

#include <QLabel>
#include <QPushButton>

void InfoWindowUi::setupUi(QWidget* window)
{
    // Replaces the flags given to the QWidget constructor; with CustomizeWindowHint the frame asks
    // just for the title and the close button named here.
    window->setWindowFlags(
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    window->setWindowTitle(QString());
    window->resize(InfoWindow::DesignWidth, InfoWindow::DesignHeight);

    const FormParts parts(window);
    // the dark panel below the program's menu bar
    form = parts.put(new QWidget(window), "InfoWindowForm",
        { 0, 0, InfoWindow::DesignWidth, InfoWindow::DesignHeight },
        FormStyle().ground(QColor(0x1C, 0x1C, 0x1C)));
    // Ends at y 237 (16 + 221), which leaves 21 pixels above the button.
    message = parts.label(form, "message", {}, { 20, 16, 563, 221 },
        FormStyle().size(14).ink(QColor(0xD6, 0xD6, 0xD6)).wrap());
    // By default a QLabel guesses the format and would render text that looks like HTML as markup.
    message->setTextFormat(Qt::PlainText);
    PushClose = parts.push(form, "PushClose", QStringLiteral("OK"), { 284, 258, 44, 20 });
}
