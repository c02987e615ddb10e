#pragma once
// Windows reachable by name, so lower layers (start window, menu handlers) can open a working
// window without linking it. Each window library registers its own entry; main() calls the
// registration functions. A name without an entry has no window yet.
#include "platform/SingleInstance.h"

#include <QString>
#include <functional>

namespace WindowRegistry {

struct Entry {
    std::function<QWidget*()> open;   // creates if needed, shows, raises; returns the window
    std::function<bool()> isOpen;     // an instance exists
    // Opens the window on a list file (double-click on a found list), or the list browser on a
    // folder: a window made now is built on that path; may be empty.
    std::function<void(const QString& path)> openFile;
};

void add(const QString& name, Entry e);
void remove(const QString& name);
bool has(const QString& name);
QWidget* open(const QString& name); // nullptr when there is no entry
bool isOpen(const QString& name);
bool openFile(const QString& name, const QString& path); // false when not supported
// Before a list is opened into its window: says so and returns false when the window does not
// exist in this program yet or is already open (a list never replaces an open window's data).
bool readyForList(const QString& name);

} // namespace WindowRegistry

// Shows the window w and brings it to the front (through W::Show() when W has one).
template <class W>
W* showToFront(W* w)
{
    if constexpr (requires { w->Show(); }) {
        w->Show();
    } else {
        w->show();
        w->raise();
        w->activateWindow();
    }
    return w;
}

// Registers the one-instance window W under its name: open creates it through
// SingleInstance<W> when needed and shows it (showToFront); isOpen is SingleInstance<W>::exists();
// no openFile (a window a found list opens registers with registerListWindow).
template <class W>
void registerWindow(const QString& name)
{
    WindowRegistry::add(name, {[]() -> QWidget* { return showToFront(SingleInstance<W>::instance()); },
                               [] { return SingleInstance<W>::exists(); }, {}});
}

// Opens the list window W on the list file path, as a double-click on a found list does: a
// window made now is built on path (W(path)) and reads it while it opens; one already open is
// only shown (WindowRegistry::readyForList refuses that case first).
template <class W>
W* openListWindow(const QString& path)
{
    return showToFront(SingleInstance<W>::instanceWith(path));
}

// Registers W as registerWindow does, with an openFile that opens it on the path given.
template <class W>
void registerListWindow(const QString& name)
{
    WindowRegistry::add(name, {[]() -> QWidget* { return showToFront(SingleInstance<W>::instance()); },
                               [] { return SingleInstance<W>::exists(); },
                               [](const QString& path) { openListWindow<W>(path); }});
}
