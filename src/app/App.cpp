/*
 * Connects the menu, the windows and the program's end. Code elsewhere registers functions here,
 * which dispatch() finds by item name or the getters hand out, so this code needs no knowledge of
 * what they do. quit() closes the visible windows one by one and records the current one in
 * g_quitting, from which frageEnde() takes the name for its question. Exceptions from menu
 * handlers end in globalsModule::HandleException. The state is shared by the whole program and
 * belongs to the GUI thread, like the widgets it deals with.
 */
#include "app/App.h"

#include "app/MenuBar1.h"
#include "app/PrintSettings.h"
#include "core/Errors.h"
#include "core/globalsModule.h"
#include "platform/Dialogs.h"
#include "platform/WindowOrder.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <QToolButton>

namespace App {

bool fehlok = false;

namespace {

// The handler receives the index given to dispatch(), and its result becomes dispatch()'s own.
struct Binding {
    std::function<bool(int)> handler;
    std::function<bool()> available; // empty: always
};

QHash<QString, Binding>& bindings()
{
    // Created on first use, so a handler can be bound at any time, even while other static objects
    // are still being set up.
    static QHash<QString, Binding> b;
    return b;
}

// Empty until their setters run. Calling an empty std::function throws, so test it first, as
// runStartupUpdateCheck() does.
std::function<void()> g_checkVersion;
std::function<void()> g_changeLog;
std::function<void()> g_calendar;
std::function<void()> g_startupCheck;

// A text font is a property of text-showing controls; drawn controls and canvases have none.
bool hasTextFont(QWidget* w)
{
    // A bool property "TextFont" on the widget overrules the tests by type below; a value of
    // another type is ignored.
    const QVariant flag = w->property("TextFont");
    if (flag.isValid() && flag.typeId() == QMetaType::Bool)
        return flag.toBool();
    if (qobject_cast<QMenu*>(w) || qobject_cast<QMenuBar*>(w))
        return false;
    // A label showing a picture has no text font.
    if (auto* l = qobject_cast<QLabel*>(w))
        return l->pixmap().isNull();
    // Only a tool button without text is left out; other buttons count even when their text is
    // empty.
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        return !b->text().isEmpty() || !qobject_cast<QToolButton*>(w);
    return qobject_cast<QLineEdit*>(w) || qobject_cast<QTextEdit*>(w)
        || qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QAbstractItemView*>(w)
        || qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w)
        || qobject_cast<QGroupBox*>(w);
}

} // namespace

namespace {
// The window a quit is closing now (none outside a quit): its close question names it, for a
// quit asks once per window with unsaved data.
QPointer<QWidget> g_quitting;
} // namespace

QString fensterName(const QWidget* w)
{
    // The window's file wins over its title: a path ending in "Kurs.txt" gives "Kurs.txt".
    const QString datei = w->windowFilePath();
    if (!datei.isEmpty())
        return QFileInfo(datei).fileName();
    const QString titel = w->windowTitle();
    const qsizetype tipp = titel.indexOf(QStringLiteral(" - "));
    // "Noten - Kurs 5" gives "Noten". Requiring a position above 0 keeps a title that begins with
    // " - " from becoming empty.
    return (tipp > 0 ? titel.left(tipp) : titel).trimmed();
}

Ende frageEnde(const QStringList& was)
{
    QString text = QStringLiteral("Nicht gesicherte Daten gehen verloren.");
    if (!was.isEmpty())
        text += QStringLiteral("\nNicht gesichert:\n") + was.join(u'\n');
    // The name is filled in before text is appended, so a "%1" within the listed items is left
    // alone.
    if (g_quitting)
        text = QStringLiteral("„%1“: ").arg(fensterName(g_quitting)) + text;
    const QString a = Dialogs::ask(QStringLiteral("Wollen Sie das Fenster wirklich schließen?"), text,
        { QStringLiteral("Schließen"), QStringLiteral("Daten sichern"), QStringLiteral("Abbrechen") }, 1, 2);
    if (a == QStringLiteral("Schließen"))
        return Ende::Schliessen;
    if (a == QLatin1String("Daten sichern"))
        return Ende::Sichern;
    // Any other answer counts as cancelling, so data is given up only on an explicit "Schließen".
    return Ende::Abbrechen;
}

void ChangeFonts(const QString& fontName)
{
    const QList<QWidget*> windows = QApplication::topLevelWidgets();
    for (QWidget* win : windows) {
        if (qobject_cast<QMenu*>(win))
            continue;
        QList<QWidget*> controls = win->findChildren<QWidget*>();
        for (QWidget* c : controls) {
            if (!hasTextFont(c))
                continue;
            // Starting from the control's own font keeps its size and weight; only the family
            // changes. Windows created later are not reached, so the call has to be repeated for
            // them.
            QFont f = c->font();
            f.setFamily(fontName);
            c->setFont(f);
        }
    }
}

bool Event_UnhandledException(const std::exception& e)
{
    return globalsModule::HandleException(e, QStringLiteral("Hauptprogramm"));
}

bool Event_UnhandledException(const QString& typeName)
{
    // HandleException works on an exception, so the bare type name is wrapped in one.
    return globalsModule::HandleException(std::runtime_error(typeName.toStdString()),
                                          QStringLiteral("Hauptprogramm"));
}

bool Event_UnhandledException(std::exception_ptr e)
{
    return globalsModule::HandleException(e, QStringLiteral("Hauptprogramm"));
}

void Event_EnableMenuItems()
{
    if (!MenuBar1::built())
        return;
    if (QAction* a = Menu::InfoSchule())
        a->setEnabled(globalsModule::SchuleInfo);
}

void Event_Close()
{
    // The clipboard is emptied only while clip is set, so other contents survive. Resetting the
    // flag makes a second call harmless.
    if (globalsModule::clip) {
        QApplication::clipboard()->setText(QString());
        globalsModule::clip = false;
    }
}

bool quit()
{
    // Closing a window can show a question, whose event loop may lead back here; the flag turns
    // that second call away.
    static bool running = false;
    if (running)
        return false; // a window's close asked again while the windows are being closed
    running = true;
    // Clears the flag on every way out, exceptions and the early return included; otherwise no
    // later quit could start.
    struct Reset {
        ~Reset() { running = false; }
    } reset;
    // The start window is asked last, so a quit that a window stops leaves it standing.
    QList<QPointer<QWidget>> open, startWindow;
    // The list is fixed before the first close. QPointer turns null when a window is deleted
    // meanwhile, for instance together with its parent, and the loop then passes over it.
    for (QWidget* w : WindowOrder::topLevels())
        if (w->isVisible() && !qobject_cast<QMenu*>(w) && w->windowType() != Qt::Popup)
            (w->inherits("Startfenster") ? startWindow : open) << w;
    open += startWindow;
    for (const QPointer<QWidget>& w : open) {
        // A window that refuses but hides itself (the print-settings palette) is gone too.
        if (!w || !w->isVisible())
            continue;
        w->raise();
        g_quitting = w.data();
        const bool closed = w->close();
        // Cleared straight after the close, so that a window closed on its own later is not asked
        // about under this name.
        g_quitting.clear();
        if (!closed && w && w->isVisible())
            return false; // the window stays open (unsaved data kept); so does the program
    }
    // Reached only when no window has refused. exit() merely tells the event loop to end, so the
    // function still returns true to its caller.
    Event_Close();
    QCoreApplication::exit(0);
    return true;
}

void setUpdateCheck(std::function<void()> checkVersion, std::function<void()> changeLog)
{
    g_checkVersion = std::move(checkVersion);
    g_changeLog = std::move(changeLog);
    // Before the menu bar is built there is nothing to refresh.
    if (MenuBar1::built())
        MenuBar1::instance().updateEnabled();
}

void setStartupUpdateCheck(std::function<void()> check) { g_startupCheck = std::move(check); }

bool runStartupUpdateCheck()
{
    if (!g_startupCheck)
        return false;
    g_startupCheck();
    return true;
}

void setCalendar(std::function<void()> showCalendar) { g_calendar = std::move(showCalendar); }

const std::function<void()>& updateCheck() { return g_checkVersion; }
const std::function<void()>& changeLog() { return g_changeLog; }
const std::function<void()>& calendar() { return g_calendar; }

void clearMenuHandlers() { bindings().clear(); }

void bindMenuHandler(const QString& itemName, std::function<bool(int)> handler,
                     std::function<bool()> available)
{
    // Names are stored in lower case, as the lookups expect, so letter case does not matter.
    // Binding a name again replaces its earlier handler.
    bindings().insert(itemName.toLower(), {std::move(handler), std::move(available)});
}

bool dispatch(const QString& itemName, int index)
{
    const auto it = bindings().constFind(itemName.toLower());
    if (it == bindings().constEnd())
        return false;
    // Exceptions are stopped here because Qt does not support them passing through its event
    // handling. An item whose handler threw still counts as handled; false means no binding, or a
    // handler that returned false.
    try {
        return it->handler(index);
    } catch (const std::exception& e) {
        Event_UnhandledException(e);
    } catch (...) {
        Event_UnhandledException(std::current_exception());
    }
    return true;
}

bool handlerAvailable(const QString& itemName)
{
    const auto it = bindings().constFind(itemName.toLower());
    if (it == bindings().constEnd())
        return false;
    // Asked anew on each call, so availability can follow the program's state; a binding without a
    // test is available.
    return !it->available || it->available();
}

} // namespace App
