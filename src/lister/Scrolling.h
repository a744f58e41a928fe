#pragma once
#include "core/App.h"

namespace tarvex {

// The user moved a side's vertical scroll bar: the side becomes active and shows the
// listing from `value`.
void VerticalScrollChanged(App& app, int side, int value);
// The user moved a side's horizontal scroll bar.
void HorizontalScrollChanged(App& app, int side, int value);
// The horizontal scroll range follows the side's lines and room; the offset stays in it.
void FitHorizontalRange(Side& side);
// The layout gave side `side` room for `rows` rows of `chars` characters.
void SetVisibleArea(App& app, int side, int rows, int chars);

} // namespace tarvex
