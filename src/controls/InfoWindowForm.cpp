// The form of the information window.
#include "controls/InfoWindow.h"

#include "platform/FormFont.h"

#include <QLabel>
#include <QPalette>
#include <QPushButton>

void InfoWindowUi::setupUi(QWidget* window)
{
    window->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowCloseButtonHint);
    window->setWindowTitle(QString());
    window->resize(InfoWindow::DesignWidth, InfoWindow::DesignHeight);

    // the dark panel below the program's menu bar
    form = new QWidget(window);
    form->setObjectName(QStringLiteral("InfoWindowForm"));
    form->setGeometry(0, 0, InfoWindow::DesignWidth, InfoWindow::DesignHeight);
    form->setAutoFillBackground(true);
    QPalette pal = form->palette();
    pal.setColor(QPalette::Window, QColor(0x1C, 0x1C, 0x1C));
    form->setPalette(pal);

    message = new QLabel(form);
    message->setObjectName(QStringLiteral("message"));
    message->setGeometry(20, 16, 563, 221);
    setFormFont(message, QStringLiteral("System"), 14);
    QPalette lp = message->palette();
    lp.setColor(QPalette::WindowText, QColor(0xD6, 0xD6, 0xD6));
    message->setPalette(lp);
    message->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    message->setWordWrap(true);
    message->setTextFormat(Qt::PlainText);
    message->setTextInteractionFlags(Qt::NoTextInteraction);

    PushClose = new QPushButton(QStringLiteral("OK"), form);
    PushClose->setObjectName(QStringLiteral("PushClose"));
    PushClose->setGeometry(284, 258, 44, 20);
    setFormFont(PushClose, QStringLiteral("SmallSystem"), 0);
    PushClose->setAutoDefault(false);
    PushClose->setDefault(false);
}
