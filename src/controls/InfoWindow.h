#pragma once
// The information window every help button opens: a dark panel with one text above "OK",
// under the program's menu bar. Registered as "MSG".
#include "platform/SingleInstance.h"

#include <QWidget>

class QLabel;
class QMenuBar;
class QPushButton;

// The controls of the information window, under their given names.
struct InfoWindowUi {
    QWidget* form = nullptr; // the area below the menu bar
    QLabel* message = nullptr;
    QPushButton* PushClose = nullptr;

    void setupUi(QWidget* window);
};

class InfoWindow : public QWidget, public SingleInstance<InfoWindow> {
    Q_OBJECT
public:
    static constexpr int DesignWidth = 612;
    static constexpr int DesignHeight = 290;

    InfoWindow();

    // Sets the text and shows the window in front; returns it.
    static InfoWindow* showText(const QString& text);

    InfoWindowUi ui;
    QMenuBar* menuBar() const { return m_menuBar; }

    void Show(); // non-modal; brings the window to the front
    // Text size of the message in the toolkit's points (screen pixels); 14 when created.
    void setTextSize(double size);
    double textSize() const;
    void PushClose_Action();
    bool PushClose_KeyDown(const QString& key);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QMenuBar* m_menuBar = nullptr;
};

void registerWindow_MSG();
