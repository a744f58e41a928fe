/*
 * Reads the kernel's memory counters from /proc/meminfo and turns them into byte totals. It also
 * asks the C allocator to hand freed heap memory back to the system.
 */
#include "platform/Memory.h"

#include <fstream>
#include <malloc.h>
#include <string>

namespace platform {

MemoryStatus GlobalMemoryStatus() {
    std::ifstream meminfo("/proc/meminfo");
    uint64_t total = 0, available = 0, free = 0, swap = 0;
    bool hasAvailable = false;
    std::string key;
    uint64_t kilobytes = 0;
    // Lines read "MemTotal:       16318412 kB".
    while (meminfo >> key >> kilobytes) {
        if (key == "MemTotal:")
            total = kilobytes * 1024;
        else if (key == "MemAvailable:") {
            available = kilobytes * 1024;
            hasAvailable = true;
        } else if (key == "MemFree:")
            free = kilobytes * 1024;
        else if (key == "SwapTotal:")
            swap = kilobytes * 1024;
        // Skips the rest of the line, such as its "kB" unit, so the next extraction starts at the
        // following key. A line without a number ends the loop, because the extraction fails.
        meminfo.ignore(64, '\n');
    }
    MemoryStatus status;
    status.totalPhysical = total;
    status.availablePhysical = hasAvailable ? available : free; // older kernels lack it
    // For example, 16 GiB of RAM and 2 GiB of swap give 18 GiB.
    status.totalPageFile = total + swap;
    return status;
}

void ReleaseFreeMemory() {
    ::malloc_trim(0);
}

} // namespace platform
