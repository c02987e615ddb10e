#include "update/AboutWindow.h"

#include "update/Installer.h"
#include "update/AutoUpdate.h"

#include "app/WindowHelpers.h"
#include "platform/Shell.h"
#include "platform/WindowRegistry.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMouseEvent>
#include <QPushButton>

void PressLabel::mousePressEvent(QMouseEvent* e)
{
    emit MouseDown();
    e->ignore(); // the press is not taken
}

void registerWindow_AboutWindow()
{
    registerWindow<AboutWindow>(QStringLiteral("AboutWindow"));
}

AboutWindow::AboutWindow() : QWidget(nullptr)
{
    ui.setupUi(this);
    connect(ui.StaticText8, &PressLabel::MouseDown, this, [this] { StaticText8_MouseDown(); });
    connect(ui.StaticText10, &PressLabel::MouseDown, this, [this] { StaticText10_MouseDown(); });
    connect(ui.BevelButton2, &QPushButton::clicked, this, [this] { BevelButton2_Action(); });
    connect(ui.BevelButton3, &QPushButton::clicked, this, [this] { BevelButton3_Action(); });
    Event_Open();
}

AboutWindow* AboutWindow::accessor()
{
    if (AboutWindow* a = existing())
        return a;
    AboutWindow* a = instance();
    a->show();
    return a;
}

bool AboutWindow::StaticText8_MouseDown()
{
    Shell::openUrl(QStringLiteral("https://") + HomeHost);
    return false;
}

bool AboutWindow::StaticText10_MouseDown()
{
    Shell::openUrl(QStringLiteral("mailto:") + Mail);
    return false;
}

void AboutWindow::BevelButton2_Action() { Installer::Updateladen(); }

void AboutWindow::BevelButton3_Action()
{
    AutoUpdate checker;
    checker.CheckVersion1(QApplication::activeWindow());
}

void AboutWindow::Event_Open() { WindowHelpers::WindowToCenter(this); }

void AboutWindow::Event_Close() { WindowRegistry::open(QStringLiteral("Startfenster")); }

void AboutWindow::closeEvent(QCloseEvent* e)
{
    QWidget::closeEvent(e);
    if (e->isAccepted())
        Event_Close();
}
