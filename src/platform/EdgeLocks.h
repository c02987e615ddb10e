#pragma once
// Edge locks: a control locked left/top/right/bottom keeps that distance to its parent's edge
// when the parent is resized (locked on both sides it stretches). The locks are properties of
// the widget, so other helpers (splitters) can read them.
class QWidget;

namespace EdgeLocks {

void set(QWidget* w, bool left, bool top, bool right, bool bottom);
bool left(const QWidget* w);
bool top(const QWidget* w);
bool right(const QWidget* w);
bool bottom(const QWidget* w);

// Starts following resizes of container for all its direct children with locks; the current
// geometries and the container's current size are the design state.
void apply(QWidget* container);
// Takes child's current geometry as its design geometry for the container's current size
// (after code moved it).
void rebase(QWidget* child);
// The helper follows this control (it has a design geometry).
bool isFollowed(const QWidget* w);

} // namespace EdgeLocks
