/*
 * Paints a two-state switch from its stored value and flips that value on a left-button release.
 * Each change stores the value first and then asks for painting, which runs through paintEvent
 * into paintOn. Only the mouse path emits ValueChanged, so a slot may set the value without being
 * called again.
 */
#include "controls/ToggleSwitch.h"

#include "app/NamedPictures.h"
#include "platform/PageSurface.h"

#include <QMouseEvent>
#include <QPainter>

ToggleSwitch::ToggleSwitch(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    resize(width(), 22);
}

void ToggleSwitch::Initialize(int textSize, const QString& caption, bool radio,
                                  const QColor& colorOff, const QColor& colorOn)
{
    // Nothing here asks for a repaint; new settings show at the next paint.
    xtext = textSize;
    xcaption = caption;
    xradio = radio;
    colorstart = colorOff;
    xcolor = colorOn;
}

void ToggleSwitch::setValue(bool v)
{
    if (v == xValue)
        return;
    xValue = v;
    ++m_repaints;
    repaint();
}

void ToggleSwitch::Change(bool v)
{
    xValue = v;
    ++m_updates;
    update();
}

void ToggleSwitch::paintOn(PageSurface& g)
{
    // Size 0 leaves the font as the caller set it, which is 12 when paintEvent calls.
    if (xtext > 0) {
        g.Bold = true;
        g.TextSize = xtext;
    }
    // Size 11 starts the caption at 22 and size 12 at 24; the radio look uses 22 at every size.
    const int left = (xtext < 12 || xradio) ? 22 : 24;
    QPixmap pic;
    if (xradio)
        pic = xValue ? _x_round1() : _x_round2();
    else
        pic = xValue ? _x_ButtonQuadrChecked() : _x_ButtonQuadr();
    if (!pic.isNull())
        g.DrawPicture(pic.toImage(), 0, 0);
    g.ForeColor = xValue ? xcolor : colorstart;
    g.DrawString(xcaption, left, 15);
}

void ToggleSwitch::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    WidgetSurface g(&p, this);
    // the canvas default: the system font at its size in pixels
    g.TextFont = QStringLiteral("System");
    g.TextSize = 12;
    paintOn(g);
}

void ToggleSwitch::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (!m_opened) {
        m_opened = true;
        emit Open();
    }
}

void ToggleSwitch::mousePressEvent(QMouseEvent* e)
{
    e->accept(); // the press is always taken, so the release comes here wherever it is
}

void ToggleSwitch::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton)
        return;
    // Flipped before the signal, so a slot that asks Value() gets the new state.
    xValue = !xValue;
    ++m_repaints;
    repaint();
    emit ValueChanged();
}
