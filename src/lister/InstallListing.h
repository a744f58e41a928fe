#pragma once
// Installing a new listing in a side, with the figures that follow from its entries.
#include <vector>

#include "core/Side.h"

namespace tarvex {

// Makes `entries` the side's listing (no entries: an empty listing, held as one blank
// entry) and keeps LastIndex, IsEmpty, TotalBytes and the vertical scroll range in step
// with them. The place shown, the line layout and the stored entries stay the caller's.
void InstallListing(Side& side, std::vector<DirEntry> entries);

} // namespace tarvex
