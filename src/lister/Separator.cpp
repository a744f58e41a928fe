/*
 * Turns a separator drag into window.MiddleOffset, a percentage from the centre kept within
 * ±kMaxMiddleOffset, then asks for a new layout.
 */
#include "lister/Separator.h"

#include <algorithm>

namespace tarvex {

void SeparatorReleased(App& app, int left, int width) {
    if (app.CommandRunning || width <= 0)
        return;
    // Example: left 300 in width 1000 gives 30 - 50 = -20.
    int offset = static_cast<int>(static_cast<double>(left) / width * 100) - 50;
    app.window.MiddleOffset = std::clamp(offset, -kMaxMiddleOffset, kMaxMiddleOffset);
    app.ui.Changed(ViewPart::Layout, -1);
}

void ResetSeparator(App& app) {
    if (app.CommandRunning)
        return;
    app.window.MiddleOffset = 0;
    app.ui.Changed(ViewPart::Layout, -1);
}

} // namespace tarvex
