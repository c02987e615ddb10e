#pragma once
// Building blocks of the exam windows' forms: a control placed with its name, geometry and edge
// locks, labels, picture and push buttons, and the look of the grade table.
#include <QString>
#include <Qt>

class AutoButton;
class Grid;
class QCheckBox;
class QEvent;
class QLabel;
class QObject;
class QPixmap;
class QPushButton;
class QWidget;

namespace ExamForm
{

enum Lock { L = 1, T = 2, R = 4, B = 8 };

void place(QWidget* w, const char* name, int l, int t, int wd, int h, int locks);
QLabel* label(QWidget* form, const char* name, const QString& text, int l, int t, int w, int h,
    int locks, double size = 0, bool bold = false, const char* color = nullptr,
    Qt::Alignment align = Qt::AlignLeft, bool multiline = false);
AutoButton* pictureButton(QWidget* form, const char* name, const QPixmap& picture, int l, int t,
    int w, int h, int locks = R | B);
QPushButton* pushButton(
    QWidget* form, const char* name, const QString& caption, int l, int t, int w, int h);
// Rows 26 pixels high, dotted cell lines, a vertical scroll bar when needed, none across, no
// dragging.
void gridLook(Grid* g);

// A key pressed on the caption beside the box ticks or unticks the box (event filter of the
// window; the key goes on).
void captionKey(QObject* o, QEvent* e, const QLabel* caption, QCheckBox* box);

} // namespace ExamForm
