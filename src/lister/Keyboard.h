#pragma once
// Keys on the main window: cursor movement, opening, selecting and type-ahead. The key
// dispatcher offers what the lister reports to the shortcut matcher.
#include "core/App.h"
#include "lister/Keys.h"

namespace tarvex {

// What the lister made of a key.
enum class KeyUse {
    Finished,  // used; nothing else sees it
    Used,      // used, and still offered to the shortcuts
    Unused,    // offered to the shortcuts
    PathField, // the path field is in edit mode: only it sees the key
};

// A key went down on the main window: the lister's own keys.
KeyUse ListerKeyDown(App& app, const KeyPress& key);
// Insert marks the cursor's entry and moves on (for a key no shortcut claimed). True
// when the key was Insert.
bool MarkAndMoveOn(App& app, const KeyPress& key);
// Home, End and the arrows never reach the path field in browse mode.
bool SwallowedInBrowseMode(const KeyPress& key);
// Any key went up.
void KeyUp(App& app);

} // namespace tarvex
