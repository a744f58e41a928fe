#pragma once
#include <cstdint>

namespace platform {

struct MemoryStatus {
    uint64_t availablePhysical = 0;
    uint64_t totalPhysical = 0;
    uint64_t totalPageFile = 0; // physical plus swap
};

MemoryStatus GlobalMemoryStatus();

} // namespace platform
