#pragma once
// Running a requester script: finding its file, showing its window, keeping its answers
// in the state file, and delivering the command text.
#include <optional>
#include <string>

#include "core/App.h"

namespace tarvex {

// The script's drive-form path for a name: a drive path as it is, otherwise the active
// lister's directory, then the program's folder. Empty when it exists in neither.
std::optional<std::string> FindRequesterScript(const App& app, const std::string& name);

// Shows the requester of the script at `path`; the command text of the pressed command
// button, empty after Cancel or an error.
std::string ShowRequesterScript(App& app, const std::string& path);

// A "*!REQUESTER" line of an external command: the command text for `argument`.
std::string RequesterForLine(App& app, const std::string& argument);

// The command "*!Requester": the script named by the argument, else by the button's first
// line (whose lines then run with the command text as their first line), else the first
// selected entry.
void RunRequester(App& app, int buttonIndex);

} // namespace tarvex
