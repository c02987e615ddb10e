/*
 * Turns a FormStyle and a place in form coordinates into a ready Qt control. Unset colours, focus
 * policy and locks are empty strings, invalid colours or empty optionals, and leave the control as
 * it is. A control is made or taken over, named, placed under its parent and given its look.
 * finish() comes after the defaults of the kind, so the style's own focus policy has the last
 * word. New controls belong to the parent passed in.
 */
#include "controls/FormParts.h"

#include "controls/AutoButton.h"
#include "platform/EdgeLocks.h"
#include "platform/FormFont.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStringList>
#include <QToolButton>

namespace
{

// A vertical flag in the style wins. Otherwise one is added: AlignRight becomes AlignRight with
// AlignVCenter, or with AlignTop when top is set.
Qt::Alignment withVertical(Qt::Alignment a, bool top)
{
    if (a & Qt::AlignVertical_Mask)
        return a;
    return a | (top ? Qt::AlignTop : Qt::AlignVCenter);
}

// The style sheet declarations of the style's colour and fill.
QString colours(const FormStyle& s)
{
    // With neither set the result is empty, which label() and field() take as a sign to leave the
    // style sheet alone.
    QStringList d;
    if (!s.textColor().isEmpty())
        d << QStringLiteral("color: %1;").arg(s.textColor());
    if (!s.background().isEmpty())
        d << QStringLiteral("background: %1;").arg(s.background());
    return d.join(QLatin1Char(' '));
}

// Shrinks the label's font a pixel at a time, to 8 at the least, until every line fits width.
void shrinkToWidth(QLabel* lb, const QString& text, int width)
{
    // A font sized in points reports a pixel size of -1, so the loop does not run and the size
    // stays. At 12 pixels, a widest line of 130 for a width of 125 leads to 11 and a new
    // measurement. At 8 a line may still be too wide.
    QFont f = lb->font();
    while (f.pixelSize() > 8) {
        const QFontMetrics fm(f);
        int widest = 0;
        // horizontalAdvance() measures its text as a single line, so each line is measured alone.
        for (const QString& line : text.split(QLatin1Char('\n')))
            widest = std::max(widest, fm.horizontalAdvance(line));
        if (widest <= width)
            break;
        f.setPixelSize(f.pixelSize() - 1);
    }
    lb->setFont(f);
}

} // namespace

FormStyle FormStyle::size(double points) const { return with(&FormStyle::m_size, points); }

FormStyle FormStyle::bold(bool on) const { return with(&FormStyle::m_bold, on); }

FormStyle FormStyle::underline(bool on) const { return with(&FormStyle::m_underline, on); }

FormStyle FormStyle::keepFont() const { return with(&FormStyle::m_keepFont, true); }

FormStyle FormStyle::inheritedFace() const { return with(&FormStyle::m_inheritFace, true); }

FormStyle FormStyle::shrinkToFit() const { return with(&FormStyle::m_shrink, true); }

FormStyle FormStyle::color(const QString& css) const { return with(&FormStyle::m_color, css); }

// An invalid colour counts as unset, since finish() skips it.
FormStyle FormStyle::ink(const QColor& c) const { return with(&FormStyle::m_ink, c); }

FormStyle FormStyle::fill(const QString& css) const { return with(&FormStyle::m_fill, css); }

FormStyle FormStyle::paper(const QColor& c) const { return with(&FormStyle::m_paper, c); }

FormStyle FormStyle::textInk(const QColor& c) const { return with(&FormStyle::m_textInk, c); }

FormStyle FormStyle::ground(const QColor& c) const { return with(&FormStyle::m_ground, c); }

// with() converts the value to the field's type, so a plain alignment becomes a set optional;
// focus() and lock() work the same way.
FormStyle FormStyle::align(Qt::Alignment a) const { return with(&FormStyle::m_align, a); }

FormStyle FormStyle::wrap(bool on) const { return with(&FormStyle::m_wrap, on); }

FormStyle FormStyle::focus(Qt::FocusPolicy f) const { return with(&FormStyle::m_focus, f); }

FormStyle FormStyle::lock(int edges) const { return with(&FormStyle::m_locks, edges); }

FormStyle FormStyle::stretchIcon() const { return with(&FormStyle::m_stretchIcon, true); }

QString FormParts::rgb(int r, int g, int b)
{
    return QStringLiteral("rgb(%1,%2,%3)").arg(r).arg(g).arg(b);
}

void FormParts::lock(QWidget* w, const FormStyle& s)
{
    // An empty optional leaves the locks alone, while a stored 0 clears all four. Right and Bottom
    // together are 12, which passes false, false, true, true.
    if (const auto m = s.locks())
        EdgeLocks::set(w, *m & Left, *m & Top, *m & Right, *m & Bottom);
}

void FormParts::setFont(QWidget* w, const FormStyle& s)
{
    if (s.keepsFont())
        return;
    if (!s.inheritsFace()) {
        w->setFont(
            formFont(QStringLiteral("System"), s.pointSize(), s.isBold(), false, s.isUnderlined()));
        return;
    }
    // font() already includes what the control inherits from its parent, so the parent must be set
    // before this runs.
    QFont f = w->font();
    // Adding 0.5 rounds to the nearest pixel: 10.5 gives 11.
    f.setPixelSize(s.pointSize() > 0 ? int(s.pointSize() + 0.5) : 12); // as formFont
    f.setBold(s.isBold());
    f.setUnderline(s.isUnderlined());
    w->setFont(f);
}

void FormParts::finish(QWidget* w, const FormStyle& s)
{
    if (s.inkColor().isValid() || s.textInkColor().isValid() || s.paperColor().isValid()
        || s.groundColor().isValid()) {
        QPalette p = w->palette();
        if (s.inkColor().isValid()) {
            p.setColor(QPalette::WindowText, s.inkColor());
            p.setColor(QPalette::ButtonText, s.inkColor());
            p.setColor(QPalette::Text, s.inkColor());
        }
        // Comes after the ink colour, so that textInk wins for the Text role when a style sets
        // both.
        if (s.textInkColor().isValid())
            p.setColor(QPalette::Text, s.textInkColor());
        if (s.paperColor().isValid())
            p.setColor(QPalette::Base, s.paperColor());
        if (s.groundColor().isValid())
            p.setColor(QPalette::Window, s.groundColor());
        w->setPalette(p);
    }
    // A child widget does not fill its own background by default, so the Window colour alone would
    // not show.
    if (s.groundColor().isValid())
        w->setAutoFillBackground(true);
    if (const auto f = s.focusPolicy())
        w->setFocusPolicy(*f);
    lock(w, s);
}

void FormParts::name(QWidget* w, const char* objName)
{
    w->setObjectName(QString::fromLatin1(objName));
}

void FormParts::place(QWidget* w, FormRect r) const
{
    // Adds up the positions of the boxes between w and the form. In a box at 100, 50 a place of
    // 120, 60 becomes 20, 10. The boxes must be placed first, as their present positions count,
    // and the form must be among the parents of w for the walk to stop there.
    QPoint origin(0, 0);
    for (QWidget* p = w->parentWidget(); p && p != m_form; p = p->parentWidget())
        origin += p->pos();
    w->setGeometry(r.l - origin.x(), r.t - origin.y(), r.w, r.h);
}

QLabel* FormParts::label(QWidget* parent, const char* objName, const QString& text, FormRect r,
    const FormStyle& s, QLabel* made) const
{
    QLabel* lb = made;
    if (lb) {
        lb->setParent(parent);
        lb->setText(text);
    } else {
        lb = new QLabel(text, parent);
    }
    name(lb, objName);
    place(lb, r);
    setFont(lb, s);
    // Needs the font set above as its starting size, and measures against the width asked for.
    if (s.shrinks())
        shrinkToWidth(lb, text, r.w);
    const QString sheet = colours(s);
    if (!sheet.isEmpty())
        lb->setStyleSheet(sheet);
    // Without an alignment the text goes left; an explicit vertical flag holds even for wrapped
    // text.
    lb->setAlignment(withVertical(s.alignment().value_or(Qt::AlignLeft), s.wraps()));
    lb->setWordWrap(s.wraps());
    lb->setTextInteractionFlags(Qt::NoTextInteraction);
    finish(lb, s);
    return lb;
}

QLineEdit* FormParts::field(
    QWidget* parent, const char* objName, FormRect r, const FormStyle& s, QLineEdit* made) const
{
    // A field passed in is not moved to parent. It must already sit there, because place() reckons
    // from the parent it has.
    QLineEdit* e = made ? made : new QLineEdit(parent);
    name(e, objName);
    place(e, r);
    setFont(e, s);
    if (const auto a = s.alignment())
        e->setAlignment(withVertical(*a, false));
    const QString sheet = colours(s);
    // The selector also matches derived classes, but keeps the colours off child widgets such as
    // the context menu, which bare declarations would reach.
    if (!sheet.isEmpty())
        e->setStyleSheet(QStringLiteral("QLineEdit { %1 }").arg(sheet));
    finish(e, s);
    return e;
}

QPushButton* FormParts::push(QWidget* parent, const char* objName, const QString& text, FormRect r,
    const FormStyle& s, QPushButton* made) const
{
    QPushButton* b = made;
    if (b) {
        // The parent must be right before place() walks up from the button.
        if (b->parentWidget() != parent)
            b->setParent(parent);
        b->setText(text);
    } else {
        b = new QPushButton(text, parent);
    }
    name(b, objName);
    place(b, r);
    setFont(b, s);
    // In a dialog, an auto-default button becomes the default when it gets the focus, and Enter
    // would then press it.
    b->setAutoDefault(false);
    b->setDefault(false);
    finish(b, s);
    return b;
}

QCheckBox* FormParts::check(
    QWidget* parent, const char* objName, const QString& text, FormRect r, const FormStyle& s) const
{
    // Only the palette colours of the style count here, so ink() sets the text colour and color()
    // has no effect. The same goes for radio buttons, combo boxes and push buttons.
    auto* c = new QCheckBox(text, parent);
    name(c, objName);
    place(c, r);
    setFont(c, s);
    finish(c, s);
    return c;
}

QRadioButton* FormParts::radio(
    QWidget* parent, const char* objName, const QString& text, FormRect r, const FormStyle& s) const
{
    auto* b = new QRadioButton(text, parent);
    name(b, objName);
    place(b, r);
    setFont(b, s);
    finish(b, s);
    return b;
}

QComboBox* FormParts::combo(
    QWidget* parent, const char* objName, FormRect r, const FormStyle& s) const
{
    auto* c = new QComboBox(parent);
    name(c, objName);
    place(c, r);
    setFont(c, s);
    finish(c, s);
    return c;
}

QToolButton* FormParts::bevel(
    QWidget* parent, const char* objName, const QString& text, FormRect r, const FormStyle& s) const
{
    auto* b = new QToolButton(parent);
    name(b, objName);
    b->setText(text);
    place(b, r);
    setFont(b, s);
    // Set before finish(), so a style with focus() can still let the button take the focus.
    b->setFocusPolicy(Qt::NoFocus);
    finish(b, s);
    return b;
}

QToolButton* FormParts::iconButton(
    QWidget* parent, const char* objName, const QPixmap& icon, FormRect r, const FormStyle& s) const
{
    QToolButton* b = bevel(parent, objName, {}, r, s);
    const QSize size(r.w - 4, r.h - 4);
    // QIcon does not enlarge a pixmap, so the picture is drawn to size here. On a 24 by 24 button
    // a 10 by 30 picture fills 20 by 20. A null picture takes the plain branch.
    if (s.stretchesIcon() && !icon.isNull()) {
        QImage img(size, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels, which would show through the transparent parts of
        // the picture.
        img.fill(Qt::transparent);
        QPainter g(&img);
        g.setRenderHint(QPainter::SmoothPixmapTransform);
        g.drawPixmap(img.rect(), icon);
        g.end();
        b->setIcon(QPixmap::fromImage(img));
    } else {
        b->setIcon(QIcon(icon));
    }
    b->setIconSize(size);
    b->setToolButtonStyle(Qt::ToolButtonIconOnly);
    return b;
}

QFrame* FormParts::box(QWidget* parent, const char* objName, FormRect r, const QString& fill,
    bool border, const FormStyle& s) const
{
    auto* f = new QFrame(parent);
    name(f, objName);
    place(f, r);
    // The name must be set by now, as the selector uses it. It keeps fill and border off frames
    // and labels inside the box, since QLabel is a QFrame too.
    f->setStyleSheet(QStringLiteral("QFrame#%1 { background: %2; border: %3; }")
                         .arg(f->objectName(), fill,
                             border ? QStringLiteral("1px solid black") : QStringLiteral("none")));
    finish(f, s);
    return f;
}

QScrollBar* FormParts::scrollBar(
    QWidget* parent, const char* objName, Qt::Orientation o, FormRect r, const FormStyle& s) const
{
    auto* b = new QScrollBar(o, parent);
    name(b, objName);
    place(b, r);
    b->setRange(0, 100);
    b->setValue(0);
    b->setSingleStep(1);
    b->setPageStep(20);
    b->setFocusPolicy(Qt::NoFocus);
    finish(b, s);
    return b;
}

AutoButton* FormParts::pictureButton(QWidget* parent, const char* objName, const QPixmap& picture,
    FormRect r, const FormStyle& s) const
{
    auto* b = new AutoButton(parent);
    name(b, objName);
    // the picture first: the button derives its pressed and disabled looks from it
    b->setBackdrop(picture);
    b->Toggle = false;
    b->toggleOn = false;
    place(b, r);
    b->setFocusPolicy(Qt::NoFocus);
    finish(b, s);
    return b;
}
