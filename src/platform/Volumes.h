#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

struct DiskFreeSpace {
    uint64_t sectorsPerCluster = 0;
    uint64_t bytesPerSector = 512;
    uint64_t freeClusters = 0;
    uint64_t totalClusters = 0;
};

// statvfs of the drive's host directory: 512-byte sectors, sectors per cluster =
// fragment size / 512. Empty for an unmapped drive or a failing query.
std::optional<DiskFreeSpace> GetDiskFreeSpace(std::string_view rootPath);

} // namespace platform
