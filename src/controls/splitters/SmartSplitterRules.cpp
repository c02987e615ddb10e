// SmartSplitter: how each kind of control follows the bar. The program's text fields and text
// areas are not edit fields here: only the edge locks and the last row of each table apply to
// them (no standard control is an edit field, so those rows are left out).
#include "controls/splitters/ControlKinds.h"
#include "controls/splitters/SmartSplitter.h"

#include "platform/EdgeLocks.h"

using SplitterKinds::Kind;
using SplitterKinds::kindOf;

int SmartSplitter::suggestMinSizeControlShouldBeVisible(QWidget* control) const
{
    switch (kindOf(control)) {
    case Kind::ListBox:
        return 20;
    case Kind::CheckBox:
        return isVertical ? 18 : 2;
    case Kind::PopupMenu:
        return isVertical ? 18 : 2;
    case Kind::GroupBox:
    case Kind::PagePanel:
    case Kind::TabPanel:
        return 28;
    default:
        return 2;
    }
}

bool SmartSplitter::suggestWhetherControlShouldResize(QWidget* control) const
{
    if (qobject_cast<SmartSplitter*>(control)
        && (control->width() < control->height()) == isVertical)
        return false;
    if (isVertical && EdgeLocks::left(control) && EdgeLocks::right(control))
        return true;
    if (!isVertical && EdgeLocks::top(control) && EdgeLocks::bottom(control))
        return true;
    switch (kindOf(control)) {
    case Kind::Separator:
    case Kind::Rectangle:
    case Kind::PictureWell:
    case Kind::Canvas:
    case Kind::ListBox:
    case Kind::GroupBox:
    case Kind::PagePanel:
    case Kind::TabPanel:
        return true;
    case Kind::Label:
        return !isVertical && SplitterKinds::isMultiLineLabel(control);
    case Kind::PopupMenu:
        return isVertical;
    default:
        return false;
    }
}

int SmartSplitter::suggestOffsetSizeForControl(QWidget* control) const
{
    switch (kindOf(control)) {
    case Kind::TabPanel:
        return 140;
    case Kind::GroupBox:
    case Kind::PagePanel:
        return 100;
    case Kind::ListBox:
        if (isVertical)
            return 86;
        return SplitterKinds::showsHorizontalScrollBar(control) ? 66 : 30;
    case Kind::CheckBox:
        return isVertical ? 60 : 30;
    case Kind::PopupMenu:
    case Kind::Label:
        return isVertical ? 40 : 30;
    default:
        return 30;
    }
}

bool SmartSplitter::controlCommonlyHasEmbeddedControls(QWidget* control) const
{
    switch (kindOf(control)) {
    case Kind::TabPanel:
    case Kind::PagePanel:
    case Kind::GroupBox:
    case Kind::Canvas:
    case Kind::Rectangle:
    case Kind::ListBox:
        return true;
    default:
        return false;
    }
}
