#pragma once
// The page preview "Voransicht": shows the page pictures Drucken::p one at a time, fitted to
// the window, with page arrows, scroll bars, a print button and a close button. It never
// prints or renders itself; the print drivers (Drucken.h) render before they show it and run
// the print path when it closes with its print button.
#include "platform/SingleInstance.h"

#include <QImage>
#include <QWidget>
#include <functional>

class QLabel;
class QScrollBar;
class QPainter;
class AutoButton;

// The page area: a canvas that hands its painter to the window.
class PreviewPageArea : public QWidget {
public:
    explicit PreviewPageArea(QWidget* parent);
    std::function<void(QPainter&)> paint;

protected:
    void paintEvent(QPaintEvent*) override;
};

// The controls of the preview, under their given names.
struct PrintPreviewUi {
    PreviewPageArea* Preview = nullptr;
    QScrollBar* vertScrollBar = nullptr;
    QLabel* bildz = nullptr;
    AutoButton* AutoButton1 = nullptr;
    AutoButton* AutoButton2 = nullptr;
    AutoButton* plus1 = nullptr;
    AutoButton* minus1 = nullptr;
    QScrollBar* HorzScrollBar = nullptr;
    AutoButton* AutoButton3 = nullptr;
    AutoButton* Ausgang11 = nullptr;

    void setupUi(QWidget* window);
};

class PrintPreview : public QWidget, public SingleInstance<PrintPreview> {
    Q_OBJECT
public:
    // Made by instance() with its opening steps; the page pictures must be rendered before.
    PrintPreview();
    ~PrintPreview() override;
    static PrintPreview* current() { return existing(); } // the open one or nullptr

    // Shows the window and waits until it closes. Returns true when its print button closed it.
    bool showModal();

    // Tests: called once with the window right after the next showModal()/show() has shown it
    // (from the event loop), so a test can page and press buttons.
    static void setShowHook(std::function<void(PrintPreview&)> hook);

    // Handlers (public so tests and drivers can call them like a click).
    void AutoButton1_Action(); // next page
    void AutoButton2_Action(); // previous page
    void AutoButton3_Action(); // print: gPrintOkay := true, factor := 1, close
    void Ausgang11_Action();   // close: gPrintOkay := false, close

    // Scaled copy of a picture (the same picture when empty or factor is exactly 1).
    static QImage ScalePicture(const QImage& pic, double factor);

    double factor1() const { return m_factor1; }
    int leftmargin() const { return m_leftmargin; }

    PrintPreviewUi ui;

signals:
    // Emitted when the window closes; print is true when the print button closed it.
    void finished(bool print);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    bool event(QEvent* e) override;

private:
    void Event_Open();
    void Preview_Paint(QPainter& g);
    void rangeRule(const QImage& page, int areaW, int areaH);
    void rangesOfCurrentPage();
    void enterPage();

    QImage m_pic;
    double m_factor1 = 1;
    int m_leftmargin = 0;
    bool m_print = false;
    bool m_closing = false;
    bool m_rangesPosted = false;
};
