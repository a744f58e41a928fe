#pragma once
#include <string>
#include <string_view>

namespace platform {

// The short form of an existing drive-form path: every component that has an 8.3 alias
// is replaced by it. Empty when the path does not exist (callers then keep the path).
std::string ShortPathName(std::string_view drivePath);

// The console form of a drive-form path: its host path written as one shell word, bare
// when it has only safe characters, otherwise single-quoted. Paths that do not resolve
// are quoted as given.
std::string ConsoleForm(std::string_view drivePath);

// Quotes any text as one shell word (the rule ConsoleForm uses).
std::string ShellWord(std::string_view text);

} // namespace platform
