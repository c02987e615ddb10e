#pragma once
// Building blocks of a form whose places are given in form coordinates: a control inside a box
// is placed relative to the box. Each part gets its object name, place (a FormRect) and look (a
// FormStyle: font size and weight, text colour, fill, alignment, word wrap, edge locks).
//
//   const FormParts parts(form);
//   const FormStyle blue = FormStyle().color(FormParts::rgb(0, 0, 255));
//   parts.label(form, "Kursname", {}, {876, 11, 125, 20}, blue.align(Qt::AlignRight));
//   parts.push(form, "OK", QStringLiteral("OK"), {10, 40, 80, 20}, FormStyle().bold().lock(
//       FormParts::Right | FormParts::Bottom));
#include <QColor>
#include <QPixmap>
#include <QString>
#include <Qt>

#include <optional>

class AutoButton;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QToolButton;
class QWidget;

// A place in form coordinates: left, top, width, height.
struct FormRect {
    int l = 0, t = 0, w = 0, h = 0;
};

// The look of a part. Setters return a changed copy, so a form can derive its styles from one.
// Every text part gets the form font ("System", size, bold, underline) unless keepFont() or
// inheritedFace().
class FormStyle
{
public:
    // Size in form points; 0 is the system size.
    [[nodiscard]] FormStyle size(double points) const;
    [[nodiscard]] FormStyle bold(bool on = true) const;
    [[nodiscard]] FormStyle underline(bool on = true) const;
    // The part keeps the font it inherits (no form font is set).
    [[nodiscard]] FormStyle keepFont() const;
    // Size, weight and underline go on the font the part inherits (its family stays) instead of
    // the form font.
    [[nodiscard]] FormStyle inheritedFace() const;
    // Labels: the font shrinks a pixel at a time, to 8 at the least, until every line of the
    // text fits the width (the installed fonts run wider than the form's).
    [[nodiscard]] FormStyle shrinkToFit() const;
    // Text colour (a style sheet colour such as "#ff0000" or "rgb(255,0,0)").
    [[nodiscard]] FormStyle color(const QString& css) const;
    [[nodiscard]] FormStyle color(const QColor& c) const { return color(c.name()); }
    // Text colour through the palette (window text, text and button text) instead of a style
    // sheet.
    [[nodiscard]] FormStyle ink(const QColor& c) const;
    // Background (style sheet) of a label or field.
    [[nodiscard]] FormStyle fill(const QString& css) const;
    // Background through the palette (base: fields and text areas) instead of a style sheet.
    [[nodiscard]] FormStyle paper(const QColor& c) const;
    // Text colour of fields and text areas through the palette's text role alone (ink also sets
    // window and button text, which a text area hands on to its scroll bars).
    [[nodiscard]] FormStyle textInk(const QColor& c) const;
    // Panels: the palette's window colour, filled (auto-fill background).
    [[nodiscard]] FormStyle ground(const QColor& c) const;
    // Alignment; without a vertical flag labels and fields centre vertically (wrapped labels:
    // top).
    [[nodiscard]] FormStyle align(Qt::Alignment a) const;
    // Labels: word wrap, top aligned.
    [[nodiscard]] FormStyle wrap(bool on = true) const;
    // The focus policy instead of the one of the part's kind.
    [[nodiscard]] FormStyle focus(Qt::FocusPolicy f) const;
    // Edge locks, an or of FormParts::Left, Top, Right, Bottom (0 locks none; without lock()
    // the part keeps the default left and top).
    [[nodiscard]] FormStyle lock(int edges) const;
    // Icon buttons: the picture is stretched to the icon size, whatever its own size and
    // proportions (else it is only shrunk to fit).
    [[nodiscard]] FormStyle stretchIcon() const;

    double pointSize() const { return m_size; }
    bool isBold() const { return m_bold; }
    bool isUnderlined() const { return m_underline; }
    bool keepsFont() const { return m_keepFont; }
    bool inheritsFace() const { return m_inheritFace; }
    bool shrinks() const { return m_shrink; }
    const QString& textColor() const { return m_color; }
    const QColor& inkColor() const { return m_ink; }
    const QColor& paperColor() const { return m_paper; }
    const QColor& textInkColor() const { return m_textInk; }
    const QColor& groundColor() const { return m_ground; }
    const QString& background() const { return m_fill; }
    std::optional<Qt::Alignment> alignment() const { return m_align; }
    bool wraps() const { return m_wrap; }
    std::optional<int> locks() const { return m_locks; }
    std::optional<Qt::FocusPolicy> focusPolicy() const { return m_focus; }
    bool stretchesIcon() const { return m_stretchIcon; }

private:
    // A copy with one field changed: every setter above.
    template <class T, class V> [[nodiscard]] FormStyle with(T FormStyle::*field, V value) const
    {
        FormStyle s = *this;
        s.*field = T(value);
        return s;
    }

    double m_size = 0;
    bool m_bold = false;
    bool m_underline = false;
    bool m_keepFont = false;
    bool m_inheritFace = false;
    bool m_shrink = false;
    bool m_wrap = false;
    bool m_stretchIcon = false;
    QString m_color;
    QString m_fill;
    QColor m_ink;
    QColor m_paper;
    QColor m_textInk;
    QColor m_ground;
    std::optional<Qt::Alignment> m_align;
    std::optional<int> m_locks;
    std::optional<Qt::FocusPolicy> m_focus;
};

class FormParts
{
public:
    enum Edge { Left = 1, Top = 2, Right = 4, Bottom = 8 };

    explicit FormParts(const QWidget* form)
        : m_form(form)
    {
    }

    static QString rgb(int r, int g, int b);
    // The style's locks on w (none if the style names none).
    static void lock(QWidget* w, const FormStyle& s);
    // The style's font on w (nothing if the style keeps the font).
    static void setFont(QWidget* w, const FormStyle& s);

    // Form coordinates into the coordinates of w's parent.
    void place(QWidget* w, FormRect r) const;
    // Names and places a control made by the form (grids, lists, own classes), with the style's
    // palette colours, focus policy and locks (no font).
    template <class W> W* put(W* w, const char* objName, FormRect r, const FormStyle& s = {}) const
    {
        name(w, objName);
        place(w, r);
        finish(w, s);
        return w;
    }

    // Text without interaction, vertically centred unless wrapped; colour and fill go into its
    // style sheet. made: a label of an own class to set up instead of a plain one.
    QLabel* label(QWidget* parent, const char* objName, const QString& text, FormRect r,
        const FormStyle& s = {}, QLabel* made = nullptr) const;
    // A one-line field; colour and fill go into its style sheet. made: a field of an own class
    // to set up instead of a plain one.
    QLineEdit* field(QWidget* parent, const char* objName, FormRect r, const FormStyle& s = {},
        QLineEdit* made = nullptr) const;
    // Never the default button. made: a button of an own class (made under parent or without
    // one) to set up instead of a plain one.
    QPushButton* push(QWidget* parent, const char* objName, const QString& text, FormRect r,
        const FormStyle& s = {}, QPushButton* made = nullptr) const;
    QCheckBox* check(QWidget* parent, const char* objName, const QString& text, FormRect r,
        const FormStyle& s = {}) const;
    QRadioButton* radio(QWidget* parent, const char* objName, const QString& text, FormRect r,
        const FormStyle& s = {}) const;
    QComboBox* combo(
        QWidget* parent, const char* objName, FormRect r, const FormStyle& s = {}) const;
    // A tool button that takes no focus.
    QToolButton* bevel(QWidget* parent, const char* objName, const QString& text, FormRect r,
        const FormStyle& s = {}) const;
    // A bevel showing only icon, 4 pixels smaller than the button.
    QToolButton* iconButton(QWidget* parent, const char* objName, const QPixmap& icon, FormRect r,
        const FormStyle& s = {}) const;
    // A box filled with fill, with or without a black border.
    QFrame* box(QWidget* parent, const char* objName, FormRect r, const QString& fill, bool border,
        const FormStyle& s = {}) const;
    // A scroll bar as the form tables give one: 0 to 100 at 0, line step 1, page step 20; it
    // takes no focus.
    QScrollBar* scrollBar(QWidget* parent, const char* objName, Qt::Orientation o, FormRect r,
        const FormStyle& s = {}) const;
    // A picture button that takes no focus (no toggling).
    AutoButton* pictureButton(QWidget* parent, const char* objName, const QPixmap& picture,
        FormRect r, const FormStyle& s = {}) const;

private:
    static void name(QWidget* w, const char* objName);
    // The style's palette colours, focus policy and locks on w.
    static void finish(QWidget* w, const FormStyle& s);
    const QWidget* m_form;
};
