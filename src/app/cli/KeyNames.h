#pragma once
#include <string>

namespace tarvex {

// The key code of a key name as the headless front end spells it: "Enter", "Space",
// "Escape", "Backspace", "Tab", "Up", "Down", "Left", "Right", "PageUp", "PageDown",
// "Home", "End", "Insert", "Delete", "F1".."F12", "Keypad0".."Keypad9", or one letter,
// digit or ".". 0 for anything else.
int KeyCodeOfName(const std::string& name);

} // namespace tarvex
