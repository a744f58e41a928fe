/*
 * Installs an entry vector as a side's listing and derives the figures that depend on it.
 */
#include "lister/InstallListing.h"

#include <utility>

#include "lister/Display.h"

namespace tarvex {

void InstallListing(Side& side, std::vector<DirEntry> entries) {
    side.IsEmpty = entries.empty();
    if (side.IsEmpty)
        entries.assign(1, DirEntry{});
    side.Entries = std::move(entries);
    side.LastIndex = static_cast<int>(side.Entries.size()) - 1;
    side.TotalBytes = 0;
    for (const DirEntry& entry : side.Entries)
        side.TotalBytes += entry.Size;
    // Computed last, because VerticalScrollEnd reads the LastIndex set above.
    side.VerticalScroll.Max = VerticalScrollEnd(side);
}

} // namespace tarvex
