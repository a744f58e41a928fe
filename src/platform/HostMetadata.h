#pragma once
// Times and attributes of entries already resolved to host paths, so that a caller touching
// one entry several times resolves its drive path once. Internal to the platform layer.
#include <cstdint>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <system_error>

#include "platform/FileTimes.h"

namespace platform::detail {

std::optional<FileTimes> HostTimes(const std::string& host);
std::error_code SetHostTimes(const std::string& host, const FileTimes& times);
std::optional<uint32_t> HostAttributes(const std::string& host);
// The same with the entry's stat(2) already taken.
uint32_t HostAttributes(const std::string& host, const struct stat& info);
std::error_code SetHostAttributes(const std::string& host, uint32_t attributes);

} // namespace platform::detail
