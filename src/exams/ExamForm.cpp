/*
 * Sets the shared look of the exam tables and lets a key press on a caption toggle its check box.
 */
#include "exams/ExamForm.h"

#include "controls/AutoButton.h"
#include "platform/EdgeLocks.h"
#include "platform/FormFont.h"
#include "platform/Grid.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>

namespace ExamForm
{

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
    // setChecked emits toggled but not clicked, so a handler on clicked does not run here.
    if (o == caption && e->type() == QEvent::KeyPress)
        box->setChecked(!box->isChecked());
}

} // namespace ExamForm
