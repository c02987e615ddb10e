#include "app/shell/AppShell.h"

#include "absences/AbsenceDatabase.h"
#include "app/App.h"
#include "app/FileTypes.h"
#include "app/MenuBar1.h"
#include "app/Preferences.h"
#include "app/shell/MenuHandlers.h"
#include "core/CurrentCourse.h"
#include "core/SchoolYear.h"
#include "core/globalsModule.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/KeyState.h"
#include "platform/ProgramFolder.h"
#include "platform/QtDialogs.h"
#include "platform/Translation.h"
#include "platform/WindowOrder.h"
#include "platform/WindowRegistry.h"

#include <QAction>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLockFile>
#include <QTimer>
#include <exception>
#include <memory>

#include "controls/InfoWindow.h"
#include "dates/Calendar.h"
#include "printing/Druckeinstellung.h"
#include "printing/Drucken.h"

ZelApplication::ZelApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    WindowOrder::track();
}

bool ZelApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        App::Event_UnhandledException(e);
    } catch (...) {
        App::Event_UnhandledException(std::current_exception());
    }
    return true;
}

namespace AppShell {

// Services of the layer beside the app services, wired in here where all of them are linked.
void connectServices()
{
    App::setCalendar([] {
        Calendar* c = Calendar::instance();
        c->setWindowTitle(QStringLiteral("Kalender"));
        c->ui.PushButton4->setText(QStringLiteral("Ausgang"));
        c->GetDate(Clock::now()); // the picked date is not used
    });
    // The dialog starts from the default set-up; only a confirmed choice replaces the set-up
    // in force (a cancelled dialog leaves ThePrinter and the stored text as they were).
    PrintSettings::menuPageSetup = [] {
        QPageLayout setup = Drucken::defaultLayout();
        const QString before = PrintSettings::gThePrintSettings;
        Drucken::PageSetup(setup);
        if (PrintSettings::gThePrintSettings != before)
            Drucken::ThePrinter = setup;
    };
    Druckeinstellung::showInfo = [](const QString& text) { InfoWindow::showText(text); };
}

void prepare()
{
    connectServices();
    FileTypes::build();
    MenuBar1::instance();
    MenuHandlers::addMenuHandlers();
    registerAllWindows();
    MenuBar1::instance().updateEnabled();
}

void setDateGlobals(const QDate& today)
{
    const int m = today.month();
    const int y = today.year();
    globalsModule::Hj = SchoolYear::halbjahr(today);
    // the school year of today (the printouts compute theirs with SchoolYear::text)
    globalsModule::Schuljahr = SchoolYear::text(today);
    globalsModule::Jahr = m <= 7 ? y - 1 : y;
}

void fillSubjects()
{
    static const char* const kSubjects[] = {
        "Deu: Deutsch", "Mat: Mathematik", "Eng: Englisch", "Frz: Französisch", "Spa: Spanisch",
        "Lat: Latein", "Rus: Russisch", "Kun: Bildende Kunst", "Mus: Musik", "The: Theater",
        "PGW: Politik/Gesellschaft/Wirtschaft", "Ges: Gesellschaft", "Geo: Geografie",
        "Ges: Geschichte", "Rel: Religion", "Phi: Philosophie", "Wir: Wirtschaft", "Bio: Biologie",
        "Che: Chemie", "Phy: Physik", "Inf: Informatik", "Spo: Sport", "Sem: Seminar"};
    QStringList& f = globalsModule::Faecher;
    while (f.size() < 26)
        f << QString();
    f[0].clear();
    for (int i = 0; i < 23; ++i)
        f[i + 1] = QString::fromUtf8(kSubjects[i]);
}

void openAbsenceDatabase()
{
    App::fehlok = AbsenceDatabase::openOrCreate(globalsModule::TermineDB);
}

void Event_Open()
{
    using namespace globalsModule;
    const QDate today = Clock::today();
    Preferences::loadPrefs();
    CurrentCourse::setzeAnfangsform(true);
    if (QAction* a = Menu::Updatesuche())
        a->setText(updatesuchen ? QStringLiteral("Updatesuche: Ja") : QStringLiteral("Updatesuche: Nein"));
    SchuleInfo = QFileInfo::exists(ProgramFolder::file(QStringLiteral("InfoSchule.pdf")));
    // The start window stands on screen from here on (it shows the school box after SchuleInfo).
    WindowRegistry::open(QStringLiteral("Startfenster"));
    openAbsenceDatabase();
    setDateGlobals(today);
    Menu::fillFontMenus(QFontDatabase::families());
    Menu::fillSizeMenu();
    fillSubjects();
    MenuBar1::instance().updateEnabled();
    start = updatesuchen;
    if (!updatesuchen || !App::runStartupUpdateCheck()) {
        // Update search off, or no update module: the start window comes to the front.
        start = false;
        WindowRegistry::open(QStringLiteral("Startfenster"));
    }
}

void lastWindowClosed()
{
    QTimer::singleShot(0, [] {
        // Tool windows (the print-settings palette) keep nothing going; quitting closes them.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->windowType() != Qt::Popup && w->windowType() != Qt::ToolTip
                && w->windowType() != Qt::Tool)
                return;
        App::quit();
    });
}

namespace {
std::unique_ptr<QLockFile> g_lock;
} // namespace

QString lockFileName() { return AbsenceDatabase::fileName() + QStringLiteral(".lock"); }

bool claimProgramFolder()
{
    auto lock = std::make_unique<QLockFile>(ProgramFolder::file(lockFileName()));
    // only the owner's death frees it, never its age: a long run keeps its folder
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) {
        g_lock = std::move(lock);
        return true;
    }
    if (lock->error() != QLockFile::LockFailedError)
        return true; // a folder without write access: the preferences writer says so later
    Dialogs::msgBox(QStringLiteral("Zelmarant läuft bereits in diesem Programmordner."),
                    ProgramFolder::path());
    return false;
}

void releaseProgramFolder() { g_lock.reset(); }

void startUp()
{
    // Before any window, so every Qt dialog speaks German like the program, and dates take
    // the German form on any system.
    Translation::useGermanLocale();
    Translation::installQtGerman();
    KeyState::install();
    Dialogs::useQtDialogs();
}

int run(int argc, char** argv)
{
    ZelApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zelmarant"));
    startUp();
    if (!claimProgramFolder())
        return 0;
    prepare();
    // Closing the last window ends the program, through the one quit path.
    app.setQuitOnLastWindowClosed(false);
    QObject::connect(&app, &QGuiApplication::lastWindowClosed, [] { lastWindowClosed(); });
    QObject::connect(&app, &QCoreApplication::aboutToQuit, [] { App::Event_Close(); });
    QTimer::singleShot(0, [] {
        try {
            Event_Open();
        } catch (const std::exception& e) {
            App::Event_UnhandledException(e);
        } catch (...) {
            App::Event_UnhandledException(std::current_exception());
        }
    });
    return app.exec();
}

} // namespace AppShell
