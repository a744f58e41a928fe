#include "lister/Scrolling.h"

#include <algorithm>

#include "lister/Activation.h"
#include "core/TextUtil.h"
#include "lister/Display.h"

namespace tarvex {

void VerticalScrollChanged(App& app, int sideIndex, int value) {
    if (app.CommandRunning)
        return;
    if (app.ActiveSide != sideIndex)
        ActivateSide(app, sideIndex);
    Side& side = app.Active();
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

void SetVisibleArea(App& app, int rows, int chars) {
    rows = std::clamp(rows, 1, kMaxRows);
    chars = std::max(chars, 1);
    for (int s = 0; s < 2; ++s) {
        Side& side = app.Sides[s];
        side.VisibleRows = rows;
        side.VisibleChars = chars;
        int entries = side.IsEmpty ? 0 : side.LastIndex + 1;
        side.VerticalScroll.Max = std::max(0, entries - rows);
        side.VerticalScroll.LargeChange = rows;
        int lineLength = side.IsEmpty ? 0 : CharCount(side.Entries[0].Line);
        side.HorizontalScroll.Max = std::max(0, lineLength - chars);
        side.HorizontalOffset = std::min(side.HorizontalOffset, side.HorizontalScroll.Max);
        side.HorizontalScroll.Value = side.HorizontalOffset;
        if (side.TopIndex > side.VerticalScroll.Max)
            side.TopIndex = side.VerticalScroll.Max;
        if (side.CursorRow >= rows)
            side.CursorRow = rows - 1;
        RedisplaySide(app, s);
    }
}

} // namespace tarvex
