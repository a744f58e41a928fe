#pragma once
// The four entry sorts. Each sorts positions lo..hi of `entries` in place.
//
// Comparison rules (all ascending, all stable):
//   name       by the upper-cased name (byte order), then by Name
//   extension  by the text of the upper-cased name after its last '.' (empty first);
//              equal extensions keep their order, the caller sorts each run by name
//   date       by Date, oldest first; equal dates by name
//   size       by Size, smallest first; equal sizes by name
//
// Entries are not moved while comparing: (key, position) pairs are sorted and the
// entries reordered once.
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/DirEntry.h"

namespace tarvex {

void CQuickSort(std::vector<DirEntry>& entries, int lo, int hi);

enum class SortKeyKind { Name, ExtensionThenName, Date, Size };

// The positions lo..hi of `entries` in sorted order (stable). ExtensionThenName gives
// the extension sort followed by a name sort of every run of equal extensions.
std::vector<uint32_t> SortedPositions(const std::vector<DirEntry>& entries, int lo, int hi,
                                      SortKeyKind kind);

// Moves entries so that position k holds what was at order[k - lo], for k = lo.. .
void Reorder(std::vector<DirEntry>& entries, int lo, std::vector<uint32_t> order);

} // namespace tarvex
