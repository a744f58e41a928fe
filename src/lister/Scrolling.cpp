/*
 * Handles the listers' scroll bars and layout size. Each requested position is clamped into the
 * side's scroll range before redisplay. SetVisibleArea recomputes both ranges whenever the layout
 * changes, so every later scroll value is clamped against the current room.
 */
#include "lister/Scrolling.h"

#include <algorithm>

#include "core/TextUtil.h"
#include "lister/Activation.h"
#include "lister/Display.h"

namespace tarvex {

void VerticalScrollChanged(App& app, int sideIndex, int value) {
    if (app.CommandRunning)
        return;
    if (app.ActiveSide != sideIndex)
        ActivateSide(app, sideIndex);
    Side& side = app.Active();
    // A value past the end is pulled back, for example 120 with Max 100 becomes 100, before it is
    // used as the first shown row.
    side.VerticalScroll.Value = std::clamp(value, 0, side.VerticalScroll.Max);
    Redisplay(app, side.VerticalScroll.Value);
}

void HorizontalScrollChanged(App& app, int sideIndex, int value) {
    if (app.CommandRunning)
        return;
    Side& side = app.Sides[sideIndex];
    side.HorizontalScroll.Value = std::clamp(value, 0, side.HorizontalScroll.Max);
    side.HorizontalOffset = side.HorizontalScroll.Value;
    RedisplaySide(app, sideIndex);
}

void FitHorizontalRange(Side& side) {
    // Max is how far the longest line overruns the visible width: 120-character lines in 80
    // visible columns give 40, and a narrower listing gives 0.
    side.HorizontalScroll.Max = std::max(0, ListingLineLength(side) - side.VisibleChars);
    side.HorizontalOffset = std::clamp(side.HorizontalOffset, 0, side.HorizontalScroll.Max);
    side.HorizontalScroll.Value = side.HorizontalOffset;
}

void SetVisibleArea(App& app, int sideIndex, int rows, int chars) {
    Side& side = app.Sides[sideIndex];
    side.VisibleRows = std::clamp(rows, 1, kMaxRows);
    side.VisibleChars = std::max(chars, 1);
    side.VerticalScroll.Max = VerticalScrollEnd(side);
    side.VerticalScroll.LargeChange = side.VisibleRows;
    FitHorizontalRange(side);
    // TopIndex is clamped to the new vertical Max and CursorRow to the new last visible row, so
    // neither points past the resized area.
    side.TopIndex = std::min(side.TopIndex, side.VerticalScroll.Max);
    side.VerticalScroll.Value = side.TopIndex;
    side.CursorRow = std::min(side.CursorRow, side.VisibleRows - 1);
    RedisplaySide(app, sideIndex);
}

} // namespace tarvex
