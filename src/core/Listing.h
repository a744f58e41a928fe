#pragma once
// A side's listing, and what a slot of the buffer ring keeps of it.
#include <string>
#include <vector>

#include "core/DirEntry.h"

namespace tarvex {

struct Listing {
    std::string CurrentPath;       // a ring slot's Path; empty = empty slot
    std::vector<DirEntry> Entries; // 0..LastIndex; one blank entry when empty
    int TopIndex = 0;
    int LastIndex = 0;
    int CursorRow = 0;
    bool IsEmpty = true;
    double TotalBytes = 0;
    bool TreeMode = false;
    int ColumnWidth = 25;
};

using DirBuffer = Listing;

} // namespace tarvex
