#pragma once
// Building blocks of a form whose places are given in form coordinates: a control inside a box
// is placed relative to the box. Labels, push and bevel buttons, icon and picture buttons,
// boxes, each with its object name, place and font.
#include <QPixmap>
#include <QString>
#include <Qt>

class AutoButton;
class QFrame;
class QLabel;
class QPushButton;
class QToolButton;
class QWidget;

class FormParts
{
public:
    explicit FormParts(const QWidget* form)
        : m_form(form)
    {
    }

    static QString rgb(int r, int g, int b);

    // Form coordinates into the coordinates of w's parent.
    void place(QWidget* w, int l, int t, int width, int height) const;
    QLabel* label(QWidget* parent, const char* objName, const QString& text, int l, int t, int w,
        int h, double size = 0, bool bold = false, const QString& color = {},
        Qt::Alignment align = Qt::AlignLeft, bool multiLine = false) const;
    QPushButton* push(QWidget* parent, const char* objName, const QString& text, int l, int t,
        int w, int h, double size = 0, bool bold = false) const;
    QToolButton* bevel(QWidget* parent, const char* objName, const QString& text, int l, int t,
        int w, int h, double size = 0) const;
    QToolButton* iconButton(QWidget* parent, const char* objName, const QPixmap& icon, int l, int t,
        int w, int h) const;
    QFrame* box(QWidget* parent, const char* objName, int l, int t, int w, int h,
        const QString& fill, bool border) const;
    AutoButton* pictureButton(QWidget* parent, const char* objName, const QPixmap& picture, int l,
        int t, int w, int h) const;

private:
    const QWidget* m_form;
};
