/*
 * Draws a button from one picture and turns mouse input into signals. Open derives the enabled,
 * pressed and disabled pictures from the backdrop, m_face selects one of them, and paintEvent
 * draws it. The Qt mouse handlers forward to MouseDownAt, MouseDragAt and MouseUpAt; m_pressTaken
 * lets moves and releases through only after a press that was taken. A toggle button also keeps
 * toggleOn, which holds the pressed face after the release.
 */
#include "controls/AutoButton.h"

#include <QColor>
#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace {

// Compares the colour alone; callers that care about opacity test alpha themselves.
bool pureWhite(QRgb c) { return qRed(c) == 255 && qGreen(c) == 255 && qBlue(c) == 255; }

// A picture of the button's size, opaque white, with the source drawn at (0, 0).
QImage canvasWith(const QPixmap& source, int w, int h)
{
    // A size of 0 would give a null image that cannot be painted on, hence at least 1 x 1.
    QImage img(qMax(1, w), qMax(1, h), QImage::Format_ARGB32);
    img.fill(Qt::white);
    if (!source.isNull()) {
        QPainter p(&img);
        p.drawPixmap(0, 0, source);
    }
    return img;
}

// Pure white drawn transparent.
QPixmap whiteTransparent(QImage img)
{
    // The scan lines below are accessed as QRgb values, which needs a 32-bit format.
    img = img.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x)
            if (pureWhite(line[x]) && qAlpha(line[x]) == 255)
                line[x] = qRgba(255, 255, 255, 0);
    }
    return QPixmap::fromImage(img);
}

} // namespace

AutoButton::AutoButton(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_NoSystemBackground);
}

void AutoButton::setBackdrop(const QPixmap& picture)
{
    m_backdrop = picture;
    // Before opening, the picture is just stored and Open derives the faces from it.
    if (m_opened && !picture.isNull()) {
        // a new picture after opening: derive its faces as the opening does
        enabledIcon = whiteTransparent(picture.toImage());
        disabledIcon = makeDisabledIcon(picture);
        pressedIcon = makePressedIcon(picture);
        // A button held down keeps its pressed face; its picture has already been renewed above.
        if (m_face != Face::Pressed)
            setFace(isEnabled() ? Face::Enabled : Face::Disabled);
    }
    update();
}

const QPixmap& AutoButton::facePicture() const
{
    // Static because the method returns a reference, which must stay valid after the call.
    static const QPixmap none;
    switch (m_face) {
    case Face::Enabled: return enabledIcon;
    case Face::Pressed: return pressedIcon;
    case Face::Disabled: return disabledIcon;
    default: return m_backdrop.isNull() ? none : m_backdrop;
    }
}

QPixmap AutoButton::makeDisabledIcon(const QPixmap& source) const
{
    // The canvas has the button's current size, so a larger picture is cut off. Areas that the
    // picture does not cover are white and become transparent below; all other pixels get alpha
    // 130, about half opaque.
    QImage img = canvasWith(whiteTransparent(source.toImage()), width(), height());
    for (int x = 0; x < img.width(); ++x)
        for (int y = 0; y < img.height(); ++y) {
            const QRgb c = img.pixel(x, y);
            if (pureWhite(c))
                img.setPixel(x, y, qRgba(255, 255, 255, 0));
            else
                img.setPixel(x, y, qRgba(qRed(c), qGreen(c), qBlue(c), 130));
        }
    return QPixmap::fromImage(img);
}

QPixmap AutoButton::makePressedIcon(const QPixmap& source) const
{
    QImage img = canvasWith(source, width(), height());
    for (int x = 0; x < img.width(); ++x)
        for (int y = 0; y < img.height(); ++y) {
            const QRgb c = img.pixel(x, y);
            // White must stay unchanged here, since darkening would turn it grey and
            // whiteTransparent would no longer clear it.
            if (pureWhite(c))
                continue;
            float hh, s, v;
            QColor(c).getHsvF(&hh, &s, &v);
            // Brightness drops by a fixed 0.2 and stops at black: 0.9 becomes 0.7, 0.1 becomes 0.
            const float nv = qMax(0.0f, v - 0.2f);
            // Greys have no hue and report -1; 0 serves instead, and at saturation 0 the hue makes
            // no difference.
            QColor d = QColor::fromHsvF(hh < 0 ? 0 : hh, s, nv);
            img.setPixel(x, y, qRgba(d.red(), d.green(), d.blue(), 255));
        }
    return whiteTransparent(img);
}

void AutoButton::Open()
{
    if (m_opened)
        return;
    // Set before open is emitted, so a slot that calls Open again returns at once.
    m_opened = true;
    if (!m_backdrop.isNull()) {
        // The resting face shows pure white as transparent, like the derived faces.
        enabledIcon = whiteTransparent(m_backdrop.toImage());
        disabledIcon = makeDisabledIcon(m_backdrop);
        pressedIcon = makePressedIcon(m_backdrop);
        setFace(isEnabled() ? Face::Enabled : Face::Disabled);
    }
    emit open();
}

void AutoButton::setFace(Face f)
{
    m_face = f;
    update();
}

void AutoButton::labelBold(bool bold)
{
    // The label is held by a QPointer, which turns null when the label is deleted.
    if (!Mytext)
        return;
    QFont f = Mytext->font();
    f.setBold(bold);
    Mytext->setFont(f);
    if (!bold)
        Mytext->repaint();
}

void AutoButton::paintIcon()
{
    // A toggle button that is on keeps the face it has.
    if (Toggle && toggleOn)
        return;
    setFace(isEnabled() ? Face::Enabled : Face::Disabled);
}

bool AutoButton::MouseDownAt(int, int)
{
    // A press may come before the button was ever shown, so the faces are derived here if needed.
    Open();
    if (Toggle)
        toggleOn = !toggleOn;
    if (pressedIcon.isNull())
        pressedIcon = makePressedIcon(enabledIcon);
    if (m_face == Face::Enabled) {
        labelBold(true);
        setFace(Face::Pressed);
        emit MouseDown();
        return true;
    }
    // The second press on a toggle button switches it off. Both signals are emitted here because
    // the result false makes the widget skip the release that follows, so this press raises no
    // Action.
    if (Toggle) {
        labelBold(false);
        setFace(Face::Enabled);
        emit MouseDown();
        emit MouseUp();
        return false;
    }
    return false;
}

void AutoButton::MouseDragAt(int x, int y)
{
    if (pressedIcon.isNull())
        pressedIcon = makePressedIcon(enabledIcon);
    const int w = width(), h = height();
    // Leaving and entering use different limits: at exactly x == 0 or x == w neither branch
    // applies, and the face stays as it is.
    if (m_face == Face::Pressed && (x < 0 || x > w || y < 0 || y > h)) {
        labelBold(false);
        setFace(Face::Enabled);
        m_dragOutside = true;
        toggleOn = false;
    }
    if (m_face == Face::Enabled && x > 0 && x < w && y > 0 && y < h) {
        labelBold(true);
        setFace(Face::Pressed);
        m_dragOutside = false;
        toggleOn = true;
    }
}

void AutoButton::MouseUpAt(int x, int y)
{
    if (x > 0 && x < width() && y > 0 && y < height()) {
        // The face returns to rest before Action is emitted. A toggle button keeps its pressed
        // face.
        if (isEnabled() && !Toggle) {
            setFace(Face::Enabled);
            labelBold(false);
        }
        emit Action();
    }
    // A press that ends outside after dragging out emits no MouseUp; the flag is cleared for the
    // next press.
    if (m_dragOutside)
        m_dragOutside = false;
    else
        emit MouseUp();
    // Comes after the signals, so a change of the enabled state made by a slot shows in the face.
    paintIcon();
}

void AutoButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QPixmap& pm = facePicture();
    if (!pm.isNull())
        p.drawPixmap(0, 0, pm);
}

void AutoButton::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    Open();
}

void AutoButton::mousePressEvent(QMouseEvent* e)
{
    // Ignoring the event lets Qt pass it on to the parent widget.
    if (e->button() != Qt::LeftButton) {
        e->ignore();
        return;
    }
    const QPoint p = e->position().toPoint();
    m_pressTaken = MouseDownAt(p.x(), p.y());
    e->accept();
}

void AutoButton::mouseMoveEvent(QMouseEvent* e)
{
    if (!m_pressTaken)
        return;
    const QPoint p = e->position().toPoint();
    MouseDragAt(p.x(), p.y());
}

void AutoButton::mouseReleaseEvent(QMouseEvent* e)
{
    // Releasing another button during a press leaves the press running.
    if (!m_pressTaken || e->button() != Qt::LeftButton)
        return;
    m_pressTaken = false;
    const QPoint p = e->position().toPoint();
    MouseUpAt(p.x(), p.y());
}

void AutoButton::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    // A disabled widget gets no mouse events, so the face follows the enabled state at once.
    if (e->type() == QEvent::EnabledChange && m_opened && m_face != Face::Pressed)
        paintIcon();
}
