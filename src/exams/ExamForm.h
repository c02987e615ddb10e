#pragma once
// What the exam windows' forms share beyond FormParts: their edge lock names, the look of the
// grade table and the caption that ticks its box.
#include "controls/FormParts.h"

class Grid;
class QCheckBox;
class QEvent;
class QLabel;
class QObject;

namespace ExamForm
{

// Edge locks of the exam forms.
enum Lock { L = FormParts::Left, T = FormParts::Top, R = FormParts::Right, B = FormParts::Bottom };

// Rows 26 pixels high, dotted cell lines, a vertical scroll bar when needed, none across, no
// dragging.
void gridLook(Grid* g);

// A key pressed on the caption beside the box ticks or unticks the box (event filter of the
// window; the key goes on).
void captionKey(QObject* o, QEvent* e, const QLabel* caption, QCheckBox* box);

} // namespace ExamForm
