#pragma once
// Symbolic links as themselves: walks never descend through one, copies make a new link
// with the same target, deletes remove the link and never what it points to.
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace platform {

bool IsSymbolicLink(std::string_view drivePath);
// The target text of a link, as stored; empty when `drivePath` is no link.
std::optional<std::string> ReadLinkTarget(std::string_view drivePath);
// Makes a link at `drivePath` holding `target` (kept as text, not resolved).
std::error_code MakeSymbolicLink(std::string_view target, std::string_view drivePath);

} // namespace platform
