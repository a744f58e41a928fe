#pragma once
// Qt key events as the core's key presses (the key codes of the original platform).
#include <QKeyEvent>
#include <optional>

#include "lister/Keys.h"

// The key press of `event`; none for keys the core has no code for.
std::optional<tarvex::KeyPress> toKeyPress(const QKeyEvent& event);
