/*
 * Drives the program's menus through the shared MenuBar1 instance: tests fetch items by object
 * name, trigger them and check captions, settings, the preferences text and the windows opened.
 * Windows that commands should open are registered in WindowRegistry first, and updateEnabled() or
 * a menu's aboutToShow then brings the items' enabled state up to date. ScriptedDialogs is given
 * its answers and expected messages before the trigger, since the handlers run their dialogs
 * inside that call. Screen saving, screen printing and quitting work on real widgets that each
 * test shows itself. Settings such as PrintSettings and the Pfad variables are globals, so tests
 * set the values they depend on.
 */
#include "MenuTestSupport.h"

#include "platform/EdgeLocks.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>

using namespace globalsModule;

namespace {

// A window registered under a name, counting how often it was opened.
struct FakeWindows {
    QStringList opened;
    QStringList names;
    void add(const QString& name, QWidget* w = nullptr)
    {
        names << name;
        // The opener captures this and writes into opened, so the object must stay at its address
        // for as long as the names are registered.
        WindowRegistry::add(name, {[this, name, w]() -> QWidget* {
                                       opened << name;
                                       if (w)
                                           w->show();
                                       // Without a widget of its own the opener hands back the
                                       // active window, which is null when no window is active.
                                       return w ? w : qApp->activeWindow();
                                   },
                                   [] { return false; },
                                   {}});
    }
    // Takes every added name out of the registry again; an entry left behind would call an opener
    // whose captured object is gone.
    ~FakeWindows()
    {
        for (const QString& n : names)
            WindowRegistry::remove(n);
    }
};

// Returns the object names in menu order with "-" for a separator, so a comparison fixes the
// grouping as well as the order. Captions play no part, and hidden actions are listed too, as
// isVisible() is not asked.
QStringList visibleNames(QMenu* m)
{
    QStringList n;
    for (QAction* a : m->actions())
        n << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
    return n;
}

class Stubborn : public QWidget {
protected:
    // An ignored close event makes QWidget::close() return false and leaves the window on screen.
    void closeEvent(QCloseEvent* e) override { e->ignore(); }
};

// Lives for the run: closing it only hides it (the print-settings palette does so).
class HidesOnClose : public QWidget {
protected:
    // close() returns false here as well, although the window disappears. Its result therefore
    // cannot tell this window from a Stubborn one; visibility afterwards can.
    void closeEvent(QCloseEvent* e) override
    {
        e->ignore();
        hide();
    }
};

} // namespace

TEST_F(MenuTest, MenuBarHoldsTheSixMenusInOrder)
{
    MenuBar1& bar = MenuBar1::instance();
    QStringList captions;
    for (QMenu* m : bar.menus())
        captions << m->title();
    EXPECT_EQ(captions, QStringList({"Notenverwaltung", "Prüfungen", "Fehlzeiten", "Einstellungen ...",
                                     "Texte", "Hilfe"}));
    EXPECT_EQ(visibleNames(bar.menu("ArbeitsMenu")),
              QStringList({"Hinweise", "-", "NotenJahrVers", "kompet", "-",
                           "NoteneingabeNotenStudienstufe0", "NoteneingabeNotenStudienstufe", "-",
                           "Noten_2", "-", "NotenArbeit", "-", "Auswahllisten", "-", "Dateneingabe",
                           "-", "AppleAboutVelko", "FileQuit"}));
    EXPECT_EQ(visibleNames(bar.menu("Schrift")),
              QStringList({"SchriftFonts", "Fontgroesse", "DruckPageSetup", "Druckeinst",
                           "EinstellungenStartDruckfensterzeigen", "-", "BildschSpeichern",
                           "BildschDruck", "-", "Pfade", "-", "Zeichen", "Zeichensatz", "-",
                           "Updatesuche"}));
    EXPECT_EQ(visibleNames(bar.menu("HilfeMenu")),
              QStringList({"InfoSchule", "-", "HilfeAnleitung", "HilfenachUpdatesuchen", "Neues", "-",
                           "Notenrechn", "-", "HilfeKalender"}));
    // 6 menus + 54 items: 16 separators, 3 submenus, 32 commands, 2 edit items, 1 label.
    int separators = 0, submenus = 0;
    // allItems() includes the actions of the six menus themselves, which is why the total is 6 +
    // 54 = 60.
    for (QAction* a : bar.allItems()) {
        separators += a->isSeparator();
        submenus += a->menu() != nullptr;
    }
    EXPECT_EQ(bar.allItems().size(), 60);
    EXPECT_EQ(separators, 16);
    // An action with a menu is either a top-level menu or a submenu: 6 + 3 = 9.
    EXPECT_EQ(submenus, 9);
    EXPECT_EQ(bar.item("NotenJahrVers")->text(), "Zeugnisse: Noteneingabe SEK I ");
    EXPECT_EQ(bar.item("AppleAboutVelko")->text(), "Über \"Zelmarant\"");
    EXPECT_EQ(bar.item("FileQuit")->shortcut(), QKeySequence("Ctrl+Q"));
    // The item named EditCut carries the copy shortcut, Ctrl+C.
    EXPECT_EQ(bar.item("EditCut")->shortcut(), QKeySequence("Ctrl+C"));
    EXPECT_EQ(bar.item("EditPaste")->shortcut(), QKeySequence("Ctrl+V"));
    EXPECT_FALSE(bar.item("HilfeKalender")->icon().isNull());
    EXPECT_FALSE(bar.item("Druckeinst")->icon().isNull());
}

// An item's state is not live: it follows a changed flag or a newly registered window once
// updateEnabled() runs or its menu is about to show.
TEST_F(MenuTest, ItemsAreEnabledByTheirHandlersAndWindows)
{
    MenuBar1& bar = MenuBar1::instance();
    bar.updateEnabled();
    EXPECT_FALSE(bar.item("Zeichen")->isEnabled());
    EXPECT_FALSE(bar.item("NotenArbeit")->isEnabled()); // no class-test window yet
    EXPECT_FALSE(bar.item("HilfenachUpdatesuchen")->isEnabled());
    EXPECT_TRUE(bar.item("Updatesuche")->isEnabled());
    EXPECT_TRUE(bar.item("FileQuit")->isEnabled());
    SchuleInfo = false;
    bar.updateEnabled();
    EXPECT_FALSE(bar.item("InfoSchule")->isEnabled());
    SchuleInfo = true;
    // Emitting the signal takes the place of opening the menu. No updateEnabled() call stands
    // between the new flag value and the check, so the signal itself must lead to the refresh.
    emit bar.menu("HilfeMenu")->aboutToShow();
    EXPECT_TRUE(bar.item("InfoSchule")->isEnabled());

    FakeWindows w;
    // Registering the window is what makes NotenArbeit available; it was disabled above while no
    // such window existed.
    w.add("NoteArbeit");
    emit bar.menu("ArbeitsMenu")->aboutToShow();
    EXPECT_TRUE(bar.item("NotenArbeit")->isEnabled());
    bar.item("NotenArbeit")->trigger();
    EXPECT_EQ(w.opened, QStringList({"NoteArbeit"}));
}

TEST_F(MenuTest, ItemsReachTheirHandlersWithoutRegardToCase)
{
    MenuBar1& bar = MenuBar1::instance();
    // Gives the toggle a known starting caption, so the first trigger has to switch to "Ja".
    bar.item("Updatesuche")->setText("Updatesuche: Nein");
    bar.item("Updatesuche")->trigger();
    EXPECT_TRUE(updatesuchen);
    EXPECT_EQ(bar.item("Updatesuche")->text(), "Updatesuche: Ja");
    EXPECT_TRUE(prefs().startsWith("#Update ja\n"));
    bar.item("Updatesuche")->trigger();
    EXPECT_FALSE(updatesuchen);
    EXPECT_EQ(bar.item("Updatesuche")->text(), "Updatesuche: Nein");
    // The line is replaced in place: "nein" now stands at the very start, where "ja" stood after
    // the first trigger.
    EXPECT_TRUE(prefs().startsWith("#Update nein\n"));
}

// Caption and flag disagree at the start: the caption says "zeigen" while the flag is false. The
// first trigger leaves the flag false and turns the caption to "kein Druckfenster", which shows
// that the handler flips the caption and derives the flag from it. Flipping the flag would have
// given true.
TEST_F(MenuTest, PrintPaletteSwitchFollowsItsCaption)
{
    QAction* a = Menu::EinstellungenStartDruckfensterzeigen();
    ASSERT_EQ(a->text(), "Start: Druckfenster zeigen");
    PrintSettings::druckfenster = false;
    a->trigger();
    EXPECT_EQ(a->text(), "Start: kein Druckfenster");
    EXPECT_FALSE(PrintSettings::druckfenster);
    a->trigger();
    EXPECT_EQ(a->text(), "Start: Druckfenster zeigen");
    EXPECT_TRUE(PrintSettings::druckfenster);
    EXPECT_TRUE(prefs().contains("#Druckfenster ja\n"));
}

TEST_F(MenuTest, SizeMenuShowsSevenSizesAndSetsThePrintSize)
{
    // The size items are made here, so this has to run before FSize(i) is asked for one. The index
    // is a position and not a size: 2 is "9", 4 is "11", 5 is "12".
    Menu::fillSizeMenu();
    QStringList sizes;
    for (QAction* a : MenuBar1::instance().menu("Fontgroesse")->actions())
        sizes << a->text();
    EXPECT_EQ(sizes, QStringList({"7", "8", "9", "10", "11", "12", "14"}));
    EXPECT_EQ(Menu::FSize(2)->text(), "9");
    Menu::FSize(4)->trigger();
    EXPECT_EQ(PrintSettings::FontSize, 11);
    EXPECT_EQ(caption(Menu::Fontgroesse()), "Größe 11");
    EXPECT_TRUE(prefs().contains("#Size 11\n"));
    // While the folder settings are locked the change reaches no file.
    pref = true;
    Menu::FSize(5)->trigger();
    // The new size still takes effect in memory; the stored line keeps 11.
    EXPECT_EQ(PrintSettings::FontSize, 12);
    EXPECT_TRUE(prefs().contains("#Size 11\n"));
}

// One call fills two menus, FontsFont for the print font and ZeichensFont for the window font,
// with equal entries at equal indexes. A single font is tried apart from three, to cover a list
// with just one member.
TEST_F(MenuTest, FontMenusListTheFontsInBothSets)
{
    Menu::fillFontMenus({"Einzig"});
    EXPECT_EQ(MenuBar1::instance().memberCount("FontsFont"), 1);
    EXPECT_EQ(Menu::FontsFont(0)->text(), "Einzig");
    EXPECT_EQ(Menu::ZeichensFont(0)->text(), "Einzig");
    // Starts again from a new bar, so that the three fonts do not meet the entry made above. The
    // test asks for instance() each time and keeps no reference across the reset.
    MenuBar1::reset();
    Menu::fillFontMenus({"A", "B", "C"});
    EXPECT_EQ(MenuBar1::instance().memberCount("ZeichensFont"), 3);
    EXPECT_EQ(Menu::FontsFont(2)->text(), "C");
    EXPECT_EQ(Menu::ZeichensFont(1)->text(), "B");
    QAction* fresh = Menu::newFSize();
    EXPECT_EQ(fresh->text(), "9"); // designed caption until set
    Menu::FontsFont(1)->trigger();
    EXPECT_EQ(PrintSettings::FontName, "B");
    EXPECT_EQ(caption(Menu::SchriftFonts()), "B");
    EXPECT_TRUE(prefs().contains("#Font B\n"));
}

// The font is set on the text widgets of windows that exist at that moment. A plain QWidget keeps
// its own font, and so does a label created afterwards, so the change does not go through the
// application-wide font.
TEST_F(MenuTest, WindowFontChangesOpenWindowsAndThePrintFont)
{
    Menu::fillFontMenus({"Erste", "Zweite"});
    // A known caption that differs from the font chosen below, to show that only the Zeichensatz
    // caption follows while the print font changes silently.
    Menu::SchriftFonts()->setText("Erste");
    QWidget win;
    auto* label = new QLabel("Text", &win);
    auto* edit = new QLineEdit(&win);
    auto* canvas = new QWidget(&win);
    const QString canvasFamily = canvas->font().family();
    win.show();
    Menu::ZeichensFont(1)->trigger();
    EXPECT_EQ(label->font().family(), "Zweite");
    EXPECT_EQ(edit->font().family(), "Zweite");
    EXPECT_EQ(canvas->font().family(), canvasFamily);
    EXPECT_EQ(PrintSettings::FontName, "Zweite");
    EXPECT_EQ(caption(Menu::Zeichensatz()), "Zweite");
    EXPECT_EQ(caption(Menu::SchriftFonts()), "Erste");
    EXPECT_TRUE(prefs().contains("#Font Zweite\n"));
    QWidget later;
    auto* laterLabel = new QLabel("x", &later);
    EXPECT_NE(laterLabel->font().family(), "Zweite");
}

// Each command checks its folder before it opens a window. An unset path and a path to a folder
// that does not exist give different messages, and in both cases nothing is opened.
TEST_F(MenuTest, WindowCommandsCheckTheirFolderFirst)
{
    FakeWindows w;
    for (const char* n : {"NotenSEKI", "NotenVorstufe", "NotenStudienst", "NotenHalbjahr",
                          "Kompetenzen", "NotenPrufungenSEKI", "NotenschrAbitur"})
        w.add(n);
    MenuBar1& bar = MenuBar1::instance();
    // Runs after the windows are registered, because the items depend on them.
    bar.updateEnabled();
    {
        ScriptedDialogs d;
        // Scripted twice, once for each of the two triggers below.
        d.message("Der Pfad zu den Listen ist dem Programm nicht bekannt.");
        d.message("Der Pfad zu den Listen ist dem Programm nicht bekannt.");
        bar.item("NoteneingabeNotenStudienstufe0")->trigger();
        bar.item("NoteneingabeNotenStudienstufe")->trigger();
    }
    {
        ScriptedDialogs d;
        d.message("Der Ordner mit den Listen existiert nicht.");
        d.message("Bitte zuerst den Pfad zum Ordner mit den Prüfungslisten festlegen. \nIm Hauptmenü "
                  "unter 'Einstellungen' oder im Startfenster unter 'Pfade zu den Listen'.\nIn diesem "
                  "Ordner muss sich auch die Textdatei 'Abituraufgaben 20XX.txt' befinden.");
        // The path is set, but no such folder was made in the test directory. This single trigger
        // brings both messages, the second telling the user where to set the path.
        PfadAbitur = path("weg");
        bar.item("Abitur")->trigger();
    }
    EXPECT_TRUE(w.opened.isEmpty());
    // With both paths on an existing folder the commands open their windows, and no message is
    // scripted.
    PfadNoten = dir();
    PfadHj = dir();
    ScriptedDialogs d;
    bar.item("NotenJahrVers")->trigger();
    bar.item("Noten_2")->trigger();
    EXPECT_EQ(w.opened, QStringList({"NotenSEKI", "NotenHalbjahr"}));
}

TEST_F(MenuTest, PageSetupStoresOnlyAConfirmedChoice)
{
    ScriptedDialogs d;
    // true confirms the dialog after the callback has changed the printer; false further down
    // cancels it.
    d.pageSetup(true, [](QPrinter* p) { p->setPageOrientation(QPageLayout::Landscape); });
    MenuBar1::instance().item("DruckPageSetup")->trigger();
    // The stored text is compared in full, both with the preferences line and with the value after
    // the cancelled dialog.
    const QString stored = PrintSettings::gThePrintSettings;
    EXPECT_TRUE(stored.contains("landscape"));
    EXPECT_TRUE(prefs().contains("#SeitenformatMac " + stored + "\n"));
    d.pageSetup(false);
    // Druckeinst leads to the same kind of page set-up dialog, so cancelling it must leave the
    // stored format alone too.
    MenuBar1::instance().item("Druckeinst")->trigger();
    EXPECT_EQ(PrintSettings::gThePrintSettings, stored);
    EXPECT_EQ(caption(Menu::DruckPageSetup()), "Papierformat"); // start-up names the format
}

TEST_F(MenuTest, ScreenSaveWritesTheFrontWindowAsJpeg)
{
    {
        ScriptedDialogs none; // no window: no dialog
        MenuBar1::instance().item("BildschSpeichern")->trigger();
        MenuBar1::instance().item("BildschDruck")->trigger();
    }
    QWidget win;
    win.setWindowTitle("Noten 9b");
    win.resize(120, 80);
    win.show();
    // The handlers work on the front window, so it is made active before they are triggered.
    win.activateWindow();
    ScriptedDialogs d;
    // Scripts the path the dialog returns. The name proposed to the user, built from the window
    // title, appears in the transcript in square brackets.
    d.saveFile(path("bild.jpg"));
    MenuBar1::instance().item("BildschSpeichern")->trigger();
    EXPECT_TRUE(d.transcript.join("|").contains("[Noten 9b.jpg]"));
    QImage img(path("bild.jpg"), "JPEG");
    // The picture covers the whole window area, 120 by 80.
    EXPECT_EQ(img.size(), QSize(120, 80));
    // The screen print ends when its page set-up is cancelled (no print dialog follows).
    d.pageSetup(false);
    MenuBar1::instance().item("BildschDruck")->trigger();
}

// Characters that file names cannot hold are dropped, not replaced: "Kursdaten / Schülernamen"
// loses the slash and keeps both blanks around it. Blanks and dots at the ends go as well. "?/"
// becomes empty only through this cleaning, so the fallback "Fenster" has to be decided after it.
TEST_F(MenuTest, ScreenSaveProposesASafeJpegName)
{
    QWidget win;
    win.resize(60, 40);
    win.show();
    win.activateWindow();
    const struct {
        QString title, proposed;
    } cases[] = {
        {"Was ist wo?", "Was ist wo.jpg"},
        {"Kursdaten / Schülernamen", "Kursdaten  Schülernamen.jpg"},
        {"a\\b:c*d\"e<f>g|h\ti", "abcdefghi.jpg"},
        {" ..Noten. ", "Noten.jpg"},
        {"", "Fenster.jpg"},
        {"?/", "Fenster.jpg"},
    };
    for (const auto& c : cases) {
        win.setWindowTitle(c.title);
        ScriptedDialogs d;
        // An empty path is what a cancelled dialog returns; only the proposal matters here.
        d.saveFile(QString());
        MenuBar1::instance().item("BildschSpeichern")->trigger();
        // Stops before last(), which must not be called on an empty list.
        ASSERT_FALSE(d.transcript.isEmpty());
        EXPECT_TRUE(d.transcript.last().endsWith("[" + c.proposed + "]"))
            << d.transcript.last().toStdString();
    }
}

TEST_F(MenuTest, ScreenSaveUnderANameWithoutExtensionWritesAJpgFile)
{
    QWidget win;
    win.setWindowTitle("Was ist wo?");
    win.resize(60, 40);
    win.show();
    win.activateWindow();
    ScriptedDialogs d;
    d.saveFile(path("bild"));
    MenuBar1::instance().item("BildschSpeichern")->trigger();
    // The extension has to be part of the name before writing begins, or a copy named just "bild"
    // would be left.
    EXPECT_FALSE(QFileInfo::exists(path("bild")));
    EXPECT_EQ(QImage(path("bild.jpg"), "JPEG").size(), QSize(60, 40));
    // a chosen extension stays as chosen
    d.saveFile(path("bild.jpeg"));
    MenuBar1::instance().item("BildschSpeichern")->trigger();
    EXPECT_EQ(QImage(path("bild.jpeg"), "JPEG").size(), QSize(60, 40));
    // ".jpeg" already counts as an extension, so ".jpg" is not added to it.
    EXPECT_FALSE(QFileInfo::exists(path("bild.jpeg.jpg")));
}

TEST_F(MenuTest, ScreenSaveWithoutAPictureWritesNothingAndSaysSo)
{
    // a window without area gives no picture, and no JPEG can be made of it
    QWidget win;
    win.setWindowTitle("Leer");
    // A fixed size keeps the window at zero area even once it is shown.
    win.setFixedSize(0, 0);
    win.show();
    win.activateWindow();
    const QByteArray old = "altes Bild";
    // An existing picture under the chosen name shows whether the target was touched: opening it
    // for writing before there is a picture to store would empty it.
    writeFile("bild.jpg", old);
    ScriptedDialogs d;
    d.saveFile(path("bild.jpg"));
    d.message("Das Bild konnte nicht gespeichert werden.");
    MenuBar1::instance().item("BildschSpeichern")->trigger();
    EXPECT_EQ(readFile("bild.jpg"), old);
}

TEST_F(MenuTest, ManualAndSchoolInformationOpenWhenPresent)
{
    // Records the requests to open a document instead of starting a program.
    RecordingShell shell;
    {
        ScriptedDialogs d;
        d.message("Die Bedienungsanleitung (AnlZelmarant.pdf) konnte nicht geladen werden.");
        d.message("Es wurde keine Schulinformation  (InfoSchule.pdf)  gefunden.");
        // The two handlers return different values for the same situation, a PDF that is not
        // there, so the result does not say whether a document was found.
        EXPECT_FALSE(MenuHandlers::HilfeAnleitung_Action());
        EXPECT_TRUE(MenuHandlers::InfoSchule_Action());
    }
    writeFile("AnlZelmarant.pdf", "%PDF");
    ScriptedDialogs d;
    MenuHandlers::HilfeAnleitung_Action();
    // The list holds exactly one call, which also proves that the two attempts above asked the
    // shell for nothing.
    EXPECT_EQ(shell.calls, QStringList({"open:" + path("AnlZelmarant.pdf")}));
}

// No program opens the PDF: the teacher is told which file could not be shown.
TEST_F(MenuTest, ManualAndSchoolInformationSayWhenNoProgramOpensThem)
{
    RecordingShell shell;
    // Makes each open request fail although both PDFs exist, which leads to a different message
    // than an absent PDF.
    shell.result = false;
    writeFile("AnlZelmarant.pdf", "%PDF");
    writeFile("InfoSchule.pdf", "%PDF");
    ScriptedDialogs d;
    d.message("Die Bedienungsanleitung (AnlZelmarant.pdf) konnte nicht geöffnet werden");
    d.message("Die Schulinformation (InfoSchule.pdf) konnte nicht geöffnet werden");
    MenuHandlers::HilfeAnleitung_Action();
    MenuHandlers::InfoSchule_Action();
    EXPECT_EQ(shell.calls, QStringList({"open:" + path("AnlZelmarant.pdf"), "open:" + path("InfoSchule.pdf")}));
    ASSERT_EQ(d.transcript.size(), 2);
    // The scripted text names just the PDF; the message shown must also give its full path, with
    // the separators of the platform.
    EXPECT_TRUE(d.transcript[0].contains(QDir::toNativeSeparators(path("AnlZelmarant.pdf"))))
        << d.transcript[0].toStdString();
}

TEST_F(MenuTest, HintsGoIntoTheNoteWindowWithoutItsSaveButton)
{
    QWidget note;
    auto* text = new QTextEdit(&note);
    // The handler reaches the text area and the button through these object names.
    text->setObjectName("TextArea1");
    text->setPlainText("alte Notiz");
    auto* save = new QPushButton("sichern", &note);
    save->setObjectName("PushButton1");
    // Declared after the note window, so it is destroyed first and the registry entry is gone
    // before the widget it points to.
    FakeWindows w;
    w.add("Preview1", &note);
    MenuBar1::instance().updateEnabled();
    MenuBar1::instance().item("Hinweise")->trigger();
    EXPECT_EQ(note.windowTitle(), "Hinweise");
    EXPECT_TRUE(text->toPlainText().startsWith("Hinweis\n\nBitte prüfen Sie vor der Benutzung"));
    EXPECT_TRUE(text->toPlainText().endsWith("oder im Startfenster unter 'Pfadeinstellungen'."));
    // isHidden() is true for a child only when it was hidden explicitly, so a window that is
    // merely not shown would not pass this.
    EXPECT_TRUE(save->isHidden());
}

TEST_F(MenuTest, QuitClosesEveryWindowAndStopsAtOneThatStaysOpen)
{
    QApplication::clipboard()->setText("Noten");
    clip = false;
    auto* plain = new QWidget;
    // Created on the heap because closing deletes it; the pointer must not be used after quit().
    plain->setAttribute(Qt::WA_DeleteOnClose);
    plain->show();
    Stubborn stubborn;
    stubborn.show();
    EXPECT_FALSE(App::quit());
    EXPECT_TRUE(stubborn.isVisible());
    EXPECT_EQ(QApplication::clipboard()->text(), "Noten"); // not reached, and clip was false
    // Takes the obstacle away, so the second attempt can run to its end and reach the clipboard
    // step.
    stubborn.hide();
    clip = true;
    HidesOnClose palette;
    palette.show();
    // Succeeds although the palette ignores its close event, because it is no longer visible.
    EXPECT_TRUE(App::quit());
    EXPECT_FALSE(palette.isVisible());
    EXPECT_TRUE(QApplication::clipboard()->text().isEmpty());
    // Follows a quit that went through, so that its request does not carry over into later tests.
    forgetQuitRequest();
}

// The bar is attached to one window while the key is pressed in another, so the shortcut has to
// work across the whole application and not just in the window that carries the bar.
TEST_F(MenuTest, QuitKeyWorksInAWindowWithoutMenuBar)
{
    QWidget start, other;
    MenuBar1::instance().attach(&start);
    start.show();
    auto* field = new QLineEdit(&other);
    other.show();
    QApplication::setActiveWindow(&other);
    field->setFocus();
    QAction* quit = MenuBar1::instance().item("FileQuit");
    // A disabled action does not answer to its shortcut, and the key press would then prove
    // nothing.
    ASSERT_TRUE(quit->isEnabled());
    QSignalSpy spy(quit, &QAction::triggered);
    // Sent to the focused field: a text field must not swallow the key.
    QTest::keyClick(field, Qt::Key_Q, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(spy.count(), 1);
    EXPECT_FALSE(other.isVisible()); // the quit path closed it
    forgetQuitRequest();
}

TEST_F(MenuTest, AttachedBarsShareTheActions)
{
    QWidget a, b;
    auto* child = new QLabel("x", &a);
    child->setGeometry(10, 10, 50, 20);
    a.resize(300, 200);
    QMenuBar* barA = MenuBar1::instance().attach(&a);
    QMenuBar* barB = MenuBar1::instance().attach(&b);
    // Attaching makes room for the bar: children move down by its height and the window grows by
    // the same amount, so the form keeps its full area.
    EXPECT_EQ(child->y(), 10 + barA->height());
    EXPECT_EQ(a.height(), 200 + barA->height());
    ASSERT_EQ(barA->actions().size(), 6);
    // Compares action pointers, so both bars must hold the very same objects. That is why a
    // caption set once shows in each window.
    EXPECT_EQ(barA->actions(), barB->actions());
    Menu::Updatesuche()->setText("Updatesuche: Ja");
    // Index 3 is the "Einstellungen ..." menu, and Updatesuche is its last entry.
    EXPECT_EQ(barB->actions()[3]->menu()->actions().last()->text(), "Updatesuche: Ja");
}

TEST_F(MenuTest, ABarAttachedAfterTheEdgeLocksKeepsTheFormBelowIt)
{
    // Forms apply their edge locks when built; the bar comes after that.
    for (bool shownFirst : {false, true}) {
        QWidget w;
        w.resize(300, 200);
        auto* topLeft = new QLabel("oben", &w);
        topLeft->setGeometry(10, 10, 50, 20);
        // The first two flags tie a widget to the left and top edges, the last two to the right
        // and bottom edges.
        EdgeLocks::set(topLeft, true, true, false, false);
        auto* bottomRight = new QLabel("unten", &w);
        bottomRight->setGeometry(240, 170, 50, 20);
        EdgeLocks::set(bottomRight, false, false, true, true);
        auto* stretched = new QLabel("alles", &w);
        stretched->setGeometry(10, 40, 280, 100);
        EdgeLocks::set(stretched, true, true, true, true);
        EdgeLocks::apply(&w);
        if (shownFirst)
            w.show();
        // The window grows by h here, which the locks must not take for a resize by the user: the
        // stretched label would become 100 + h high instead of moving down with its height of 100.
        const int h = MenuBar1::instance().attach(&w)->height();
        w.show();
        QApplication::processEvents();
        EXPECT_EQ(topLeft->geometry(), QRect(10, 10 + h, 50, 20)) << shownFirst;
        EXPECT_EQ(bottomRight->geometry(), QRect(240, 170 + h, 50, 20)) << shownFirst;
        EXPECT_EQ(stretched->geometry(), QRect(10, 40 + h, 280, 100)) << shownFirst;
        // From 300 by 200 + h this adds 50 each way. The bottom right label moves from 240 to 290
        // and from 170 + h to 220 + h, the stretched one grows from 280 by 100 to 330 by 150, and
        // the top left one stays.
        w.resize(350, 250 + h);
        EXPECT_EQ(topLeft->geometry(), QRect(10, 10 + h, 50, 20)) << shownFirst;
        EXPECT_EQ(bottomRight->geometry(), QRect(290, 220 + h, 50, 20)) << shownFirst;
        EXPECT_EQ(stretched->geometry(), QRect(10, 40 + h, 330, 150)) << shownFirst;
    }
}

TEST_F(MenuTest, AnErrorInAHandlerIsReportedAndTheProgramGoesOn)
{
    // The return type is spelled out because a body that only throws would otherwise be deduced as
    // void.
    WindowRegistry::add("Liste", {[]() -> QWidget* { throw std::runtime_error("kaputt"); },
                                  [] { return false; },
                                  {}});
    MenuBar1::instance().updateEnabled();
    ScriptedDialogs d;
    d.allowAnyMessage();
    // trigger() has to come back normally, so the exception must be caught before it passes
    // through Qt's signal code.
    MenuBar1::instance().item("Auswahllisten")->trigger();
    WindowRegistry::remove("Liste");
    EXPECT_TRUE(d.shown("Hauptprogramm"));
    EXPECT_TRUE(d.shown("Bitte melden Sie den Fehler, damit das Programm besser wird."));
}

TEST_F(MenuTest, AnErrorOfAnyTypeIsReportedUnderItsOwnTypeName)
{
    // An int is no std::exception, so a handler catching just that class would let it through. The
    // report must still name the type.
    WindowRegistry::add("Liste", {[]() -> QWidget* { throw 42; }, [] { return false; }, {}});
    MenuBar1::instance().updateEnabled();
    ScriptedDialogs d;
    d.allowAnyMessage();
    MenuBar1::instance().item("Auswahllisten")->trigger();
    WindowRegistry::remove("Liste");
    // value(0) gives an empty string when no message was shown, so the check fails without reading
    // past the end.
    EXPECT_EQ(d.messages().value(0), "int in Hauptprogramm");
}

TEST_F(MenuTest, ScreenPrintPutsTheWindowOnEachCopy)
{
    QWidget win;
    win.setWindowTitle("Druckbild");
    win.resize(200, 100);
    win.show();
    win.activateWindow();
    const QString pdf = path("fenster.pdf");
    ScriptedDialogs d;
    // The check runs inside the dialog callback: the printer must already be set to landscape when
    // the dialog opens.
    d.pageSetup(true, [](QPrinter* p) { EXPECT_EQ(p->pageLayout().orientation(), QPageLayout::Landscape); });
    // Sends the job to a PDF in the test directory and asks for three copies, so the result can be
    // read back.
    d.printDialog(true, [pdf](QPrinter* p) {
        p->setOutputFormat(QPrinter::PdfFormat);
        p->setOutputFileName(pdf);
        p->setCopyCount(3);
    });
    const QString before = PrintSettings::gThePrintSettings;
    MenuBar1::instance().item("BildschDruck")->trigger();
    const QByteArray data = readFile("fenster.pdf");
    ASSERT_FALSE(data.isEmpty());
    // Counts page objects. "[^s]" leaves out the "/Pages" tree node, and Latin-1 maps every byte
    // to one character, so binary data does not disturb the search. One page in three copies gives
    // 3.
    EXPECT_EQ(QString::fromLatin1(data).count(QRegularExpression("/Type\\s*/Page[^s]")), 3);
    EXPECT_EQ(PrintSettings::gThePrintSettings, before); // the stored set-up is not touched
}

// A failed print must leave the previous PDF byte for byte as it was, so the target may be
// replaced only once the new one is complete.
TEST_F(MenuTest, ScreenPrintIntoAFileThatCannotBeWrittenKeepsTheOldFileAndSaysSo)
{
    QWidget win;
    win.setWindowTitle("Druckbild");
    win.resize(200, 100);
    win.show();
    win.activateWindow();
    const QByteArray old = "%PDF-1.4 ein älterer Ausdruck\n";
    const QString pdf = writeFile("fenster.pdf", old);
    auto toFile = [pdf](QPrinter* p) {
        p->setOutputFormat(QPrinter::PdfFormat);
        p->setOutputFileName(pdf);
    };
    {
        // the write breaks off after 100 bytes
        FileIO::setFailAfterBytes(100);
        ScriptedDialogs d;
        d.pageSetup(true);
        d.printDialog(true, toFile);
        d.message("Die Druckdatei konnte nicht geschrieben werden.");
        MenuBar1::instance().item("BildschDruck")->trigger();
        // Switches the simulated failure off again; it is global and would otherwise break the
        // second job and later writes.
        FileIO::setFailAfterBytes(-1);
        EXPECT_TRUE(d.transcript.join("|").contains(QDir::toNativeSeparators(pdf)));
    }
    EXPECT_EQ(readFile("fenster.pdf"), old);
    {
        // the same job written whole replaces the old file
        ScriptedDialogs d;
        d.pageSetup(true);
        d.printDialog(true, toFile);
        MenuBar1::instance().item("BildschDruck")->trigger();
        EXPECT_TRUE(d.messages().isEmpty()) << d.transcript.join(" / ").toStdString();
    }
    const QByteArray data = readFile("fenster.pdf");
    EXPECT_TRUE(data.startsWith("%PDF"));
    // One page shows that the new job took the place of the old content.
    EXPECT_EQ(QString::fromLatin1(data).count(QRegularExpression("/Type\\s*/Page[^s]")), 1);
    // Neither the broken job nor the complete one may leave a "Druckauftrag" file beside the
    // target.
    EXPECT_EQ(QDir(dir()).entryList(QDir::Files | QDir::NoDotAndDotDot).filter("Druckauftrag"),
              QStringList{});
}

TEST_F(MenuTest, TextMenuCopiesAndPastesInTheFocusedField)
{
    QWidget win;
    auto* from = new QLineEdit("Zensur", &win);
    auto* to = new QLineEdit(&win);
    win.show();
    win.activateWindow();
    from->setFocus();
    from->selectAll();
    // Lets the activation and focus change arrive before updateEnabled() runs, as the edit items
    // act on the focused field.
    QApplication::processEvents();
    MenuBar1& bar = MenuBar1::instance();
    bar.updateEnabled();
    ASSERT_TRUE(bar.item("EditCut")->isEnabled());
    bar.item("EditCut")->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), "Zensur");
    to->setFocus();
    QApplication::processEvents();
    // Needed again: the focus has moved and the clipboard has been filled since the last refresh.
    bar.updateEnabled();
    ASSERT_TRUE(bar.item("EditPaste")->isEnabled());
    bar.item("EditPaste")->trigger();
    EXPECT_EQ(to->text(), "Zensur");
}
