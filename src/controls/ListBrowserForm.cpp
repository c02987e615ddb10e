// The form of the list browser.
#include "controls/ListBrowser.h"

#include "controls/DirViewList.h"
#include "controls/FormParts.h"
#include "platform/EdgeLocks.h"

#include <QLabel>
#include <QPushButton>

namespace
{

// Short names for the edges a control is locked to; the enum is unscoped, so they combine with |
// into a plain int.
enum Lock { L = FormParts::Left, T = FormParts::Top, R = FormParts::Right, B = FormParts::Bottom };

} // namespace

void ListBrowserUi::setupUi(QWidget* window)
{
    window->setWindowTitle(QStringLiteral("Listenwahl"));
    window->resize(425, 548);
    window->setMinimumSize(64, 64);
    window->setMaximumSize(32000, 32000);

    const FormParts parts(window);
    // The form and the tree are locked to all four edges, the button and the label just to left
    // and bottom.
    form = parts.put(new QWidget(window), "ListBrowserForm", { 0, 0, 425, 548 },
        FormStyle().lock(L | T | R | B));
    PushButton1 = parts.push(form, "PushButton1", QStringLiteral("Schließen"), { 286, 517, 95, 20 },
        FormStyle().lock(L | B));
    Label1 = parts.label(form, "Label1", QStringLiteral("Auswahl durch Doppelklick"),
        { 22, 516, 230, 20 },
        FormStyle().size(11).bold().ink(QColor(0xD2, 0x06, 0x0B)).lock(L | B));

    auto* list = new DirViewList(form);
    FormParts::setFont(list, FormStyle().size(12));
    // Ends at y 504 (1 + 503), 12 pixels above the label that starts at 516.
    DirView1 = parts.put(list, "DirView1", { 10, 1, 405, 503 }, FormStyle().lock(L | T | R | B));
    DirView1->displayFinderIcons = true;
    DirView1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    // Tab goes from the button to the tree, although the tree lies above it.
    QWidget::setTabOrder(PushButton1, DirView1);
    // Comes last, when the form's controls have been placed and given their locks.
    EdgeLocks::apply(form);
    EdgeLocks::apply(window);
}
