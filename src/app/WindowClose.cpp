// The one close decision of every window: the open edits ended through their cells' checks,
// then the window says whether it may go; this accepts or ignores the close event and reports
// an error on the way.
#include "app/WindowClose.h"

#include "app/App.h"
#include "core/Errors.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"

#include <QCloseEvent>
#include <QPointer>
#include <exception>

namespace App {

bool endEdits(Edits grids)
{
    for (Grid* g : grids) {
        QPointer<Grid> grid(g);
        if (!grid || !grid->isEditing())
            continue;
        const QPoint cell = grid->editedCell();
        const QString typed = grid->ActiveEditor()->text();
        const int shown = Dialogs::shownCount();
        const std::optional<bool> taken = grid->endEdit();
        if (taken) {
            if (!*taken)
                return false;
            continue;
        }
        // A grid whose check says nothing of its result (the exam grids): it refused what was
        // typed where it said something and the cell kept another text.
        if (grid && Dialogs::shownCount() != shown && grid->Cell(cell.y(), cell.x()) != typed)
            return false;
    }
    return true;
}

bool mayClose(Edits grids, bool& sicher, const std::function<bool()>& save, const Was& was)
{
    if (!endEdits(grids))
        return false;
    if (sicher)
        return true;
    switch (frageEnde(was ? was() : QStringList())) {
    case Ende::Schliessen: sicher = true; return true;
    case Ende::Sichern: return save();
    case Ende::Abbrechen: break;
    }
    return false;
}

bool mayClose(Edits grids, const std::function<bool()>& sicher, const std::function<bool()>& save,
    const Was& was)
{
    if (!endEdits(grids))
        return false;
    if (sicher())
        return true;
    switch (frageEnde(was ? was() : QStringList())) {
    case Ende::Schliessen: return true;
    case Ende::Sichern: return save();
    case Ende::Abbrechen: break;
    }
    return false;
}

void closeIf(QCloseEvent* e, const QString& where, const std::function<bool()>& mayGo)
{
    bool go = false;
    try {
        go = mayGo();
    } catch (...) {
        globalsModule::HandleException(std::current_exception(), where);
        go = false;
    }
    e->setAccepted(go);
}

} // namespace App
