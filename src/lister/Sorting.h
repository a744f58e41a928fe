#pragma once
// Sort, group and widen a freshly read listing. A read holds a blank record at position 0
// and the entries at 1..n; orders are lists of read positions.
#include <cstdint>
#include <vector>

#include "core/App.h"

namespace tarvex {

// Read positions 1..n sorted by the active side's SortMethod.
std::vector<uint32_t> SortedOrder(const App& app, const std::vector<DirEntry>& read, int n);
// Regroups `order` by the active side's SortGrouping; the order inside each group is kept.
void GroupOrder(const App& app, const std::vector<DirEntry>& read, std::vector<uint32_t>& order);
// The listing: the entries of `read` in `order` (positions 1..n), one move per entry.
std::vector<DirEntry> ArrangeListing(std::vector<DirEntry>&& read, std::vector<uint32_t> order);
// Read positions 1..n in SortGrouping order (the order inside each group is kept).
std::vector<DirEntry> GroupListing(const App& app, std::vector<DirEntry>& read, int n);
// Decides the active side's line layout: the wide form at the longest name's width when
// it does not fit the name column (option AUTOSENSENAMELENGTH).
void AutosenseNameWidth(App& app);

} // namespace tarvex
