#pragma once
#include <string>
#include <string_view>

namespace platform {

// The short form of an existing drive-form path: every component that has an 8.3 alias
// is replaced by it. Empty when the path does not exist (callers then keep the path).
std::string ShortPathName(std::string_view drivePath);

// The console form of a drive-form path: its host path written as one shell word, bare
// when it has only safe characters, otherwise single-quoted. Paths that do not resolve
// are quoted as given. A line feed in a name is written as "$TVX_NL" (which the batch
// runner and SplitCommandLine understand), so the word always fits on one script line.
std::string ConsoleForm(std::string_view drivePath);

// Quotes any text as one shell word (the rule ConsoleForm uses).
std::string ShellWord(std::string_view text);
// A ShellWord with its line feeds written as "$TVX_NL", as ConsoleForm does.
std::string LineSafe(std::string_view word);

} // namespace platform
