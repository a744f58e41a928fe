#pragma once
// The mouse on the lister rows: clicks select, double-clicks open, two clicks in quick
// succession make gestures, dragging selects or scrolls.
#include "core/App.h"

namespace tarvex {

constexpr double kGestureSeconds = 0.5;
constexpr double kOpenGuardSeconds = 0.4;

void RowMouseDown(App& app, int side, int row, MouseButton button);
// `inside`: the pointer is still over the row that was pressed.
void RowMouseUp(App& app, int side, int row, MouseButton button, bool inside);
// The pointer moved over the lister of `side`; `y` is its height in pixels from the top
// of the first row (negative above it); `left`/`right`: buttons held.
void RowMouseMove(App& app, int side, int y, bool left, bool right);
void RowDoubleClicked(App& app, int side, int row, MouseButton button);

// The selection part of a left click on a row (also Space).
void ClickRow(App& app, int side, int row);
// Every entry from the anchor to `entry` gets the anchor's state.
void SelectRange(App& app, int entry);

} // namespace tarvex
