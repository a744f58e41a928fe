#pragma once
// What the command layer knows of the command numbers beyond their names.
#include <string_view>

#include "core/App.h"

namespace tarvex {

// Commands that do not need entries: a shortcut selects nothing for them.
bool CommandNeedsEntries(int number);

} // namespace tarvex
