#pragma once
// The drive list: drive roots first, then the user-defined paths, each with a label.
#include <string>
#include <vector>

namespace tarvex {

constexpr int kMaxPathListEntries = 90;

struct PathEntry {
    std::string Path;
    std::string Name;
};

struct PathList {
    // Entries.size() is the count; one entry past a full list may be held by the
    // configuration reader (it is overwritten, never counted).
    std::vector<PathEntry> Entries;
    int DriveCount = 0;
    PathEntry Overflow;

    int Count() const { return static_cast<int>(Entries.size()); }
};

} // namespace tarvex
