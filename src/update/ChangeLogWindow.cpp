/*
 * Shows the fetched change log in a paged view and prints it, with a page number under each page.
 * The constructor builds the form, gives the view its callbacks and then opens it, so the view can
 * fetch its scroll bars and call back while it draws. One footer callback serves both screen and
 * print. Printing passes through the page set-up, the print dialog and the spool in that order,
 * and each of them can end it early.
 */
#include "update/ChangeLogWindow.h"

#include "controls/AutoButton.h"
#include "app/MenuBar1.h"
#include "app/WindowHelpers.h"
#include "platform/Dialogs.h"
#include "platform/EdgeLocks.h"
#include "platform/PageSurface.h"
#include "platform/PrintSpool.h"
#include "platform/WindowRegistry.h"
#include "printing/Drucken.h"

#include <QPageLayout>
#include <QPrinter>
#include <QScrollBar>

void registerWindow_Textwindow1()
{
    registerWindow<ChangeLogWindow>(QStringLiteral("Textwindow1"));
}

ChangeLogWindow::ChangeLogWindow() : QWidget(nullptr)
{
    ui.setupUi(this);
    PagedTextView* v = ui.TestDisplay;
    // The callbacks must be set before Open below, which asks for both scroll bars at once and
    // passes over a callback that is empty.
    v->GetHorizontalScrollbar = [this] { return TestDisplay_GetHorizontalScrollbar(); };
    v->GetVerticalScrollbar = [this] { return TestDisplay_GetVerticalScrollbar(); };
    v->PostPageDraw = [this](PageSurface& g, int page, bool printing, double scale) {
        TestDisplay_PostPageDraw(g, page, printing, scale);
    };
    v->OpenHandler = [this] { TestDisplay_Open(); };
    connect(ui.AutoButton1, &AutoButton::Action, this, [this] { AutoButton1_Action(); });
    connect(ui.Ausgang1, &AutoButton::Action, this, [this] { Ausgang1_Action(); });
    EdgeLocks::apply(this);
    MenuBar1::instance().attach(this);
    v->Open();
    Event_Open();
}

ChangeLogWindow* ChangeLogWindow::accessor() { return instance(); }

QScrollBar* ChangeLogWindow::TestDisplay_GetHorizontalScrollbar() { return ui.HScrollbar; }
QScrollBar* ChangeLogWindow::TestDisplay_GetVerticalScrollbar() { return ui.VScrollbar; }

// The document's labels of the rich-text kit have no counterpart here.
void ChangeLogWindow::TestDisplay_Open() {}

void ChangeLogWindow::TestDisplay_PostPageDraw(PageSurface& g, int page, bool printing, double printScale)
{
    PagedTextView* v = ui.TestDisplay;
    if (!v->isPageViewMode())
        return;
    const double scale = printing ? printScale : v->getDisplayScale();
    g.TextFont = PrintSettings::FontName;
    g.TextSize = float(12 * scale);
    g.Bold = false;
    g.Underline = false;
    g.Italic = false;
    g.ForeColor = QColor(0, 0, 0);
    const double l = v->getLeftMargin();
    const double w = v->getMarginWidth();
    const double t = v->getTopMargin();
    const double h = v->getMarginHeight();
    const QString text = QStringLiteral("Seite ") + QString::number(page + 1);
    // The footer starts 0.75 inch left of the text area's right edge: with 1-inch margins on an
    // 8.5-inch page, 1 + 6.5 - 0.75 = 6.75 inches, or 486 units at scale 1.
    const double x = (l + w - 0.75) * 72 * scale;
    // This lies 0.15 inch inside the bottom margin: on an 11-inch page 1 + 9 + 0.15 = 10.15
    // inches, or 730.8 units at scale 1.
    const double y = (t + h + 0.15) * 72 * scale;
    g.DrawString(text, x, y, 0);
}

void ChangeLogWindow::AutoButton1_Action()
{
    QPageLayout setup; // none yet
    Drucken::DruckerSetup(setup);
    // Without a page set-up the view prints nothing: no printer is asked for, and the teacher is
    // told, as every other printout tells it.
    if (!setup.isValid()) {
        Dialogs::msgBox(QStringLiteral("Druckeinstellungen fehlen."));
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(setup);
    if (!Dialogs::printDialog(&printer, Drucken::pdfOrdner()))
        return;
    PrintSpool spool(&printer);
    if (!spool.ready()) {
        Dialogs::msgBox(QStringLiteral("Der Druckauftrag konnte nicht begonnen werden."), spool.errorString());
        return;
    }
    // The two -1 leave the page range to the printer's own settings. An empty range or a painter
    // that can't begin returns false, and the job is then not finished.
    if (ui.TestDisplay->print(&printer, -1, -1))
        spool.finish();
}

void ChangeLogWindow::Ausgang1_Action() { close(); }

void ChangeLogWindow::Event_Open()
{
    ui.TestDisplay->setFocus();
    WindowHelpers::WindowToCenter(this);
}

void ChangeLogWindow::Event_Resized() { ui.TestDisplay->fitToSize(); }

void ChangeLogWindow::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    Event_Resized();
}
