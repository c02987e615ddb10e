// The handlers of the menu bar's command items: each opens its window by name (some after
// the folder check), changes a setting, or works on the front window's picture.
#include "app/shell/MenuHandlers.h"

#include "app/App.h"
#include "app/FileTypes.h"
#include "app/FolderCheck.h"
#include "app/MenuBar1.h"
#include "app/PrintSettings.h"
#include "core/Errors.h"
#include "core/globalsModule.h"
#include "platform/Dialogs.h"
#include "platform/FileIO.h"
#include "platform/PrintSpool.h"
#include "platform/ProgramFolder.h"
#include "platform/Shell.h"
#include "platform/TextFuncs.h"
#include "platform/WindowOrder.h"
#include "platform/WindowRegistry.h"
#include "printing/Drucken.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QTextEdit>

namespace MenuHandlers {

namespace {

// The result tells whether the registry gave a window. Every caller below drops it, so what a
// handler returns never says whether its window really opened.
bool openWindow(const QString& name) { return WindowRegistry::open(name) != nullptr; }

// Opens the window after the folder check; false when the folder did not pass.
bool checked(const QString& folder, const QString& window)
{
    // The check comes first, so a window that works on this folder is not opened when the folder
    // fails. The caller then gets false and can add a message of its own, as Abitur_Action does.
    if (!FolderCheck::PruefePfad(folder))
        return false;
    // The result is dropped on purpose of the contract above: true means the folder passed, not
    // that the window opened. Abitur_Action relies on this, since its message speaks only of the
    // folder.
    openWindow(window);
    return true;
}

// The file name proposed for a window picture: the title without the characters a file name
// cannot hold on any system (separators, wildcards, quotes, control characters), ending in
// ".jpg".
QString pictureFileName(const QString& title)
{
    // Characters in this list are dropped, not replaced: the title "Noten: 10a/b" becomes "Noten
    // 10ab" and is proposed as "Noten 10ab.jpg". Codes below 32 and code 127 go the same way.
    static const QString unsafe = QStringLiteral("/\\:*?\"<>|");
    QString name;
    for (QChar c : title)
        if (c.unicode() >= 32 && c.unicode() != 127 && !unsafe.contains(c))
            name += c;
    // no leading or trailing blanks and dots (".." and the like name no file)
    while (!name.isEmpty() && (name.front() == u'.' || name.front().isSpace()))
        name.remove(0, 1);
    // Trimming the end has to come before ".jpg" is added, as afterwards the last character would
    // be the "g". A title such as " ..Liste. " leaves "Liste"; one made only of dots and blanks is
    // already empty here and gets the fallback name below.
    while (!name.isEmpty() && (name.back() == u'.' || name.back().isSpace()))
        name.chop(1);
    if (name.isEmpty())
        name = QStringLiteral("Fenster");
    // The extension is added whatever the title holds, so a title "Liste.txt" gives
    // "Liste.txt.jpg".
    return name + QStringLiteral(".jpg");
}

// The front-most window of the program; nullptr when none is open.
QWidget* frontWindow()
{
    // An active menu is passed over, so that the picture shows a window and not the menu the
    // command came from. The search then goes on among the top-level windows.
    if (QWidget* w = QApplication::activeWindow())
        if (!qobject_cast<QMenu*>(w))
            return w;
    QWidget* last = nullptr; // the one shown last
    // There is no break: a later match replaces an earlier one, so the last fitting entry wins.
    // This depends on topLevels() listing the windows in the order they were shown. Hidden
    // windows, menus, pop-ups and tool tips do not count.
    for (QWidget* w : WindowOrder::topLevels())
        if (w->isVisible() && !qobject_cast<QMenu*>(w) && w->isWindow()
            && w->windowType() != Qt::Popup && w->windowType() != Qt::ToolTip)
            last = w;
    return last;
}

// grab() has the widget paint itself and its children into a pixmap, so windows lying over it and
// the system's title bar are not in the picture. w must not be null; both callers leave before
// this when frontWindow() finds nothing.
QImage windowPicture(QWidget* w)
{
    return w->grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

// A null action is ignored, so the settings handlers can store and save a choice even when the
// menu item does not exist.
void setCaption(QAction* a, const QString& text)
{
    if (a)
        a->setText(text);
}

// A null action reads as empty text. The two switching handlers, which compare the end of the
// caption, then take their else branch and turn the setting on.
QString caption(QAction* a) { return a ? a->text() : QString(); }

} // namespace

void addMenuHandlers()
{
    // Emptying the table first means that a second call binds everything afresh instead of
    // building on earlier bindings.
    App::clearMenuHandlers();
    // Adapts a handler without a parameter to the table's signature by dropping the item index.
    // Without a third argument, avail is an empty function and the item is bound with no
    // availability test.
    auto plain = [](const char* key, bool (*fn)(), std::function<bool()> avail = {}) {
        App::bindMenuHandler(QString::fromLatin1(key), [fn](int) { return fn(); }, std::move(avail));
    };
    // For items that exist once per choice, such as fonts and sizes: the index reaches the
    // handler, which uses it to find the item picked.
    auto indexed = [](const char* key, bool (*fn)(int)) {
        App::bindMenuHandler(QString::fromLatin1(key), fn);
    };
    // Returns a test that asks the registry each time it is called, not now, so windows registered
    // after this binding still count. The name is copied into the lambda and outlives this
    // function.
    auto window = [](const char* name) {
        const QString n = QString::fromLatin1(name);
        return [n] { return WindowRegistry::has(n); };
    };
    plain("AppleAboutVelko", AppleAboutVelko_Action, window("AboutWindow"));
    plain("DruckPageSetup", DruckPageSetup_Action);
    indexed("FontsFont", FontsFont_Action);
    indexed("FSize", FSize_Action);
    plain("HilfeAnleitung", HilfeAnleitung_Action);
    plain("Druckeinst", Druckeinst_Action);
    // The key is the menu item's name, and the window name often differs from it, as here. The
    // name tested must be the one the handler opens; otherwise the availability would speak of
    // another window.
    plain("Noten_2", Noten_2_Action, window("NotenHalbjahr"));
    plain("NotenArbeit", NotenArbeit_Action, window("NoteArbeit"));
    plain("Dateneingabe", Dateneingabe_Action, window("KursDaten"));
    // As with the windows, the hook is looked up when the test runs, so it may be set after the
    // binding.
    plain("HilfenachUpdatesuchen", HilfenachUpdatesuchen_Action, [] { return bool(App::updateCheck()); });
    plain("Auswahllisten", Auswahllisten_Action, window("Liste"));
    plain("Hinweise", Hinweise_Action, window("Preview1"));
    plain("BildschDruck", BildschDruck_Action);
    plain("BildschSpeichern", BildschSpeichern_Action);
    plain("NoteneingabeNotenStudienstufe", NoteneingabeNotenStudienstufe_Action, window("NotenStudienst"));
    plain("FehlzeitenDaten", FehlzeitenDaten_Action, window("DatenKalender"));
    plain("Fehlzeiteneingabe1", Fehlzeiteneingabe1_Action, window("FehlzeitenEingabe"));
    plain("kompet", kompet_Action, window("Kompetenzen"));
    plain("Pfade", Pfade_Action, window("Pfaddaten"));
    plain("Reportdrucken", Reportdrucken_Action, window("FehlzeitenDrucken"));
    plain("UpdateSuche", UpdateSuche_Action);
    // Either source is enough, matching the two ways in HilfeKalender_Action: the calendar hook
    // first, then the registered window.
    plain("HilfeKalender", HilfeKalender_Action,
          [] { return bool(App::calendar()) || WindowRegistry::has(QStringLiteral("Calendar")); });
    plain("InfoSchule", InfoSchule_Action);
    indexed("ZeichensFont", ZeichensFont_Action);
    plain("EinstellungenStartDruckfensterzeigen", EinstellungenStartDruckfensterzeigen_Action);
    plain("Abitur", Abitur_Action, window("NotenschrAbitur"));
    plain("UeberPr", UeberPr_Action, window("NotenPrufungenSEKI"));
    plain("NotenJahrVers", NotenJahrVers_Action, window("NotenSEKI"));
    plain("FileQuit", FileQuit_Action);
    plain("Notenrechn", Notenrechn_Action, window("Window1"));
    plain("NoteneingabeNotenStudienstufe0", NoteneingabeNotenStudienstufe0_Action, window("NotenVorstufe"));
    plain("Neues", Neues_Action, [] { return bool(App::changeLog()); });
}

// --- opening windows ---------------------------------------------------------------------

bool AppleAboutVelko_Action()
{
    openWindow(QStringLiteral("AboutWindow"));
    return false;
}

// Returns false whether or not the folder passed. The other handlers that go through checked() do
// the same, so their result cannot be read as success or failure.
bool Noten_2_Action()
{
    checked(globalsModule::PfadHj, QStringLiteral("NotenHalbjahr"));
    return false;
}

bool NotenArbeit_Action()
{
    openWindow(QStringLiteral("NoteArbeit"));
    return true;
}

bool Dateneingabe_Action()
{
    openWindow(QStringLiteral("KursDaten"));
    return true;
}

bool Auswahllisten_Action()
{
    openWindow(QStringLiteral("Liste"));
    return true;
}

bool NoteneingabeNotenStudienstufe_Action()
{
    checked(globalsModule::PfadNotenSEKII, QStringLiteral("NotenStudienst"));
    return false;
}

// Uses the same folder setting as NoteneingabeNotenStudienstufe_Action, so both items pass or fail
// the folder check together; only the window differs.
bool NoteneingabeNotenStudienstufe0_Action()
{
    checked(globalsModule::PfadNotenSEKII, QStringLiteral("NotenVorstufe"));
    return false;
}

bool FehlzeitenDaten_Action()
{
    openWindow(QStringLiteral("DatenKalender"));
    return true;
}

bool Fehlzeiteneingabe1_Action()
{
    openWindow(QStringLiteral("FehlzeitenEingabe"));
    return true;
}

bool kompet_Action()
{
    checked(globalsModule::PfadKomp, QStringLiteral("Kompetenzen"));
    return false;
}

bool Pfade_Action()
{
    openWindow(QStringLiteral("Pfaddaten"));
    return true;
}

bool Reportdrucken_Action()
{
    openWindow(QStringLiteral("FehlzeitenDrucken"));
    return true;
}

bool Abitur_Action()
{
    // The message follows a failed folder check only. A window that does not open after a passed
    // check brings no message here.
    if (!checked(globalsModule::PfadAbitur, QStringLiteral("NotenschrAbitur")))
        Dialogs::msgBox(QStringLiteral("Bitte zuerst den Pfad zum Ordner mit den Prüfungslisten festlegen. \n"
                                       "Im Hauptmenü unter 'Einstellungen' oder im Startfenster "
                                       "unter 'Pfade zu den Listen'.\n"
                                       "In diesem Ordner muss sich auch die Textdatei "
                                       "'Abituraufgaben 20XX.txt' befinden."));
    return false;
}

bool UeberPr_Action()
{
    checked(globalsModule::PfadPruefnoten, QStringLiteral("NotenPrufungenSEKI"));
    return false;
}

bool NotenJahrVers_Action()
{
    checked(globalsModule::PfadNoten, QStringLiteral("NotenSEKI"));
    return false;
}

bool Notenrechn_Action()
{
    openWindow(QStringLiteral("Window1"));
    return true;
}

// --- settings ------------------------------------------------------------------------------

bool FontsFont_Action(int index)
{
    // The caption is itself the stored value, so these items must be labelled with the exact font
    // name. The parent item then shows the choice.
    PrintSettings::FontName = caption(Menu::FontsFont(index));
    setCaption(Menu::SchriftFonts(), PrintSettings::FontName);
    globalsModule::prefspeichern(globalsModule::pref);
    return false;
}

bool FSize_Action(int index)
{
    const QString t = caption(Menu::FSize(index));
    // The size is read as a number from the item's caption and kept within the limits of
    // boundedSize. The parent caption uses the caption's own text: item "12" gives "Größe 12".
    PrintSettings::FontSize = PrintSettings::boundedSize(tk::Val(t));
    setCaption(Menu::Fontgroesse(), QStringLiteral("Größe ") + t);
    globalsModule::prefspeichern(globalsModule::pref);
    return false;
}

// Writes the same PrintSettings::FontName as FontsFont_Action, so the later choice of the two
// wins. This one also passes the font to App::ChangeFonts.
bool ZeichensFont_Action(int index)
{
    PrintSettings::FontName = caption(Menu::ZeichensFont(index));
    setCaption(Menu::Zeichensatz(), PrintSettings::FontName);
    App::ChangeFonts(PrintSettings::FontName);
    globalsModule::prefspeichern(false);
    return false;
}

bool UpdateSuche_Action()
{
    QAction* a = Menu::Updatesuche();
    // The present state is read from the caption, not from the flag. "Updatesuche: Ja" ends in
    // "Ja" and switches to "Nein" and false; that text ends in "in", so the next call switches
    // back. A new wording must keep the ending "Ja" for the state that is on.
    if (caption(a).right(2).compare(QLatin1String("Ja"), Qt::CaseInsensitive) == 0) {
        setCaption(a, QStringLiteral("Updatesuche: Nein"));
        globalsModule::updatesuchen = false;
    } else {
        setCaption(a, QStringLiteral("Updatesuche: Ja"));
        globalsModule::updatesuchen = true;
    }
    globalsModule::prefspeichern(false);
    return true;
}

bool EinstellungenStartDruckfensterzeigen_Action()
{
    QAction* a = Menu::EinstellungenStartDruckfensterzeigen();
    // Works like the update switch, on the last six letters: "Start: Druckfenster zeigen" ends in
    // "zeigen" and turns off, while "Start: kein Druckfenster" ends in "enster" and turns on.
    if (caption(a).right(6).compare(QLatin1String("zeigen"), Qt::CaseInsensitive) == 0) {
        setCaption(a, QStringLiteral("Start: kein Druckfenster"));
        PrintSettings::druckfenster = false;
    } else {
        setCaption(a, QStringLiteral("Start: Druckfenster zeigen"));
        PrintSettings::druckfenster = true;
    }
    globalsModule::prefspeichern(false);
    return true;
}

bool DruckPageSetup_Action()
{
    // A cancelled dialog keeps the page set-up in force.
    if (PrintSettings::menuPageSetup)
        PrintSettings::menuPageSetup();
    else
        PrintSettings::runPageSetupDialog();
    // Runs after a cancelled dialog too, which then saves the set-up unchanged.
    globalsModule::prefspeichern(false);
    return false;
}

bool Druckeinst_Action() { return DruckPageSetup_Action(); }

// --- front window picture ------------------------------------------------------------------

bool BildschDruck_Action()
{
    QWidget* front = frontWindow();
    if (!front)
        return true;
    // Taken before the dialogs, so the print shows the window as it was when the command ran. The
    // window itself is not needed after this line.
    const QImage pic = windowPicture(front);
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    if (!Dialogs::pageSetup(&printer))
        return true;
    if (!Dialogs::printDialog(&printer, Drucken::pdfOrdner()))
        return true;
    // The loop below draws the copies itself, so the printer's own count goes back to 1. Otherwise
    // three copies could come out as nine. qMax makes sure at least one page is drawn.
    const int copies = qMax(1, printer.copyCount());
    printer.setCopyCount(1);
    PrintSpool spool(&printer);
    if (!spool.ready()) {
        Dialogs::msgBox(QStringLiteral("Der Drucker konnte nicht angesprochen werden."),
                        spool.errorString());
        return true;
    }
    QPainter p;
    if (!p.begin(&printer)) {
        Dialogs::msgBox(QStringLiteral("Der Drucker konnte nicht angesprochen werden."));
        return true;
    }
    // The painter's origin is the corner of the printable area, hence (0, 0) and only the size of
    // pageRect. drawImage stretches the picture to this rectangle, so its proportions follow the
    // page.
    const QRect area(QPoint(0, 0), printer.pageRect(QPrinter::DevicePixel).size().toSize());
    for (int i = 1; i <= copies; ++i) {
        p.drawImage(area, pic);
        // A new page starts only between copies; one after the last would add an empty sheet.
        // Three copies need two calls.
        if (i < copies)
            printer.newPage();
    }
    // The painter must end first: only then is the printer's output complete for the spool to
    // finish.
    p.end();
    spool.finish();
    return true;
}

bool BildschSpeichern_Action()
{
    QWidget* front = frontWindow();
    if (!front)
        return true;
    const QImage pic = windowPicture(front);
    QString file = Dialogs::saveFile(QString(), pictureFileName(front->windowTitle()), QString(),
                                     FileTypes::JPEG().filter());
    // An empty name means the dialog was cancelled. The item still counts as handled.
    if (file.isEmpty())
        return true;
    // A name chosen without extension is still a JPEG file.
    if (QFileInfo(file).suffix().isEmpty())
        file += QStringLiteral(".jpg");
    // The JPEG is built in memory first, and the chosen file is touched only once the data is
    // complete.
    QByteArray data;
    QBuffer buf(&data);
    buf.open(QIODevice::WriteOnly);
    // JPEG has no transparency, so the picture drops its alpha channel before encoding.
    if (!pic.convertToFormat(QImage::Format_RGB32).save(&buf, "JPEG")) {
        // nothing to write: an existing file keeps its picture
        Dialogs::msgBox(QStringLiteral("Das Bild konnte nicht gespeichert werden."),
                        QStringLiteral("Das Bild konnte nicht als JPEG geschrieben werden."));
        return true;
    }
    const FileIO::WriteResult r = FileIO::writeBytes(file, data);
    if (!r)
        Dialogs::msgBox(QStringLiteral("Das Bild konnte nicht gespeichert werden."), r.message);
    return true;
}

// --- documents, help -----------------------------------------------------------------------

bool HilfeAnleitung_Action()
{
    const QString doc = ProgramFolder::file(QStringLiteral("AnlZelmarant.pdf"));
    if (QFileInfo::exists(doc)) {
        // A file that is there but cannot be shown gets a message of its own with its path, apart
        // from the one for a missing file.
        if (!Shell::openDocument(doc))
            Dialogs::msgBox(QStringLiteral("Die Bedienungsanleitung (AnlZelmarant.pdf) konnte nicht geöffnet "
                                           "werden: Es ist kein Programm zum Anzeigen von PDF-Dateien eingerichtet."),
                            QDir::toNativeSeparators(doc));
    } else
        Dialogs::msgBox(QStringLiteral("Die Bedienungsanleitung (AnlZelmarant.pdf) konnte nicht geladen werden."));
    return false;
}

bool InfoSchule_Action()
{
    const QString doc = ProgramFolder::file(QStringLiteral("InfoSchule.pdf"));
    if (QFileInfo::exists(doc)) {
        if (!Shell::openDocument(doc))
            Dialogs::msgBox(QStringLiteral("Die Schulinformation (InfoSchule.pdf) konnte nicht geöffnet werden: "
                                           "Es ist kein Programm zum Anzeigen von PDF-Dateien eingerichtet."),
                            QDir::toNativeSeparators(doc));
    } else
        Dialogs::msgBox(QStringLiteral("Es wurde keine Schulinformation  (InfoSchule.pdf)  gefunden."));
    return true;
}

bool HilfenachUpdatesuchen_Action()
{
    // An unset hook tests false and the command does nothing; calling an empty std::function would
    // throw.
    if (const auto& check = App::updateCheck())
        check();
    return false;
}

bool Neues_Action()
{
    if (const auto& changeLog = App::changeLog())
        changeLog();
    return true;
}

bool Hinweise_Action()
{
    QWidget* w = WindowRegistry::open(QStringLiteral("Preview1"));
    if (!w)
        return true;
    const QString text = QStringLiteral("Hinweis\n\n")
        + QStringLiteral("Bitte prüfen Sie vor der Benutzung, ob die Pfade zu den benötigten Ordnern "
                         "mit Ihren Notenlisten korrekt eingestellt sind. ")
        + QStringLiteral("Die Pfade sind im Hauptmenü unter 'Einstellungen' zu finden oder im "
                         "Startfenster unter 'Pfadeinstellungen'.");
    // QPlainTextEdit does not derive from QTextEdit, so one lookup cannot find both kinds. A
    // control missing under this object name is skipped, and the window still opens with its new
    // title.
    if (auto* te = w->findChild<QTextEdit*>(QStringLiteral("TextArea1")))
        te->setPlainText(text);
    else if (auto* pe = w->findChild<QPlainTextEdit*>(QStringLiteral("TextArea1")))
        pe->setPlainText(text);
    if (auto* b = w->findChild<QWidget*>(QStringLiteral("PushButton1")))
        b->hide();
    w->setWindowTitle(QStringLiteral("Hinweise"));
    w->show();
    w->raise();
    return true;
}

bool HilfeKalender_Action()
{
    if (const auto& calendar = App::calendar()) {
        // The hook comes first; the window below serves only when none is set.
        calendar(); // the picked date is not used
        return true;
    }
    QWidget* w = WindowRegistry::open(QStringLiteral("Calendar"));
    if (!w)
        return true;
    w->setWindowTitle(QStringLiteral("Kalender"));
    // Only the label changes here; whatever the button is connected to stays as it was.
    if (auto* b = w->findChild<QAbstractButton*>(QStringLiteral("PushButton4")))
        b->setText(QStringLiteral("Ausgang"));
    return true;
}

bool FileQuit_Action()
{
    App::quit();
    return true;
}

} // namespace MenuHandlers
