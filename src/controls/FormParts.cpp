#include "controls/FormParts.h"

#include "app/AutoButton.h"
#include "platform/FormFont.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

QString FormParts::rgb(int r, int g, int b)
{
    return QStringLiteral("rgb(%1,%2,%3)").arg(r).arg(g).arg(b);
}

void FormParts::place(QWidget* w, int l, int t, int width, int height) const
{
    QPoint origin(0, 0);
    for (QWidget* p = w->parentWidget(); p && p != m_form; p = p->parentWidget())
        origin += p->pos();
    w->setGeometry(l - origin.x(), t - origin.y(), width, height);
}

QLabel* FormParts::label(QWidget* parent, const char* objName, const QString& text, int l, int t,
    int w, int h, double size, bool bold, const QString& color, Qt::Alignment align,
    bool multiLine) const
{
    auto* lb = new QLabel(text, parent);
    lb->setObjectName(QString::fromLatin1(objName));
    place(lb, l, t, w, h);
    lb->setFont(formFont(QStringLiteral("System"), size, bold));
    if (!color.isEmpty())
        lb->setStyleSheet(QStringLiteral("color: %1;").arg(color));
    lb->setAlignment(align | (multiLine ? Qt::AlignTop : Qt::AlignVCenter));
    lb->setWordWrap(multiLine);
    lb->setTextInteractionFlags(Qt::NoTextInteraction);
    return lb;
}

QPushButton* FormParts::push(QWidget* parent, const char* objName, const QString& text, int l,
    int t, int w, int h, double size, bool bold) const
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(objName));
    place(b, l, t, w, h);
    b->setFont(formFont(QStringLiteral("System"), size, bold));
    b->setAutoDefault(false);
    b->setDefault(false);
    return b;
}

QToolButton* FormParts::bevel(QWidget* parent, const char* objName, const QString& text, int l,
    int t, int w, int h, double size) const
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(objName));
    b->setText(text);
    place(b, l, t, w, h);
    b->setFont(formFont(QStringLiteral("System"), size));
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QToolButton* FormParts::iconButton(
    QWidget* parent, const char* objName, const QPixmap& icon, int l, int t, int w, int h) const
{
    QToolButton* b = bevel(parent, objName, {}, l, t, w, h);
    b->setIcon(QIcon(icon));
    b->setIconSize(QSize(w - 4, h - 4));
    b->setToolButtonStyle(Qt::ToolButtonIconOnly);
    return b;
}

QFrame* FormParts::box(QWidget* parent, const char* objName, int l, int t, int w, int h,
    const QString& fill, bool border) const
{
    auto* f = new QFrame(parent);
    f->setObjectName(QString::fromLatin1(objName));
    place(f, l, t, w, h);
    f->setStyleSheet(QStringLiteral("QFrame#%1 { background: %2; border: %3; }")
                         .arg(f->objectName(), fill,
                             border ? QStringLiteral("1px solid black") : QStringLiteral("none")));
    return f;
}

AutoButton* FormParts::pictureButton(
    QWidget* parent, const char* objName, const QPixmap& picture, int l, int t, int w, int h) const
{
    auto* b = new AutoButton(parent);
    b->setObjectName(QString::fromLatin1(objName));
    b->setBackdrop(picture);
    b->Toggle = false;
    b->toggleOn = false;
    place(b, l, t, w, h);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}
