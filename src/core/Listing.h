#pragma once
// A side's listing, and what a slot of the buffer ring keeps of it.
#include <memory>
#include <string>
#include <vector>

#include "core/DirEntry.h"

namespace tarvex {

// The layout every line of a listing shares, fixed when the listing is made.
struct LineLayoutState {
    int ColumnWidth = 25;
    LineForm Form = LineForm::Normal;
    LineNames Names = LineNames::Long;
};

struct ListingPlace {
    std::string CurrentPath; // a ring slot's Path; empty = empty slot
    int TopIndex = 0;
    int LastIndex = 0;
    int CursorRow = 0;
    bool IsEmpty = true;
    double TotalBytes = 0;
    bool TreeMode = false;
};

struct Listing : ListingPlace, LineLayoutState {
    std::vector<DirEntry> Entries; // 0..LastIndex; one blank entry when empty
};

// A slot of the buffer ring. Slots holding the same unchanged listing share its entries;
// each keeps its own position and selection.
struct DirBuffer : ListingPlace, LineLayoutState {
    std::shared_ptr<const std::vector<DirEntry>> Entries;
    std::vector<int> Selected; // indexes of the selected entries
};

} // namespace tarvex
