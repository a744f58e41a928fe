#pragma once
// H, S and A as stored in the extended attribute user.DOSATTRIB (text "0xNN", the form
// Samba reads), and the attribute word of an entry (shared by the platform sources).
#include <cstdint>
#include <string_view>
#include <sys/types.h>
#include <system_error>

namespace platform::detail {

// Stored H/S/A bits of a host path; 0 when none are stored or they cannot be read.
uint32_t StoredDosBits(const char* hostPath);
// The same for the entry `name` of the open directory `dirFd` whose host path is
// `folder`: read relative to the directory where the kernel allows it (no path walk per
// entry), else by the joined path.
uint32_t StoredDosBitsAt(int dirFd, const char* name, std::string_view folder);
// The same for an open file.
uint32_t StoredDosBitsOf(int fd);
// Stores H/S/A bits (others are dropped); 0 removes the attribute.
std::error_code StoreDosBits(const char* hostPath, uint32_t bits);
// Stores nonzero H/S/A bits on an open file.
std::error_code StoreDosBitsOn(int fd, uint32_t bits);
// The attribute word of an entry from its mode, name and stored bits.
uint32_t AttributesOf(mode_t mode, std::string_view name, uint32_t stored);

} // namespace platform::detail
