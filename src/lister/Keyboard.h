#pragma once
// Keys on the main window: cursor movement, opening, selecting, type-ahead, and the
// keys handed on to the shortcut matcher.
#include "core/App.h"
#include "lister/Keys.h"

namespace tarvex {

// A key went down. Returns true when the key was used (the path field must not see it).
bool KeyDown(App& app, const KeyPress& key);
// Any key went up.
void KeyUp(App& app);

} // namespace tarvex
