#pragma once
// The internal command names and their numbers.
#include <string_view>

#include "core/CommandState.h"

namespace tarvex {

struct CommandInfo {
    int number;
    std::string_view name;
};

// Fills CommandNames from the table of every named command (1 to 86).
void SetCommandNames(CommandState& state);

} // namespace tarvex
