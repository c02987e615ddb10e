#pragma once
// A report window a walk test leaves open goes without its close question, and the print
// palette with it.
#include "printing/Druckeinstellung.h"

#include <QCoreApplication>
#include <QEvent>

template <typename W>
void dropReportWindow()
{
    if (W* w = W::existing()) {
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        w->markUnsaved();
        delete w;
    }
    Druckeinstellung::destroyInstance();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
