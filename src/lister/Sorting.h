#pragma once
// Sort, group and widen a freshly read listing.
#include <vector>

#include "core/App.h"

namespace tarvex {

// Sorts read positions 1..n of the active side by its SortMethod.
void SortListing(const App& app, std::vector<DirEntry>& read, int n);
// Read positions 1..n in SortGrouping order (the order inside each group is kept).
std::vector<DirEntry> GroupListing(const App& app, std::vector<DirEntry>& read, int n);
// Decides the active side's ColumnWidth and rebuilds the lines in the wide form when the
// longest name does not fit (option AUTOSENSENAMELENGTH).
void AutosenseNameWidth(App& app, std::vector<DirEntry>& read, int n);

} // namespace tarvex
