#pragma once
#include "core/App.h"

namespace tarvex {

// A side's path field got the focus: that side becomes the active one, with its path
// field colour, status text and cursor frame.
void ActivateSide(App& app, int side);
// Hides the output list if it shows buffers, focuses the active side's path field and
// puts it in browse mode.
void FocusActivePathField(App& app);
// Background colour of a side's path field.
Rgb PathFieldColor(const App& app, int side);

} // namespace tarvex
