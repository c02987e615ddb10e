/*
 * Keeps the item list and the menu in step: each menu action remembers its item's index, and
 * choosing it sets the caption before itemChosen is emitted.
 */
#include "platform/ChoiceButton.h"

#include <QMenu>

ChoiceButton::ChoiceButton(QWidget* parent) : QToolButton(parent), m_menu(new QMenu(this))
{
    setMenu(m_menu);
    setPopupMode(QToolButton::InstantPopup);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
}

void ChoiceButton::addItem(const QString& text)
{
    const int idx = m_items.size();
    m_items << text;
    QAction* a = m_menu->addAction(text);
    connect(a, &QAction::triggered, this, [this, idx] { choose(idx); });
}

void ChoiceButton::addSeparator()
{
    // The empty entry keeps indices aligned with the menu: after "A", a separator and "B", item
    // "B" has index 2.
    m_items << QString();
    m_menu->addSeparator();
}

void ChoiceButton::clearItems()
{
    m_items.clear();
    m_menu->clear();
}

void ChoiceButton::choose(int i)
{
    if (i < 0 || i >= m_items.size())
        return;
    setText(m_items[i]);
    emit itemChosen(i, m_items[i]);
}
