#pragma once
// The change-log window: the fetched document in a paged rich-text view, with print and exit
// buttons. Made hidden; the change-log fetch fills and shows it.
#include "platform/SingleInstance.h"
#include "update/PagedTextView.h"

#include <QWidget>

class AutoButton;
class PageSurface;
class QScrollBar;

struct ChangeLogWindowUi {
    static constexpr int DesignWidth = 792;
    static constexpr int DesignHeight = 842;

    PagedTextView* TestDisplay = nullptr;
    QScrollBar* VScrollbar = nullptr;
    QScrollBar* HScrollbar = nullptr;
    AutoButton* AutoButton1 = nullptr; // print
    AutoButton* Ausgang1 = nullptr;    // exit

    void setupUi(QWidget* window);
};

class ChangeLogWindow : public QWidget, public SingleInstance<ChangeLogWindow> {
    Q_OBJECT
public:
    ChangeLogWindow();
    ChangeLogWindowUi ui;

    // The open change-log window, or a new one (hidden).
    static ChangeLogWindow* accessor();

    QScrollBar* TestDisplay_GetHorizontalScrollbar();
    QScrollBar* TestDisplay_GetVerticalScrollbar();
    // The footer "Seite <n>" below the page's text area, on screen and in print.
    void TestDisplay_PostPageDraw(PageSurface& g, int page, bool printing, double printScale);
    void TestDisplay_Open();
    void AutoButton1_Action();
    void Ausgang1_Action();
    void Event_Open();
    void Event_Resized();

protected:
    void resizeEvent(QResizeEvent* e) override;
};

void registerWindow_Textwindow1();
