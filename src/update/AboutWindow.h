#pragma once
// The about box: title, logo, maker, links, version date, the installer button and the
// change-log button. Its closing always brings up the start window.
#include "platform/SingleInstance.h"

#include <QLabel>
#include <QWidget>

class QPushButton;

// A label that reports a mouse press (the press is not taken).
class PressLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
signals:
    void MouseDown();

protected:
    void mousePressEvent(QMouseEvent* e) override;
};

struct AboutWindowUi {
    static constexpr int DesignWidth = 442;
    static constexpr int DesignHeight = 558;

    QLabel *StaticText1 = nullptr, *StaticText2 = nullptr, *StaticText3 = nullptr,
           *StaticText4 = nullptr, *StaticText5 = nullptr, *StaticText7 = nullptr;
    PressLabel* StaticText8 = nullptr;
    QLabel* StaticText9 = nullptr;
    PressLabel* StaticText10 = nullptr;
    QLabel* StaticText151 = nullptr;
    QLabel* Canvas1 = nullptr; // the pointer beside the installer button
    QPushButton* BevelButton2 = nullptr;
    QLabel* Canvas2 = nullptr; // the logo
    QPushButton* BevelButton3 = nullptr;

    void setupUi(QWidget* window);
};

class AboutWindow : public QWidget, public SingleInstance<AboutWindow> {
    Q_OBJECT
public:
    // The maker, as the box shows it.
    static inline const QString Maker = QStringLiteral("Velko Lehrersoftware - Hamburg");
    static inline const QString HomeHost = QStringLiteral("www.zelmarant.de");
    static inline const QString Mail = QStringLiteral("info@zelmarant.de");

    AboutWindow();
    AboutWindowUi ui;

    // The open about box, or a new one, opened (visible and centred).
    static AboutWindow* accessor();

    bool StaticText8_MouseDown();
    bool StaticText10_MouseDown();
    void BevelButton2_Action();
    void BevelButton3_Action();
    void Event_Open();
    void Event_Close();

protected:
    void closeEvent(QCloseEvent* e) override;
};

void registerWindow_AboutWindow();
