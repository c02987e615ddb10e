#pragma once
// SmartSplitter: a thin bar placed between groups of controls. When it opens it attaches the
// controls that touch it; dragging it moves, resizes, hides and shows them within limits and
// snap zones. Positions are window coordinates (left/top relative to the window), whatever the
// control's parent. A bar narrower than high is vertical (moves left and right).
//
// The bar opens (initialises) at its first show or at the next turn of the event loop after
// construction, whichever comes first; every public operation initialises it first as well.
// Connect to Open before that to attach controls yourself.
#include <QPointer>
#include <QVector>
#include <QWidget>

class PageSurface;

class SmartSplitter : public QWidget {
    Q_OBJECT
public:
    explicit SmartSplitter(QWidget* parent = nullptr);
    ~SmartSplitter() override;

    // ---- settings a form may give before the bar opens ----
    bool handleLarge = false;   // recomputed at open
    bool handleDimple = false;  // recomputed at open
    int handleCount = 0;        // recomputed at open
    int MaxLimit = 0;           // 0: derived
    int MinLimit = 0;           // 0: derived (9999 marks "not derived yet")
    int MaxLimitOffset = 0;     // snap zone before MaxLimit; 0: raised by attach
    int MinLimitOffset = 0;     // snap zone after MinLimit; 0: raised by attach
    bool StayProportional = false;
    bool doNotAttachEmbeddedControls = false; // cleared at open
    bool StopAtMinOffset = false;
    bool StopAtMaxOffset = false;
    bool showWarningsDialogs = false;          // cleared at open; set it from Open on
    bool DisableLiveDrag = false;
    bool SwapOrientation = false;
    bool conceal = false;
    bool Debug = false;
    int HandleType = 0; // 0 automatic, 1..4 fixed styles, other: no marks

    // ---- state ----
    bool isVertical = false;
    QColor colorLight, colorDark, colorMedium;
    QColor colorLightDisabled, colorMediumDisabled, colorDarkDisabled;
    int mouseDownX = 0, mouseDownY = 0;
    int positionAtOpen = 0, windowSizeAtOpen = 0, windowSizeLast = 0;
    int positionAtMouseDown = 0;
    bool mouseDownTriggered = false;
    bool atMinLimit = false, atMaxLimit = false;
    double proportionValue = 0, proportionAtOpen = 0;
    int proportionMin = 0, proportionMax = 0;
    bool minLimitOffsetPropSet = false, maxLimitOffsetPropSet = false;
    bool maxLimitPropSet = false, minLimitPropSet = false;
    bool backgroundDark = false;
    bool initializedSmartSplitter = false, initializingSmartSplitter = false;
    double dimplePixelValue[6][6] = {};         // [column][row], 1..5; negative: not drawn
    double dimplePixelValueDisabled[6][6] = {};

    // Per attached control, index-aligned with attachedControl.
    QVector<QPointer<QWidget>> attachedControl;
    QVector<bool> attachedControlNormallyVisible;
    QVector<bool> attachedControlShouldCenter; // always false
    QVector<int> attachedControlMinSizeVisible;
    QVector<int> attachedControlSize;
    QVector<bool> attachedControlBehind; // lies before the bar
    QVector<bool> attachedControlShouldMove;
    QVector<bool> attachedControlShouldResize;
    QPointer<QWidget> minAttachedControl; // before the bar, smallest near edge
    QPointer<QWidget> maxAttachedControl; // after the bar, farthest far edge

    // ---- operations ----
    virtual void attachNearbyControls();
    virtual void attach(QWidget* control);
    virtual void moveDistance(int distance, bool reapply);
    virtual void setMaxAttachedControl(QWidget* control, bool onlyIfFurther);
    virtual void setMinAttachedControl(QWidget* control, bool onlyIfFurther);
    virtual void behave();
    virtual void unAttach(QWidget* control, bool quiet);
    virtual void unAttachAllControls();
    virtual int position(); // left (vertical bar) or top, window coordinates
    virtual void setHandleType(int type);

signals:
    void Open();
    void Moved(int distance);
    void MouseDown(int x, int y);
    void MouseUp(int x, int y);
    void Paint(PageSurface& g);
    void Close();
    void MouseEnter();
    void MouseDrag(int x, int y);

protected:
    void initializeSmartSplitter();
    void assignLimits();
    void assignCursor();
    void adjustAttachedControls(int distance, bool reapply);
    int suggestMinSizeControlShouldBeVisible(QWidget* control) const;
    bool suggestWhetherControlShouldResize(QWidget* control) const;
    int suggestOffsetSizeForControl(QWidget* control) const;
    bool controlCommonlyHasEmbeddedControls(QWidget* control) const;
    void warningForControlNotAttached(QWidget* control, const QString& methodName);
    void drawHandle(PageSurface& g);
    void drawBar(PageSurface& g, int x, int y);
    void drawDimple(PageSurface& g, int x, int y);

    void paintEvent(QPaintEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    bool activeAndEnabled() const;
    int windowSize() const;
    void windowClosed();
    QPointer<QWidget> m_watchedWindow;
};
