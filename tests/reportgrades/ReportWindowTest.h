#pragma once
// What the report-grade window fixtures share: opening a window as the start window does and
// closing it at the end of a test, whatever state the test left it in.
#include "core/globalsModule.h"
#include "support/ScriptedDialogs.h"

#include <QApplication>
#include <QString>

namespace reportwindow
{

// The window as the start window opens it without a loaded course: it reads the list
// globalsModule::absfile names, or asks for one.
template <class W> W* openWith(const QString& file)
{
    globalsModule::KGroesse = 0;
    globalsModule::absfile = file;
    W* w = W::instance();
    w->show();
    QApplication::processEvents();
    return w;
}

// Closes an open window through its close question, then deletes it.
template <class W> void close()
{
    if (W::exists()) {
        ScriptedDialogs d;
        d.allowAnyMessage();
        W* w = W::existing();
        w->markUnsaved();
        d.message("Wollen Sie das Fenster wirklich schließen?", "Schließen");
        w->close();
    }
    delete W::existing();
}

} // namespace reportwindow
