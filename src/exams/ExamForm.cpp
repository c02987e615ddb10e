#include "exams/ExamForm.h"

#include "app/AutoButton.h"
#include "platform/EdgeLocks.h"
#include "platform/FormFont.h"
#include "platform/Grid.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>

namespace ExamForm
{

void place(QWidget* w, const char* name, int l, int t, int wd, int h, int locks)
{
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(l, t, wd, h);
    EdgeLocks::set(w, locks & L, locks & T, locks & R, locks & B);
}

QLabel* label(QWidget* form, const char* name, const QString& text, int l, int t, int w, int h,
    int locks, double size, bool bold, const char* color, Qt::Alignment align, bool multiline)
{
    auto* lb = new QLabel(text, form);
    place(lb, name, l, t, w, h, locks);
    lb->setFont(formFont(QStringLiteral("System"), size, bold));
    if (color)
        lb->setStyleSheet(QStringLiteral("color: %1;").arg(QLatin1String(color)));
    lb->setAlignment(align | (multiline ? Qt::AlignTop : Qt::AlignVCenter));
    lb->setWordWrap(multiline);
    lb->setTextInteractionFlags(Qt::NoTextInteraction);
    return lb;
}

AutoButton* pictureButton(
    QWidget* form, const char* name, const QPixmap& picture, int l, int t, int w, int h, int locks)
{
    auto* b = new AutoButton(form);
    // the picture first: the button derives its pressed and disabled looks from it
    b->setBackdrop(picture);
    place(b, name, l, t, w, h, locks);
    b->toggleOn = false;
    b->Toggle = false;
    b->ButtonType = 0;
    return b;
}

QPushButton* pushButton(
    QWidget* form, const char* name, const QString& caption, int l, int t, int w, int h)
{
    auto* b = new QPushButton(caption, form);
    place(b, name, l, t, w, h, R | B);
    b->setFont(formFont());
    b->setAutoDefault(false);
    b->setDefault(false);
    return b;
}

void gridLook(Grid* g)
{
    g->setDefaultRowHeight(26);
    g->setShowGrid(true);
    g->setGridStyle(Qt::DotLine);
    g->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setDragEnabled(false);
}

void captionKey(QObject* o, QEvent* e, const QLabel* caption, QCheckBox* box)
{
    if (o == caption && e->type() == QEvent::KeyPress)
        box->setChecked(!box->isChecked());
}

} // namespace ExamForm
