/*
 * Builds one set of menus and actions and lets many windows show it, each through a QMenuBar of
 * its own. The constructor runs Untitled0() to Untitled5(), which register what they create in
 * shared lists; lookups, enabled states and set members work on those lists. A chosen item goes to
 * chosen(), which serves copy and paste itself and passes the rest to App::dispatch() by name and
 * index. Enabled states are recomputed after the build, when a top-level menu opens and on an
 * explicit updateEnabled(). The functions in Menu go through instance(), so calling one builds the
 * bar if there is none.
 */
#include "app/MenuBar1.h"

#include "app/App.h"
#include "app/NamedPictures.h"
#include "platform/EdgeLocks.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <memory>

namespace {

std::unique_ptr<MenuBar1>& holder()
{
    static std::unique_ptr<MenuBar1> h;
    return h;
}

// Name of the dynamic property holding a set member's index; other items lack it, and chosen()
// then passes 0.
const char* const kIndex = "zelIndex";

// Keeps an attached bar as wide as its window.
class BarWidthKeeper : public QObject {
public:
    // The window is the parent, so the keeper is deleted with it and needs no other owner.
    BarWidthKeeper(QWidget* window, QMenuBar* bar) : QObject(window), m_bar(bar)
    {
        window->installEventFilter(this);
    }
    // A resize event arrives when the window already has its new width. Returning false lets the
    // window handle the event as usual.
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Resize && m_bar)
            m_bar->setGeometry(0, 0, static_cast<QWidget*>(o)->width(), m_bar->height());
        return false;
    }

private:
    // Becomes null if the bar is deleted before the window, and the filter then does nothing.
    QPointer<QMenuBar> m_bar;
};

// The focused control when it is a text control.
QWidget* focusedText()
{
    QWidget* w = QApplication::focusWidget();
    if (qobject_cast<QLineEdit*>(w) || qobject_cast<QTextEdit*>(w)
        || qobject_cast<QPlainTextEdit*>(w))
        return w;
    return nullptr;
}

bool hasSelection(QWidget* w)
{
    if (auto* le = qobject_cast<QLineEdit*>(w))
        return le->hasSelectedText();
    if (auto* te = qobject_cast<QTextEdit*>(w))
        return te->textCursor().hasSelection();
    if (auto* pe = qobject_cast<QPlainTextEdit*>(w))
        return pe->textCursor().hasSelection();
    return false;
}

// A line edit is judged by read-only alone; the two multi-line controls also ask whether the
// clipboard holds something they can take.
bool canPaste(QWidget* w)
{
    if (auto* le = qobject_cast<QLineEdit*>(w))
        return !le->isReadOnly();
    if (auto* te = qobject_cast<QTextEdit*>(w))
        return !te->isReadOnly() && te->canPaste();
    if (auto* pe = qobject_cast<QPlainTextEdit*>(w))
        return !pe->isReadOnly() && pe->canPaste();
    return false;
}

} // namespace

// updateEnabled() runs after the bar is stored, because it calls into App: code there that uses a
// Menu accessor gets this bar through holder(). From the constructor, the same call would find
// holder() empty and start a second build.
MenuBar1& MenuBar1::instance()
{
    if (!holder()) {
        // Stored only once it is complete.
        std::unique_ptr<MenuBar1> bar(new MenuBar1);
        holder() = std::move(bar);
        holder()->updateEnabled();
    }
    return *holder();
}

bool MenuBar1::built() { return holder() != nullptr; }

// The menus have no parent widget and QMenuBar::addMenu() does not take ownership, so they are
// deleted here; their submenus and actions go with them as children. The bar object goes last
// because the loop reads its list.
void MenuBar1::reset()
{
    if (!holder())
        return;
    for (QMenu* m : holder()->m_menus)
        delete m;
    holder().reset();
}

MenuBar1::MenuBar1()
{
    setObjectName(QStringLiteral("MenuBar1"));
    Untitled0();
    Untitled1();
    Untitled2();
    Untitled3();
    Untitled4();
    Untitled5();
    connect(qApp, &QApplication::focusChanged, this, [this] { updateEditItems(); });
}

// The menu action carries the same object name as the menu, so item() finds menus like commands.
// Only top-level menus connect aboutToShow: a submenu is reached through its parent, whose opening
// has already refreshed the submenu's items too.
QMenu* MenuBar1::addMenu(const QString& name, const QString& caption)
{
    auto* m = new QMenu(caption);
    m->setObjectName(name);
    m->menuAction()->setObjectName(name);
    m_menus << m;
    m_menuByName.insert(name.toLower(), m);
    m_items << m->menuAction();
    connect(m, &QMenu::aboutToShow, this, [this] { updateEnabled(); });
    return m;
}

// parent owns the submenu, and it stays out of m_menus, so attach() does not put it on the bar and
// reset() does not delete it twice.
QMenu* MenuBar1::addSubmenu(QMenu* parent, const QString& name, const QString& caption)
{
    QMenu* m = parent->addMenu(caption);
    m->setObjectName(name);
    m->menuAction()->setObjectName(name);
    m_menuByName.insert(name.toLower(), m);
    m_items << m->menuAction();
    return m;
}

// An index of 0 or more makes the item a set member; it must equal the current member count,
// because item(name, index) goes by list position while chosen() reports the stored property.
// Members of a set share one object name.
QAction* MenuBar1::addItem(QMenu* parent, const QString& name, const QString& caption,
                           const QString& shortcut, int index)
{
    auto* a = new QAction(caption, parent);
    a->setObjectName(name);
    // Turns off Qt's guess by caption, which on macOS decides whether an item belongs in the
    // application menu; Untitled0() gives the about and quit items their roles explicitly.
    a->setMenuRole(QAction::NoRole);
    if (!shortcut.isEmpty())
        a->setShortcut(QKeySequence(shortcut));
    if (index >= 0) {
        a->setProperty(kIndex, index);
        m_sets[name.toLower()] << a;
    }
    parent->addAction(a);
    m_items << a;
    connect(a, &QAction::triggered, this, [this, a] { chosen(a); });
    return a;
}

QAction* MenuBar1::addSeparator(QMenu* parent, const QString& name)
{
    QAction* a = parent->addSeparator();
    a->setObjectName(name);
    m_items << a;
    return a;
}

void MenuBar1::Untitled0()
{
    QMenu* m = addMenu(QStringLiteral("ArbeitsMenu"), QStringLiteral("Notenverwaltung"));
    addItem(m, QStringLiteral("Hinweise"), QStringLiteral("Hinweise"));
    addSeparator(m, QStringLiteral("UntitledSeparator3"));
    addItem(m, QStringLiteral("NotenJahrVers"), QStringLiteral("Zeugnisse: Noteneingabe SEK I "));
    addItem(m, QStringLiteral("kompet"), QStringLiteral("Kompetenzraster"));
    addSeparator(m, QStringLiteral("UntitledSeparator5"));
    addItem(m, QStringLiteral("NoteneingabeNotenStudienstufe0"),
            QStringLiteral("Zeugnisse: Noteneingabe Vorstufe"));
    addItem(m, QStringLiteral("NoteneingabeNotenStudienstufe"),
            QStringLiteral("Zeugnisse: Noteneingabe SEK II"));
    addSeparator(m, QStringLiteral("UntitledSeparator"));
    addItem(m, QStringLiteral("Noten_2"), QStringLiteral("Notenverwaltung des Halbjahres"));
    addSeparator(m, QStringLiteral("UntitledSeparator8"));
    addItem(m, QStringLiteral("NotenArbeit"), QStringLiteral("Bewertung von Arbeiten, Tests, ..."));
    addSeparator(m, QStringLiteral("UntitledSeparator0"));
    addItem(m, QStringLiteral("Auswahllisten"), QStringLiteral("Drucken: Schülerlisten, Telefonkette"));
    addSeparator(m, QStringLiteral("UntitledSeparator2"));
    addItem(m, QStringLiteral("Dateneingabe"), QStringLiteral("Kursdaten bearbeiten"));
    addSeparator(m, QStringLiteral("UntitledSeparator1"));
    addItem(m, QStringLiteral("AppleAboutVelko"), QStringLiteral("Über \"Zelmarant\""))
        ->setMenuRole(QAction::AboutRole);
    QAction* quit =
        addItem(m, QStringLiteral("FileQuit"), QStringLiteral("&Ende"), QStringLiteral("Ctrl+Q"));
    quit->setMenuRole(QAction::QuitRole);
    // the menu bar is shared, so the quit key works in windows that show none
    quit->setShortcutContext(Qt::ApplicationShortcut);
}

void MenuBar1::Untitled1()
{
    QMenu* m = addMenu(QStringLiteral("PruefMenu"), QStringLiteral("Prüfungen"));
    addItem(m, QStringLiteral("UeberPr"), QStringLiteral("SEK I: mündl./schrftl. Überprüfungen"));
    addSeparator(m, QStringLiteral("UntitledSeparator14"));
    addItem(m, QStringLiteral("Abitur"), QStringLiteral("Oberstufe: schriftliches Abitur"));
}

void MenuBar1::Untitled2()
{
    QMenu* m = addMenu(QStringLiteral("FehlzeiteneingabeMenu"), QStringLiteral("Fehlzeiten"));
    addItem(m, QStringLiteral("Fehlzeiteneingabe1"), QStringLiteral("Fehlzeitenerfassung"));
    addItem(m, QStringLiteral("Reportdrucken"), QStringLiteral("Report drucken"));
    addSeparator(m, QStringLiteral("UntitledSeparator9"));
    addItem(m, QStringLiteral("FehlzeitenDaten"), QStringLiteral("Eingabe Ferienzeiten u.a."))
        ->setIcon(NamedPictures::icon(QStringLiteral("Kalender.png")));
}

// Each of the three submenus starts with one member at index 0, which founds its set;
// fillFontMenus() and fillSizeMenu() later relabel that member and append the others.
void MenuBar1::Untitled3()
{
    QMenu* m = addMenu(QStringLiteral("Schrift"), QStringLiteral("Einstellungen ..."));
    QMenu* fonts = addSubmenu(m, QStringLiteral("SchriftFonts"), QStringLiteral("Fonts"));
    addItem(fonts, QStringLiteral("FontsFont"), QStringLiteral("Font"), {}, 0);
    QMenu* size = addSubmenu(m, QStringLiteral("Fontgroesse"), QStringLiteral("Fontgröße"));
    addItem(size, QStringLiteral("FSize"), QStringLiteral("9"), {}, 0);
    addItem(m, QStringLiteral("DruckPageSetup"), QStringLiteral("Papierformat"));
    addItem(m, QStringLiteral("Druckeinst"), QStringLiteral("Druckereinstellungen"))
        ->setIcon(NamedPictures::icon(QStringLiteral("printMiniMini.png")));
    addItem(m, QStringLiteral("EinstellungenStartDruckfensterzeigen"),
            QStringLiteral("Start: Druckfenster zeigen"));
    addSeparator(m, QStringLiteral("UntitledSeparator4"));
    addItem(m, QStringLiteral("BildschSpeichern"), QStringLiteral("Fenster speichern"));
    addItem(m, QStringLiteral("BildschDruck"), QStringLiteral("Fenster drucken"));
    addSeparator(m, QStringLiteral("UntitledSeparator6"));
    addItem(m, QStringLiteral("Pfade"), QStringLiteral("Pfadeinstellungen"));
    addSeparator(m, QStringLiteral("UntitledSeparator10"));
    addItem(m, QStringLiteral("Zeichen"), QStringLiteral("Textdarstellung in Fenstern"))
        ->setEnabled(false);
    QMenu* chars = addSubmenu(m, QStringLiteral("Zeichensatz"), QStringLiteral("Zeichensatz"));
    addItem(chars, QStringLiteral("ZeichensFont"), QStringLiteral("Font"), {}, 0);
    addSeparator(m, QStringLiteral("UntitledSeparator13"));
    addItem(m, QStringLiteral("Updatesuche"), QStringLiteral("Updatesuche"));
}

// EditCut is the copy command: caption, shortcut and chosen() all treat it so, and choosing it
// removes no text.
void MenuBar1::Untitled4()
{
    QMenu* m = addMenu(QStringLiteral("TexteMenu"), QStringLiteral("Texte"));
    QAction* cut = addItem(m, QStringLiteral("EditCut"), QStringLiteral("Kopieren"),
                           QStringLiteral("Ctrl+C"));
    QAction* paste = addItem(m, QStringLiteral("EditPaste"), QStringLiteral("Einfügen"),
                             QStringLiteral("Ctrl+V"));
    // Standard edit commands of the focused text control; the shortcuts reach the control
    // itself, so the actions only serve the menu.
    cut->setShortcutContext(Qt::WidgetShortcut);
    paste->setShortcutContext(Qt::WidgetShortcut);
}

void MenuBar1::Untitled5()
{
    QMenu* m = addMenu(QStringLiteral("HilfeMenu"), QStringLiteral("Hilfe"));
    addItem(m, QStringLiteral("InfoSchule"), QStringLiteral("Benutzerinfo der Schule"));
    addSeparator(m, QStringLiteral("UntitledSeparator11"));
    addItem(m, QStringLiteral("HilfeAnleitung"), QStringLiteral("Bedienungsanleitung"))
        ->setIcon(NamedPictures::icon(QStringLiteral("net.png")));
    addItem(m, QStringLiteral("HilfenachUpdatesuchen"), QStringLiteral("nach Update suchen"))
        ->setIcon(NamedPictures::icon(QStringLiteral("net.png")));
    addItem(m, QStringLiteral("Neues"), QStringLiteral("Neues vom Programm"))
        ->setIcon(NamedPictures::icon(QStringLiteral("net.png")));
    addSeparator(m, QStringLiteral("UntitledSeparator12"));
    addItem(m, QStringLiteral("Notenrechn"), QStringLiteral("Notenrechner"));
    addSeparator(m, QStringLiteral("UntitledSeparator120"));
    addItem(m, QStringLiteral("HilfeKalender"), QStringLiteral("Kalender"))
        ->setIcon(NamedPictures::icon(QStringLiteral("Kalender.png")));
}

QMenuBar* MenuBar1::attach(QWidget* window)
{
    auto* bar = new QMenuBar(window);
    bar->setObjectName(QStringLiteral("MenuBar1"));
    // Keeps the bar inside the window on macOS too, where Qt would otherwise use the system menu
    // bar; the height computed below relies on it.
    bar->setNativeMenuBar(false);
    for (QMenu* m : m_menus)
        bar->addMenu(m);
    // A layout reserves the room and sizes the bar itself, so no child has to be moved and no
    // BarWidthKeeper is needed.
    if (QLayout* l = window->layout()) {
        l->setMenuBar(bar);
        return bar;
    }
    const int h = bar->sizeHint().height();
    // The target places are taken before the window is resized, as the resize may already move
    // controls that follow its edges. With a bar 22 high, a control at y = 10 is noted for y = 32.
    QList<QPair<QPointer<QWidget>, QRect>> moved;
    for (QObject* o : window->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (w && w != bar && !w->isWindow())
            moved.append({w, w->geometry().translated(0, h)});
    }
    const QSize min = window->minimumSize();
    if (min.height() > 0)
        window->setMinimumHeight(min.height() + h);
    window->resize(window->width(), window->height() + h);
    // The form moves down by the bar; controls that follow the edge locks take the moved
    // place at the grown size as their design state.
    for (const auto& [w, g] : moved) {
        // The QPointer is null if handling the resize deleted the control.
        if (!w)
            continue;
        w->setGeometry(g);
        if (EdgeLocks::isFollowed(w))
            EdgeLocks::rebase(w);
    }
    bar->setGeometry(0, 0, window->width(), h);
    bar->show();
    new BarWidthKeeper(window, bar);
    return bar;
}

QAction* MenuBar1::item(const QString& name) const
{
    for (QAction* a : m_items)
        if (a->objectName().compare(name, Qt::CaseInsensitive) == 0)
            return a;
    return nullptr;
}

// The lower-cased name matches the key addItem() stored; an unknown set, a negative index or one
// past the end gives nullptr.
QAction* MenuBar1::item(const QString& name, int index) const
{
    const auto it = m_sets.constFind(name.toLower());
    if (it == m_sets.constEnd() || index < 0 || index >= it->size())
        return nullptr;
    return it->at(index);
}

QMenu* MenuBar1::menu(const QString& name) const { return m_menuByName.value(name.toLower()); }

QList<QMenu*> MenuBar1::menus() const { return m_menus; }

// The member count before the call is the new index: after the build FSize has one member, so the
// first call creates index 1. The table's spelling becomes the object name, whatever letter case
// the caller used; a name outside the table gives nullptr.
QAction* MenuBar1::addMember(const QString& setName)
{
    static const struct {
        const char* set;
        const char* submenu;
        const char* caption;
    } kSets[] = {{"FontsFont", "SchriftFonts", "Font"},
                 {"FSize", "Fontgroesse", "9"},
                 {"ZeichensFont", "Zeichensatz", "Font"}};
    for (const auto& s : kSets) {
        if (setName.compare(QLatin1String(s.set), Qt::CaseInsensitive) != 0)
            continue;
        QMenu* sub = menu(QLatin1String(s.submenu));
        const int index = memberCount(QLatin1String(s.set));
        return addItem(sub, QLatin1String(s.set), QString::fromUtf8(s.caption), {}, index);
    }
    return nullptr;
}

int MenuBar1::memberCount(const QString& setName) const
{
    return int(m_sets.value(setName.toLower()).size());
}

// Names are compared exactly, which works because addItem() set them. Copy and paste go to the
// control that has the focus at this moment; without a focused text control nothing happens, and
// neither command reaches App::dispatch().
void MenuBar1::chosen(QAction* a)
{
    const QString name = a->objectName();
    if (name == QLatin1String("EditCut")) {
        QWidget* w = focusedText();
        if (auto* le = qobject_cast<QLineEdit*>(w))
            le->copy();
        else if (auto* te = qobject_cast<QTextEdit*>(w))
            te->copy();
        else if (auto* pe = qobject_cast<QPlainTextEdit*>(w))
            pe->copy();
        return;
    }
    if (name == QLatin1String("EditPaste")) {
        QWidget* w = focusedText();
        if (auto* le = qobject_cast<QLineEdit*>(w))
            le->paste();
        else if (auto* te = qobject_cast<QTextEdit*>(w))
            te->paste();
        else if (auto* pe = qobject_cast<QPlainTextEdit*>(w))
            pe->paste();
        return;
    }
    const QVariant idx = a->property(kIndex);
    App::dispatch(name, idx.isValid() ? idx.toInt() : 0);
}

// w is null when the focus is not in a text control, which disables both items. A selection change
// alone does not call this; the next menu opening brings the state up to date.
void MenuBar1::updateEditItems()
{
    QWidget* w = focusedText();
    if (QAction* a = item(QStringLiteral("EditCut")))
        a->setEnabled(w && hasSelection(w));
    if (QAction* a = item(QStringLiteral("EditPaste")))
        a->setEnabled(w && canPaste(w));
}

// App::Event_EnableMenuItems() comes last because the loop has just set InfoSchule by its handler
// alone, and that call applies the item's own rule on top. All members of a set get the same
// state, as the question goes by name.
void MenuBar1::updateEnabled()
{
    for (QAction* a : m_items) {
        if (a->isSeparator() || a->menu())
            continue;
        const QString name = a->objectName();
        if (name == QLatin1String("Zeichen"))
            a->setEnabled(false);
        else if (name == QLatin1String("EditCut") || name == QLatin1String("EditPaste"))
            continue;
        else
            a->setEnabled(App::handlerAvailable(name));
    }
    updateEditItems();
    App::Event_EnableMenuItems();
}

namespace Menu {
QAction* InfoSchule() { return MenuBar1::instance().item(QStringLiteral("InfoSchule")); }
QAction* Updatesuche() { return MenuBar1::instance().item(QStringLiteral("Updatesuche")); }
QAction* DruckPageSetup() { return MenuBar1::instance().item(QStringLiteral("DruckPageSetup")); }
QAction* SchriftFonts() { return MenuBar1::instance().item(QStringLiteral("SchriftFonts")); }
QAction* Fontgroesse() { return MenuBar1::instance().item(QStringLiteral("Fontgroesse")); }
QAction* Zeichensatz() { return MenuBar1::instance().item(QStringLiteral("Zeichensatz")); }
QAction* EinstellungenStartDruckfensterzeigen()
{
    return MenuBar1::instance().item(QStringLiteral("EinstellungenStartDruckfensterzeigen"));
}
QAction* FontsFont(int i) { return MenuBar1::instance().item(QStringLiteral("FontsFont"), i); }
QAction* FSize(int i) { return MenuBar1::instance().item(QStringLiteral("FSize"), i); }
QAction* ZeichensFont(int i) { return MenuBar1::instance().item(QStringLiteral("ZeichensFont"), i); }
QAction* newFontsFont() { return MenuBar1::instance().addMember(QStringLiteral("FontsFont")); }
QAction* newFSize() { return MenuBar1::instance().addMember(QStringLiteral("FSize")); }
QAction* newZeichensFont() { return MenuBar1::instance().addMember(QStringLiteral("ZeichensFont")); }

// Member 0 exists from the build, so it is relabelled and the rest appended: three fonts give
// indexes 0 to 2, matching their positions in fonts. That match holds for one call per bar, since
// a second would append again. An empty list leaves the designed member "Font".
void fillFontMenus(const QStringList& fonts)
{
    if (fonts.isEmpty())
        return;
    FontsFont(0)->setText(fonts[0]);
    ZeichensFont(0)->setText(fonts[0]);
    for (int i = 1; i < fonts.size(); ++i) {
        newFontsFont()->setText(fonts[i]);
        newZeichensFont()->setText(fonts[i]);
    }
}

// Index 0 changes from the designed 9 to 7 and six members follow, so FSize(3) shows 10 and
// FSize(6) shows 14. Like fillFontMenus(), it appends on each call.
void fillSizeMenu()
{
    FSize(0)->setText(QStringLiteral("7"));
    for (const char* s : {"8", "9", "10", "11", "12", "14"})
        newFSize()->setText(QString::fromLatin1(s));
}
} // namespace Menu
