#pragma once
// Finding programs before they are started (shared by the platform sources): a missing
// program is then a failed start here and not a failing child later.
#include <string>
#include <string_view>

namespace platform::detail {

// A word that starts with a drive letter and ':'.
bool IsDrivePath(std::string_view word);
// The host path of a program word: drive form resolved, a bare name left for PATH.
std::string ProgramOf(std::string_view word);
// A regular file the user may run.
bool IsExecutable(const std::string& hostPath);
// The program as spawnp would find it: a path, or a bare name in PATH.
bool Findable(std::string_view program);
// A graphical display to open windows on.
bool HasDisplay();

} // namespace platform::detail
