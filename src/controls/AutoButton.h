#pragma once
// Picture push button: the face is a picture; a pressed and a disabled face are derived from it
// when the button opens. A press that is released inside raises Action.
#include <QPixmap>
#include <QPointer>
#include <QWidget>

class QLabel;

class AutoButton : public QWidget {
    Q_OBJECT
public:
    explicit AutoButton(QWidget* parent = nullptr);

    // The picture shown at rest; set it before the button opens (a later picture gets its
    // faces derived at once).
    void setBackdrop(const QPixmap& picture);
    QPixmap Backdrop() const { return m_backdrop; }

    QPixmap enabledIcon;
    QPixmap pressedIcon;
    QPixmap disabledIcon;
    bool toggleOn = false;
    bool Toggle = false;
    int ButtonType = 0; // stored only
    QPointer<QLabel> Mytext;

    QPixmap makeDisabledIcon(const QPixmap& source) const;
    QPixmap makePressedIcon(const QPixmap& source) const;
    void paintIcon();

    enum class Face { None, Enabled, Pressed, Disabled };
    Face face() const { return m_face; }
    const QPixmap& facePicture() const;
    bool isOpened() const { return m_opened; }
    bool dragOutside() const { return m_dragOutside; }

    // The open step (derive faces, raise open). Runs by itself when the button is first shown
    // or pressed; calling it again does nothing.
    void Open();

    // The mouse steps in the button's coordinates (the widget's mouse events call them).
    bool MouseDownAt(int x, int y); // true = the press is taken
    void MouseDragAt(int x, int y);
    void MouseUpAt(int x, int y);

signals:
    void open();
    void Action();
    void MouseDown();
    void MouseUp();

protected:
    void paintEvent(QPaintEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void setFace(Face f);
    void labelBold(bool bold);

    QPixmap m_backdrop;
    Face m_face = Face::None;
    bool m_dragOutside = false;
    bool m_opened = false;
    bool m_pressTaken = false;
};
