// The form parts the report-grade windows share.
#include "reportgrades/ReportForm.h"

#include "app/PrintSettings.h"
#include "app/WindowHelpers.h"
#include "controls/ListBoxHeader.h"
#include "platform/FormFont.h"
#include "printing/Druckeinstellung.h"

#include <QRadioButton>
#include <QTableView>

#include <algorithm>

namespace ReportForm
{

// Sets up the common frame of a window and keeps it in shape. fenster prepares the window and
// returns an empty form widget, which can serve as the parent listenwahl puts its radio buttons
// on. folgen works again from the sizes current at each call, and mitDruckeinstellung places the
// window and switches the shared print settings window with it.
QWidget* fenster(QWidget* window, const QString& title, const char* formName, int width, int height, bool withFont)
{
    // Qt hides a visible window when its flags change, so the window has to be shown after this.
    window->setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    window->setWindowTitle(title);
    window->resize(width, height);
    window->setMinimumSize(64, 64);
    window->setMaximumSize(32000, 32000);
    if (withFont)
        window->setFont(formFont());
    auto* form = new QWidget(window);
    form->setObjectName(QString::fromLatin1(formName));
    form->setGeometry(0, 0, width, height);
    return form;
}

void listenwahl(const FormParts& p, QWidget* parent, std::array<QRadioButton*, 3>& radio,
    const std::array<FormRect, 3>& place, const FormStyle& style)
{
    const char* captions[] = { "1.Halbjahr", "2.Halbjahr", "Jahresnote" };
    for (int i = 0; i < 3; ++i) {
        auto* r = p.radio(parent, "Radio1", QString::fromLatin1(captions[i]), place[std::size_t(i)], style);
        r->setProperty("Index", i);
        // Qt makes buttons exclusive among siblings, so the three need the same parent.
        r->setAutoExclusive(true);
        radio[std::size_t(i)] = r;
    }
}

void folgen(QWidget* window, QWidget* form, ListBoxHeader* header, QTableView* grid)
{
    // A window 600 high with its form at y 22 gives height 578; the floor of 0 covers a window
    // shorter than that offset.
    if (form)
        form->resize(window->width(), std::max(0, window->height() - form->y()));
    if (header)
        header->Attach_to_Listbox(grid);
}

void mitDruckeinstellung(QWidget* window)
{
    if (PrintSettings::druckfenster) {
        WindowHelpers::WindowToCenter1(window);
        Druckeinstellung::instance()->show();
    } else {
        WindowHelpers::WindowToCenter(window);
        Druckeinstellung::instance()->setVisible(false);
    }
}

} // namespace ReportForm
