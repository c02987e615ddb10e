// The one close decision of every window: the window says whether it may go, this accepts or
// ignores the close event and reports an error on the way.
#include "app/WindowClose.h"

#include "core/Errors.h"

#include <QCloseEvent>
#include <exception>

namespace App {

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
