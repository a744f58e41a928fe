/*
 * Turns mouse events on the lister rows into selection, opening, gestures and drags. Each release
 * is stored in nav.LastClick as a combined index, side * 100 + row. A second release within
 * kGestureSeconds is compared with it and may form a gesture, which reaches OpenEntry through
 * nav.ClickAction. Moving with the left button starts or continues a selection drag that gives
 * entries one state and scrolls past the edges; holding only the right button drags the listing.
 * Timestamps in NavigationState stop the release after a double-click, or a click just made on the
 * other side, from selecting or starting a drag.
 */
#include "lister/Mouse.h"

#include <algorithm>
#include <cstdlib>

#include "lister/Activation.h"
#include "lister/Display.h"
#include "lister/DriveListWindow.h"
#include "lister/Navigation.h"

namespace tarvex {

namespace {

// Compared with the distance between two combined row indexes; for example, row 10 of side 0 (10)
// and row 10 of side 1 (110) are 100 apart.
constexpr int kOtherSideRows = 51; // row indexes this far apart lie on different sides
constexpr double kDragAfterOpenSeconds = 1.0;

double Now(const App& app) {
    return app.clock.SecondsSinceMidnight();
}

// Rows stay below 100, so `/ 100` and `% 100` recover the side and row; for example, row 7 of side
// 1 gives 107.
int RowIndex(int side, int row) {
    return side * 100 + row;
}

// The gesture two clicks make, kOpenAction for none.
int GestureOf(const App& app, const RowClick& a, MouseButton b, int bRow) {
    // The checks run in order. The same-row gestures need the first click to be on the active
    // side; the across gestures need the two indexes to be at least kOtherSideRows apart.
    // RowMouseUp treats a zero result as no gesture.
    int aSide = a.row / 100;
    bool sameRow = a.row == bRow;
    bool apart = std::abs(a.row - bRow) >= kOtherSideRows;
    bool aActive = aSide == app.ActiveSide;
    if (a.button == MouseButton::Left && b == MouseButton::Right && sameRow && aActive)
        return kGestureLeftThenRight;
    if (a.button == MouseButton::Right && b == MouseButton::Left && sameRow && aActive)
        return kGestureRightThenLeft;
    if (a.button == MouseButton::Left && b == MouseButton::Left && apart)
        return kGestureLeftAcross;
    if (a.button == MouseButton::Left && b == MouseButton::Right && apart)
        return kGestureLeftRightAcross;
    return kOpenAction;
}

bool RunGesture(App& app, int gesture) {
    const RowClick& a = app.nav.LastClick;
    // The gesture acts on the row and side of the first click, not the second.
    app.ActiveSide = a.row / 100;
    Side& side = app.Active();
    int row = a.row % 100;
    int entry = side.TopIndex + row;
    // Invalidated so that a third quick click starts a new pair instead of chaining onto this one.
    app.nav.LastClick.valid = false;
    if (!side.IsEmpty && entry <= side.LastIndex) {
        app.commands.ClickedEntry = entry;
        app.nav.ClickAction = gesture;
        // ClickAction carries the gesture only for this call and is then reset to the plain open
        // action.
        OpenEntry(app, row);
        app.nav.ClickAction = kOpenAction;
    }
    return true;
}

void DragSelectTo(App& app, int entry) {
    Side& side = app.Active();
    // Entries from the last dragged entry to this one (or just this one, if none) take the drag
    // state, clamped to the listing; with DragLastEntry 3 and entry 7, entries 3 to 7 are set.
    // Moving back does not restore the entries already passed.
    int from = app.nav.DragLastEntry < 0 ? entry : app.nav.DragLastEntry;
    int lo = std::max(0, std::min(from, entry));
    int hi = std::min(side.LastIndex, std::max(from, entry));
    for (int i = lo; !side.IsEmpty && i <= hi; ++i)
        side.Entries[static_cast<size_t>(i)].Selected = app.nav.DragState;
    app.nav.DragLastEntry = entry;
}

void ScrollBy(App& app, int entries) {
    Side& side = app.Active();
    // Clamped to 0 through the last scroll position, and the scroll bar value follows.
    side.TopIndex = std::clamp(side.TopIndex + entries, 0, VerticalScrollEnd(side));
    side.VerticalScroll.Value = side.TopIndex;
}

void StartSelectionDrag(App& app, int entry) {
    Side& side = app.Active();
    app.nav.Drag = DragKind::Selection;
    app.nav.DragEndedSelection = true;
    // The drag state is the opposite of the first entry's state, so a drag that starts on a
    // selected entry deselects.
    app.nav.DragState = !side.Entries[static_cast<size_t>(entry)].Selected;
    app.nav.DragLastEntry = entry;
    side.Entries[static_cast<size_t>(entry)].Selected = app.nav.DragState;
}

void ContinueSelectionDrag(App& app, int y) {
    Side& side = app.Active();
    int rowHeight = std::max(app.settings.RowHeight, 1);
    int row = y / rowHeight;
    // Above the first row, the listing scrolls up by the whole rows moved since DragLastY, and
    // selection extends to the new top; with row height 16, DragLastY 0 and y -40 it scrolls up 2.
    // DragLastY moves only when a scroll happens, so smaller moves add up.
    if (y < 0) {
        int steps = (app.nav.DragLastY - y) / rowHeight;
        if (steps > 0) {
            ScrollBy(app, -steps);
            app.nav.DragLastY = y;
        }
        DragSelectTo(app, side.TopIndex);
    } else if (row >= side.VisibleRows) {
        // Below the last row, steps are measured from the lower of the bottom edge and DragLastY;
        // with 20 rows of height 16 (edge 320), DragLastY 300 and y 352, it scrolls down
        // (352-320)/16 = 2.
        int steps = (y - std::max(app.nav.DragLastY, side.VisibleRows * rowHeight)) / rowHeight;
        if (steps > 0) {
            ScrollBy(app, steps);
            app.nav.DragLastY = y;
        }
        DragSelectTo(app, std::min(side.TopIndex + side.VisibleRows - 1, side.LastIndex));
    } else {
        DragSelectTo(app, std::min(side.TopIndex + row, side.LastIndex));
        app.nav.DragLastY = y;
    }
}

void ScrollDrag(App& app, int y) {
    int rowHeight = std::max(app.settings.RowHeight, 1);
    // The first move of a scroll drag only records the starting height.
    if (app.nav.Drag != DragKind::Scroll) {
        app.nav.Drag = DragKind::Scroll;
        app.nav.DragLastY = y;
        return;
    }
    // Division truncates toward zero, and the listing moves against the pointer; with row height
    // 16, DragLastY 100 and y 140, steps is 2, the listing scrolls up 2 and DragLastY becomes 132,
    // so the remaining 8 pixels carry over.
    int steps = (y - app.nav.DragLastY) / rowHeight;
    if (steps != 0) {
        ScrollBy(app, -steps);
        app.nav.DragLastY += steps * rowHeight;
    }
}

} // namespace

void SelectRange(App& app, int entry) {
    Side& side = app.Active();
    // The range is clamped to 0 through LastIndex; callers check that Anchor is at least 0 first.
    int lo = std::max(0, std::min(side.Anchor, entry));
    int hi = std::min(side.LastIndex, std::max(side.Anchor, entry));
    for (int i = lo; !side.IsEmpty && i <= hi; ++i)
        side.Entries[static_cast<size_t>(i)].Selected = side.AnchorState;
    // The anchor and Shift are cleared, so the next range needs a new anchor click.
    side.Anchor = -1;
    app.nav.ShiftHeld = false;
    side.StatusStale = true;
    RedisplayActive(app);
}

void ClickRow(App& app, int sideIndex, int row) {
    app.ActiveSide = sideIndex;
    Side& side = app.Active();
    int e = side.TopIndex + row;
    // A Shift range applies only with the option on, an anchor set, and a click on an entry other
    // than the anchor.
    if (app.options.On(Opt::USESHIFTFORMULTISELECT) && app.nav.ShiftHeld && side.Anchor >= 0 &&
        e != side.Anchor) {
        SelectRange(app, e);
        return;
    }
    if (!side.IsEmpty && e <= side.LastIndex && e >= 0) {
        if (app.options.On(Opt::KEYLINETOCLICK)) {
            side.CursorRow = std::min(row, side.LastIndex);
            side.CursorFrame = true;
        }
        // The toggled entry becomes the anchor, and its new state is the one a later range gives.
        side.Anchor = e;
        DirEntry& entry = side.Entries[static_cast<size_t>(e)];
        entry.Selected = !entry.Selected;
        side.AnchorState = entry.Selected;
    }
    side.StatusStale = true;
    RedisplayActive(app);
}

void RowMouseDown(App& app, int, int, MouseButton button) {
    if (app.CommandRunning)
        return;
    if (button == MouseButton::Left)
        app.nav.LeftPressed = true;
    else
        app.nav.RightPressed = true;
}

void RowMouseUp(App& app, int sideIndex, int row, MouseButton button, bool inside) {
    if (app.CommandRunning)
        return;
    NavigationState& nav = app.nav;
    DragKind drag = nav.Drag;
    // Any drag ends on release, but its kind is kept to decide the rest of the release.
    nav.Drag = DragKind::None;
    if (!inside || row < 0) {
        nav.LeftPressed = nav.RightPressed = false;
        return;
    }
    double now = Now(app);
    int index = RowIndex(sideIndex, row);
    // A time earlier than the stored one does not count as quick, because the clock counts from
    // midnight.
    if (nav.LastClick.valid && now - nav.LastClick.time < kGestureSeconds &&
        now >= nav.LastClick.time) {
        if (int gesture = GestureOf(app, nav.LastClick, button, index))
            return static_cast<void>(RunGesture(app, gesture));
    }
    // Records a click that lands on the other side from the previous one; RowMouseMove holds off
    // starting a drag for kGestureSeconds after it.
    if (nav.LastClick.valid && nav.LastClick.row / 100 != sideIndex)
        nav.LastClickOtherSideTime = now;
    // Each release that forms no gesture becomes the first click of the next possible pair.
    nav.LastClick = {true, now, button, index};
    // A right release only makes its side active.
    if (button == MouseButton::Right) {
        nav.RightPressed = false;
        app.ActiveSide = sideIndex;
        FocusActivePathField(app);
        return;
    }
    bool endsDrag = drag == DragKind::Selection;
    // A left release does not toggle its row without a matching press, at the end of a selection
    // drag, while the output list is shown, or within kOpenGuardSeconds of a double-click open.
    if (!nav.LeftPressed || endsDrag || app.window.OutputVisible ||
        now - nav.LastOpenTime < kOpenGuardSeconds) {
        nav.LeftPressed = false;
        return;
    }
    nav.LeftPressed = false;
    ClickRow(app, sideIndex, row);
    FocusActivePathField(app);
}

void RowMouseMove(App& app, int sideIndex, int y, bool left, bool right) {
    if (app.CommandRunning)
        return;
    NavigationState& nav = app.nav;
    if (!left && !right) {
        // A drag starts only on the first move with the left button held after such a buttonless
        // move.
        nav.HoveredWithoutButton = true;
        nav.Drag = DragKind::None;
        return;
    }
    // The active side changes only when no drag is running, so a drag stays on the side where it
    // began.
    if (sideIndex != app.ActiveSide && nav.Drag == DragKind::None)
        app.ActiveSide = sideIndex;
    Side& side = app.Active();
    double now = Now(app);
    // Right alone scrolls, while a selection drag already running continues even if the right
    // button is also held.
    if (right && !left) {
        ScrollDrag(app, y);
    } else if (nav.Drag == DragKind::Selection) {
        ContinueSelectionDrag(app, y);
    } else if (nav.HoveredWithoutButton && now - nav.LastOpenTime >= kDragAfterOpenSeconds &&
               now - nav.LastClickOtherSideTime >= kGestureSeconds) {
        int rowHeight = std::max(app.settings.RowHeight, 1);
        // The row comes from y and is clamped to the visible rows; with row height 16 and y 50 it
        // is row 3.
        int entry = side.TopIndex + std::clamp(y / rowHeight, 0, side.VisibleRows - 1);
        // The flag is cleared before the checks, so an empty row does not retry until another
        // buttonless move.
        nav.HoveredWithoutButton = false;
        if (side.IsEmpty || entry > side.LastIndex)
            return;
        if (app.options.On(Opt::USESHIFTFORMULTISELECT) && nav.ShiftHeld && side.Anchor >= 0) {
            SelectRange(app, entry);
            return;
        }
        nav.DragLastY = y;
        StartSelectionDrag(app, entry);
    } else {
        return;
    }
    side.StatusStale = true;
    RedisplayActive(app);
}

void RowDoubleClicked(App& app, int sideIndex, int row, MouseButton button) {
    if (app.CommandRunning)
        return;
    // The open time is recorded first, so the release guard in RowMouseUp and the drag delay in
    // RowMouseMove both count from here.
    app.nav.LastOpenTime = Now(app);
    app.ActiveSide = sideIndex;
    if (button == MouseButton::Right) {
        OpenDriveListWindow(app, sideIndex);
        return;
    }
    app.nav.ClickAction = kOpenAction;
    OpenEntry(app, row);
    // Cleared so the release that follows the double-click is ignored.
    app.nav.LeftPressed = app.nav.RightPressed = false;
}

} // namespace tarvex
