#pragma once
// Keyboard shortcuts of the button definitions.
#include <string>
#include <string_view>

#include "core/App.h"
#include "lister/Keys.h"

namespace tarvex {

// "CTRL F5", "SHIFT ALT Keypad 7", "BackSpace", "A"; empty when the key has no name.
std::string ShortcutText(const KeyPress& key);
// Equal after removing all blanks and comparing in upper case.
bool ShortcutsEqual(std::string_view a, std::string_view b);
// Runs the first button definition whose shortcut is this key. True when one matched.
bool RunShortcut(App& app, const KeyPress& key);

} // namespace tarvex
