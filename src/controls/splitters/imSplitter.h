#pragma once
// imSplitter: a docking splitter bar. The window hands it, once (best in its Open handler),
// the controls before it (above / left) and after it (below / right), resized with the bar or
// only moved with it. The bar keeps its position within MinBeforeArea .. window size minus
// MinAfterArea and docks at either end when released close to it or double-clicked.
// A bar wider than high is horizontal (moves up and down), any other is vertical.
//
// The bar opens at its first show or at the next turn of the event loop after construction,
// whichever comes first.
#include <QColor>
#include <QPointer>
#include <QVector>
#include <QWidget>

class PageSurface;

enum class imSplitterIs : qint64 { DockedBefore = 0, DockedAfter = 1, NotDocked = 2 };

class imSplitter : public QWidget {
    Q_OBJECT
public:
    explicit imSplitter(QWidget* parent = nullptr);
    ~imSplitter() override;

    // settings
    bool DockBefore = true;
    int DockBeforeSize = 40;
    bool DockAfter = true;
    int DockAfterSize = 40;
    int DoubleClickAction = 0; // 1 docks before, 2 docks after
    int MinBeforeArea = 0;
    int MinAfterArea = 0;
    bool HasBackColor = true;
    QColor BackColor() const { return mBackColor; }
    void setBackColor(const QColor& c) { mBackColor = c; }

    bool IsDocked() const { return mIsDocked; }
    imSplitterIs IsDockedPosition() const { return mIsDockedPosition; }
    bool isHorizontalSplitter() const { return IsHorizontalSplitter; }

    // before: true for a control before the bar (above / left of it).
    virtual void AddControl(QWidget* control, bool before);
    virtual void AddControlNoResize(QWidget* control, bool before);
    // dx, dy: 0 stands for the mouse's travel on that axis since the press or the last move.
    virtual void MoveSplitter(int dx, int dy);
    virtual void Dock(bool before);

signals:
    void Docked(bool before);
    void Undocked(bool wasBefore);
    void SplitterMoved(int left, int top);
    void MouseDown(int x, int y);
    void MouseDrag(int x, int y);
    void Open();
    void Paint(PageSurface& g);
    void DoubleClick(int x, int y);
    void MouseUp(int x, int y);

protected:
    void openBar();
    void AdjustControlsBefore(int dx, int dy);
    void AdjustControlsBeforeNoResize(int dx, int dy);
    void AdjustControlsAfter(int dx, int dy);
    void AdjustControlsAfterNoResize(int dx, int dy);

    void paintEvent(QPaintEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    QPoint mouseScreenPos() const;
    int windowExtent() const;

    int lastX = 0, lastY = 0;
    QVector<QPointer<QWidget>> CtrlArrayBefore, CtrlArrayAfter;
    QVector<QPointer<QWidget>> CtrlArrayBeforeNoResize, CtrlArrayAfterNoResize;
    bool mIsDocked = false;
    QColor mBackColor = QColor(255, 255, 212);
    bool IsHorizontalSplitter = false;
    imSplitterIs mIsDockedPosition = imSplitterIs::DockedBefore;
    bool m_opened = false;
    bool m_pressed = false;
    const QMouseEvent* m_event = nullptr; // the mouse event being handled
};
