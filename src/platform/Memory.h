#pragma once
#include <cstdint>

namespace platform {

struct MemoryStatus {
    uint64_t availablePhysical = 0;
    uint64_t totalPhysical = 0;
    uint64_t totalPageFile = 0; // physical plus swap
};

MemoryStatus GlobalMemoryStatus();

// Hands memory the program has freed back to the system (big listings let go).
void ReleaseFreeMemory();

} // namespace platform
