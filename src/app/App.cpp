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

struct Binding {
    std::function<bool(int)> handler;
    std::function<bool()> available; // empty: always
};

QHash<QString, Binding>& bindings()
{
    static QHash<QString, Binding> b;
    return b;
}

std::function<void()> g_checkVersion;
std::function<void()> g_changeLog;
std::function<void()> g_calendar;
std::function<void()> g_startupCheck;

// A text font is a property of text-showing controls; drawn controls and canvases have none.
bool hasTextFont(QWidget* w)
{
    const QVariant flag = w->property("TextFont");
    if (flag.isValid() && flag.typeId() == QMetaType::Bool)
        return flag.toBool();
    if (qobject_cast<QMenu*>(w) || qobject_cast<QMenuBar*>(w))
        return false;
    if (auto* l = qobject_cast<QLabel*>(w))
        return l->pixmap().isNull();
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        return !b->text().isEmpty() || !qobject_cast<QToolButton*>(w);
    return qobject_cast<QLineEdit*>(w) || qobject_cast<QTextEdit*>(w)
        || qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QAbstractItemView*>(w)
        || qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w)
        || qobject_cast<QGroupBox*>(w);
}

} // namespace

namespace {
// The title of the window a quit is closing now ("" outside a quit): its close question names
// it, for a quit asks once per window with unsaved data.
QString g_quitting;
} // namespace

bool ConfirmEnde()
{
    const QString lost = QStringLiteral("Nicht gesicherte Daten gehen verloren.");
    return Dialogs::ask(QStringLiteral("Wollen Sie das Fenster wirklich schließen?"),
                        g_quitting.isEmpty() ? lost
                                             : QStringLiteral("„%1“: ").arg(g_quitting) + lost,
                        {QStringLiteral("Schließen"), QStringLiteral("Daten sichern")}, 0, 1)
        == QStringLiteral("Schließen");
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
    if (globalsModule::clip) {
        QApplication::clipboard()->setText(QString());
        globalsModule::clip = false;
    }
}

bool quit()
{
    static bool running = false;
    if (running)
        return false; // a window's close asked again while the windows are being closed
    running = true;
    struct Reset {
        ~Reset() { running = false; }
    } reset;
    // The start window is asked last, so a quit that a window stops leaves it standing.
    QList<QPointer<QWidget>> open, startWindow;
    for (QWidget* w : WindowOrder::topLevels())
        if (w->isVisible() && !qobject_cast<QMenu*>(w) && w->windowType() != Qt::Popup)
            (w->inherits("Startfenster") ? startWindow : open) << w;
    open += startWindow;
    for (const QPointer<QWidget>& w : open) {
        // A window that refuses but hides itself (the print-settings palette) is gone too.
        if (!w || !w->isVisible())
            continue;
        w->raise();
        g_quitting = w->windowTitle();
        const bool closed = w->close();
        g_quitting.clear();
        if (!closed && w && w->isVisible())
            return false; // the window stays open (unsaved data kept); so does the program
    }
    Event_Close();
    QCoreApplication::exit(0);
    return true;
}

void setUpdateCheck(std::function<void()> checkVersion, std::function<void()> changeLog)
{
    g_checkVersion = std::move(checkVersion);
    g_changeLog = std::move(changeLog);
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
    bindings().insert(itemName.toLower(), {std::move(handler), std::move(available)});
}

bool dispatch(const QString& itemName, int index)
{
    const auto it = bindings().constFind(itemName.toLower());
    if (it == bindings().constEnd())
        return false;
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
    return !it->available || it->available();
}

} // namespace App
