// The form of the list browser.
#include "controls/ListBrowser.h"

#include "controls/DirViewList.h"
#include "platform/EdgeLocks.h"
#include "platform/FormFont.h"

#include <QLabel>
#include <QPushButton>

void ListBrowserUi::setupUi(QWidget* window)
{
    window->setWindowTitle(QStringLiteral("Listenwahl"));
    window->resize(425, 548);
    window->setMinimumSize(64, 64);
    window->setMaximumSize(32000, 32000);

    form = new QWidget(window);
    form->setObjectName(QStringLiteral("ListBrowserForm"));
    form->setGeometry(0, 0, 425, 548);
    EdgeLocks::set(form, true, true, true, true);

    PushButton1 = new QPushButton(QStringLiteral("Schließen"), form);
    PushButton1->setObjectName(QStringLiteral("PushButton1"));
    PushButton1->setGeometry(286, 517, 95, 20);
    PushButton1->setAutoDefault(false);
    setFormFont(PushButton1, QStringLiteral("System"), 0);
    EdgeLocks::set(PushButton1, true, false, false, true);

    Label1 = new QLabel(QStringLiteral("Auswahl durch Doppelklick"), form);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(22, 516, 230, 20);
    setFormFont(Label1, QStringLiteral("System"), 11, true);
    QPalette lp = Label1->palette();
    lp.setColor(QPalette::WindowText, QColor(0xD2, 0x06, 0x0B));
    Label1->setPalette(lp);
    EdgeLocks::set(Label1, true, false, false, true);

    DirView1 = new DirViewList(form);
    DirView1->setObjectName(QStringLiteral("DirView1"));
    DirView1->setGeometry(10, 1, 405, 503);
    setFormFont(DirView1, QStringLiteral("System"), 12);
    DirView1->displayFinderIcons = true;
    DirView1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    EdgeLocks::set(DirView1, true, true, true, true);

    QWidget::setTabOrder(PushButton1, DirView1);
    EdgeLocks::apply(form);
    EdgeLocks::apply(window);
}
