/*
 * Shows one text at a time in a shared window with an OK button. showText fetches the single
 * instance, fills the label and brings the window to the front; a click on the button and Escape,
 * caught by the event filter on that button, both end in close().
 */
#include "controls/InfoWindow.h"

#include "app/MenuBar1.h"
#include "platform/FormFont.h"
#include "platform/WindowRegistry.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>

InfoWindow* InfoWindow::showText(const QString& text)
{
    InfoWindow* m = instance();
    m->ui.message->setText(text);
    m->Show();
    return m;
}

InfoWindow::InfoWindow() : QWidget(nullptr, Qt::Window)
{
    ui.setupUi(this);
    m_menuBar = MenuBar1::instance().attach(this);
    // Read after the menu bar is attached: the height is whatever offset the form then has plus
    // the 290 pixels of the design.
    setFixedSize(DesignWidth, ui.form->y() + DesignHeight);
    connect(ui.PushClose, &QPushButton::clicked, this, [this] { PushClose_Action(); });
    ui.PushClose->installEventFilter(this);
}

void InfoWindow::Show()
{
    show();
    raise();
    activateWindow();
}

void InfoWindow::setTextSize(double size) { setFormFont(ui.message, QStringLiteral("System"), size); }

double InfoWindow::textSize() const { return ui.message->font().pixelSize(); }

void InfoWindow::PushClose_Action() { close(); }

bool InfoWindow::PushClose_KeyDown(const QString& key)
{
    if (!key.isEmpty() && key.at(0).unicode() == 27) {
        close();
        return true;
    }
    return false;
}

bool InfoWindow::eventFilter(QObject* o, QEvent* e)
{
    if (o == ui.PushClose && e->type() == QEvent::KeyPress) {
        auto* ke = static_cast<QKeyEvent*>(e);
        QString key = ke->text();
        // Escape is turned into character 27, the one PushClose_KeyDown tests, whatever text the
        // event carries.
        if (ke->key() == Qt::Key_Escape)
            key = QString(QChar(27));
        if (PushClose_KeyDown(key))
            return true;
    }
    return QWidget::eventFilter(o, e);
}

void registerWindow_MSG() { registerWindow<InfoWindow>(QStringLiteral("MSG")); }
