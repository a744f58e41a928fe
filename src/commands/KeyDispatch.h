#pragma once
// Every key on the main window: the lister first, then the button banks' shortcuts.
#include "core/App.h"
#include "lister/Keys.h"

namespace tarvex {

// A key went down; a file-type action it asked for runs before this returns. Returns true
// when the key was used (the path field must not see it).
bool KeyDown(App& app, const KeyPress& key);

} // namespace tarvex
