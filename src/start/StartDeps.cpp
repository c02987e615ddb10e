/*
 * Forwards the start window's requests to the application, its registry and its shared windows, so
 * that the start window need not include their headers. Apart from the clipboard flag in
 * globalsModule it keeps no state of its own.
 */
#include "start/StartDeps.h"

#include "app/App.h"
#include "app/FolderCheck.h"
#include "app/MenuBar1.h"
#include "app/NamedPictures.h"
#include "app/WindowHelpers.h"
#include "controls/InfoWindow.h"
#include "controls/ListBrowser.h"
#include "core/CoreEvents.h"
#include "core/globalsModule.h"
#include "platform/WindowRegistry.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>

namespace StartDeps {

QPixmap printMini() { return _x_printMini(); }
QPixmap hinweis() { return _x_Hinweis(); }
QPixmap infominiRot2() { return _x_InfominiRot2(); }

void showInfo(const QString& text)
{
    InfoWindow* m = InfoWindow::instance();
    m->ui.message->setText(text);
    m->Show();
}

void showListBrowser(const QString& folder)
{
    // a browser made now shows the folder; one already open keeps its tree
    if (!WindowRegistry::openFile(QStringLiteral("WindowOrdner"), folder))
        WindowRegistry::open(QStringLiteral("WindowOrdner"));
}

QString windowForList(const QString& path) { return ListBrowser::targetWindowOf(path); }

void attachMenuBar(QWidget* window)
{
    MenuBar1::instance().attach(window);
}

void centre(QWidget* window)
{
    WindowHelpers::WindowToCenter(window);
}

bool folderOk(const QString& path)
{
    return FolderCheck::PruefePfad(path);
}

void emptyOwnClipboard(bool resetFlag)
{
    // Empties the clipboard whatever it holds; the caller has to check globalsModule::clip first,
    // as PushButton1_Action() does.
    QApplication::clipboard()->setText(QString());
    if (resetFlag)
        globalsModule::clip = false;
}

void quit()
{
    App::quit();
}

void onCourseLoaded(QObject* context, void (*f)())
{
    // The connection ends when context is destroyed. Each call adds another one, so a second call
    // with the same function would make it run twice per course.
    QObject::connect(&CoreEvents::instance(), &CoreEvents::courseLoaded, context, f);
}

} // namespace StartDeps
