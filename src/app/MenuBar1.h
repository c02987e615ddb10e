#pragma once
// The program's one menu bar: one set of shared actions and menus, shown by every window
// that attaches it, so captions, shortcuts and enabled states are the same everywhere.
// Items are found by name (menus, submenus, commands, separators) and set members by name
// and index; their objectName is the item's name.
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

class MenuBar1 : public QObject {
    Q_OBJECT
public:
    // The one menu bar, built on the first call.
    static MenuBar1& instance();
    static bool built();
    // Drops the menu bar (tests); the next instance() builds a new one.
    static void reset();

    // Gives window a menu bar showing these menus. Children of a window without a layout move
    // down by the bar's height and the window grows by it. Call after building the form.
    QMenuBar* attach(QWidget* window);

    // Item of that name anywhere in the bar (letter case ignored); menus and submenus are
    // returned as their menu action. nullptr when none.
    QAction* item(const QString& name) const;
    // Member of an item set by index; nullptr when none.
    QAction* item(const QString& name, int index) const;
    QMenu* menu(const QString& name) const; // the six menus and three submenus
    QList<QMenu*> menus() const;             // the six menus in bar order
    // Appends a member to the set (FontsFont, FSize, ZeichensFont) with the designed caption
    // and the next index; returns it.
    QAction* addMember(const QString& setName);
    int memberCount(const QString& setName) const;
    // All items in build order (menus, separators and commands).
    QList<QAction*> allItems() const { return m_items; }

    // Brings enabled states up to date (auto-enable rule, then App::Event_EnableMenuItems).
    void updateEnabled();

private:
    MenuBar1();
    void Untitled0();
    void Untitled1();
    void Untitled2();
    void Untitled3();
    void Untitled4();
    void Untitled5();
    QMenu* addMenu(const QString& name, const QString& caption);
    QMenu* addSubmenu(QMenu* parent, const QString& name, const QString& caption);
    QAction* addItem(QMenu* parent, const QString& name, const QString& caption,
                     const QString& shortcut = {}, int index = -1);
    QAction* addSeparator(QMenu* parent, const QString& name);
    void chosen(QAction* a);
    void updateEditItems();

    QList<QMenu*> m_menus;
    QHash<QString, QMenu*> m_menuByName; // lower-case name
    QList<QAction*> m_items;
    QHash<QString, QList<QAction*>> m_sets; // lower-case set name -> members by index
};

// Accessors of single items of the menu bar.
namespace Menu {
QAction* InfoSchule();
QAction* Updatesuche();
QAction* DruckPageSetup();
QAction* SchriftFonts();
QAction* Fontgroesse();
QAction* Zeichensatz();
QAction* EinstellungenStartDruckfensterzeigen();
QAction* FontsFont(int index);
QAction* FSize(int index);
QAction* ZeichensFont(int index);
// New members of the item sets (the designed caption until the creator sets another).
QAction* newFontsFont();
QAction* newFSize();
QAction* newZeichensFont();
// Start-up: member i of FontsFont and of ZeichensFont shows font i (members created as
// needed); the size set shows 7, 8, 9, 10, 11, 12 and 14.
void fillFontMenus(const QStringList& fonts);
void fillSizeMenu();
} // namespace Menu
