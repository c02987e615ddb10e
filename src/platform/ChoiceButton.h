#pragma once
// A bevel button with a menu: its caption can be any text, also one not among the items.
#include <QStringList>
#include <QToolButton>

class QMenu;

class ChoiceButton : public QToolButton {
    Q_OBJECT
public:
    explicit ChoiceButton(QWidget* parent = nullptr);
    void addItem(const QString& text);
    void addSeparator();
    void clearItems();
    int count() const { return m_items.size(); }
    QString itemText(int i) const { return m_items.value(i); }
    int indexOf(const QString& text) const { return m_items.indexOf(text); }
    void setCaption(const QString& text) { setText(text); }
    QString caption() const { return text(); }
    // Picks item i as the user would: caption set, itemChosen emitted.
    void choose(int i);
    QMenu* itemMenu() const { return m_menu; }

signals:
    void itemChosen(int index, const QString& text);

private:
    QMenu* m_menu;
    QStringList m_items;
};
