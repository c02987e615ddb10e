/*
 * Keeps window entries in one table by name and forwards each request to the functions stored
 * there. A missing entry or an empty function gives nullptr or false.
 */
#include "platform/WindowRegistry.h"

#include "platform/Dialogs.h"

#include <QHash>

namespace WindowRegistry {
namespace {
// Built on first use, so an entry can be added even during static initialisation.
QHash<QString, Entry>& table()
{
    static QHash<QString, Entry> t;
    return t;
}
} // namespace

// Adding a name again replaces its earlier entry.
void add(const QString& name, Entry e) { table().insert(name, std::move(e)); }
void remove(const QString& name) { table().remove(name); }
bool has(const QString& name) { return table().contains(name); }

QWidget* open(const QString& name)
{
    auto it = table().find(name);
    // Calling an empty std::function would throw, so it is tested first.
    return (it != table().end() && it->open) ? it->open() : nullptr;
}

bool isOpen(const QString& name)
{
    auto it = table().find(name);
    return it != table().end() && it->isOpen && it->isOpen();
}

bool openFile(const QString& name, const QString& path)
{
    auto it = table().find(name);
    if (it == table().end() || !it->openFile)
        return false;
    it->openFile(path);
    // True says that the entry could take a path, not that the file was read.
    return true;
}

bool readyForList(const QString& name)
{
    if (!has(name)) {
        Dialogs::msgBox(QStringLiteral("Das Fenster für diese Liste gibt es in diesem Programm noch nicht."));
        return false;
    }
    if (isOpen(name)) {
        Dialogs::msgBox(QStringLiteral("Das Fenster für diese Liste ist schon geöffnet. Bitte schließen "
                                       "Sie es zuerst, dann können Sie die Liste hier öffnen."));
        return false;
    }
    return true;
}

} // namespace WindowRegistry
