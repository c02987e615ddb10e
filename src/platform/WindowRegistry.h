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
    // Opens the window for a list file (double-click on a found list); may be empty.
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

// Registers the one-instance window W under its name: open creates it through
// SingleInstance<W> when needed, shows it (through W::Show() when W has one) and raises it;
// isOpen is SingleInstance<W>::exists(). openFile may be given for windows that open a list.
template <class W>
void registerWindow(const QString& name, std::function<void(const QString& path)> openFile = {})
{
    WindowRegistry::add(name, {[]() -> QWidget* {
                                   W* w = SingleInstance<W>::instance();
                                   if constexpr (requires { w->Show(); }) {
                                       w->Show();
                                   } else {
                                       w->show();
                                       w->raise();
                                       w->activateWindow();
                                   }
                                   return w;
                               },
                               [] { return SingleInstance<W>::exists(); }, std::move(openFile)});
}
