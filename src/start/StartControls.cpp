/*
 * Paints the start window's frames, buttons and picture boxes by hand on top of plain Qt widgets.
 * The setters in the header store a value and request a repaint, and the paint methods read those
 * values afresh each time. The picture box also turns a mouse press into a call of its handler.
 */
#include "start/StartControls.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

StartRect::StartRect(QWidget* parent, const QColor& fill, int border, const QColor& borderTopLeft,
                     const QColor& borderBottomRight)
    : QWidget(parent), m_fill(fill), m_border(border), m_tl(borderTopLeft), m_br(borderBottomRight)
{
}

void StartRect::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, m_fill);
    for (int i = 0; i < m_border; ++i) {
        const QRect b = r.adjusted(i, i, -i - 1, -i - 1);
        p.setPen(m_tl);
        p.drawLine(b.topLeft(), b.topRight());
        p.drawLine(b.topLeft(), b.bottomLeft());
        // Drawn second, so the top right and bottom left corners, which both colours share, end up
        // in this one. A border of 0 skips the loop and leaves the plain fill.
        p.setPen(m_br);
        p.drawLine(b.bottomLeft(), b.bottomRight());
        p.drawLine(b.topRight(), b.bottomRight());
    }
}

StartBevelButton::StartBevelButton(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent)
{
    setAutoDefault(false);
    setDefault(false);
    // A click leaves the keyboard focus where it was, for instance in the name field of the
    // search.
    setFocusPolicy(Qt::NoFocus);
}

void StartBevelButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    opt.text.clear();
    opt.icon = QIcon();
    if (m_background.isValid()) {
        opt.palette.setColor(QPalette::Button, m_background);
        opt.palette.setColor(QPalette::Window, m_background);
    }
    style()->drawControl(QStyle::CE_PushButtonBevel, &opt, &p, this);

    QRect inner = rect().adjusted(6, 0, -6, 0);
    if (!m_picture.isNull()) {
        const QSize s = m_picture.deviceIndependentSize().toSize();
        // With a button 120 wide, inner runs from 6 to 113; a picture 24 wide then covers 90 to
        // 113, and the caption has to end at 88.
        const QRect ir(inner.right() - s.width() + 1, (height() - s.height()) / 2, s.width(),
                       s.height());
        // A disabled button shows its picture greyed, like its caption.
        p.drawPixmap(ir, isEnabled() ? m_picture
                                     : style()->generatedIconPixmap(QIcon::Disabled, m_picture, &opt));
        inner.setRight(ir.left() - 2);
    }
    QColor c = m_color;
    // The palette's grey replaces the own caption colour, which would otherwise make a disabled
    // button look usable.
    if (!isEnabled())
        c = palette().color(QPalette::Disabled, QPalette::ButtonText);
    p.setPen(c);
    p.setFont(font());
    p.drawText(inner, int(m_align | Qt::AlignVCenter) | Qt::TextSingleLine, text());
}

StartCanvas::StartCanvas(QWidget* parent, const QPixmap& backdrop)
    : QWidget(parent), m_backdrop(backdrop)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void StartCanvas::paintEvent(QPaintEvent*)
{
    if (m_backdrop.isNull())
        return;
    QPainter p(this);
    p.drawPixmap(QPoint(0, 0), m_backdrop);
}

void StartCanvas::mousePressEvent(QMouseEvent* e)
{
    const QPoint pos = e->position().toPoint();
    // Calling an empty std::function would throw, hence the test. The handler's result is not
    // used: the press goes on to the parent either way.
    if (MouseDown)
        MouseDown(pos.x(), pos.y());
    e->ignore();
}
