#pragma once
#include "core/App.h"

namespace tarvex {

constexpr int kMaxMiddleOffset = 32;

// The separator between the listers was dragged to `left` pixels in an area `width`
// pixels wide (the output list's width): MiddleOffset follows, the window is laid out.
void SeparatorReleased(App& app, int left, int width);
// A right click on the separator's reset button.
void ResetSeparator(App& app);

} // namespace tarvex
