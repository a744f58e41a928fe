#pragma once
// Running commands: by number (buttons, shortcuts) or by command string (file types,
// scripts, the headless front end).
#include <optional>
#include <string>
#include <string_view>

#include "core/App.h"

namespace tarvex {

// Runs command `number`; `buttonIndex` is the pressed button's index in the button
// table (0 when the command did not come from a button).
void ExecuteCommand(App& app, int number, int buttonIndex);
// Looks a command string such as "*!Filter *.TXT" up and runs it.
void RunCommandString(App& app, std::string_view text);
// The argument of a command that takes one: the command string's argument, else the
// button's first line, else the person is asked with requester `mode` (proposing
// `proposal`). Empty when the question was cancelled.
std::optional<std::string> CommandArgumentFor(App& app, int buttonIndex, int mode,
                                              const std::string& proposal);
// The argument when given and not empty, else the button's first line (never asks).
std::string ArgumentOrFirstLine(const App& app, int buttonIndex);

// The names of the active lister's selected entries, in entry order.
std::vector<std::string> SelectedNames(const App& app);

} // namespace tarvex
