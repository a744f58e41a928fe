#pragma once
// What a copy needs beyond opening files: the identity of a file, a temporary name
// beside a target, and putting a finished copy in place.
#include <string>
#include <string_view>
#include <system_error>

namespace platform {

// Both paths name the same file (device and inode), whatever the names: case, alias,
// another drive letter or a hard link. A link counts as itself.
bool SameFile(std::string_view a, std::string_view b);
// `inner` lies in the directory `outer` or below it (by device and inode of each level).
bool IsInsideDirectory(std::string_view inner, std::string_view outer);
// A name beside `drivePath` that does not exist yet (drive form).
std::string TempPathBeside(std::string_view drivePath);
// Puts `from` in the place of `to`, replacing it in one step (both on one file system).
std::error_code ReplaceFile(std::string_view from, std::string_view to);

} // namespace platform
