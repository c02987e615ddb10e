#pragma once
// How the splitters see a window: its controls in order, each with its parent control and
// page, its kind, and its rectangle in window coordinates.
#include <QRect>
#include <QVector>

class QWidget;

namespace SplitterKinds {

enum class Kind {
    ListBox, CheckBox, PopupMenu, GroupBox, PagePanel, TabPanel, Separator, Rectangle,
    PictureWell, Canvas, Label, TextField, TextArea, Other
};

Kind kindOf(const QWidget* w);
bool isPagePanel(const QWidget* w); // page panel or tab panel
bool isMultiLineLabel(const QWidget* w);
bool showsHorizontalScrollBar(const QWidget* w);

struct Control {
    QWidget* widget;
    QWidget* parentControl; // nullptr: lies directly in the window
    int panelIndex;         // page of a page or tab panel, else -1
};

// The window's controls, depth first in creation order. Containers (group boxes, canvases,
// rectangles, the pages of page and tab panels) are entered; the inner parts of standard
// controls are not controls.
QVector<Control> windowControls(QWidget* window);
// Parent control and page of one widget, as in windowControls.
QWidget* parentControl(const QWidget* w, int* panelIndex = nullptr);

QRect windowRect(const QWidget* w); // left/top relative to w's window
bool visibleFlag(const QWidget* w); // the control's own visibility
// After code changed a control's geometry: the edge-lock helper takes the new geometry as
// its design state for controls it follows.
void geometryChangedByCode(QWidget* w);

} // namespace SplitterKinds
