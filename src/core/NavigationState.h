#pragma once
// Mouse, keyboard and selection state shared by both listers.
#include <string>

namespace tarvex {

// What opens an entry: a double-click (or Enter), or one of the four gestures of two
// clicks within the gesture time.
enum ClickActionCode : int {
    kOpenAction = 0,
    kGestureLeftThenRight = 1,  // on the same row of the active side
    kGestureRightThenLeft = 2,  // on the same row of the active side
    kGestureLeftAcross = 3,     // left clicks on rows of both sides
    kGestureLeftRightAcross = 4 // left, then right on the other side
};

enum class MouseButton { Left, Right };

struct RowClick {
    bool valid = false;
    double time = 0; // seconds since midnight
    MouseButton button = MouseButton::Left;
    int row = 0; // 0..199: side * 100 + row
};

enum class DragKind { None, Selection, Scroll };

struct NavigationState {
    bool ShiftHeld = false;
    RowClick LastClick;
    double LastOpenTime = -1000;
    int ClickAction = kOpenAction; // or one of the gestures
    std::string TypedPrefix;
    bool LeftPressed = false;
    bool RightPressed = false;
    // Dragging over the rows.
    bool HoveredWithoutButton = false;
    DragKind Drag = DragKind::None;
    bool DragState = false; // the selection state a selection drag gives
    int DragSide = 0;
    int DragLastEntry = -1;
    int DragLastY = 0;
    bool DragEndedSelection = false;
    double LastClickOtherSideTime = -1000;
    // Pattern selection.
    int SelectPreset = 0;
    std::string SelectPattern = "*.*";
    std::string LastFilterText;
    // The drive list window was last closed at this time (seconds since midnight).
    double DriveListClosedTime = -1000;
};

} // namespace tarvex
