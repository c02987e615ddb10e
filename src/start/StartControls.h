#pragma once
// The drawn controls of the start window: framed rectangles, bevel buttons with a right-hand
// icon and aligned caption, and picture boxes that report a press.
#include <QColor>
#include <QPixmap>
#include <QPushButton>
#include <QWidget>
#include <functional>

// A filled rectangle with a border; it is the parent of the controls inside it.
class StartRect : public QWidget {
    Q_OBJECT
public:
    StartRect(QWidget* parent, const QColor& fill, int border, const QColor& borderTopLeft,
              const QColor& borderBottomRight);
    QColor fill() const { return m_fill; }
    int borderWidth() const { return m_border; }
    QColor borderColor() const { return m_tl; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor m_fill;
    int m_border;
    QColor m_tl, m_br;
};

// Push button drawn as a rounded bevel: the caption flush left or centred, an optional icon
// at the right edge, an own caption colour and optionally an own background.
class StartBevelButton : public QPushButton {
    Q_OBJECT
public:
    StartBevelButton(const QString& caption, QWidget* parent);
    void setCaptionAlignment(Qt::Alignment a) { m_align = a; update(); }
    Qt::Alignment captionAlignment() const { return m_align; }
    void setCaptionColor(const QColor& c) { m_color = c; update(); }
    QColor captionColor() const { return m_color; }
    void setBackground(const QColor& c) { m_background = c; update(); }
    QColor background() const { return m_background; }
    void setPicture(const QPixmap& p) { m_picture = p; update(); }
    QPixmap picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Qt::Alignment m_align = Qt::AlignHCenter;
    QColor m_color = Qt::black;
    QColor m_background; // invalid: the style's button face
    QPixmap m_picture;
};

// A picture box: draws its backdrop unscaled from the top left corner; a press anywhere in
// it calls the handler.
class StartCanvas : public QWidget {
    Q_OBJECT
public:
    StartCanvas(QWidget* parent, const QPixmap& backdrop);
    void setBackdrop(const QPixmap& p) { m_backdrop = p; update(); }
    QPixmap backdrop() const { return m_backdrop; }
    std::function<bool(int, int)> MouseDown;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    QPixmap m_backdrop;
};
