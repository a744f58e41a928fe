#pragma once
// R/H/S/A attributes. R is the write permission; H, S and A live in the extended
// attribute user.DOSATTRIB as the text "0xNN"; names beginning with '.' are hidden too.
#include <cstdint>
#include <optional>
#include <string_view>
#include <system_error>

namespace platform {

namespace Attr {
constexpr uint32_t ReadOnly = 0x01;
constexpr uint32_t Hidden = 0x02;
constexpr uint32_t System = 0x04;
constexpr uint32_t Directory = 0x10;
constexpr uint32_t Archive = 0x20;
constexpr uint32_t Normal = 0x80;
} // namespace Attr

// Attributes of a drive-form path; empty when it does not exist.
std::optional<uint32_t> GetFileAttributes(std::string_view drivePath);

// Sets R, H, S and A as given (other bits ignored; Normal alone clears all four).
// Fails on cdrom drives and where extended attributes are not supported (only when H,
// S or A actually has to change).
std::error_code SetFileAttributes(std::string_view drivePath, uint32_t attributes);

} // namespace platform
