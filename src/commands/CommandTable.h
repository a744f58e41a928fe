#pragma once
// The internal command names and their numbers.
#include <string_view>

#include "core/App.h"

namespace tarvex {

struct CommandInfo {
    int number;
    std::string_view name;
};

// Every named command, in number order (1 to 86).
const CommandInfo* CommandTableBegin();
const CommandInfo* CommandTableEnd();

// Fills CommandNames (start-up).
void BuildCommandTable(App& app);

// Commands that do not need entries: a shortcut selects nothing for them.
bool CommandNeedsEntries(int number);

} // namespace tarvex
