#pragma once
// The four entry sorts. Each sorts positions lo..hi of `entries` in place.
//
// Comparison rules (all ascending, all stable):
//   name       by UpperName (byte order of the upper-cased name), then by Name
//   extension  by the text of UpperName after its last '.' (empty first); equal
//              extensions keep their order, the caller sorts each run by name
//   date       by Date, oldest first; equal dates by name
//   size       by Size, smallest first; equal sizes by name
#include <string_view>
#include <vector>

#include "core/DirEntry.h"

namespace tarvex {

void CQuickSort(std::vector<DirEntry>& entries, int lo, int hi);
void CQuickSortExt(std::vector<DirEntry>& entries, int lo, int hi);
void CQuickSortDate(std::vector<DirEntry>& entries, int lo, int hi);
void CQuickSortSize(std::vector<DirEntry>& entries, int lo, int hi);

// The extension an entry is sorted by: UpperName after its last '.', empty when none.
std::string_view ExtensionOf(const DirEntry& entry);

} // namespace tarvex
