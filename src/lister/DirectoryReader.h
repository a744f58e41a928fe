#pragma once
// Reading a directory from disk into the active side.
#include <string>
#include <string_view>
#include <vector>

#include "core/App.h"
#include "platform/DirectorySearch.h"

namespace tarvex {

// Reads `path` into the active side and shows it; the previous listing is not stored.
void ReadDirectory(App& app, std::string path);

// A volume label or user-defined path name before ":\" stands for its path; a host path
// ("/...") is turned into drive form. Anything else comes back unchanged.
std::string ResolveNamedPath(const App& app, std::string_view path);

// The test every part uses before reading or entering a directory.
bool DirectoryExists(const App& app, std::string_view path);

// One entry from one search result.
DirEntry MakeEntry(platform::FindData&& found);

// Completes a read: `read` holds a blank record at position 0 and the entries at 1..N.
// Sorts, widens the name column if asked, groups, and shows the listing from entry 0.
// The entries are moved into the listing; `read` is left empty.
void CompleteListing(App& app, std::vector<DirEntry>& read);

} // namespace tarvex
